#pragma once

#include "game/progression/shop/info/ShopInfoPanel.h"
#include "game/progression/stats/StatAttribute.h"

namespace Engine {
class Image;
}

namespace Game {

/// One line of figures: a picture, a name and a signed value.
class StatView : public Component {
public:
    Ref<Image> icon;
    Ref<Label> nameStat;
    Ref<Label> value;

    void SetIcon(SpritePtr picture);
    void SetNameStat(std::string_view name);
    virtual void SetValue(float amount);
};

/// The same with a bar, and the value as it is.
class StatViewVehicles : public StatView {
public:
    Ref<Image> fillImage;
    float fillImageMaxValue = 1;

    void SetMaxAmount(float max) { fillImageMaxValue = max; }
    void SetValue(float amount) override;
};

class AdditionalFeatureVehicles : public Component {
public:
    Ref<Image> image;
    Ref<Label> description;

    void SetImage(SpritePtr picture);
    void SetDescription(std::string text);
};

class ShopInfoPanelVehicles : public ShopInfoPanel {
public:
    TemplateOf<StatViewVehicles> statViewPrefab;
    TemplateOf<AdditionalFeatureVehicles> additionalFeaturePrefab;
    Ref<SceneObject> statViewHolder;
    StatIconList statDefinitions;

    void ShowInfo(GameItem& item) override;

private:
    void AddStat(const StatAttribute& attribute);
};

}
