#pragma once

#include "game/Game.h"

namespace Game {

enum class QualityLvls { Low, Mid, High, Ultra };

/// The graphics preset, the view distance and the traffic limits: stored in any scene, applied in the world.
class QualityManager : public Component {
public:
    using UpdateQuality = Event<>;

    static constexpr int LowQualityLevelIndex = 6;
    static constexpr int MidQualityLevelIndex = 7;
    static constexpr int HighQualityLevelIndex = 8;
    static constexpr int UltraQualityLevelIndex = 9;
    static constexpr int MinFarClipPlane = 100;
    static constexpr int MaxFarClipPlane = 650;
    static constexpr int MinCountVehicles = 3;
    static constexpr int MaxCountVehicles = 10;
    static constexpr int MinCountPedestrians = 3;
    static constexpr int MaxCountPedestrians = 10;

    /// After a preset has been stored.
    static inline PerRun<UpdateQuality> updateQuality;

    /// Throws when the scene has none.
    static Ref<QualityManager> Instance() { return instance.OrFail("QualityManager is not initialized"); }

    // The stored values.
    static int QualityLevel();
    static int FarClipPlane();
    static void SetFarClipPlane(int farClip);
    static int CountVehicles();
    static int CountPedestrians();
    static QualityLvls QualityLvl();

    /// Without `setNow` the choice takes effect when the world next starts.
    static void ChangeQuality(QualityLvls preset, bool setNow);
    /// An unknown level counts as the lowest.
    static void ChangeQuality(int level, bool setNow);
    /// While the game is paused, the change is made behind the waiting panel.
    static void SetQuality(int level, int farClip, bool change);
    /// Sets the fog that goes with the stored preset, or none.
    static void ChangeFog(bool disable);
    void ChangeCameraCliping(float farClip);

    static void ChangeTrafficDensity(int qualityLevel);
    static void SetCountPedestrians(int count);
    static void SetCountVehicles(int count);

protected:
    void OnCreated() override { instance = this; }
    void OnStarted() override { SetQuality(QualityLevel(), FarClipPlane(), true); }

private:
    static inline Ref<QualityManager> instance;
};

}
