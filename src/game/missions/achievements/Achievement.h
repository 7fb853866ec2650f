#pragma once

#include "engine/render/Assets.h"
#include "game/missions/events/IEvent.h"
#include "game/missions/quests/UniversalReward.h"

namespace Game {

class Archive;
class GameItem;

/// A goal that is counted from the game's events until it is done, once. It lives on a child of the quest hub,
/// which hands it the events while it is not done, and it keeps its progress in the profile under its name.
class Achievement : public Component, public IEvent {
public:
    /// The stored progress.
    struct SaveLoadAchievmentStruct {
        static constexpr std::string_view StoredType = "Achievement+SaveLoadAchievmentStruct";

        bool isDone = false;
        int achiveCounter = 0;
        int achiveTarget = 0;  ///< 0 shows no progress bar.

        void Describe(Archive& archive);
        bool operator==(const SaveLoadAchievmentStruct&) const = default;
    };

    std::string achievementName = "NoNameAchievment";  ///< Also the key of its progress.
    std::string achievementDiscription = "NoNameAchievment";
    SpritePtr achievementPicture;  ///< May be empty.
    SaveLoadAchievmentStruct achiveParams;
    UniversalReward Rewards;  ///< Paid on completion.

    /// A fresh record.
    virtual void Init();
    virtual void SaveAchiev();
    /// An unreadable record is replaced by a fresh one.
    virtual void LoadAchiev();
    /// Marks it done, announces it and pays for it. It hears nothing more.
    virtual void AchievComplite();

    /// Nothing calls this.
    virtual void BuyItemEvent(GameItem&) {}

protected:
    /// Runs the fresh record's start when the stored one cannot be read; false then.
    bool LoadRecord();
};

}
