/*
 * Registers one gallery exhibit for both mechs. For each mech it takes a picture of the model and
 * a film strip of every clip in its graph, then it lays the whole ones and the wrecks out on two
 * sheets and opens the shop. The strips pose a bare rig from MechRigs, while the models and the
 * sheets use the finished pieces from Mechs.
 */
#include "content/gallery/Exhibit.h"
#include "content/vehicles/mechs/MechClips.h"
#include "content/vehicles/mechs/Mechs.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/Rig.h"
#include "engine/animation/graphs/AnimatorGraph.h"
#include "engine/ui/controls/Button.h"
#include "game/progression/daily/DailyBonusesManager.h"
#include "game/progression/shop/ShopManager.h"

namespace Content {
namespace {

constexpr int StripFrames = 8;
constexpr int StriderItem = 711;

const Exhibit mechs("mechs", [](Studio& studio) {
    std::vector<Specimen> all, wrecks;
    for (const VehicleList model : {VehicleList::Strider, VehicleList::Harvestman}) {
        const std::string name = EnumName(model);
        // The closures copy `model`, because the sheets use them after the loop has ended.
        all.push_back({name, [model](SceneObject& root) { Mechs::Showpiece(model).AddTo(root); }});
        wrecks.push_back({name, [model](SceneObject& root) { Mechs::Wreck(model).AddTo(root); }});
        studio.Model(name, all.back().Build);

        const auto kind = model == VehicleList::Strider ? MechRigs::Kind::Biped : MechRigs::Kind::Spider;
        for (const ClipPtr& clip : MechClips::Graph(kind)->Clips()) {
            // A loop ends on the pose it began with, so its strip stops one frame early: of a 2.6
            // s walk, place 1 shows 2.275 s. Other clips are shown to their very end.
            const float shown = clip->Loops ? clip->Length * (StripFrames - 1) / StripFrames : clip->Length;
            // The clips name the parts by their paths from the mech's own root.
            studio.Strip(
                name + "-" + clip->Name, [kind](SceneObject& root) { MechRigs::Build(root, kind); }, StripFrames,
                [&](SceneObject& root, float place) { Rig(root).Apply(*clip, place * shown); });
        }
    }
    studio.Sheet("all", all);
    studio.Sheet("wrecks", wrecks);
    // As the shop sells it: its picture in the list, and the model in the garage.
    studio.Screen("shop", "Game", [] {
        DailyBonusesManager::Instance()->ProceedCurrentBonus();
        Scenes::Active().Find("UI/Canvas/Game/Hud")->FindDeep("Shop")->Get<Button>()->Clicked();
        ShopManager::Instance()->JumpTo(ShopManager::Instance()->GetShopItem(StriderItem));
    });
});

}
}
