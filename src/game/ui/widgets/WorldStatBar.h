#pragma once

#include "game/progression/stats/CharacterStatDisplay.h"

namespace Engine {
class WorldText;
}

namespace Game {

/// A bar that floats over someone in the world, while their stat is neither full nor empty.
class WorldStatBar : public CharacterStatDisplay {
public:
    static constexpr const char* ofHundredString = "/100";

    Ref<SceneObject> CamTrf;  ///< The main camera when not set.
    Ref<SceneObject> SpriteFrontTrf;
    Ref<WorldText> TextMesh;                 ///< Found below when not set.
    std::vector<Ref<SceneObject>> Children;  ///< Shown and hidden together; the active children when empty.

    void UpdateDisplayValue() override;
    void OnChanged(float) override {}

protected:
    void OnStarted() override { FindParts(); }

private:
    void FindParts();
    void SetShown(bool shown);

    bool isSetActive = true;
};

}
