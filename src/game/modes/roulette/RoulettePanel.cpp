/*
 * Runs the roulette strip from the slider pull to the payout. Controller copies a store's prizes
 * into a working list, and opening the panel fills the cells from it. A valid pull draws the prize
 * first, spends a chip and works out a travel length. OnFrame then moves the strip, recycling
 * cells from its left end to its right, and the drawn prize goes onto the cell due to stop at the
 * selection point. The payout reads that cell. Luck boosts change the working list alone and are
 * undone after a spin.
 */
#include "game/modes/roulette/RoulettePanel.h"

#include <cmath>

#include "engine/audio/AudioSource.h"
#include "engine/math/Random.h"
#include "engine/ui/Image.h"
#include "engine/ui/Widget.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/text/Label.h"
#include "game/core/GameManager.h"
#include "game/core/MainThreadExecuter.h"
#include "game/modes/roulette/RouletteController.h"
#include "game/progression/ads/AdsManager.h"

namespace Game {

namespace {

void Show(const Ref<Button>& button, bool shown) {
    if (button) button->Object().SetActive(shown);
}

void Show(const Ref<SceneObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

/// Cut, not rounded, to one decimal.
std::string Percent(float fraction) {
    // 0.1239 becomes 123 tenths and then 12.3; 0.25 gives 25.0, whose ending is cut to leave 25.
    const float tenths = std::floor(fraction * 1000) / 10;
    std::string text = fmt::format("{:.1f}", tenths);
    if (text.ends_with(".0")) text.resize(text.size() - 2);
    return text;
}

// The format must hold {0}, because replace throws when the search finds nothing. Only the first
// one is filled.
std::string Filled(std::string_view format, std::string_view value) {
    std::string text(format);
    text.replace(text.find("{0}"), 3, value);
    return text;
}

}

void RouletteCell::SetPrize(PrizePtr prize) {
    m_Prize = std::move(prize);
    if (!m_IconImage) return;
    m_IconImage->Sprite = m_Prize ? m_Prize->Icon() : nullptr;
    m_IconImage->Object().SetActive(m_Prize != nullptr);
}

void RouletteCell::SetSelectState(bool selected) {
    if (!m_Background) return;
    const SpritePtr& sprite = selected ? m_SelectBackgroundSprite : m_UnselectBackgroundSprite;
    // UpdateSelection calls this for every cell each time it runs, so the sprite is assigned only
    // on a change.
    if (m_Background->Sprite != sprite) m_Background->Sprite = sprite;
}

Widget& RouletteCell::rectTransform() {
    if (!m_RectTransform) m_RectTransform = Object().Get<Widget>();
    return *m_RectTransform;
}

void GetPrizePanel::Show(const Prize& prize) {
    Object().SetActive(true);
    if (m_Icon) m_Icon->Sprite = prize.Icon();
    if (m_PrizeName) m_PrizeName->Text = prize.Description();
}

Engine::Button& LuckUpButton::Button() {
    if (!m_Button) m_Button = Object().Get<Engine::Button>();
    return *m_Button;
}

void LuckUpButton::SetLuckPrize(const Prize& prize, float currentPercent, float luckPercent) {
    if (m_IconImage) m_IconImage->Sprite = prize.Icon();
    if (m_CurrentDiscribution) m_CurrentDiscribution->Text = Filled(CurrentPercentText, Percent(currentPercent));
    if (m_LuckDiscribution) m_LuckDiscribution->Text = Filled(LuckPercentText, Percent(luckPercent));
}

// Has to run before the panel is activated, since RandomFill takes its prizes from the list copied
// here. The copy comes before the luck buttons, which keep indexes into it. It also replaces a
// boosted list, so the boost flag falls with it.
void RoulettePanel::Controller(Ref<RouletteController> controller) {
    m_Controller = std::move(controller);
    m_PrizesDistribution.clear();
    if (!m_Controller) return;
    if (m_Controller->Distribution()) m_PrizesDistribution = m_Controller->Distribution()->Probabilities();
    GenerateLuckUpButtons(m_Controller->LuckPrizes());
    Luck = false;
}

bool RoulettePanel::CanLuckUp() const {
    if (!m_Controller || !AdsManager::IsRewardReady()) return false;
    return std::ranges::any_of(m_Controller->LuckPrizes(),
                               [](const LuckPrize& luck) { return luck.Prize() && luck.Prize()->CanBeGiven(); });
}

void RoulettePanel::GenerateLuckUpButtons(const std::vector<LuckPrize>& luckPrizes) {
    if (!luckUpButtonsFound && LuckUpContainer) {
        // Inactive buttons are included because those without a prize to offer are switched off
        // below. The search is not repeated until GenerateLuckUp clears the flag.
        m_LuckUpButtons = LuckUpContainer->GetAllInChildren<LuckUpButton>(Inactive::Include);
        luckUpButtonsFound = true;
    }
    for (int i = 0; i < static_cast<int>(m_LuckUpButtons.size()); ++i) {
        LuckUpButton& button = *m_LuckUpButtons[i];
        const LuckPrize* luck = i < static_cast<int>(luckPrizes.size()) ? &luckPrizes[i] : nullptr;
        const bool shown = luck && luck->Prize() && luck->Prize()->CanBeGiven();
        button.Object().SetActive(shown);
        // The buttons are reused for each store, so the old handler goes first; otherwise one
        // click would ask for an ad once per past call.
        button.Button().Clicked.UnsubscribeAll(this);
        if (!shown) continue;

        const int entry = PrizeProbabilitiesUtility::IndexOf(m_PrizesDistribution, luck->Prize().get());
        if (entry < 0) continue;
        button.SetLuckPrize(*m_PrizesDistribution[entry].Prize, m_PrizesDistribution[entry].Probability,
                            luck->LuckDistribution());
        button.Button().Clicked.Subscribe(this, [this, entry, i] { AskForLuck(entry, i); });
    }
}

// The result comes through the callback and passes through the main-thread queue when there is
// one. The luck button is hidden whatever the ad's outcome, until ResetSlider shows it again.
void RoulettePanel::AskForLuck(int entry, int luckPrize) {
    AdsManager::ShowRewardAd({this, [this, entry, luckPrize](AdsResult result) {
                                  const auto apply = [this, entry, luckPrize, result] {
                                      LuckUp(entry, luckPrize, result);
                                  };
                                  if (const Ref<MainThreadExecuter> queue = MainThreadExecuter::Instance()) {
                                      queue->Run({this, apply});
                                  } else {
                                      apply();
                                  }
                              }});
    Show(m_LuckPanel, false);
    Show(m_LuckButton, false);
}

void RoulettePanel::LuckUp(int entry, int luckPrize, AdsResult result) {
    if (result != AdsResult::Finished || !m_Controller) return;
    // The panel may have been given another store while the ad ran, so both indexes are checked
    // against the present lists.
    if (entry >= static_cast<int>(m_PrizesDistribution.size())) return;
    if (luckPrize >= static_cast<int>(m_Controller->LuckPrizes().size())) return;
    PrizeProbability& boosted = m_PrizesDistribution[entry];
    // Copied out because Normalize replaces the whole list, after which the reference must not be
    // used.
    const PrizePtr prize = boosted.Prize;
    boosted = {prize, boosted.Probability + m_Controller->LuckPrizes()[luckPrize].LuckDistribution()};
    // The weight is added before scaling, so the final share is less than the plain sum: 0.1
    // raised by 0.1 in a list that summed to 1 becomes 0.2 / 1.1, about 0.18, and the other prizes
    // shrink to match.
    PrizeProbabilitiesUtility::Normalize(m_PrizesDistribution);
    if (LuckIndicator) {
        LuckIndicator->Sprite = prize->Icon();
        LuckIndicator->Object().SetActive(true);
    }
    Luck = true;
}

void RoulettePanel::OnCreated() {
    MovableTransform = m_MovableContainer;
    MovableCells.clear();
    if (!MovableTransform) return;
    for (SceneObject* child : MovableTransform->Object().Children()) {
        if (const Ref<RouletteCell> cell = child->Get<RouletteCell>()) MovableCells.push_back(cell);
    }
}

void RoulettePanel::OnStarted() {
    if (!MovableTransform) return;
    // The sizes and positions read below depend on the layout, so it is brought up to date first.
    MovableTransform->UpdateLayout();
    if (const Ref<Widget> window = MovableTransform->Object().Parent()->Get<Widget>()) {
        leftBorder = window->LocalRect().Min.x;
    }
    // A window 600 units wide with a share of 0.5 puts the selection point at 300. The first
    // cell's width then stands for all of them, so the cells have to be equally wide.
    if (m_Mask) SelectOffset = m_Mask->Size().x * SelectPositionPercent;
    if (!MovableCells.empty()) CellSpace = MovableCells.front()->rectTransform().Size().x;
}

void RoulettePanel::OnActivated() {
    RouletteResidualLenght = 0;
    ResetSlider();
    RandomFill();
    if (m_Description) {
        m_Description->Text = Filled(DescriptionText, std::to_string(m_Controller ? m_Controller->Spins() : 0));
    }
    Show(SupportFinger, true);
    if (LuckIndicator) LuckIndicator->Object().SetActive(false);
}

void RoulettePanel::ResetSlider() {
    if (!m_Slider) return;
    m_Slider->SetValue(0);
    // Without chips the slider locks; MouseDown then counts the press as failed and
    // CheckSliderValue refuses to spin.
    const bool hasChips = m_Controller && m_Controller->Spins() > 0;
    m_Slider->Interactable = hasChips;
    if (hasChips) Show(m_LuckButton, CanLuckUp());
    Show(m_BackButton, true);
}

// The list must not be empty; GenerateNextCell checks that before it calls.
PrizePtr RoulettePanel::RandomEntry() const {
    return m_PrizesDistribution[Random::Range(0, static_cast<int>(m_PrizesDistribution.size()))].Prize;
}

// Dresses the strip for display: the weights play no part, and prizes that cannot be given now may
// show too.
void RoulettePanel::RandomFill() {
    LastGeneratedPrize = nullptr;
    PrizePtr previous;
    for (const Ref<RouletteCell>& cell : MovableCells) {
        // Neighbours differ, unless the distribution has a single prize.
        std::vector<PrizePtr> choices;
        for (const PrizeProbability& entry : m_PrizesDistribution) {
            if (entry.Prize != previous) choices.push_back(entry.Prize);
        }
        if (choices.empty()) {
            for (const PrizeProbability& entry : m_PrizesDistribution) choices.push_back(entry.Prize);
        }
        previous = choices.empty() ? nullptr : Random::Pick(choices);
        cell->SetPrize(previous);
    }
}

// Picks a filler for a recycled cell with equal odds, whatever the weights; the weighted draw was
// already made in CheckSliderValue.
PrizePtr RoulettePanel::GenerateNextCell() {
    // Neither the last prize nor the drawn one, and one that can be given; a small distribution whose one-time prizes
    // are owned may have none such, and then repeats are allowed.
    std::vector<PrizePtr> fresh, givable;
    for (const PrizeProbability& entry : m_PrizesDistribution) {
        if (!entry.Prize || !entry.Prize->CanBeGiven()) continue;
        givable.push_back(entry.Prize);
        if (entry.Prize != LastGeneratedPrize && entry.Prize != NeedPrize) fresh.push_back(entry.Prize);
    }
    if (!fresh.empty()) {
        LastGeneratedPrize = Random::Pick(fresh);
    } else if (!givable.empty()) {
        LastGeneratedPrize = Random::Pick(givable);
    } else {
        LastGeneratedPrize = m_PrizesDistribution.empty() ? nullptr : RandomEntry();
    }
    return LastGeneratedPrize;
}

// Judges the press by where the slider stands. At 0.5, past the limit of 0.2, the pull fails, the
// value returns to 0 and the slider is off until MouseUp.
void RoulettePanel::MouseDown() {
    if (!m_Slider) return;
    Fail = m_Slider->Value() > PullStartLimit || !m_Slider->Interactable;
    if (!m_Slider->Interactable) return;
    m_Slider->SetEnabled(!Fail);
    if (Fail) m_Slider->SetValue(0);
}

void RoulettePanel::BeginDrag() {
    Show(SupportFinger, false);
    // FailDrag keeps the verdict for the whole drag, since MouseUp clears Fail and may come before
    // EndDrag. The value is tested again below because it may have passed the limit between press
    // and drag.
    FailDrag = Fail;
    if (Fail || !m_Slider) return;
    FailDrag = m_Slider->Value() > PullStartLimit;
    if (FailDrag) {
        if (m_Slider->Interactable) m_Slider->SetValue(0);
        m_Slider->SetEnabled(false);
    } else {
        m_Slider->SetEnabled(true);
        Show(m_LuckButton, false);
        Show(m_BackButton, false);
    }
}

void RoulettePanel::EndDrag() {
    if (!FailDrag) CheckSliderValue();
    MouseUp();
}

void RoulettePanel::MouseUp() {
    if (!Fail) return;
    Fail = false;
    if (m_Slider) m_Slider->SetEnabled(true);
}

void RoulettePanel::CheckSliderValue() {
    if (!m_Slider || !m_Slider->Interactable || !m_Controller) return;
    // Nothing that can be given: no spin, and the chip stays.
    NeedPrize = PrizeProbabilitiesUtility::GetRandomPrize(m_PrizesDistribution);
    if (!NeedPrize) {
        Log::Warning("The roulette has no prize that can be given");
        ResetSlider();
        return;
    }
    OnSpin();
    GameManager::DebugLog("You must get {}", NeedPrize->Description());

    // The chip is spent before the strip moves, so ending the app in mid-spin does not bring it
    // back.
    m_Controller->Spins(m_Controller->Spins() - 1);
    if (m_Description) m_Description->Text = Filled(DescriptionText, std::to_string(m_Controller->Spins()));

    // The offset is how far the selected cell stands right of the point. With cells of 100 units,
    // an offset of 10, a curve length of 1050 and a jitter of 0.2, the travel is 10 + (10 + 1 +
    // 0.2) * 100 = 1130, which leaves the eleventh cell onward 20 units left of the point. The
    // jitter has to stay below half a cell, or a neighbour would be nearer.
    const float offset =
        SelectedCell ? SelectedCell->Object().LocalPosition().x - SelectOffset + MovableTransform->AnchoredPosition().x
                     : 0;
    const float cells = CellSpace > 0 ? std::floor(m_TotalLenghtPerSlider.Evaluate(m_Slider->Value()) / CellSpace) : 0;
    const float jitter = Random::Range(-LandingJitter, LandingJitter);
    RouletteResidualLenght = offset + (cells + 1 + jitter) * CellSpace;
    m_Slider->Interactable = false;

    int selectedIndex = 0;
    for (int i = 0; i < static_cast<int>(MovableCells.size()); ++i) {
        if (MovableCells[i] == SelectedCell) selectedIndex = i + 1;
    }
    // Counts the fillers recycled before the drawn prize. With 6 cells, the third one selected and
    // 10 for the travel, the landing cell is the 14th of the strip; 6 exist already, so 10 + 3 - 6
    // = 7 fillers come first. A count that starts below 0 never meets the test in Recycle, so the
    // curve has to carry the strip past the cells already there.
    RouletteCount = static_cast<int>(cells) + selectedIndex - static_cast<int>(MovableCells.size());
    if (m_MusicSource) m_MusicSource->Play();
}

void RoulettePanel::UpdateSelection() {
    if (!MovableTransform) return;
    const float stripX = MovableTransform->AnchoredPosition().x;
    SelectedCell = {};
    float nearest = Infinity;
    for (const Ref<RouletteCell>& cell : MovableCells) {
        const float distance = std::abs(SelectOffset - cell->Object().LocalPosition().x - stripX);
        // On a tie the earlier cell in the list wins.
        if (distance < nearest) {
            nearest = distance;
            SelectedCell = cell;
        }
    }
    for (const Ref<RouletteCell>& cell : MovableCells) cell->SetSelectState(cell == SelectedCell);
}

void RoulettePanel::FollowSelection() {
    const Ref<RouletteCell> before = SelectedCell;
    UpdateSelection();
    if (SelectedCell != before && m_TickSource) m_TickSource->Play();
}

void RoulettePanel::OnFrame() {
    // At rest the highlight is still kept up to date, but without the tick.
    if (RouletteResidualLenght <= 0) {
        UpdateSelection();
        return;
    }
    FollowSelection();
    Move(Time::UnscaledDelta() * m_SpeedPerLenght.Evaluate(RouletteResidualLenght));
    if (RouletteResidualLenght > 0) return;
    // The last step may have carried another cell under the point.
    FollowSelection();
    if (m_MusicSource) m_MusicSource->Stop();
    // Pays out by the selection just refreshed. It comes before ResetSlider, whose luck check then
    // sees what can still be given after this prize.
    MoveFinish();
    RouletteResidualLenght = 0;
    ResetSlider();
}

float RoulettePanel::StripX() const {
    return MovableTransform->Object().LocalPosition().x;
}

void RoulettePanel::SetStripX(float x) {
    Vec3 position = MovableTransform->Object().LocalPosition();
    position.x = x;
    MovableTransform->Object().SetLocalPosition(position);
}

void RoulettePanel::Move(float distance) {
    if (!MovableTransform) return;
    // The step never exceeds the travel left, so a spin ends at exactly 0 even after a long frame.
    const float step = std::min(RouletteResidualLenght, distance);
    SetStripX(StripX() - step);
    RouletteResidualLenght -= step;

    for (std::size_t i = 0; i < MovableCells.size();) {
        RouletteCell& cell = *MovableCells[i];
        // A cell leaves once its right edge is past the window's left border. With the border at
        // -300, a cell at 40 whose edge lies 50 further and a strip at -400, the edge is at -310
        // and the cell is recycled. The index then stays, because the next cell has moved into its
        // place.
        if (cell.Object().LocalPosition().x + cell.rectTransform().LocalRect().Max.x + StripX() >= leftBorder) {
            ++i;
            continue;
        }
        Recycle(cell);
    }
}

void RoulettePanel::Recycle(RouletteCell& cell) {
    const Ref<RouletteCell> moved = &cell;
    std::erase(MovableCells, moved);
    // The list has to keep the order of the siblings, since CheckSliderValue counts places along
    // the strip by it.
    MovableCells.push_back(moved);
    cell.Object().SetSiblingIndex(MovableTransform->Object().ChildCount() - 1);
    // Zero marks the landing cell; after it the count turns negative and fillers follow again.
    cell.SetPrize(RouletteCount == 0 ? NeedPrize : GenerateNextCell());
    --RouletteCount;
    // The layout shifts the others left by this cell; moving the strip right keeps them where they were.
    SetStripX(StripX() + cell.rectTransform().Size().x);
    MovableTransform->UpdateLayout();
}

void RoulettePanel::MoveFinish() {
    if (SelectedCell && SelectedCell->Prize()) {
        // The prize comes from the cell, not from NeedPrize, so what is given is what the strip
        // shows.
        const PrizePtr prize = SelectedCell->Prize();
        prize->WillBeGiven();
        if (m_GetPrizePanel) m_GetPrizePanel->Show(*prize);
    }
    if (!Luck) return;
    if (LuckIndicator) LuckIndicator->Object().SetActive(false);
    Luck = false;
    // A boost lasts for one spin: the store's own weights replace the boosted copy.
    m_PrizesDistribution.clear();
    if (m_Controller && m_Controller->Distribution()) {
        m_PrizesDistribution = m_Controller->Distribution()->Probabilities();
    }
}

// Leaves MovableCells as it is; OnCreated collects the cells from the container.
void RoulettePanel::GenerateCells() {
    if (!m_MovableContainer || !CellPrefab) return;
    m_MovableContainer->Object().DestroyChildren();
    for (int i = 0; i < CellPoolCount; ++i) CellPrefab.AddTo(m_MovableContainer->Object());
}

void RoulettePanel::GenerateLuckUp() {
    if (!LuckUpContainer || !LuckUpPrefab) return;
    LuckUpContainer->DestroyChildren();
    for (int i = 0; i < LuckUpPoolCount; ++i) LuckUpPrefab.AddTo(*LuckUpContainer);
    // Makes the next Controller call look up the new buttons.
    luckUpButtonsFound = false;
}

}
