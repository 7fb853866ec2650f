#pragma once

#include "engine/render/Assets.h"
#include "game/progression/products/IAPController.h"

namespace Game {

/// What the products hold: upgrade points and packs of gems.
class IAPOrvanManager : public Component {
public:
    struct GemPack {
        IAPController::Item Item;
        SpritePtr Icon;
        int GemValue = 0;
    };

    int SpToAdd = 0;  ///< The upgrade points of `Money100`.
    SpritePtr FreeGemsIcon;
    std::vector<GemPack> GemPacks;

    /// Null for a product that is no gem pack.
    const GemPack* GetPack(IAPController::Item item) const;

protected:
    void OnStarted() override;
};

}
