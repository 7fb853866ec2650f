#include "game/input/GameInput.h"

#include "engine/physics/Physics.h"
#include "game/input/Controls.h"
#include "game/ui/map/MiniMap.h"

namespace Game {

namespace {

constexpr std::pair<InputType, std::string_view> Buttons[] = {
    {InputType::Reset, "Reset"},         {InputType::Aim, "Aim"},      {InputType::Fire, "Fire"},
    {InputType::Crouch, "Crouch"},       {InputType::Walk, "Walk"},    {InputType::Jump, "Jump"},
    {InputType::Sprint, "Sprint"},       {InputType::MeleeArm, "Jab"}, {InputType::MeleeFoot, "Cross"},
    {InputType::ShootRope, "ShootRope"}, {InputType::Fly, "Fly"},      {InputType::Action, "Action"},
};

}

void GameInput::SetInput(InputSlots& slots, InputType type, InputSlot::Content value) {
    InputSlot& slot = slots.at(static_cast<int>(type));
    if (!slot.Enabled) return;
    slot.Value = value;
    slot.Valid = true;
}

void ThirdPersonInput::UpdateInput(InputSlots& slots) {
    SetInput(slots, InputType::Rotate, Vec2{Controls::GetAxis("Horizontal_R"), Controls::GetAxis("Vertical_R")});
    padFilter.AddSample({Controls::GetAxis("Horizontal"), Controls::GetAxis("Vertical")});
    SetInput(slots, InputType::Move, padFilter.GetValue());
    for (const auto& [type, name] : Buttons) SetInput(slots, type, Controls::GetButton(name));
}

void RPGInput::UpdateInput(InputSlots& slots) {
    ThirdPersonInput::UpdateInput(slots);
    // A stick at rest gives no movement, or it would call back a walk to the way point at once.
    constexpr float RestingStick = 0.1f;
    InputSlot& move = slots.at(static_cast<int>(InputType::Move));
    if (move.Valid && Length(std::get<Vec2>(move.Value)) < RestingStick) move.Valid = false;
    const Ref<MiniMap> map = MiniMap::HasInstance() ? MiniMap::Instance() : nullptr;
    const Ref<SceneObject> pin = map ? map->UserMark : nullptr;
    if (!pin || !pin->IsActiveSelf()) return lastPin.reset();
    // A way point is given once for each place of the pin, so that the stick can take over afterwards.
    const Vec3 place = pin->Position();
    if (lastPin == place) return;
    lastPin = place;
    constexpr float Above = 300;  // Metres: over the tallest roof.
    if (const auto ground = Physics::Raycast(place + Vec3{0, Above, 0}, Axis::Down, Infinity, GroundMask)) {
        SetInput(slots, InputType::WaypointPos, ground->Point);
    }
}

}
