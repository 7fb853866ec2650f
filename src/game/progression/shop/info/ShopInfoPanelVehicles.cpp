/*
 * Builds the vehicle panel: one holder receives a row with icon, name, value and bar for each
 * stat, followed by a row for each additional feature. ShowInfo replaces the rows whenever it is
 * given a vehicle, and AddStat fills a single stat row from the definitions list and the maximum
 * that BestOf supplies.
 */
#include "game/progression/shop/info/ShopInfoPanelVehicles.h"

#include "engine/base/Text.h"
#include "engine/ui/Image.h"
#include "engine/ui/text/Label.h"
#include "game/core/ExtensionMethods.h"
#include "game/progression/items/GameItemVehicle.h"

namespace Game {

void StatView::SetIcon(SpritePtr picture) {
    icon->Sprite = std::move(picture);
}
void StatView::SetNameStat(std::string_view name) {
    nameStat->Text = Format::Upper(name);
}
void StatView::SetValue(float amount) {
    // Only positive amounts need a sign added: 1.5 becomes +1.50, while -1.5 brings its own minus
    // and 0 has none.
    value->Text = (amount > 0 ? "+" : "") + Format::Fixed(amount, 2);
}

void StatViewVehicles::SetValue(float amount) {
    // The fill is the share of the maximum, so 50 out of 200 fills 0.25 of the bar. The maximum
    // must not be zero.
    fillImage->FillAmount = amount / fillImageMaxValue;
    value->Text = Format::Shortest(amount);
}

void AdditionalFeatureVehicles::SetImage(SpritePtr picture) {
    image->Sprite = std::move(picture);
}
void AdditionalFeatureVehicles::SetDescription(std::string text) {
    description->Text = std::move(text);
}

void ShopInfoPanelVehicles::ShowInfo(GameItem& item) {
    const auto vehicle = ShowAs<GameItemVehicle>(item, "The vehicle panel was given an item that is no vehicle.");
    if (!vehicle) return;

    // Clearing waits until the cast has succeeded, so an unsuitable item leaves the earlier rows
    // in place.
    ExtensionMethods::DestroyChildrens(*statViewHolder);
    for (const StatAttribute& attribute : vehicle->StatAttributes) AddStat(attribute);
    for (const AdditionalFeature& feature : vehicle->AdditionalFeatures) {
        auto& row = *additionalFeaturePrefab.Instantiate(*statViewHolder).Get<AdditionalFeatureVehicles>();
        row.SetImage(feature.Sprite);
        row.SetDescription(feature.Description);
    }
}

void ShopInfoPanelVehicles::AddStat(const StatAttribute& attribute) {
    auto& view = *statViewPrefab.Instantiate(*statViewHolder).Get<StatViewVehicles>();
    // The maximum has to be set before SetValue, which divides by it once and isn't run again.
    // Without a best value the row keeps the maximum it was instantiated with.
    if (const float* best = GameItemVehicle::BestOf(attribute.StatType)) view.SetMaxAmount(*best);
    const StatIcon definition = statDefinitions.GetDefinition(attribute.StatType);
    view.SetIcon(definition.Icon);
    view.SetNameStat(definition.ShowedName);
    view.SetValue(attribute.Value);
}

}
