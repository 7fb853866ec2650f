#pragma once

#include <functional>
#include <span>
#include <string>
#include <vector>

#include "content/Content.h"
#include "engine/audio/AudioClip.h"
#include "engine/render/Assets.h"
#include "engine/scene/Template.h"

namespace Content {

/// Where a picture of a scene is taken from.
struct Viewpoint {
    Vec3 Position{};
    Vec3 LookAt{};
    float FieldOfView = 60;
    int Quality = 8;                  ///< Sets the far clip and the fog as the game does.
    float ShadowDistance = 0;         ///< Raise it for views from the air.
    std::function<void()> Prepare{};  ///< Runs in the loaded scene, shortly before the picture is taken.
};

/// A named model on a contact sheet.
struct Specimen {
    std::string Name;
    Template::Builder Build;
};

/// Takes the gallery's pictures. Each call writes one file, "<exhibit>-<name>.png", and does no work when the filter
/// leaves that name out. Every picture begins in a fresh world.
class Studio {
public:
    virtual ~Studio() = default;

    /// Whether the filter asks for this picture, for exhibits that have slow work of their own to skip.
    virtual bool Wants(const std::string& name) const = 0;

    /// From three sides, with its triangle count. Only its meshes are shown: none of its components is created.
    virtual void Model(const std::string& name, const Template::Builder& build) = 0;
    void Model(const Template& model);
    void Model(const std::string& name, const MeshPtr& mesh);

    /// Many models side by side in one picture, each from the front quarter.
    virtual void Sheet(const std::string& name, std::span<const Specimen> models) = 0;

    /// A row of frames of one live model, from the side and from the front. Before each, `pose` gets the root and the
    /// frame's place in 0..1; the world does not run.
    virtual void Strip(const std::string& name, const Template::Builder& build, int frames,
                       const std::function<void(SceneObject& root, float place)>& pose) = 0;

    /// Eight moments of a live object over `seconds` of a running world, framed on a ball of `radius` above the
    /// ground. Its particle systems are played unless `start` is given.
    virtual void Effect(const std::string& name, const Template::Builder& build, float seconds, float radius,
                        const std::function<void(SceneObject& root)>& start = {}) = 0;

    /// One of the game's scenes without its widgets, through a camera of the gallery's own. Views of one scene that
    /// follow each other share its world.
    virtual void View(const std::string& name, const std::string& scene, const Viewpoint& viewpoint) = 0;
    /// The same for a set that is built for the picture.
    virtual void View(const std::string& name, const Scenes::Builder& build, const Viewpoint& viewpoint) = 0;

    /// A scene as the player sees it, widgets included, at 16:9, 4:3 and 21:9 (three files). `prepare` opens the
    /// screen.
    virtual void Screen(const std::string& name, const std::string& scene,
                        const std::function<void()>& prepare = {}) = 0;
    virtual void Screen(const std::string& name, const Scenes::Builder& build,
                        const std::function<void()>& prepare = {}) = 0;

    /// Flat pictures side by side on a dark ground: textures, icons, item pictures.
    virtual void Pictures(const std::string& name, const std::function<std::vector<TexturePtr>()>& paint) = 0;

    /// A sound as a 16-bit WAV file, "<exhibit>-<name>.wav", to be heard or measured outside the game.
    virtual void Sound(const std::string& name, const Engine::AudioClipPtr& clip) = 0;
};

/// Runs the current world for `seconds` of game time at sixty frames a second, for pictures of a scene in motion.
void RunWorld(float seconds);

/// Enters content in the gallery by being defined, in any source file of `content`:
///
///     const Exhibit cars("cars", [](Studio& studio) {
///         for (const CarModel& model : CarModels()) studio.Model(CarTemplate(model));
///     });
class Exhibit {
public:
    Exhibit(const char* name, void (*show)(Studio&));

    const char* Name;
    void (*Show)(Studio&);

    static std::span<const Exhibit* const> All();
};

}
