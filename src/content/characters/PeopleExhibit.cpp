/*
 * Builds the gallery pictures for characters: line-ups of looks, garments and accessories on the
 * hero, and strips of frames for animation clips. Three Exhibit objects at the end pair a name
 * with a function that takes a Studio, and each function passes it builders that fill a scene or a
 * root object. The builders hold references and spans into static tables instead of copies, so
 * that data has to outlive them.
 */
#include "content/characters/Humanoid.h"
#include "content/characters/Looks.h"
#include "content/characters/Wardrobe.h"
#include "content/clips/Graphs.h"
#include "content/clips/Stances.h"
#include "content/gallery/Exhibit.h"
#include "content/modelling/Palette.h"
#include "content/modelling/Solids.h"
#include "engine/animation/Rig.h"
#include "engine/animation/graphs/AnimatorGraph.h"
#include "engine/render/meshes/SkinnedMeshRenderer.h"
#include "game/characters/player/StuffHelper.h"

namespace Content {
namespace {

constexpr int StripFrames = 8;

std::vector<Look> Everyone() {
    std::vector<Look> all{Looks::Hero()};
    for (const auto group : {Looks::Civilians(), Looks::Police(), Looks::RedGang(), Looks::PurpleGang()})
        all.insert(all.end(), group.begin(), group.end());
    all.insert(all.end(), {Looks::Charred(), Looks::Brute()});
    return all;
}

void Stand(SceneObject& root, const Look& look) {
    ApplyStance(BuildHumanoid(root, look).Bones, Stance());
}

// The body must be a changeable one, since the equipment points need a renderer for each clothes
// slot. The returned helper belongs to the scene object, so references into it last as long as
// root does.
StuffHelper& StandHero(SceneObject& root) {
    const Humanoid body = BuildHumanoid(root, Looks::Hero(), Dress::Changeable);
    ApplyStance(body.Bones, Stances::Proud());
    return AddStuffHelper(root, body);
}

void ShowLineUp(Studio& studio, const std::string& name, std::span<const Look> looks, const Viewpoint& viewpoint) {
    const auto build = [looks](Scene& scene) {
        scene.Add("Floor").Add<MeshRenderer>(Floor(Outlines::Rectangle({40, 40})).Paint(Palette::Pavement).Build());
        // Centres the row on x = 0 with 0.6 m between people: five of them stand at -1.2, -0.6, 0,
        // 0.6 and 1.2.
        float x = -0.3f * static_cast<float>(looks.size() - 1);
        for (const Look& look : looks)
            Stand(scene.Add(look.Name, {std::exchange(x, x + 0.6f), 0, 0}, Euler(0, 195, 0)), look);
    };
    studio.View(name, build, viewpoint);
}

void ShowPeople(Studio& studio) {
    // Static, because the builders below keep spans and references into it. The 20 looks make four
    // pictures, faces0 to faces3; with another number the last one would hold the remainder.
    static const std::vector<Look> everyone = Everyone();
    for (size_t first = 0; first < everyone.size(); first += 5) {
        const auto five = std::span(everyone).subspan(first, std::min<size_t>(5, everyone.size() - first));
        ShowLineUp(studio, "faces" + std::to_string(first / 5), five, {{0, 1.6f, -6}, {0, 1.1f, 0}, 19});
    }
    std::vector<Specimen> specimens;
    for (const Look& look : everyone)
        specimens.push_back({look.Name, [&look](SceneObject& root) { Stand(root, look); }});
    studio.Sheet("all", specimens);
    studio.Model("hero", [](SceneObject& root) { StandHero(root); });
    studio.Model("brute", [](SceneObject& root) { Stand(root, Looks::Brute()); });
}

void ShowWardrobe(Studio& studio) {
    std::vector<Specimen> garments, accessories;
    for (const Wardrobe::Garment& garment : Wardrobe::Garments()) {
        garments.push_back({garment.Name, [&garment](SceneObject& root) {
                                const SlotRenderer& renderers = StandHero(root).SlotRenderers;
                                // Every slot that the garment covers is emptied first, or the
                                // default clothes would show through a garment that spans several
                                // slots. The whole mesh then goes on the first slot, so Slots must
                                // not be empty.
                                for (const SkinSlot slot : garment.Slots) renderers.GetRenderer(slot)->Mesh = nullptr;
                                renderers.GetRenderer(garment.Slots.front())->Mesh = garment.Mesh;
                            }});
    }
    for (const Wardrobe::Accessory& accessory : Wardrobe::Accessories()) {
        accessories.push_back({accessory.Name, [&accessory](SceneObject& root) {
                                   accessory.Model.AddTo(*StandHero(root).GetPlaceholder(accessory.Slot));
                               }});
    }
    studio.Sheet("garments", garments);
    studio.Sheet("accessories", accessories);
}

/// A stick in the right hand shows how a gun (short) and a blade (long) would lie.
void BuildMannequin(SceneObject& root) {
    static const MeshPtr stick =
        Beam({0, 0.05f, 0}, {0, 0.05f, 0.3f}, 0.03f).Paint(Palette::Red).Add(Beam({}, {0, 0.5f, 0}, 0.012f)).Build();
    BuildHumanoid(root, Looks::Hero()).RightGrip->Add<MeshRenderer>(stick);
}

void ShowClips(Studio& studio) {
    for (const GraphPtr& graph :
         {Graphs::Hero(), Graphs::CalmNpc(), Graphs::CombatNpc(), Graphs::GetUp(), Graphs::ShopDummy()}) {
        for (const ClipPtr& clip : graph->Clips()) {
            // The end of a loop has the same pose as its start, so a looping clip stops one frame
            // short: with 8 frames, 2 s are shown up to 1.75 s. Other clips run to their last
            // pose.
            const float shown = clip->Loops ? clip->Length * (StripFrames - 1) / StripFrames : clip->Length;
            studio.Strip(
                graph->Name + "-" + clip->Name, BuildMannequin, StripFrames,
                [&](SceneObject& root, float place) { Rig(root, HumanoidAvatar()).Apply(*clip, place * shown); });
        }
    }
}

const Exhibit people("people", ShowPeople);
const Exhibit wardrobe("wardrobe", ShowWardrobe);
const Exhibit clips("clips", ShowClips);

}
}
