#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Layers.h"
#include "game/Game.h"
#include "game/modes/RuleInterpreter.h"
#include "game/modes/spawning/SpawnSequences.h"

namespace Game {

class HitEntity;

/// A place and facing.
struct SpatialPoint {
    Vec3 position;
    Quat rotation;
};

/// A run of sequences: each repeated `CycleCount` times in turn; below 1, the last one repeats for ever.
struct CycleGenerableDataArray {
    int CycleCount = 1;
    std::vector<GenerableDataPtr> Database;
};

/// Puts enemies into the arena: once per interval, the generator's next enemy from the pool at a random spawn point,
/// given its health and attacks by the sequence's modifier, and followed until it dies. A restart and the end send
/// every enemy and every lying ragdoll back to the pool.
class NPCGeneratorInterpreter : public RuleInterpreter {
public:
    float StartDelay = 0;      ///< Not read.
    float m_GenerateTime = 1;  ///< Seconds between spawn attempts.
    std::vector<SpatialPoint> m_SpawnPoints;
    LayerMask m_SpawnMask;    ///< Layers that the position test ignores.
    float m_SpawnRadius = 1;  ///< Of the position test, in metres.

    std::vector<Ref<HitEntity>> Entities;        ///< Spawned and still alive.
    std::vector<Ref<SceneObject>> DeadRagdolls;  ///< Of killed enemies, still out of the pool.

    Event<Ref<HitEntity>> OnEntityGenerate;
    Event<Ref<HitEntity>> OnEntityDegenerate;

    int EntityCount() const { return static_cast<int>(Entities.size()); }
    void ClearAllEntity();

    void RuleBegin() override;
    void RuleProcess() override;
    void RuleEnd() override;
    void RuleRestart() override;

protected:
    virtual Generator& CurrentGenerator() = 0;
    /// A copy of `origin` from the pool, or none.
    virtual Ref<HitEntity> Generate(const Template& origin, Vec3 position, Quat rotation, Ref<SceneObject> parrent);
    virtual void OnGenerate(Ref<HitEntity> entity) { OnEntityGenerate(entity); }
    virtual void OnDegenerate(Ref<HitEntity> entity) { OnEntityDegenerate(entity); }
    /// True when the sphere there touches a collider on a layer outside the mask: the arena's floor, once loaded.
    virtual bool CheckPosition(Vec3 position, Quat rotation);

    /// Selects the sequence for spawn or wave number `n`: none past the end of finite runs.
    static GenerableDataPtr Select(const std::vector<CycleGenerableDataArray>& arrays, int n);

    float time = 0;
    EmptyGenerator emptyGenerator;

private:
    void SpawnStep();
    void EntityDied(Ref<HitEntity> entity);
};

/// One fixed sequence, never rewound: spent once, it stays spent.
class SimpleNPCGeneratorInterpreter : public NPCGeneratorInterpreter {
public:
    GenerableDataPtr m_GenerableData;

protected:
    Generator& CurrentGenerator() override;

private:
    std::unique_ptr<DataGenerator> m_Generator;
};

/// The survival mode's endless stream, with at most `MaxCount` alive.
class NonstopNPCGeneratorInterpreter : public NPCGeneratorInterpreter {
public:
    int MaxCount = 10;
    std::vector<CycleGenerableDataArray> dataArrays;
    int Index = -1;  ///< Of the sequence in use; -1 while idle.

    void RuleBegin() override;
    void RuleEnd() override;
    void RuleRestart() override;

protected:
    Generator& CurrentGenerator() override;
    void OnGenerate(Ref<HitEntity> entity) override;

private:
    void SelectData();

    std::unique_ptr<DataGenerator> currentGenerator;
};

/// The arena-waves mode: one sequence per wave; a wave spent and cleared begins the next.
class WaveNPCGeneratorInterpreter : public NPCGeneratorInterpreter {
public:
    std::vector<CycleGenerableDataArray> dataArrays;

    void RuleBegin() override;
    void RuleProcess() override;
    void RuleEnd() override;
    void RuleRestart() override;

protected:
    Generator& CurrentGenerator() override;

private:
    void ArenaWaveHandler(int wave);
    void FinalHandler();

    std::unique_ptr<DataGenerator> m_Generator;
};

/// The arena tutorial's one sequence; clearing it is the tutorial's victory.
class TutorialNPCGeneratorInterpreter : public NPCGeneratorInterpreter {
public:
    GenerableDataPtr m_GeneratorData;

    void RuleBegin() override;
    void RuleProcess() override;
    void RuleEnd() override;
    void RuleRestart() override;

protected:
    Generator& CurrentGenerator() override;

private:
    void FinalHandler();

    std::unique_ptr<DataGenerator> SimpleGenerator;
    DataGenerator* m_Generator = nullptr;  ///< `SimpleGenerator` while it spawns.
};

}
