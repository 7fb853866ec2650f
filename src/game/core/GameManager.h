#pragma once

#include "game/Game.h"

namespace Game {

/// The global flags.
class GameManager : public Component {
public:
    static inline PerRun<bool> ShowDebugs;  ///< Lets every component write its debug lines.

    bool IsTransformersGame = false;  ///< Transformer enemies drop energy, and nobody drops guns.

    static Ref<GameManager> Instance() { return Scenes::FindCached(instance); }

    /// A log line that is written only while `ShowDebugs` is set.
    template <class... Args>
    static void DebugLog(fmt::format_string<Args...> format, Args&&... args) {
        if (*ShowDebugs) Log::Info(format, std::forward<Args>(args)...);
    }

protected:
    void OnCreated() override {
        if (!instance) instance = this;
    }

private:
    static inline Ref<GameManager> instance;
};

}
