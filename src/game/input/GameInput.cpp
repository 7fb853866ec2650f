#include "game/input/GameInput.h"

#include "game/input/Controls.h"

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

}
