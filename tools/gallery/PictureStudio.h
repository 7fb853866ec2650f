#pragma once

#include <filesystem>
#include <map>
#include <optional>

#include "content/gallery/Exhibit.h"
#include "engine/render/Texture.h"
#include "support/GameDriver.h"

namespace Gallery {

using namespace Content;

/// The studio that really draws, and writes PNG files. It reports each file, and each error, on the console.
class PictureStudio final : public Studio {
public:
    PictureStudio(std::filesystem::path folder, std::string_view filter);

    void Show(const Exhibit& exhibit);
    int PictureCount() const { return pictureCount; }
    int ErrorCount() const { return errorCount; }

    bool Wants(const std::string& name) const override;
    void Model(const std::string& name, const Template::Builder& build) override;
    void Sheet(const std::string& name, std::span<const Specimen> models) override;
    void Strip(const std::string& name, const Template::Builder& build, int frames,
               const std::function<void(SceneObject&, float)>& pose) override;
    void Effect(const std::string& name, const Template::Builder& build, float seconds, float radius,
                const std::function<void(SceneObject&)>& start) override;
    void View(const std::string& name, const std::string& scene, const Viewpoint& viewpoint) override;
    void View(const std::string& name, const Scenes::Builder& build, const Viewpoint& viewpoint) override;
    void Screen(const std::string& name, const std::string& scene, const std::function<void()>& prepare) override;
    void Screen(const std::string& name, const Scenes::Builder& build, const std::function<void()>& prepare) override;
    void Pictures(const std::string& name, const std::function<std::vector<TexturePtr>()>& paint) override;
    void Sound(const std::string& name, const Engine::AudioClipPtr& clip) override;

private:
    std::string FileNameOf(const std::string& name) const;
    /// "<stem>.<extension>", or with a number when the stem has been used.
    std::filesystem::path NewFile(const std::string& name, std::string_view extension);
    void BeginWorld();
    void LoadScene(const std::string& scene);
    void LoadSet(const Scenes::Builder& build);
    void SaveView(const std::string& name, const Viewpoint& viewpoint);
    void SaveScreens(const std::string& name, const std::function<void()>& prepare);
    void Save(const std::string& name, const Texture& picture, std::string_view remark = {});
    void ReportErrors();

    std::filesystem::path folder;
    std::string filter;
    std::string exhibitName;
    std::optional<GameDriver> world;
    std::string viewedScene;              ///< The one that the world holds for further views, if any.
    std::map<std::string, int> nameUses;  ///< A name that comes again gets a number, and overwrites nothing.
    int pictureCount = 0;
    int errorCount = 0;
};

}
