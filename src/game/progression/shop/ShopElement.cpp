#include "game/progression/shop/ShopElement.h"

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Widget.h"
#include "game/progression/shop/SalesManager.h"
#include "game/progression/shop/ShopManager.h"

namespace Game {

void ShopElement::SetUP() {
    Icon->Sprite = GameItem->ShopVariables.ItemIcon;
    if (Caption) Caption->Text = GameItem->ShopVariables.Name;
}

void ShopCategory::OnClick() {
    ShopManager::Instance()->ChangeCategory(this);
}

void ShopCategory::SetUP() {
    ShopElement::SetUP();
    Container->SetActive(false);
}

void ShopItem::OnClick() {
    ShopManager::Instance()->SelectItem(this);
}

void ShopItem::CheckSale() {
    const int percent = SalesManager::Instance()->GetSale(GameItem->ID, SaleImage->Sprite);
    SaleImage->Object().SetActive(percent >= 1);
}

void ShopItem::ScrollIntoView() {
    if (const Ref<ScrollView> view = Object().GetInParents<ScrollView>()) view->Reveal(*Object().Get<Widget>());
}

}
