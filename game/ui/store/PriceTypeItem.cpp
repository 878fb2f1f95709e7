/*
 * Shows one of three price marks and writes the amount beside gold or gem, looking up its child
 * objects the first time an entry point needs them.
 */
#include "game/ui/store/PriceTypeItem.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Transform.h"
#include "game/framework/FloatExtension.h"
#include "game/ui/store/StoreWidgets.h"

namespace game {

void PriceTypeItem::Register() {
    // Asking the registry first lets this be called again without registering the name twice.
    if (!wh::ComponentRegistry::Contains("PriceTypeItem"))
        wh::ComponentRegistry::Register<PriceTypeItem>("PriceTypeItem");
}

void PriceTypeItem::Bind() {
    // Awake, SetValue and the object getters all pass through here, so a SetValue that comes
    // before Awake still finds its children.
    if (Bound_) return;
    Bound_ = true;
    wh::Transform& root = GetTransform();
    Obj_Gold = store::Child(root, "Gold");
    Obj_Gem = store::Child(root, "Gem");
    Obj_Ad = store::Child(root, "Ad");
    TextGold = store::ChildComponent<wh::Text>(root, "Gold/Text");
    TextGem = store::ChildComponent<wh::Text>(root, "Gem/Text");
}

void PriceTypeItem::SetValue(wh::SpendTypeEnum spendtype, int price, bool enough) {
    Bind();
    store::SetActive(Obj_Gold, spendtype == wh::SpendTypeEnum::Gold);
    store::SetActive(Obj_Gem, spendtype == wh::SpendTypeEnum::Gem);
    store::SetActive(Obj_Ad, spendtype == wh::SpendTypeEnum::AD);
    wh::Text* text = spendtype == wh::SpendTypeEnum::Gold  ? TextGold.Get()
                     : spendtype == wh::SpendTypeEnum::Gem ? TextGem.Get()
                                                           : nullptr;
    // A video price ends here with only its mark switched on; price and enough go unused.
    if (!text) return;
    text->SetText(wh::FloatExtension::ToShortFormat(price));
    text->Color = enough ? glm::vec4(1.0f) : ColorFalse;
}

} // namespace game
