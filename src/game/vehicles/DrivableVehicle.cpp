/*
 * Does what vehicles share whoever drives them: set-up and reset for the pool, drowning, paint,
 * mass properties and removal. `OnCreated` finds the parts that other methods rely on, `Init`
 * readies the body and `DeInit` undoes what a ride has changed. The physics step stores the height
 * of the water, a coroutine turns it into `DeepInWater` at intervals, and the step reads that flag
 * to drown whoever is inside.
 */
#include "game/vehicles/DrivableVehicle.h"

#include "engine/navigation/NavMeshObstacle.h"
#include "engine/physics/Physics.h"
#include "engine/physics/WheelCollider.h"
#include "engine/render/Material.h"
#include "engine/render/meshes/MeshRenderer.h"
#include "game/characters/sensors/WaterSensor.h"
#include "game/core/GameManager.h"
#include "game/core/pool/PoolManager.h"
#include "game/missions/events/GameEventManager.h"
#include "game/vehicles/DriverStatus.h"
#include "game/vehicles/DummyDriver.h"
#include "game/vehicles/VehicleController.h"
#include "game/vehicles/VehicleParts.h"
#include "game/vehicles/VehicleStatus.h"
#include "game/world/sectors/SectorManager.h"
#include "game/world/traffic/TrafficDriver.h"

namespace Game {
namespace {

constexpr float MagicConstant = 0.083f;  ///< A box's twelfth.
constexpr float WaterCheckPeriod = 0.5f;

}

void DrivableVehicle::OnCreated() {
    AnimateGetInOut = true;
    // Noted before anything swaps the substrate, so that `DeInit` can restore it.
    builtOnSubstrate = VehicleSubstrateColider && VehicleSubstrateColider->IsActiveSelf();
    if (!WaterSensor) WaterSensor = Object().GetInChildren<Game::WaterSensor>();
    vehicleSource = Object().GetInChildren<VehicleSource>();
    boxSource = vehicleSource->SourceCollider();
    vehicleSource->owner = this;
}

void DrivableVehicle::OnActivated() {
    StopVehicle();
    StartWaterCheck();
}

void DrivableVehicle::Init() {
    if (!VehicleControllerPrefab)
        return Log::Error("{0} DrivableVehicle is missing VehicleControllerPrefab", Object().Name);
    GetVehicleStatus()->Initialization(true);
    ApplyCenterOfMass(VehiclePoints.CenterOfMass);
    ChangeBodyColor(BodyRenderers);
    WaterSensor->Init();
}

void DrivableVehicle::DeInit() {
    // `GetOut` moves the controller into `oldController`, which the next call then finishes, so
    // the order of the two matters.
    if (controller) GetOut();
    ReleaseOldController();
    AnimateGetInOut = true;
    RemoveObstacle();
    WaterSensor->Reset();

    // The next taker gets the vehicle as it was built, not as its last driver left it.
    waterDepth = WaterSensor->CurrWaterSurfaceHeight();
    // Comes after the controller's release, because `FinishGetOut` turns the substrate on and
    // would override this.
    ChangeSubstrate(builtOnSubstrate);
    // The wheels may be switched off at this point, so inactive children are searched as well.
    for (const auto& wheel : Object().GetAllInChildren<WheelCollider>(Inactive::Include)) {
        wheel->MotorTorque = wheel->SteerAngle = 0;
    }
    for (const auto& wheel : Object().GetAllInChildren<SimpleWheelController>(Inactive::Include)) {
        if (wheel->IsCreated()) wheel->ResetWheelCollider();
    }
}

void DrivableVehicle::OnPhysicsStep() {
    verySlowUpdateProc.ProceedOnFixedUpdate();
    if (!IsLive()) return;
    // Falls by 2 a second, so a timer set to 1 keeps small props silent for half a second. It
    // stops falling at about -1.
    if (hitTimer > -1) hitTimer -= 2 * Time::Step;
    waterDepth = WaterSensor->CurrWaterSurfaceHeight();
    // `DeepInWater` can be as old as one check period, so the sensor's present answer is required
    // too.
    if (WaterSensor->InWater() && DeepInWater && CurrentDriver) {
        CurrentDriver->Drowning(waterDepth, 1);
        GameEventManager::Instance()->Event.VehicleDrawingEvent(*this);
    }
    DrowningDummyDriver();
    CheckLocationOnGround();
}

void DrivableVehicle::DrowningDummyDriver() {
    if (!DeepInWater || !DummyDriver || !DummyDriver->IsSeated()) return;
    DummyDriver->DropRagdoll(nullptr, {}, false, true, waterDepth);
    // Clears the driver and the faction at once, without waiting for the puppet to go back to its
    // pool.
    ResetDriver();
}

Routine DrivableVehicle::CheckingIsOnWater() {
    while (true) {
        // With the origin at height 10 and a limit of 0.8, an upright vehicle is deep once the
        // water passes 10.8. Upside down the limit is subtracted, so 9.2 is enough.
        DeepInWater = waterDepth > Object().Position().y + Object().Up().y * MaxAcceptableWaterHigh;
        co_await Seconds(WaterCheckPeriod);
    }
}

void DrivableVehicle::VerySlowUpdate() {
    // Vehicles in a race are kept however far behind they fall.
    const bool races = Object().Tag == "Racer" || Object().Tag == "PlayerRacer";
    if (!races && SectorManager::Instance()->IsLeftBehind(Object().Position())) DestroyVehicle();
}

void DrivableVehicle::DestroyVehicle() {
    // A traffic driver, if there is one, takes over the whole removal. Otherwise the pool is
    // tried, and an object that it does not accept is destroyed.
    if (const Ref<TrafficDriver> driver = Object().GetInChildren<TrafficDriver>()) return driver->DestroyVehicle();
    if (PoolManager::Instance()->ReturnToPool(Object())) return;
    GameManager::DebugLog("Shouldn't happen: Vehicle Destroy on DrivableVehicle");
    Object().Destroy();
}

void DrivableVehicle::StopVehicle() {
    for (const auto& wheel : Object().GetAllInChildren<WheelCollider>()) wheel->BrakeTorque = BrakeTorqueOnStart;
}

bool DrivableVehicle::AddObstacle() {
    if (obstacle) return false;
    obstacle = Object().Add<NavMeshObstacle>();
    obstacle->Size = boxSource->Size();
    obstacle->Center = boxSource->Center();
    return true;
}

void DrivableVehicle::RemoveObstacle() {
    // The reference is emptied along with the removal, so that `AddObstacle` can cut the vehicle
    // out again.
    if (obstacle) std::exchange(obstacle, nullptr)->Destroy();
}

Ref<VehicleStatus> DrivableVehicle::GetVehicleStatus() {
    return vehStatus ? vehStatus : vehStatus = Object().GetInChildren<VehicleStatus>(Inactive::Include);
}

Ref<RigidBody> DrivableVehicle::MainRigidbody() {
    return mainRigidbody ? mainRigidbody : mainRigidbody = Object().Get<RigidBody>();
}

bool DrivableVehicle::DriverIsVulnerable() {
    return !GetVehicleStatus()->IsArmored;
}

float DrivableVehicle::Speed() {
    // Negative in reverse, and blind to sideways motion: 10 m/s ahead gives 36, the same speed
    // backwards -36.
    return Dot(MainRigidbody()->Velocity(), Object().Forward()) * KmhPerMetrePerSecond;
}

MaterialPtr DrivableVehicle::GetBodyMaterial() {
    // Drawn once and kept through `DeInit`, so a reused vehicle keeps its paint. `BodyMaterials`
    // must not be empty when this is called.
    if (bodyMaterialIndex < 0) bodyMaterialIndex = Random::Range(0, static_cast<int>(BodyMaterials.size()));
    return BodyMaterials.at(bodyMaterialIndex);
}

void DrivableVehicle::ChangeBodyColor(const std::vector<Ref<MeshRenderer>>& renderers) {
    if (!Tuning) return;
    const auto isBody = [](const MaterialPtr& material) { return material && material->Name.starts_with("Body"); };
    for (const Ref<MeshRenderer>& renderer : renderers) {
        std::vector<MaterialPtr>& slots = renderer->Materials;
        // A renderer with at most one material is painted whatever its name. With more, only the
        // last slot whose name starts with "Body" changes, and without such a slot the renderer
        // stays as it is.
        if (slots.size() <= 1) {
            slots = {GetBodyMaterial()};
        } else if (const auto slot = std::find_if(slots.rbegin(), slots.rend(), isBody); slot != slots.rend()) {
            *slot = GetBodyMaterial();
        }
    }
}

void DrivableVehicle::ChangeSubstrate(bool isSubstrate) {
    // A vehicle that lacks either part keeps what it has; switching one without the other could
    // leave it with nothing to stand on.
    if (!Wheels || !VehicleSubstrateColider) return;
    VehicleSubstrateColider->SetActive(isSubstrate);
    Wheels->SetActive(!isSubstrate);
}

void DrivableVehicle::ApplyCenterOfMass(Ref<SceneObject> newCenterOfMass) {
    if (MainRigidbody() && newCenterOfMass) {
        MainRigidbody()->SetCenterOfMass(newCenterOfMass->LocalPosition() * Object().LocalScale());
    }
    CalculateInertiaTensor();
}

void DrivableVehicle::CalculateInertiaTensor() {
    const Quat rotation = Object().Rotation();
    // World bounds follow the world's axes and grow as the vehicle turns: a footprint of 2 by 4 m
    // at 45 degrees would measure about 4.24 m each way. The rotation is therefore cleared for the
    // measurement and then put back.
    Object().SetRotation({});
    const Vec3 size = GetVehicleStatus()->MainCollider->WorldBounds().Size();
    Object().SetRotation(rotation);

    const Vec3 squared = size * size;
    RigidBody& body = *MainRigidbody();
    // The inertia of a solid box. For 2 by 1.5 by 4 m and a mass of 1200, the x axis gets (2.25 +
    // 16) * 1200 * 0.083, about 1818.
    body.SetInertia(Vec3{squared.y + squared.z, squared.x + squared.z, squared.x + squared.y} * body.Mass() *
                    MagicConstant);
    // Any spin is dropped here, so `ApplyCenterOfMass` also stops a turning vehicle.
    body.SetAngularVelocity({});
}

}
