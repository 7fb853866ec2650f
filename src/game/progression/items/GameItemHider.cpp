/*
 * Keeps a hidden flag in memory and writes changes through to a setting.
 */
#include "game/progression/items/GameItemHider.h"

#include "engine/platform/Settings.h"

namespace Game {

using namespace Engine;

SimpleGameItemHider::SimpleGameItemHider(std::string keySave, bool defaultValue)
    : KeySave(std::move(keySave)),
      DefaultValue(defaultValue),
      m_IsHide(KeySave.empty() ? defaultValue : Settings::GetInt(KeySave, defaultValue) > 0) {}

void SimpleGameItemHider::SetHide(bool value) {
    if (value == m_IsHide) return;
    m_IsHide = value;
    Settings::SetInt(KeySave, value);
}

void SimpleGameItemHider::Clear() {
    Settings::Delete(KeySave);
    m_IsHide = DefaultValue;
}

}
