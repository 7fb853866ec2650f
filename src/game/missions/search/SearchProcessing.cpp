/*
 * Runs a search at intervals counted on physics steps and connects it to the on-screen marks and
 * the player's position. The process must be set before Init, which starts it at once.
 */
#include "game/missions/search/SearchProcessing.h"

#include "game/characters/player/PlayerInteractionsManager.h"
#include "game/ui/marks/UIMarkManager.h"

namespace Game {

void SearchProcessing::Init() {
    isInit = true;
    process->Initialize();
    updateProcess.emplace([this] { process->Processing(); }, Period);
}

void SearchProcessing::OnPhysicsStep() {
    if (isInit) updateProcess->ProceedOnFixedUpdate();
}

void SearchProcessing::OnDestroyed() {
    // Before Init there are no marks to take away, and process may still be null.
    if (isInit) process->Release();
}

SceneObject& MakeSearchObject(std::string_view kindName) {
    return SceneObject::Create("SearchProcessing_" + std::string(kindName));
}

void DestroySearchObject(Ref<SceneObject>& search) {
    if (search) search->Destroy();
    search = nullptr;
}

namespace SearchSupport {

Ref<MarkContainer> AddMark(std::string_view markType) {
    const Ref<UIMarkManager> marks = UIMarkManager::Instance();
    // A mark starts without a target; Processing gives it one. Null comes back without a mark
    // manager, which SetTarget and RemoveMark tolerate.
    return marks ? marks->AddDinamicMark(nullptr, markType) : nullptr;
}

void RemoveMark(Ref<MarkContainer> mark) {
    if (const Ref<UIMarkManager> marks = UIMarkManager::Instance(); marks && mark) marks->RemoveDinamicMarks(mark);
}

void SetTarget(const Ref<MarkContainer>& mark, Ref<SceneObject> target) {
    if (mark) mark->Target = std::move(target);
}

Vec3 PlayerPosition() {
    // Without a player, distances are measured from the world origin.
    return PlayerInteractionsManager::HasInstance() ? PlayerInteractionsManager::Instance()->GetPlayerPosition()
                                                    : Vec3{};
}

}

}
