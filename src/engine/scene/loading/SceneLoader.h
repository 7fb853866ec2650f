#pragma once

#include <list>
#include <map>

#include "engine/scene/loading/Scene.h"

namespace Engine {

/// Builds, switches and unloads scenes between frames. For the scene layer only.
class SceneLoader {
public:
    std::map<std::string, std::vector<Scenes::Builder>> Definitions;
    Event<const std::string&> Loaded;
    Event<const std::string&> Unloaded;

    std::shared_ptr<SceneOperation> Load(const std::string& name, LoadMode mode, bool staged);
    std::shared_ptr<SceneOperation> Unload(const std::string& name);
    /// Takes every request one stage further. Those that this brings about wait for the next call.
    void Advance();

private:
    struct Request {
        std::string Name;
        LoadMode Mode = LoadMode::Replace;
        bool Staged = false;
        bool Unloads = false;
        std::shared_ptr<SceneOperation> Operation = std::make_shared<SceneOperation>();
        std::unique_ptr<Scene> Building;
        std::size_t NextStage = 0;
    };

    bool Build(Request& request);
    void Activate(Request& request);
    void Abandon(Request& request);
    void UnloadAdditive(const std::string& name);
    void UnloadAt(std::size_t index);

    std::list<Request> requests;
};

}
