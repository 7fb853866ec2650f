/*
 * Opens a page and pays the bonus a single time. One stored flag serves both pages and also
 * chooses the label's text.
 */
#include "game/progression/products/FollowUs.h"

#include "engine/platform/Device.h"
#include "engine/ui/text/Label.h"
#include "game/core/profile/BaseProfile.h"
#include "game/progression/counters/PlayerInfoManager.h"

namespace Game {

namespace {
constexpr std::string_view BonusKey = "SocialBonus";
}

bool FollowUs::BonusUsed() {
    return BaseProfile::ResolveValue(BonusKey, false);
}

void FollowUs::Visit(const std::string& page) {
    if (!page.empty()) Device::Current().OpenLink(page);
    if (!BonusUsed()) {
        // The flag and the money are written within one batch, as they belong together.
        const Settings::Batch batch;
        BaseProfile::StoreValue(true, BonusKey);
        PlayerInfoManager::AddMoney(bonus);
    }
    // Comes last, because the text depends on the flag just stored.
    ChangeText();
}

void FollowUs::ChangeText() {
    bonusText->Text = BonusUsed() ? "follow us" : "follow us to get bonuses 2000";
}

}
