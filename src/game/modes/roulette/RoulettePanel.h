#pragma once

#include "engine/math/Curve.h"
#include "game/modes/roulette/Prize.h"
#include "game/progression/ads/AdsResult.h"

namespace Engine {
class AudioSource;
class Button;
class Image;
class Label;
class Slider;
class Widget;
}

namespace Game {

class RouletteController;

/// One cell of the roulette's strip.
class RouletteCell : public Component {
public:
    Ref<Image> m_IconImage;
    Ref<Image> m_Background;
    SpritePtr m_SelectBackgroundSprite;
    SpritePtr m_UnselectBackgroundSprite;

    const PrizePtr& Prize() const { return m_Prize; }
    void SetPrize(PrizePtr prize);
    void SetSelectState(bool selected);
    Widget& rectTransform();

private:
    PrizePtr m_Prize;
    Ref<Widget> m_RectTransform;
};

/// Shows what a spin won.
class GetPrizePanel : public Component {
public:
    Ref<Image> m_Icon;
    Ref<Label> m_PrizeName;

    void Show(const Prize& prize);
};

/// Offers to raise one prize's odds for a spin, for a rewarded ad.
class LuckUpButton : public Component {
public:
    static constexpr std::string_view CurrentPercentText = "{0}%";
    static constexpr std::string_view LuckPercentText = "+{0}%";

    Ref<Image> m_IconImage;
    Ref<Label> m_CurrentDiscribution;
    Ref<Label> m_LuckDiscribution;

    Engine::Button& Button();
    /// The shares are fractions of 1, shown as percentages cut (not rounded) to one decimal.
    void SetLuckPrize(const Prize& prize, float currentPercent, float luckPercent);

private:
    Ref<Engine::Button> m_Button;
};

/// The prize roulette: a pull of the slider spins a strip of prize cells, which slows down and stops with the drawn
/// prize under the selection point. It runs on unscaled time, so it works while the game is paused.
class RoulettePanel : public Component {
public:
    static constexpr std::string_view DescriptionText = "You have {0} spins";
    static constexpr float PullStartLimit = 0.2f;  ///< A pull that begins further along does not count.
    static constexpr float LandingJitter = 0.3f;   ///< Of a cell, either side of the selection point.

    Ref<Label> m_Description;
    Ref<SceneObject> SupportFinger;  ///< A hint shown when the panel opens.
    Ref<Slider> m_Slider;
    Ref<Engine::Button> m_LuckButton;  ///< Opens the panel of luck-up buttons.
    Ref<Engine::Button> m_BackButton;
    Ref<GetPrizePanel> m_GetPrizePanel;
    Ref<SceneObject> m_LuckPanel;
    Ref<SceneObject> LuckUpContainer;
    Ref<Image> LuckIndicator;  ///< Shown while a luck boost holds.
    Ref<Widget> m_Mask;        ///< The strip's window.
    Ref<Widget> m_MovableContainer;
    Ref<AudioSource> m_MusicSource;      ///< Plays through a spin and stops as the strip stands.
    Ref<AudioSource> m_TickSource;       ///< Clicks once for every cell that passes the selection point.
    float SelectPositionPercent = 0.5f;  ///< Of the window's width, from its left.
    Curve m_TotalLenghtPerSlider;        ///< Slider value to travel, in canvas units.
    Curve m_SpeedPerLenght;              ///< Travel left to speed, in canvas units a second. Stays above 0.
    Template CellPrefab;
    int CellPoolCount = 6;
    Template LuckUpPrefab;
    int LuckUpPoolCount = 3;

    Event<> OnSpin;  ///< At the start of every spin.

    const Ref<RouletteController>& Controller() const { return m_Controller; }
    void Controller(Ref<RouletteController> controller);
    bool CanLuckUp() const;
    bool IsSpinning() const { return RouletteResidualLenght > 0; }
    /// Of the present or the last spin.
    const PrizePtr& DrawnPrize() const { return NeedPrize; }
    /// Canvas units that the strip still has to go.
    float TravelLeft() const { return RouletteResidualLenght; }
    const PrizeList& WorkingDistribution() const { return m_PrizesDistribution; }
    const std::vector<Ref<RouletteCell>>& Cells() const { return MovableCells; }
    Ref<RouletteCell> Selected() const { return SelectedCell; }

    // The slider's pointer events.
    void MouseDown();
    void BeginDrag();
    void EndDrag();
    void MouseUp();

    /// Rebuild the strip's cells and the luck-up buttons from their templates.
    void GenerateCells();
    void GenerateLuckUp();

protected:
    void OnCreated() override;
    void OnStarted() override;
    void OnActivated() override;
    void OnFrame() override;

private:
    void GenerateLuckUpButtons(const std::vector<LuckPrize>& luckPrizes);
    /// A rewarded ad, which when watched raises entry `entry` by luck prize `luckPrize`.
    void AskForLuck(int entry, int luckPrize);
    void LuckUp(int entry, int luckPrize, AdsResult result);
    void ResetSlider();
    void RandomFill();
    void CheckSliderValue();
    void UpdateSelection();
    /// The selection, with a click when a spin has brought another cell under the point.
    void FollowSelection();
    void Move(float distance);
    void Recycle(RouletteCell& cell);
    PrizePtr GenerateNextCell();
    PrizePtr RandomEntry() const;
    void MoveFinish();
    float StripX() const;
    void SetStripX(float x);

    PrizePtr NeedPrize;
    PrizePtr LastGeneratedPrize;
    float CellSpace = 0;
    float SelectOffset = 0;
    PrizeList m_PrizesDistribution;
    int RouletteCount = 0;
    float RouletteResidualLenght = 0;
    Ref<Widget> MovableTransform;
    float leftBorder = 0;
    std::vector<Ref<RouletteCell>> MovableCells;
    Ref<RouletteCell> SelectedCell;
    std::vector<Ref<LuckUpButton>> m_LuckUpButtons;
    bool luckUpButtonsFound = false;
    bool Luck = false;
    bool Fail = false;
    bool FailDrag = false;
    Ref<RouletteController> m_Controller;
};

}
