#pragma once

#include <memory>
#include <vector>

#include "engine/math/Curve.h"
#include "game/Game.h"

namespace Game {

class HitEntity;
class AnimatedAttackData;

/// Sets a freshly spawned enemy's health and attacks.
class HitEntityModifier {
public:
    virtual ~HitEntityModifier() = default;
    virtual void Modify(HitEntity& entity);

protected:
    virtual float ModifyHealth() = 0;

public:
    /// Shared with every enemy that it modifies.
    std::vector<std::shared_ptr<AnimatedAttackData>> m_Attacks;
};

using HitEntityModifierPtr = std::shared_ptr<HitEntityModifier>;

class SimpleHitEntityModifier : public HitEntityModifier {
public:
    float m_Health = 100;

protected:
    float ModifyHealth() override { return m_Health; }
};

/// Health along a designer's curve of progress, and on a straight line past its last key.
class ProgressHitEntityModifier : public HitEntityModifier {
public:
    Curve HealthCurve;
    float HealthInfiniteCoef = 0;
    float HealthInfiniteOffset = 0;

    /// The time of the curve's last key, found once; -1 for a curve without keys.
    float LastCurveTime();

protected:
    /// 1 before the progress begins.
    float HealthAt(float progress);

private:
    float m_LastCurveTime = -1;
};

/// By minutes of the survival clock.
class SurvivalHitEntityModifier : public ProgressHitEntityModifier {
protected:
    float ModifyHealth() override;
};

/// By the arena wave.
class WaveHitEntityModifier : public ProgressHitEntityModifier {
protected:
    float ModifyHealth() override;
};

/// An enemy template and the modifier for each copy of it.
struct HitEntityModifablePair {
    Template Entity;
    HitEntityModifierPtr Modifier;

    bool IsEmpty() const { return !Entity && !Modifier; }
};

struct GenerableSubblock {
    int Count = 0;
    Template Entity;  ///< An enemy whose root is a HitEntity.
    HitEntityModifierPtr Modifier;

    HitEntityModifablePair Pair() const { return {Entity, Modifier}; }
};

struct GenerableBlock {
    bool IsRandom = false;  ///< Its subblocks interleave at random instead of in turn.
    std::vector<GenerableSubblock> Subblocks;
};

/// An authored sequence of enemies.
struct GenerableData {
    std::vector<GenerableBlock> m_Blocks;

    const std::vector<GenerableBlock>& Blocks() const { return m_Blocks; }
};

using GenerableDataPtr = std::shared_ptr<const GenerableData>;

/// Walks a sequence one spawn at a time.
class Generator {
public:
    virtual ~Generator() = default;
    /// The empty pair when there is nothing to spawn.
    virtual HitEntityModifablePair CurrentSpawnPair() const = 0;
    virtual bool HasCurrent() const = 0;
    virtual void Next() = 0;
    virtual void Reset() = 0;
};

/// Never anything to spawn.
class EmptyGenerator : public Generator {
public:
    HitEntityModifablePair CurrentSpawnPair() const override { return {}; }
    bool HasCurrent() const override { return false; }
    void Next() override {}
    void Reset() override {}
};

class SubblockGenerator : public Generator {
public:
    explicit SubblockGenerator(GenerableSubblock subblock) : m_Subblock(std::move(subblock)) {}

    HitEntityModifablePair CurrentSpawnPair() const override {
        return HasCurrent() ? m_Subblock.Pair() : HitEntityModifablePair{};
    }
    bool HasCurrent() const override { return m_CurrentIndex >= 0 && m_CurrentIndex < m_Subblock.Count; }
    void Next() override { ++m_CurrentIndex; }
    void Reset() override { m_CurrentIndex = 0; }

private:
    int m_CurrentIndex = 0;
    GenerableSubblock m_Subblock;
};

class BlockGenerator : public Generator {
public:
    explicit BlockGenerator(GenerableBlock block);

    HitEntityModifablePair CurrentSpawnPair() const override;
    /// Asks the first remaining subblock, whichever is current.
    bool HasCurrent() const override;
    void Next() override;
    void Reset() override;

private:
    void ChooseIndex();

    int m_CurrentIndex = -1;
    GenerableBlock m_Block;
    std::vector<SubblockGenerator> subblockGenerators;
};

class DataGenerator : public Generator {
public:
    explicit DataGenerator(GenerableDataPtr data);

    HitEntityModifablePair CurrentSpawnPair() const override;
    bool HasCurrent() const override;
    void Next() override;
    void Reset() override;

private:
    int m_CurrentIndex = 0;
    GenerableDataPtr m_Data;
    std::vector<BlockGenerator> blockGenerators;
};

}
