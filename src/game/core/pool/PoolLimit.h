#pragma once

#include "game/core/pool/PoolManager.h"

namespace Game {

/// Sets the size to which a template's pool may grow, for one that the default does not fit.
class PoolLimit : public Component {
public:
    PoolLimit(Template prefab, int maximumCount) : prefab(std::move(prefab)), maximumCount(maximumCount) {}

protected:
    void OnCreated() override {
        PoolManager& pool = *PoolManager::Instance();
        pool.InitPoolingPrefab(prefab, 1);
        pool.GetConfig(prefab)->MaximumCount = maximumCount;
    }

private:
    Template prefab;
    int maximumCount;
};

}
