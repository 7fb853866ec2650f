#include "content/characters/Humanoid.h"
#include "content/characters/Looks.h"
#include "content/gallery/Exhibit.h"
#include "content/vehicles/robot/Robot.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/animation/graphs/AnimatorGraph.h"

namespace Content::Robot {
namespace {

/// The folding model alone, shown and posed by hand at a share of its clip.
void BuildFoldingModel(SceneObject& root) {
    SceneObject& body = root.AddChild("Body");
    SceneObject& model = body.AddChild("Model");
    AddTransformer(body, model, nullptr, HeroLivery(), false);
    body.FindDeep("TransformationModel")->SetActive(true);
}

void PoseAt(SceneObject& root, float place) {
    SceneObject& model = *root.FindDeep("TransformationModel");
    const AnimationClip& clip = *model.Get<Animator>()->Graph()->Clips().front();
    const float time = place * clip.Length;
    for (const TransformTrack& track : clip.Tracks) {
        SceneObject& part = *model.FindDeep(track.Target);
        part.SetLocalPosition(track.Position.At(time));
        part.SetLocalRotation(track.Rotation.At(time));
        part.SetLocalScale(track.Scale.At(time));
    }
}

const Exhibit robot("robot", [](Studio& studio) {
    studio.Model("hero", [](SceneObject& root) {
        AddArmour(BuildHumanoid(root.AddChild("Model"), Looks::Robot()), HeroLivery());
    });
    studio.Model("road", [](SceneObject& root) {
        AddArmour(BuildHumanoid(root.AddChild("Model"), Looks::Robots().front()), RoadLivery());
    });
    // From the car at the left to the robot at the right: robot-to-car plays it backwards.
    studio.Strip("fold", BuildFoldingModel, 8, PoseAt);
});

}
}
