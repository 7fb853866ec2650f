/*
 * Runs a queue of dialogs whose front element stays in place while it plays. Typing stops the
 * world's time, opens the panel and loops frame by frame over the lines; Continue only sets flags,
 * which that loop picks up to complete a line or move on. ExitFromDialog restores panel and time,
 * drops the played entry and starts Typing for the next.
 */
#include "game/missions/dialogs/DialogManager.h"

#include "engine/animation/Animator.h"
#include "engine/base/Utf8.h"
#include "engine/ui/text/Label.h"
#include "game/core/codec/OrvanSerializier.h"
#include "game/ui/MenuPanelManager.h"

namespace Game {

namespace {

bool SameName(const Dialog& a, const Dialog& b) {
    return a.DialogName == b.DialogName;
}

std::optional<Dialog> ReadDialog(std::string_view text) {
    try {
        return OrvanSerializier::JSONDeserialize<Dialog>(text);
    } catch (const JsonError& error) {
        Log::Error("Dialog can't be read: {}", error.what());
        return std::nullopt;
    }
}

}

void DialogManager::StartDialog(std::string_view jsonFileText) {
    if (std::optional<Dialog> dialog = ReadDialog(jsonFileText)) StartDialog(std::move(*dialog));
}

void DialogManager::StartDialog(int dialogIndexInList) {
    if (dialogIndexInList < 0 || dialogIndexInList >= std::ssize(Dialogs)) {
        Log::Error("Dialog {} is not in the list", dialogIndexInList);
        return;
    }
    StartDialog(Dialogs[dialogIndexInList]);
}

void DialogManager::StartDialog(Dialog dialog) {
    if (dialog.Replics.empty()) return;
    if (dialogsStash.empty()) {
        dialogsStash.push_back(dialog);
        Start(Typing(std::move(dialog)));
        return;
    }
    // The playing dialog is still in the stash, so asking for it again by name is ignored as well.
    if (std::ranges::any_of(dialogsStash, [&](const Dialog& queued) { return SameName(queued, dialog); })) return;
    dialogsStash.push_back(std::move(dialog));
}

Routine DialogManager::Typing(Dialog dialog) {
    Time::SetScale(0);
    // Read before the dialog's own panel opens, or the exit would come back to that one.
    panelBeforeDialog = MenuManager->GetCurrentPanel();
    MenuManager->OpenPanel(DialogPanel->Get<Animator>());
    DialogText->Text.clear();
    currentDialog = std::move(dialog);

    while (true) {
        const Dialog::DialogReplica& line = currentDialog.Replics[indexLeprica];
        if (!replicaFinished) {
            ActorText->Text = line.Actor;
            // An empty line has nothing to wait for.
            replicaFinished = line.Replica.empty();
            std::string_view rest = line.Replica;
            while (!rest.empty()) {
                // TakeCharacter shortens `rest` by one character, which may be several bytes; the
                // difference in size is what to append. For a two-byte letter before a one-byte
                // one, that is 3 - 1 = 2 bytes.
                const std::string_view before = rest;
                Utf8::TakeCharacter(rest);
                DialogText->Text.append(before.substr(0, before.size() - rest.size()));
                replicaFinished = DialogText->Text.size() == line.Replica.size();
                if (finishTyping) {
                    DialogText->Text = line.Replica;
                    replicaFinished = true;
                    finishTyping = false;
                    break;
                }
                // Waits for a frame rather than for seconds, since the time scale is 0.
                co_await EndOfFrame();
            }
        }
        if (nextLeprica) {
            nextLeprica = false;
            replicaFinished = false;
            DialogText->Text.clear();
            if (indexLeprica + 1 >= std::ssize(currentDialog.Replics)) {
                // Stops this routine too, so nothing may follow it here.
                ExitFromDialog();
                co_return;
            }
            ++indexLeprica;
        }
        co_await EndOfFrame();
    }
}

void DialogManager::Continue() {
    if (replicaFinished) {
        nextLeprica = true;
    } else {
        finishTyping = true;
    }
}

void DialogManager::ExitFromDialog() {
    MenuManager->OpenPanel(panelBeforeDialog);
    indexLeprica = 0;
    replicaFinished = false;
    finishTyping = false;
    Time::SetScale(1);
    // Must come before the next Typing starts, or that would be stopped along with the old one.
    StopAllRoutines();

    // Typing plays a copy, so the queued entry is found by name.
    const auto playing = std::ranges::find_if(dialogsStash, [&](const Dialog& d) { return SameName(d, currentDialog); });
    if (playing != dialogsStash.end()) dialogsStash.erase(playing);
    if (!dialogsStash.empty()) Start(Typing(dialogsStash.front()));
}

void DialogManager::ExportDialog() {
    if (ExportedDialog.empty()) return;
    if (std::optional<Dialog> dialog = ReadDialog(ExportedDialog)) {
        if (std::ranges::any_of(Dialogs, [&](const Dialog& listed) { return SameName(listed, *dialog); })) {
            Log::Info("Dialog {} already exists in list.", dialog->DialogName);
        } else {
            Log::Info("{} added in list.", dialog->DialogName);
            Dialogs.push_back(std::move(*dialog));
        }
    }
    // Cleared also when the text could not be read or the name was listed already, so the next
    // call does nothing until new text is set.
    ExportedDialog.clear();
}

void DialogManager::SaveCheckedDialogsAsJson() {
    std::erase_if(Dialogs, [](Dialog& dialog) { return std::exchange(dialog.SaveDialog, false); });
}

}
