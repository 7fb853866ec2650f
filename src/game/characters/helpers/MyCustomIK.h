#pragma once

#include "game/Game.h"

namespace Game {

/// Holds hands on their targets, such as a handlebar, by bending each arm late in the frame.
class MyCustomIK : public Component {
public:
    class Limb {
    public:
        std::string LimbName;
        Ref<SceneObject> upperArm;
        Ref<SceneObject> forearm;
        Ref<SceneObject> hand;
        Ref<SceneObject> target;       ///< The hand takes its position and rotation.
        Ref<SceneObject> elbowTarget;  ///< The elbow bends toward it.
        bool IsEnabled = false;

        /// Takes the arm's present pose as the one that every solve starts from.
        void Initialialization();
        /// Whether either target has moved or turned since the last solve.
        bool NeedToRecalculate() const;
        /// A target out of reach leaves the arm stretched, or folded, toward it.
        void CalculateIK();

    private:
        bool HasBones() const { return upperArm && forearm && hand; }

        Quat upperArmStartRotation{};
        Quat forearmStartRotation{};
        Pose lastTarget;
        Pose lastElbowTarget;
    };

    std::vector<Limb> Limbs;

protected:
    void OnStarted() override;
    void OnLateFrame() override;
};

}
