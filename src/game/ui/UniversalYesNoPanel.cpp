/*
 * Fills one shared dialog with the latest question and shows it as soon as that is allowed. An
 * offer made at a forbidden moment is written into the dialog at once, and a routine checks every
 * frame until it may appear. Either answer runs its action, undoes the dialog's own pause, hides
 * the content and forgets both actions.
 */
#include "game/ui/UniversalYesNoPanel.h"

#include "engine/ui/Image.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/text/Label.h"
#include "game/characters/player/Player.h"
#include "game/characters/player/PlayerManager.h"
#include "game/core/GameplayUtils.h"
#include "game/missions/quests/ui/QwestCompletePanel.h"

namespace Game {

namespace {

bool PlayerIsDead() {
    const Ref<PlayerManager> manager = PlayerManager::Instance();
    // With no manager or no player yet, the usual icons are used.
    return manager && manager->Player && manager->Player->Dead;
}

bool MayShow() {
    return *UniversalYesNoPanel::CanShow &&
           !(QwestCompletePanel::HasInstance() && QwestCompletePanel::Instance()->IsShown());
}

void SetIcon(const Button& button, const SpritePtr& sprite) {
    button.Object().Find("Icon")->Get<Image>()->Sprite = sprite;
}

}

void UniversalYesNoPanel::DisplayOffer(const std::optional<std::string>& header, std::string message,
                                       Callback<> onYesAction, Callback<> onNoAction, bool disableYesBitton) {
    HeaderContent->SetActive(header.has_value());
    if (header) HeaderText->Text = *header;
    MessageText->Text = std::move(message);
    currentYesAction = std::move(onYesAction);
    currentNoAction = std::move(onNoAction);
    YesButton->Interactable = !disableYesBitton;

    const bool dead = PlayerIsDead();
    SetIcon(*YesButton, dead ? ShowAdsSprite : yesSprite);
    SetIcon(*NoButton, dead ? LoseMoneySprite : noSprite);

    if (MayShow()) {
        Show();
    } else if (!delayedShow.IsRunning()) {
        // One waiting routine is enough: a later offer overwrites the texts and actions, and the
        // routine then shows the latest.
        delayedShow = Start(ShowWhenAllowed());
    }
}

Routine UniversalYesNoPanel::ShowWhenAllowed() {
    while (!MayShow()) co_await NextFrame();
    Show();
}

void UniversalYesNoPanel::Show() {
    Content->SetActive(true);
    // A pause that someone else began isn't claimed, so answering won't end it. When an offer
    // replaces one on screen, the flag set by the first stays, and the answer still resumes the
    // game.
    if (GameplayUtils::OnPause()) return;
    GameplayUtils::PauseGame();
    timeWasFrozen = true;
}

void UniversalYesNoPanel::Answer(Callback<> action) {
    // An action that fails must not leave the player stuck behind the dialog.
    Guarded(action);
    if (std::exchange(timeWasFrozen, false)) GameplayUtils::ResumeGame();
    Content->SetActive(false);
    currentYesAction = currentNoAction = nullptr;
}

}
