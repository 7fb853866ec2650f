#pragma once

#include "engine/platform/Settings.h"
#include "game/modes/roulette/Prize.h"

namespace Engine {
class Button;
class Label;
}

namespace Game {

class RoulettePanel;

/// The plain settings that hold a mode's roulette chips, and the copy that they must match.
struct ChipKeys {
    std::string_view Chips;
    std::string_view Check;

    void Delete() const {
        Engine::Settings::Delete(Chips);
        Engine::Settings::Delete(Check);
    }
};

/// One mode's roulette chips: each buys a spin of the shared roulette panel with this store's prizes.
class RouletteController : public Component {
public:
    static constexpr int SuperUpChips = 10;

    Ref<Button> m_ShowButton;  ///< Opens the roulette; shown only while there are chips.
    Ref<Label> m_ChipsIndicator;
    Ref<RoulettePanel> m_RoulettePanel;
    PrizeDistributionPtr m_Distribution;
    std::vector<LuckPrize> m_LuckPrizes;

    virtual std::string_view ChipsKey() const = 0;
    virtual std::string_view CheetKey() const = 0;

    const std::vector<LuckPrize>& LuckPrizes() const { return m_LuckPrizes; }
    const PrizeDistributionPtr& Distribution() const { return m_Distribution; }
    int Spins() const { return m_RouletteChips; }
    /// Stored at once, so that chips earned or spent survive the app being ended in the background.
    void Spins(int value);

    /// Makes this store the one that the roulette panel spins for. Comes before the panel opens.
    void SetCurrent();
    /// For development.
    void SuperUp() { Spins(Spins() + SuperUpChips); }
    void ClearPrefs() const { ChipKeys{ChipsKey(), CheetKey()}.Delete(); }

protected:
    /// False when another store of the kind is there already; this one then destroys itself.
    virtual bool Register() = 0;
    virtual void Unregister() = 0;

    void OnCreated() override;
    void OnDestroyed() override;

private:
    void ShowChips();
    void Save() const;

    int m_RouletteChips = 0;
    int m_RouletteHash = 0;
    bool registered = false;
};

/// A kind of store of which one at most is registered: a second one destroys itself.
template <class Store>
class RegisteredRouletteController : public RouletteController {
public:
    static bool HasInstance() { return static_cast<bool>(instance); }
    static Ref<Store> Instance() { return instance; }
    static void Clear() { Store::Keys.Delete(); }

    std::string_view ChipsKey() const override { return Store::Keys.Chips; }
    std::string_view CheetKey() const override { return Store::Keys.Check; }

protected:
    bool Register() override {
        if (instance) return false;
        instance = static_cast<Store*>(this);
        return true;
    }
    void Unregister() override { instance = {}; }

private:
    static inline Ref<Store> instance;
};

/// Paid for minutes of survival.
class SurvivalRouletteController : public RegisteredRouletteController<SurvivalRouletteController> {
public:
    static constexpr ChipKeys Keys{"ChipsSurvival", "ChipsCheetSurvival"};
};

/// Paid for arena waves.
class WaveRouletteController : public RegisteredRouletteController<WaveRouletteController> {
public:
    static constexpr ChipKeys Keys{"ChipsWave", "ChipsCheetWave"};
};

}
