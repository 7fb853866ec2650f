#pragma once

#include "game/characters/damage/HitEntity.h"

namespace Engine {
class ParticleSystem;
}

namespace Game {

class DrivableVehicle;
class IgnoreCollision;

/// A vehicle's health, on the child that holds its hull: it smokes, burns, and at last leaves a wreck.
class VehicleStatus : public HitEntity {
public:
    enum class SmokeState { None, Low, Medium, Critical };

    struct Smoke {
        VehicleStatus::SmokeState SmokeState{};
        Template SmokeParticle;
    };

    bool IsArmored = false;                          ///< The driver cannot be hurt through it.
    std::vector<Ref<Collider>> AdditionalColliders;  ///< The camera ignores these too while the player drives.
    Ref<SceneObject> SmokePoint;                     ///< Without one it neither smokes nor burns.
    std::vector<Smoke> CarSmokes;

    // Without a wreck and an explosion it stays where it died.
    Template DestroyReplace;
    Template Explosion;
    Vec3 DestroyOffset{};
    float ReplacementDestroyTime = 5;  ///< Seconds that the wreck stays.
    /// Keeps one health with this vehicle: the robot that rides in it as its car form. Hits on the car show on both.
    Ref<HitEntity> HealthPartner;

    /// The share of its health that is left, to one decimal.
    float HealthProcent() const;
    Ref<HitEntity> GetVehicleDriver() const;
    void Repair(float amount);
    void SetCameraIgnoreCollision();
    void RemoveCameraIgnoreCollision();

    void Initialization(bool setUpHealth = true) override;
    void OnHit(DamageType damageType, Ref<HitEntity> owner, float damage, Vec3 hitPos, Vec3 hitVector,
               float defenceReduction = 0) override;
    void SpecifficEffect(Vec3 hitPos) override;
    void OnDie() override;

protected:
    void OnActivated() override;
    void OnStarted() override;

private:
    bool IsPlayersVehicle() const;
    void Revive(SceneObject&);
    void UpdateSmokeState();
    void RemoveSmoke();
    void IgniteCar();
    Routine Burn();
    void OnDieAction(bool notDie);
    void KillDriver();
    SceneObject& ThrowWreck();
    void RemoveVehicle();

    Ref<DrivableVehicle> rootDrivableVehicle;
    Ref<SceneObject> rootObject;
    SmokeState currentSmokeState = SmokeState::None;
    Ref<SceneObject> currentSmoke;
    std::vector<Ref<ParticleSystem>> currentSmokeParticleSystems;
    bool burned = false;
    std::vector<Ref<IgnoreCollision>> ignoreCollisionsInstance;
};

}
