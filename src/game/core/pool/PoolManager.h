#pragma once

#include <map>
#include <span>

#include "game/core/SlowUpdateProc.h"
#include "game/core/pool/IInitable.h"
#include "game/core/pool/PoolEventProcessor.h"

namespace Game {

/// Owns everything that is spawned during play. Pools are made on demand and keyed by their template's name.
class PoolManager : public Component {
public:
    using PoolEvent = PoolEventProcessor::PoolEvent;

    struct PoolConfig {
        Template Prefab;
        int InitialCount = 2;
        int MaximumCount = 100;  ///< Vacant and taken together; only the initial fill may exceed it.
        int ItemsInUse = 0;
        Ref<SceneObject> Wrapper;  ///< The parent of the vacant objects.
    };

    bool IsDebug = false;
    std::vector<Ref<SceneObject>> DebugArray;  ///< What was in use at the last debug listing.
    int TotalItemsCount = 0;
    int ItemInUseCount = 0;

    /// Throws when the scene has none.
    static Ref<PoolManager> Instance() { return instance.OrFail("PoolManager is not initialized"); }
    static bool HasInstance() { return static_cast<bool>(instance); }

    /// Does nothing when a pool of that name exists.
    void InitPoolingPrefab(const Template& prefab, int initialCount);

    /// An active object at the top of the scene. Throws when all `MaximumCount` objects are taken.
    SceneObject& GetFromPool(const Template& prefab, Vec3 position = {}, Quat rotation = {});
    /// That component of the object's root.
    template <class T>
    T& GetFromPool(const TemplateOf<T>& prefab, Vec3 position = {}, Quat rotation = {}) {
        return *GetFromPool(static_cast<const Template&>(prefab), position, rotation).template Get<T>();
    }
    /// For what the game can do without: none in place of the exception.
    Ref<SceneObject> TryGetFromPool(const Template& prefab, Vec3 position = {}, Quat rotation = {});

    /// Takes from a pool that exists already, and throws otherwise.
    SceneObject& GetFromPoolNotInitable(std::string_view poolName, Vec3 position = {}, Quat rotation = {});
    template <class T>
    T& GetFromPoolNotInitable(std::string_view poolName, Vec3 position = {}, Quat rotation = {}) {
        return *GetFromPoolNotInitable(poolName, position, rotation).template Get<T>();
    }

    /// False for an object that is not the manager's: the caller then destroys it.
    bool ReturnToPool(Ref<SceneObject> object);
    bool ReturnToPool(Ref<Component> component) { return ReturnToPool(ObjectOf(component)); }

    /// After that much game time, unless the object has been returned meanwhile. False when nothing was scheduled.
    bool ReturnToPoolWithDelay(Ref<SceneObject> object, float seconds);
    bool ReturnToPoolWithDelay(Ref<Component> component, float seconds) {
        return ReturnToPoolWithDelay(ObjectOf(component), seconds);
    }

    /// For this use of the object only. False when it is not in use.
    bool AddBeforeReturnEvent(Ref<SceneObject> object, PoolEvent event);
    bool AddBeforeReturnEvent(Ref<Component> component, PoolEvent event) {
        return AddBeforeReturnEvent(ObjectOf(component), std::move(event));
    }

    /// None unless the object is in use.
    Template PrefabOf(Ref<SceneObject> object);
    /// Null without such a pool.
    PoolConfig* GetConfig(std::string_view poolName);
    PoolConfig* GetConfig(const Template& prefab) { return GetConfig(prefab.Name()); }
    /// The taken objects of each pool that has any, by the pool's name.
    std::map<std::string, int, std::less<>> ItemsInUseByPool() const {
        std::map<std::string, int, std::less<>> taken;
        for (const auto& [name, pool] : storage) {
            if (pool.Config.ItemsInUse > 0) taken.emplace(name, pool.Config.ItemsInUse);
        }
        return taken;
    }

    /// One taken object, and which of its takes this is. `Object` reads as none once the object has been destroyed
    /// without being given back.
    struct ItemInUse {
        Ref<SceneObject> Object;
        std::string_view Pool;
        int Take = 0;
    };
    /// Calls `visit` with every taken object, in no set order. It must not take or return anything.
    template <class Visit>
    void VisitItemsInUse(Visit&& visit) const {
        for (const auto& [object, item] : items) {
            if (item.State != ItemState::Vacant) visit(ItemInUse{object, item.Home->Config.Prefab.Name(), item.Takes});
        }
    }

    /// Fills the buffer with that component of the taken objects, oldest take first, and says how many it wrote.
    template <class T>
    int GetItemInUse(std::span<Ref<T>> buffer) const {
        std::size_t count = 0;
        for (const Ref<SceneObject>& object : activeItems) {
            if (count == buffer.size()) break;
            if (const Ref<T> component = object ? object->Get<T>() : nullptr) buffer[count++] = component;
        }
        return static_cast<int>(count);
    }

protected:
    void OnCreated() override;
    void OnPhysicsStep() override;

private:
    struct Pool {
        PoolConfig Config;
        std::vector<Ref<SceneObject>> VacantObjects;  ///< A stack.
    };

    enum class ItemState { Vacant, InUse, Returning };

    struct Item {
        Pool* Home = nullptr;
        std::vector<Ref<IInitable>> InitableComponents;
        ItemState State = ItemState::Vacant;
        int Takes = 0;      ///< Tells one use of the object from the next.
        float TakenAt = 0;  ///< Seconds since the scene was loaded.
    };

    struct PoolFillRequest {
        Pool* Target;
        int ToFillCount;
    };

    static constexpr int RefillCount = 3;
    static constexpr float RefillPeriod = 0.6f;
    static constexpr float DebugListingPeriod = 10;

    static Ref<SceneObject> ObjectOf(Ref<Component> component) { return component ? &component->Object() : nullptr; }

    Pool& PoolFor(const Template& prefab, int initialCount);
    void MakeObject(Pool& pool);
    bool Refill(Pool& pool);
    Ref<SceneObject> Take(Pool& pool, Vec3 position, Quat rotation);
    Item* FindInUse(Ref<SceneObject> object);
    Routine ReturnAfter(Ref<SceneObject> object, int take, float seconds);
    void ServeFillRequest();
    void ListItemsInUse();

    static inline Ref<PoolManager> instance;

    std::map<std::string, Pool, std::less<>> storage;
    std::unordered_map<Ref<SceneObject>, Item> items;  ///< Entered when made, so that a take allocates nothing.
    std::vector<Ref<SceneObject>> activeItems;
    std::vector<PoolFillRequest> fillRequests;
    PoolEventProcessor eventProcessor;
    SlowUpdateProc slowUpdateProc{[this] { ListItemsInUse(); }, DebugListingPeriod};
    SlowUpdateProc autoFillUpdateProc{[this] { ServeFillRequest(); }, RefillPeriod};
};

}
