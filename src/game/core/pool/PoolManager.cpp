/*
 * Lends out scene objects made from templates and takes them back, so that play reuses them
 * instead of building new ones. A take pops a vacant object, places it, activates it and calls
 * Init; a return runs the callbacks, deactivates it, calls DeInit and puts it back under its
 * pool's wrapper. `items` keeps the state and take number of each object, and returns, delayed
 * returns and template lookups all go through FindInUse. Two timers driven by the physics step top
 * up drained pools and write the debug listing.
 */
#include "game/core/pool/PoolManager.h"

#include "engine/ui/Widget.h"
#include "game/core/GameManager.h"

namespace Game {

namespace {

// A widget keeps its placement relative to the parent, anything else its place in the world.
void Reparent(SceneObject& object, Ref<SceneObject> parent) {
    object.SetParent(parent, object.Get<Widget>() ? Keep::Local : Keep::World);
}

void Shelve(SceneObject& object, SceneObject& wrapper) {
    Reparent(object, wrapper);
    object.SetPosition({});
}

}

void PoolManager::OnCreated() {
    if (!instance) instance = this;
}

void PoolManager::OnPhysicsStep() {
    slowUpdateProc.ProceedOnFixedUpdate();
    autoFillUpdateProc.ProceedOnFixedUpdate();
}

void PoolManager::InitPoolingPrefab(const Template& prefab, int initialCount) {
    PoolFor(prefab, initialCount);
}

// The name alone is the key: two templates with one name share the pool of whichever came first,
// and `initialCount` matters only when the pool is made.
PoolManager::Pool& PoolManager::PoolFor(const Template& prefab, int initialCount) {
    const std::string& name = prefab.Name();
    if (const auto found = storage.find(name); found != storage.end()) return found->second;
    if (name.find("(Clone)") != std::string::npos) Fail("Prefab based objects are only allowed");

    SceneObject& wrapper = Object().AddChild(name + "_Pool");
    wrapper.SetPosition({});
    // Map entries do not move when others are added, so the Pool pointers held by items and fill
    // requests stay valid.
    Pool& pool = storage[name];
    pool.Config = {.Prefab = prefab, .InitialCount = initialCount, .Wrapper = wrapper};
    for (int i = 0; i < initialCount; ++i) MakeObject(pool);
    return pool;
}

void PoolManager::MakeObject(Pool& pool) {
    SceneObject& object = pool.Config.Prefab.Instantiate();
    object.SetActive(false);
    Shelve(object, *pool.Config.Wrapper);
    // The components are looked up once, here. One added to the object later gets neither Init nor
    // DeInit.
    items[object] = {.Home = &pool, .InitableComponents = object.GetAll<IInitable>()};
    pool.VacantObjects.push_back(object);
    ++TotalItemsCount;
}

// Makes one object if the limit allows and says whether it did. With a maximum of 100 and 98
// taken, one vacant object leaves room for another, two do not. The warning comes only when the
// taken objects alone reach the maximum.
bool PoolManager::Refill(Pool& pool) {
    const PoolConfig& config = pool.Config;
    if (config.ItemsInUse >= config.MaximumCount) {
        Log::Warning("PoolManager: pool, named {0} exceed maximum object count {1}", config.Prefab.Name(),
                     config.MaximumCount);
    }
    if (config.ItemsInUse + std::ssize(pool.VacantObjects) >= config.MaximumCount) return false;
    MakeObject(pool);
    return true;
}

// Serves the oldest request with a single object a call, which spreads the cost of instantiating.
// A request for three objects lasts three calls and then goes.
void PoolManager::ServeFillRequest() {
    if (fillRequests.empty()) return;
    // A request for a full pool is dropped, or it would hold up all those behind it.
    const bool made = Refill(*fillRequests.front().Target);
    if (!made || --fillRequests.front().ToFillCount <= 0) fillRequests.erase(fillRequests.begin());
}

SceneObject& PoolManager::GetFromPool(const Template& prefab, Vec3 position, Quat rotation) {
    InitPoolingPrefab(prefab, PoolConfig{}.InitialCount);
    return GetFromPoolNotInitable(prefab.Name(), position, rotation);
}

Ref<SceneObject> PoolManager::TryGetFromPool(const Template& prefab, Vec3 position, Quat rotation) {
    return Take(PoolFor(prefab, PoolConfig{}.InitialCount), position, rotation);
}

SceneObject& PoolManager::GetFromPoolNotInitable(std::string_view poolName, Vec3 position, Quat rotation) {
    const auto pool = storage.find(poolName);
    if (pool == storage.end()) Fail("No such pool named " + std::string(poolName));
    const Ref<SceneObject> object = Take(pool->second, position, rotation);
    if (!object) Fail("No vacant object in the pool named " + std::string(poolName));
    return *object;
}

Ref<SceneObject> PoolManager::Take(Pool& pool, Vec3 position, Quat rotation) {
    if (pool.VacantObjects.empty() && !Refill(pool)) return nullptr;
    const Ref<SceneObject> object = pool.VacantObjects.back();
    pool.VacantObjects.pop_back();
    // Emptying the stack asks for more objects ahead of the next take. Each take that empties it
    // adds a request, so one pool may have several waiting.
    if (pool.VacantObjects.empty()) fillRequests.push_back({&pool, RefillCount});

    Reparent(*object, nullptr);
    object->SetPositionAndRotation(position, rotation);
    // The reference outlives a rehash of the map, so Init may take from other pools, and even make
    // new objects, while it is in use.
    Item& item = items.at(object);
    item.State = ItemState::InUse;
    item.TakenAt = Time::SinceSceneLoad();
    ++item.Takes;
    activeItems.push_back(object);
    ++pool.Config.ItemsInUse;
    ++ItemInUseCount;

    // Activation comes after the placing and the bookkeeping, so that code run by it or by Init
    // finds the object in position and can already add a return callback.
    object->SetActive(true);
    for (const Ref<IInitable>& component : item.InitableComponents) {
        if (component) component->Init();
    }
    return object;
}

// Null for none, for an object the manager does not know and for a vacant one. An object in the
// middle of its return still counts as in use.
PoolManager::Item* PoolManager::FindInUse(Ref<SceneObject> object) {
    const auto found = object ? items.find(object) : items.end();
    return found != items.end() && found->second.State != ItemState::Vacant ? &found->second : nullptr;
}

bool PoolManager::ReturnToPool(Ref<SceneObject> object) {
    Item* item = FindInUse(object);
    // A vacant object lies under its wrapper and so under the manager. A second return therefore
    // gives true, and the caller does not destroy an object that the pool still holds.
    if (!item) return object && object->IsUnder(Object());
    // The callbacks of a return may well ask for the same return.
    if (item->State == ItemState::Returning) return true;

    SceneObject& returned = *object;
    Pool& pool = *item->Home;
    item->State = ItemState::Returning;
    eventProcessor.InvokeBeforeReturnToPoolEvents(returned);
    returned.SetActive(false);
    --pool.Config.ItemsInUse;
    for (const Ref<IInitable>& component : item->InitableComponents) {
        if (component) Guarded([&] { component->DeInit(); });
    }

    // Vacant only now, and stacked last: until the callbacks and DeInit are done, no take can hand
    // the object out again.
    item->State = ItemState::Vacant;
    std::erase(activeItems, object);
    --ItemInUseCount;
    // An object destroyed on the way is counted out but not stacked, or a later take would hand
    // out a dead one.
    if (returned.IsDestroyed()) return true;
    pool.VacantObjects.push_back(object);
    Shelve(returned, *pool.Config.Wrapper);
    return true;
}

bool PoolManager::ReturnToPoolWithDelay(Ref<SceneObject> object, float seconds) {
    const Item* item = FindInUse(object);
    if (!item || !Object().IsActive()) return false;
    Start(ReturnAfter(object, item->Takes, seconds));
    return true;
}

// The take number tells whether the use that was scheduled is still going on. If take 4 is
// returned early and the object goes out again as take 5, the old timer finds 5 and leaves it
// alone.
Routine PoolManager::ReturnAfter(Ref<SceneObject> object, int take, float seconds) {
    co_await Seconds(seconds);
    const Item* item = FindInUse(object);
    if (item && item->Takes == take) ReturnToPool(object);
}

bool PoolManager::AddBeforeReturnEvent(Ref<SceneObject> object, PoolEvent event) {
    if (!FindInUse(object)) return false;
    eventProcessor.AddBeforeReturnToPoolEvent(*object, std::move(event));
    return true;
}

Template PoolManager::PrefabOf(Ref<SceneObject> object) {
    const Item* item = FindInUse(object);
    return item ? item->Home->Config.Prefab : nullptr;
}

PoolManager::PoolConfig* PoolManager::GetConfig(std::string_view poolName) {
    const auto found = storage.find(poolName);
    return found == storage.end() ? nullptr : &found->second.Config;
}

void PoolManager::ListItemsInUse() {
    if (!IsDebug) return;
    DebugArray = activeItems;
    std::string listing;
    // Takes are appended, so the listing runs from the oldest to the newest. Destroyed objects
    // that were never returned are still in the list and are skipped.
    for (const Ref<SceneObject>& object : activeItems) {
        if (object) listing += fmt::format("{} {}\n", items.at(object).TakenAt, object->Name);
    }
    GameManager::DebugLog("{}", listing);
}

}
