#pragma once

#include <string>

namespace Game {

/// Keeps an item from being bought until something unlocks it.
class GameItemHider {
public:
    virtual ~GameItemHider() = default;
    virtual bool IsHide() const = 0;
};

/// A switch that is remembered in a plain setting, which a new game leaves alone.
class SimpleGameItemHider : public GameItemHider {
public:
    SimpleGameItemHider(std::string keySave, bool defaultValue);

    bool IsHide() const override { return m_IsHide; }
    void SetHide(bool value);
    /// Back to the default, and forgets the setting.
    void Clear();

private:
    std::string KeySave;
    bool DefaultValue;
    bool m_IsHide;
};

}
