#pragma once

#include "game/Game.h"

namespace Engine {
class LineRenderer;
}

namespace Game {

class RangedWeapon;

/// Draws each shot of the weapon on its object as a crackling beam.
class LaserTracer : public Component {
public:
    TemplateOf<LineRenderer> LaserPrefab;
    float SegmentLength = 5;    ///< Metres between two kinks.
    float LaserScatter = 0.2f;  ///< Metres that a kink may stray.
    float LifeTime = 0.5f;      ///< Seconds.

protected:
    void OnCreated() override;
    void OnFrame() override;
    void OnDeactivated() override;

    virtual std::vector<Ref<SceneObject>> Muzzles() const;

    Ref<RangedWeapon> currentRangedWeapon;

private:
    void ShootLaser();
    void LineFromMuzzle(const SceneObject& muzzle, Ref<LineRenderer>& beam) const;
    void HideBeams();

    std::vector<Ref<LineRenderer>> beams;  ///< Pooled; one for each muzzle.
    float lastLaserTime = 0;
};

/// For a FireEyes weapon: a beam from each eye.
class FireEyesTracer : public LaserTracer {
protected:
    std::vector<Ref<SceneObject>> Muzzles() const override;
};

}
