#pragma once

#include "game/Game.h"

namespace Engine {
class Label;
}

namespace Game {

/// Opens the maker's social pages, and pays for the first visit.
class FollowUs : public Component {
public:
    int bonus = 2000;
    Ref<Label> bonusText;
    std::string VkPage;
    std::string FBPage;

    static bool BonusUsed();

    void openVkPage() { Visit(VkPage); }
    void openFBPage() { Visit(FBPage); }
    void ChangeText();

protected:
    void OnStarted() override { ChangeText(); }

private:
    void Visit(const std::string& page);
};

}
