/*
 * Spawns the arena's enemies and decides when a sequence of them is over. The base class runs a
 * timer whose spawn step asks the subclass for its current generator, takes one enemy from the
 * pool and keeps it in Entities until its death event. Subclasses differ in where the generator
 * comes from and when it is replaced; an empty generator stands for nothing to spawn now, so the
 * step needs no null check. The wave and tutorial variants take a spent generator together with an
 * empty Entities as a cleared fight.
 */
#include "game/modes/rules/NPCGeneratorInterpreter.h"

#include "engine/animation/Animator.h"
#include "engine/physics/Physics.h"
#include "game/characters/damage/HitEntity.h"
#include "game/core/pool/PoolManager.h"
#include "game/modes/ArenaScores.h"
#include "game/modes/ArenaTutorial.h"
#include "game/modes/GameModeManager.h"
#include "game/npc/health/ArenaEnemyHitEntities.h"

namespace Game {

namespace {

// Gives null both for an entity without ragdoll support and for one with no ragdoll out at
// present, so callers test only the result.
Ref<SceneObject> RagdollOf(const Ref<HitEntity>& entity) {
    const Ref<RagdollableHitEntity> ragdollable = entity.As<RagdollableHitEntity>();
    if (!ragdollable || !ragdollable->CurrentRagdoll()) return nullptr;
    return &ragdollable->CurrentRagdoll()->Object();
}

void ReturnToPool(const Ref<SceneObject>& object) {
    if (object && PoolManager::HasInstance()) PoolManager::Instance()->ReturnToPool(object);
}

}

void NPCGeneratorInterpreter::RuleBegin() {
    time = 0;
    Entities.clear();
}

void NPCGeneratorInterpreter::RuleProcess() {
    time += Time::Delta();
    if (time <= m_GenerateTime) return;
    SpawnStep();
    // The interval starts over even if the step spawned nothing, so a refused point or a full
    // arena costs one whole interval before the next attempt.
    time = 0;
}

void NPCGeneratorInterpreter::RuleEnd() {
    ClearAllEntity();
}

void NPCGeneratorInterpreter::RuleRestart() {
    time = 0;
    ClearAllEntity();
}

void NPCGeneratorInterpreter::SpawnStep() {
    if (m_SpawnPoints.empty()) return;
    const SpatialPoint& point = Random::Pick(m_SpawnPoints);
    Generator& generator = CurrentGenerator();
    // Leaving here does not advance the generator, so the same enemy is tried again at the next
    // attempt, perhaps at another point.
    if (!CheckPosition(point.position, point.rotation) || !generator.HasCurrent()) return;

    const HitEntityModifablePair pair = generator.CurrentSpawnPair();
    const Ref<HitEntity> clone = pair.Entity ? Generate(pair.Entity, point.position, point.rotation, nullptr) : nullptr;
    // Runs before the entity is listed and announced, so listeners of OnEntityGenerate receive it
    // already modified.
    if (clone && pair.Modifier) pair.Modifier->Modify(*clone);
    // Advances even when the pool gave no object, so one enemy that cannot be made does not hold
    // up the rest of the sequence.
    generator.Next();
    if (clone) {
        Entities.push_back(clone);
        clone->DiedEvent.Subscribe(this, [this, clone] { EntityDied(clone); });
    }
    // Called with a null clone too, because a sequence may be spent either way. An override may
    // replace the generator here and destroy the old one, so `generator` must not be used after
    // this call.
    OnGenerate(clone);
}

Ref<HitEntity> NPCGeneratorInterpreter::Generate(const Template& origin, Vec3 position, Quat rotation,
                                                 Ref<SceneObject> parrent) {
    if (!PoolManager::HasInstance()) return nullptr;
    const Ref<SceneObject> object = PoolManager::Instance()->TryGetFromPool(origin, position, rotation);
    if (!object) return nullptr;
    if (parrent) object->SetParent(parrent);
    return object->Get<HitEntity>();
}

bool NPCGeneratorInterpreter::CheckPosition(Vec3 position, Quat) {
    return !Physics::OverlapSphere(position, m_SpawnRadius, QueryFilter(~m_SpawnMask)).empty();
}

// The entity is passed by value because UnsubscribeAll can destroy the callback that holds the
// captured reference. It leaves Entities before OnDegenerate, so listeners that read EntityCount
// no longer count it.
void NPCGeneratorInterpreter::EntityDied(Ref<HitEntity> entity) {
    if (const Ref<SceneObject> ragdoll = RagdollOf(entity); ragdoll && PoolManager::HasInstance()) {
        DeadRagdolls.push_back(ragdoll);
        // The ragdoll goes back on its own timer.
        PoolManager::Instance()->AddBeforeReturnEvent(
            ragdoll, {this, [this](SceneObject& returned) { std::erase(DeadRagdolls, Ref<SceneObject>(returned)); }});
    }
    std::erase(Entities, entity);
    if (entity) entity->DiedEvent.UnsubscribeAll(this);
    OnDegenerate(entity);
}

// Cleared enemies raise no OnEntityDegenerate, so a listener that follows them must let them go by
// itself.
void NPCGeneratorInterpreter::ClearAllEntity() {
    // Returning an object runs pool callbacks that edit these lists, so each walk keeps its own copy.
    const std::vector<Ref<HitEntity>> entities = Entities;
    for (auto entity = entities.rbegin(); entity != entities.rend(); ++entity) {
        if (!*entity) continue;
        const Ref<SceneObject> ragdoll = RagdollOf(*entity);
        (*entity)->DiedEvent.UnsubscribeAll(this);
        // The died subscription is already gone, so nothing that this return sets off can enter
        // EntityDied for the entity.
        ReturnToPool(&(*entity)->Object());
        ReturnToPool(ragdoll);
    }
    Entities.clear();
    const std::vector<Ref<SceneObject>> ragdolls = DeadRagdolls;
    for (auto ragdoll = ragdolls.rbegin(); ragdoll != ragdolls.rend(); ++ragdoll) ReturnToPool(*ragdoll);
    DeadRagdolls.clear();
}

// Walks the runs, taking each one's span from `n` until the remainder goes negative or an endless
// run is met. Take a run of 3 sequences with CycleCount 2, then an endless run of 2: n = 4 leaves
// 4 - 6 = -2 and picks index 4 % 3 = 1 of the first run; n = 7 leaves 1, moves on with before = 6
// and picks index 1 of the second.
GenerableDataPtr NPCGeneratorInterpreter::Select(const std::vector<CycleGenerableDataArray>& arrays, int n) {
    int remaining = n;
    int before = 0;
    for (const CycleGenerableDataArray& entry : arrays) {
        const int length = static_cast<int>(entry.Database.size());
        const int span = entry.CycleCount * length;
        remaining -= span;
        if (entry.CycleCount < 1 || remaining < 0) {
            // A finite run without sequences has span 0 and is passed over; an endless one, or a
            // negative `n`, ends up here.
            if (length == 0) {
                Log::Error("A spawn run of the arena has no sequence");
                return nullptr;
            }
            // In C++ the remainder keeps the sign of the dividend, so the length is added to bring
            // a negative `n` into range: -1 with length 3 becomes index 2.
            const int index = ((n - before) % length + length) % length;
            return entry.Database[index];
        }
        before += span;
    }
    return nullptr;
}

Generator& SimpleNPCGeneratorInterpreter::CurrentGenerator() {
    // Built at the first request rather than in RuleBegin, then kept, so a later change of
    // m_GenerableData has no effect.
    if (!m_Generator && m_GenerableData) m_Generator = std::make_unique<DataGenerator>(m_GenerableData);
    if (!m_Generator) return emptyGenerator;
    return *m_Generator;
}

Generator& NonstopNPCGeneratorInterpreter::CurrentGenerator() {
    // Handing out the empty generator at the limit pauses the stream without losing its place:
    // with MaxCount 10, the eleventh enemy waits for a death.
    if (currentGenerator && EntityCount() < MaxCount) return *currentGenerator;
    return emptyGenerator;
}

void NonstopNPCGeneratorInterpreter::SelectData() {
    const GenerableDataPtr data = Select(dataArrays, Index);
    // Past the end of finite runs there is no data, and the null generator ends the stream.
    currentGenerator = data ? std::make_unique<DataGenerator>(data) : nullptr;
}

void NonstopNPCGeneratorInterpreter::RuleBegin() {
    NPCGeneratorInterpreter::RuleBegin();
    Index = 0;
    SelectData();
}

void NonstopNPCGeneratorInterpreter::RuleRestart() {
    NPCGeneratorInterpreter::RuleRestart();
    Index = 0;
    SelectData();
}

void NonstopNPCGeneratorInterpreter::RuleEnd() {
    ClearAllEntity();
    currentGenerator = nullptr;
    Index = -1;
}

void NonstopNPCGeneratorInterpreter::OnGenerate(Ref<HitEntity> entity) {
    OnEntityGenerate(entity);
    // The next sequence is selected as soon as this one is spent, without waiting for its enemies
    // to die.
    if (currentGenerator && !currentGenerator->HasCurrent()) {
        ++Index;
        SelectData();
    }
}

Generator& WaveNPCGeneratorInterpreter::CurrentGenerator() {
    if (m_Generator) return *m_Generator;
    return emptyGenerator;
}

void WaveNPCGeneratorInterpreter::RuleBegin() {
    NPCGeneratorInterpreter::RuleBegin();
    Manager::OnFinal().SubscribeOnce(this, &WaveNPCGeneratorInterpreter::FinalHandler);
    ArenaWave::Reset();
    // Must come before Next: the first wave's number update is what builds m_Generator, and
    // without it nothing would spawn.
    ArenaWave::OnNumberUpdate().SubscribeOnce(this, &WaveNPCGeneratorInterpreter::ArenaWaveHandler);
    ArenaWave::Next();
}

void WaveNPCGeneratorInterpreter::ArenaWaveHandler(int wave) {
    const GenerableDataPtr data = Select(dataArrays, wave);
    m_Generator = data ? std::make_unique<DataGenerator>(data) : nullptr;
}

void WaveNPCGeneratorInterpreter::RuleProcess() {
    NPCGeneratorInterpreter::RuleProcess();
    // Enemies spawned by the base step just above are already in Entities, so the last one of a
    // wave holds back the next wave. A null generator, after the final or past the last finite
    // run, stops the waves from advancing.
    if (m_Generator && !m_Generator->HasCurrent() && Entities.empty()) ArenaWave::Next();
}

void WaveNPCGeneratorInterpreter::RuleRestart() {
    time = 0;
    ClearAllEntity();
    ArenaWave::Reset();
    // The subscription from RuleBegin is still in place, so this rebuilds the generator even after
    // FinalHandler has dropped it.
    ArenaWave::Next();
}

void WaveNPCGeneratorInterpreter::RuleEnd() {
    ClearAllEntity();
    Manager::OnFinal().Unsubscribe(this, &WaveNPCGeneratorInterpreter::FinalHandler);
    ArenaWave::OnNumberUpdate().Unsubscribe(this, &WaveNPCGeneratorInterpreter::ArenaWaveHandler);
    // Comes after the unsubscribing, so a number update raised by the reset cannot build a
    // generator for a mode that has ended.
    ArenaWave::Reset();
}

void WaveNPCGeneratorInterpreter::FinalHandler() {
    // Stops both spawning and the advance of waves; enemies already out stay until a restart or
    // the end.
    m_Generator = nullptr;
    ArenaWave::SaveCurrentValue();
}

Generator& TutorialNPCGeneratorInterpreter::CurrentGenerator() {
    if (m_Generator) return *m_Generator;
    return emptyGenerator;
}

void TutorialNPCGeneratorInterpreter::RuleBegin() {
    NPCGeneratorInterpreter::RuleBegin();
    Manager::OnFinal().SubscribeOnce(this, &TutorialNPCGeneratorInterpreter::FinalHandler);
    if (!SimpleGenerator && m_GeneratorData) SimpleGenerator = std::make_unique<DataGenerator>(m_GeneratorData);
    // The generator is kept after RuleEnd, so without rewinding a second game would begin with a
    // spent sequence.
    if (SimpleGenerator) SimpleGenerator->Reset();
    m_Generator = SimpleGenerator.get();
}

void TutorialNPCGeneratorInterpreter::RuleProcess() {
    NPCGeneratorInterpreter::RuleProcess();
    if (!m_Generator || m_Generator->HasCurrent() || !Entities.empty()) return;
    // Cleared before the final is announced, so later calls return at the test above and the
    // victory is reported once.
    m_Generator = nullptr;
    ArenaTutorial::State(ArenaTutorial::TutorialState::RoulettleClick);
    Manager::Final();
}

void TutorialNPCGeneratorInterpreter::RuleRestart() {
    time = 0;
    ClearAllEntity();
    if (!SimpleGenerator) return;
    SimpleGenerator->Reset();
    m_Generator = SimpleGenerator.get();
}

void TutorialNPCGeneratorInterpreter::RuleEnd() {
    ClearAllEntity();
    Manager::OnFinal().Unsubscribe(this, &TutorialNPCGeneratorInterpreter::FinalHandler);
}

void TutorialNPCGeneratorInterpreter::FinalHandler() {
    m_Generator = nullptr;
    ArenaWave::SaveCurrentValue();
}

}
