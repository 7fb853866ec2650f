#pragma once

#include "engine/audio/AudioClip.h"
#include "game/Game.h"

namespace Engine {
class WidgetGroup;
}

namespace Game {

/// Asks for the player's consent at every menu after the benchmark, until it is given. Meanwhile the music is silent
/// and the back key does nothing.
class PrivacyViewController : public Component {
public:
    static constexpr std::string_view ConfirmedKey = "PPConfirmed";

    std::string m_Link;  ///< To the privacy policy.
    Ref<WidgetGroup> m_CanvasGroup;
    AudioClipPtr m_AcceptSound;

    void ShowPanel(bool show);
    void Confirm();
    void OpenLink();
    void MuteMusic();
    void UnmuteMusic();

protected:
    void OnCreated() override { ShowPanel(false); }
    void OnStarted() override;
    void OnDestroyed() override { Release(); }

private:
    Routine BehaviorOnAccept();
    void Release();

    bool holdsBackButtons = false;
};

}
