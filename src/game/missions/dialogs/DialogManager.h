#pragma once

#include "game/Game.h"
#include "game/missions/dialogs/Dialog.h"

namespace Engine {
class Animator;
class Label;
}

namespace Game {

class MenuPanelManager;

/// Plays one dialog at a time while the world stands still, and queues the others. Each line types out one
/// character a frame; the one button completes the line, and then moves on.
class DialogManager : public Component {
public:
    std::vector<Dialog> Dialogs;  ///< Playable by index.
    Ref<Label> DialogText;
    Ref<Label> ActorText;
    Ref<SceneObject> DialogPanel;  ///< Opened through the panel switcher by its animator.
    Ref<MenuPanelManager> MenuManager;

    // Authoring.
    std::string ExportedDialog;  ///< A dialog document to add to `Dialogs`.
    std::string SaveCheckedDialogs = "Save checked dialogs";
    std::string ExportDialogInList = "Export dialog in list";

    /// Throws when the scene has none.
    static Ref<DialogManager> Instance() { return instance.OrFail("DialogController is not initialized"); }
    static bool InstanceExists() { return static_cast<bool>(instance); }

    /// A dialog document. Text that cannot be read is logged and skipped.
    void StartDialog(std::string_view jsonFileText);
    /// Plays it, or queues it behind the others unless one of its name is queued already. A dialog without lines is
    /// not played, for nothing could close it.
    void StartDialog(Dialog dialog);
    void StartDialog(int dialogIndexInList);

    /// The panel's button.
    void Continue();
    void ExitFromDialog();

    void ExportDialog();
    void SaveCheckedDialogsAsJson();

    bool IsPlaying() const { return !dialogsStash.empty(); }
    /// The panel that comes back when the playing dialogs end, in place of the one that was open when they began.
    void ReturnTo(Ref<Animator> panel) { panelBeforeDialog = std::move(panel); }
    /// What the line text shows, as far as it has typed.
    bool ReplicaFinished() const { return replicaFinished; }

protected:
    void OnCreated() override { instance = this; }

private:
    Routine Typing(Dialog dialog);

    static inline Ref<DialogManager> instance;

    bool finishTyping = false;
    bool nextLeprica = false;
    bool replicaFinished = false;
    int indexLeprica = 0;
    Ref<Animator> panelBeforeDialog;
    std::vector<Dialog> dialogsStash;  ///< Element 0 plays.
    Dialog currentDialog;
};

}
