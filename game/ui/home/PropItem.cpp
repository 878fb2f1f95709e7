/*
 * Fills one item cell and opens the matching information view when its frame is pressed. Setters
 * reach the child widgets through accessors that call Bind first, so a cell can be filled before
 * its Awake has run. A missing child is skipped and the rest of the cell still fills. The click
 * data decides both whether the frame takes touches and which view a press opens.
 */
#include "game/ui/home/PropItem.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/formats/TextFormat.h"
#include "game/ConfigScripts/ConfigManager.h"
#include "game/framework/CommonFunction.h"
#include "game/framework/FloatExtension.h"
#include "game/framework/ResourceManager.h"
#include "game/framework/ui/UIManager.h"

namespace game {

namespace {

template <class T> T* ChildComponent(wh::Transform& root, const char* path) {
    wh::Transform* t = root.Find(path);
    return t ? t->GetObject().GetComponent<T>() : nullptr;
}

} // namespace

void PropItem::Register() {
    if (!wh::ComponentRegistry::Contains("PropItem")) wh::ComponentRegistry::Register<PropItem>("PropItem");
}

void PropItem::Awake() {
    Bind();
}

// Runs its lookups once, from whichever of Awake, Start or an accessor comes first. "Color"
// supplies both the frame image and its button.
void PropItem::Bind() {
    if (Bound_) return;
    Bound_ = true;
    wh::Transform& root = GetTransform();
    Img_Color = ChildComponent<wh::Image>(root, "Color");
    BtnDes = ChildComponent<wh::Button>(root, "Color");
    Img_Icon = ChildComponent<wh::Image>(root, "Icon");
    starItem = ChildComponent<StarItem>(root, "Stars");
    TextNumber = ChildComponent<wh::Text>(root, "Number");
    TextHeroLv = ChildComponent<wh::Text>(root, "HeroLv");
    // Until a fill gives it click data, the frame lets touches through.
    if (wh::Image* frame = Img_Color.Get(); frame && !propdata) frame->RaycastTarget = false;
}

void PropItem::Start() {
    Bind();
    if (Started_) return;
    Started_ = true;
    if (wh::Button* b = BtnDes.Get()) b->OnClick += wh::Delegate(this, &PropItem::BtnEvent_Des);
}

void PropItem::SetValue(const std::string& icon, int colortype, int starnum) {
    UpdateColor(colortype);
    SetIcon(icon);
    SetStarNum(starnum);
    // Cells may be refilled, so the previous item's click data and wear level must go. The count
    // is not touched here and stays until SetNum or SetLevel.
    SetClickData(0, nullptr);
    if (wh::Text* lv = HeroLvText_()) lv->SetText("");
}

void PropItem::UpdateColor(int colortype) {
    wh::Image* frame = ColorImage();
    if (!frame) return;
    // The returned sprite is not used; the frame gets its picture by name below, so type 3 becomes
    // the image prefix followed by "color_3".
    CommonFunction::GetColorSprite(colortype); // reports a missing picture
    frame->SetSprite(std::string(ResourceManager::ImagePrefix) + "color_" + std::to_string(colortype));
}

void PropItem::SetIcon(const std::string& icon) {
    wh::Image* image = IconImage();
    if (!image) return;
    if (ResourceManager* resources = ResourceManager::Instance()) resources->LoadSprite(icon);
    image->SetSprite(std::string(ResourceManager::ImagePrefix) + icon);
    // Follows SetSprite because the native size is taken from the sprite now set.
    image->SetNativeSize();
}

void PropItem::SetStarNum(int num) {
    if (StarItem* stars = Stars()) stars->SetStarNum(AllStar, num, 0);
}

void PropItem::UpdateStar(int curstar, int animnum) {
    if (StarItem* stars = Stars()) stars->SetStarNum(AllStar, curstar, animnum);
}

void PropItem::SetNum(float number) {
    SetNum(wh::FloatExtension::ToShortFormat(number));
}

void PropItem::SetNum(int number) {
    // 1000 is still written in full; 1001 is the first count to use the short format.
    SetNum(number > ShortFormatAbove ? wh::FloatExtension::ToShortFormat(number) : std::to_string(number));
}

void PropItem::SetNum(const std::string& text) {
    wh::Text* count = NumberText();
    if (!count) return;
    count->SetText(text);
    // An empty text hides the whole number object, and the next non-empty one shows it again.
    count->GetObject().SetActive(!text.empty());
}

void PropItem::SetLevel(std::uint32_t level) {
    // The level shares the "Number" text with the count, so the later of SetLevel and SetNum wins.
    SetNum(wh::Format(CommonFunction::GetConstString(LevelText), level));
}

void PropItem::SetHeroLv(int lv) {
    if (wh::Text* text = HeroLvText_())
        text->SetText(wh::Format(CommonFunction::GetConstString(HeroLvText), lv));
}

void PropItem::SetClickData(int /*state*/, const wh::DropPropData* data) {
    Bind();
    // Stores a copy, so the caller's entry need not outlive the call.
    propdata = data ? std::optional<wh::DropPropData>(*data) : std::nullopt;
    if (wh::Image* frame = Img_Color.Get()) frame->RaycastTarget = propdata.has_value();
}

void PropItem::BtnEvent_Des() {
    if (!propdata) return;
    const wh::ConfigManager& tables = wh::ConfigManager::Instance();
    switch (propdata->PropType) {
    case wh::PropType::Special:
        // Rows are looked up by PropID + 1, so PropID 0 reads row 1. Without a row no tooltip
        // opens. The arguments are in the order PropMsgUI::OnShow reads them: entry first, then
        // world position.
        if (tables.SpecialDropData && tables.SpecialDropData->GetData(propdata->PropID + 1))
            UIManager::Instance().ShowGameUI("PropMsgUI", wh::Args::Of(*propdata, GetTransform().Position()));
        break;
    case wh::PropType::Equip:
        UIManager::Instance().ShowGameUI("EquipMsgUI", wh::Args::Of(propdata->PropID));
        break;
    default:
        break;
    }
}

} // namespace game
