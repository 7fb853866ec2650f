#pragma once

namespace Game {

/// Chooses the wording and the colour of a line in the message log.
enum class MessageType {
    Money,
    HealthPack,
    Item,
    Bullets,
    QuestItem,
    QuestStart,
    QuestFinished,
    QuestFailed,
    SitInCar,
    AddQuestTime,
    RadioName,
    Enegry,
    Experience,
    Gems,
    Collect,
    NegativeMoney,  ///< The sender supplies the minus sign.
    BodyArmor = 40,
};

}
