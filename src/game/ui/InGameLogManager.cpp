/*
 * Queues messages as hidden pooled labels and reveals them one by one. Registration takes a label,
 * words and tints it, and appends it to the waiting queue. The frame update moves the front of
 * that queue to the shown list once the minimum gap has passed. A shown line leaves when its own
 * timer ends or when newer lines push it out, and both ways end in the same removal, which gives
 * the label back to the pool.
 */
#include "game/ui/InGameLogManager.h"

#include "engine/ui/Widget.h"
#include "engine/ui/text/Label.h"
#include "game/core/pool/PoolManager.h"

namespace Game {

namespace {

struct Preset {
    std::string_view Wording;
    Color Ink;
};

Preset PresetOf(MessageType type) {
    switch (type) {
        case MessageType::Money: return {"{0} money", {0.8f, 1, 0.8f}};
        case MessageType::HealthPack: return {"+{0}HP", {1, 0.8f, 0.8f}};
        case MessageType::Item: return {"{0}", {0.7f, 0.4f, 0.7f}};
        case MessageType::Bullets: return {"{0} ammo", {0.8f, 0.8f, 0.8f}};
        case MessageType::QuestItem: return {"{0}", {0.8f, 0.8f, 1}};
        case MessageType::QuestStart: return {"'{0}' starting.", {1, 1, 0.8f}};
        case MessageType::QuestFinished: return {"'{0}' complete!", {1, 1, 0.8f}};
        case MessageType::QuestFailed: return {"'{0}' failed!", Colors::Red};
        case MessageType::SitInCar: return {"{0}", {1, 0.8f, 0.1f}};
        case MessageType::AddQuestTime: return {"+{0} seconds", {1, 0.5f, 0.5f}};
        case MessageType::RadioName: return {"{0}", {0, 0.5f, 1}};
        case MessageType::Enegry: return {"+{0} enegry", {1, 0.5f, 1}};
        case MessageType::Experience: return {"+{0} EXP", {0, 0.8f, 0}};
        case MessageType::Gems: return {"+{0} Gems", Colors::White};
        case MessageType::Collect: return {"+{0}", Colors::White};
        case MessageType::NegativeMoney: return {"{0} money", Colors::Red};
        // The pick-up sends its stat's name, which is no wording for a player.
        case MessageType::BodyArmor: return {"+Body armour", {0.6f, 0.8f, 1}};
    }
    // Reached only by a value outside the enumeration, which is then shown as sent, in white.
    return {"{0}", Colors::White};
}

}

void InGameLogManager::RegisterNewMessage(MessageType messageType, std::string_view specificString) {
    // With a pool's worth of lines waiting, one more is not worth stopping its sender for.
    const Ref<SceneObject> line = PoolManager::Instance()->TryGetFromPool(TextSample);
    // An empty pool drops the message for good; nothing retries it.
    if (!line) return;
    line->SetParent(InGameLogPanel, Keep::Local);
    line->SetLocalScale(Vec3(1));
    // A waiting line already holds its label but stays invisible until `ShowNext` places and
    // activates it.
    line->SetActive(false);

    const Preset preset = PresetOf(messageType);
    const Ref<Label> label = line->Get<Label>();
    // The wording is chosen at run time, so it can't be checked as a compile-time format. Money
    // sent as "50" reads "50 money".
    label->Text = fmt::format(fmt::runtime(preset.Wording), specificString);
    label->Tint = preset.Ink;
    messageStack.push_back(label);
}

void InGameLogManager::OnFrame() {
    if (!StartTextPosition->Object().IsActive()) return;
    if (!messageStack.empty() && LogFree()) ShowNext();
    // The front is the oldest, because lines are appended as they appear. With a maximum of 4, the
    // fourth line removes the first in the same frame, so three remain.
    if (std::ssize(showedMessage) >= MaxMessageCount) RemoveMessageImmediate(showedMessage.front().Line);
}

void InGameLogManager::ShowNext() {
    const Ref<Label> line = messageStack.front();
    messageStack.pop_front();
    if (std::ranges::find(showedMessage, line, &ShownLine::Line) != showedMessage.end()) {
        Log::Warning("InGameLogManager: Unexpected logic, skipping message: {}", line->Text);
        return;
    }
    line->Object().Get<Widget>()->SetAnchoredPosition(StartTextPosition->AnchoredPosition());
    line->Object().SetActive(true);
    // The removal task is kept with the line so that an early removal can cancel it.
    showedMessage.push_back({line, Start(RemoveLater(line))});
    lastMessageShowedTime = Time::Now();
}

Routine InGameLogManager::RemoveLater(Ref<Label> message) {
    co_await Seconds(MessageLifeTime);
    RemoveMessageImmediate(message);
}

void InGameLogManager::RemoveMessageImmediate(Ref<Label> message) {
    const auto shown = std::ranges::find(showedMessage, message, &ShownLine::Line);
    // A line that is no longer listed is ignored, so a label isn't returned to the pool twice.
    if (shown == showedMessage.end()) return;
    // A timer left running could later remove the same label after the pool has lent it to a newer
    // message.
    shown->Removal.Stop();
    showedMessage.erase(shown);
    PoolManager::Instance()->ReturnToPool(message);
}

}
