/*
 * Fills a pop-up from a combat change and an attribute change, then arranges its own closing.
 * Initialization clones the row template into a fixed pool, and each opening packs the non-zero
 * changes into that pool from the top and hides the rest. One scheduler timer, bound to CloseUI,
 * ends the display; an opening with nothing to tell closes at once.
 */
#include "game/ui/progression/AttributeUpUI.h"

#include <utility>

#include "engine/assets/Instantiator.h"
#include "engine/core/Log.h"
#include "engine/formats/TextFormat.h"
#include "engine/ui/RectTransform.h"
#include "game/framework/CommonFunction.h"
#include "game/framework/FloatExtension.h"
#include "game/framework/Scheduler.h"
#include "game/framework/ui/UIManager.h"

namespace game {

AttributeUpUI::~AttributeUpUI() {
    // The timer's delegate points at this screen, so it must be gone before the object is.
    // HasInstance covers a teardown in which the scheduler no longer exists.
    if (Scheduler::HasInstance()) Scheduler::Instance().RemoveTimer(wh::Delegate(this, &AttributeUpUI::CloseUI));
}

void AttributeUpUI::OnInitialize(wh::Transform& uiRoot) {
    AttributeUpUIBase::OnInitialize(uiRoot);
    CanOpenRepeat = true;
    // The layout's templates override the header's default colours; a missing template leaves the
    // default.
    if (wh::Image* c = Img_ColorAdd.Get()) coloradd = c->Color;
    if (wh::Image* c = Img_ColorSub.Get()) colorsub = c->Color;
    if (wh::Image* c = Img_ColorCombatAdd.Get()) colorcombatadd = c->Color;
    if (wh::SceneObject* tpl = Gobj_AttributeItem.Get()) {
        tpl->SetActive(false);
        wh::Transform* parent = tpl->GetTransform().Parent();
        for (int i = 0; i < RowCount; ++i) {
            wh::SceneObject* row = wh::Instantiate(*tpl, parent);
            // A failed clone is skipped, so the pool may hold fewer than RowCount rows; later
            // loops go by its size.
            if (!row) continue;
            row->SetName("AttributeItem" + std::to_string(i));
            row->SetActive(false);
            AllAttribute.emplace_back(row->GetOrAddComponent<AttributeItem>());
        }
    }
    if (wh::SceneObject* combat = Gobj_Combat.Get()) CombatAnim_ = combat->GetComponent<wh::Animator>();
}

void AttributeUpUI::OnShow(const wh::Args& paras) {
    const auto c = paras.TryGet<float>(0);
    const auto d = paras.TryGet<wh::AttributeData>(1);
    if (!c || !d) {
        CloseNow();
        return;
    }
    if (wh::Text* text = Txt_TextCombat.Get()) {
        text->SetText(wh::Format(CommonFunction::GetConstString(CombatText), wh::FloatExtension::ToShortFormatAddSub(*c)));
        text->Color = *c >= 0 ? colorcombatadd : colorsub;
        // The width is measured after SetText so it belongs to the new text: a preferred width of
        // 100 gives a background of 126, the height unchanged.
        if (wh::Image* bg = Img_CombatBg.Get()) {
            wh::RectTransform& r = bg->Rect();
            r.SetSizeDelta({text->PreferredWidth() + CombatBgMargin, r.SizeDelta().y});
        }
    }
    if (wh::Animator* anim = CombatAnim_.Get(); anim && anim->GetObject().ActiveInHierarchy())
        anim->Play(AttributeItem::ShowState, 0, 0.0f);

    const std::pair<float, std::uint32_t> values[] = {{d->HP, 88},      {d->HPAdd, 89},   {d->Attack, 90},
                                                      {d->AttackAdd, 91}, {d->Defense, 92}, {d->DefenseAdd, 93}};
    Filled_ = 0;
    for (const auto& [value, textId] : values) {
        // A zero takes no row: HP 50, attack 0 and defence -3 fill rows 0 and 1, and Filled_ ends
        // at 2.
        if (value == 0 || Filled_ >= int(AllAttribute.size())) continue;
        AttributeItem* row = AllAttribute[std::size_t(Filled_)].Get();
        ++Filled_;
        if (!row) continue;
        // Activated before SetValue, which plays the animation just for a row that is active.
        row->GetObject().SetActive(true);
        row->SetValue(wh::Format(CommonFunction::GetConstString(textId), wh::FloatExtension::ToShortFormatAddSub(value)),
                      value > 0 ? coloradd : colorsub);
    }
    // Hides rows still showing from an earlier opening with more changes.
    for (std::size_t i = std::size_t(Filled_); i < AllAttribute.size(); ++i)
        if (AttributeItem* row = AllAttribute[i].Get()) row->GetObject().SetActive(false);

    if (*c != 0 || Filled_ > 0) {
        Scheduler& scheduler = Scheduler::Instance();
        // The old timer goes first, so a repeated opening gets the full time.
        scheduler.RemoveTimer(wh::Delegate(this, &AttributeUpUI::CloseUI));
        scheduler.AddTimer(ShowTime, false, wh::Delegate(this, &AttributeUpUI::CloseUI));
    } else {
        CloseNow();
    }
}

void AttributeUpUI::CloseUI() {
    UIManager::Instance().CloseGameUI(NAME);
}

void AttributeUpUI::CloseNow() {
    // A timer left from an earlier opening must not fire after this close.
    if (Scheduler::HasInstance()) Scheduler::Instance().RemoveTimer(wh::Delegate(this, &AttributeUpUI::CloseUI));
    UIManager::Instance().CloseGameUI(NAME);
}

} // namespace game
