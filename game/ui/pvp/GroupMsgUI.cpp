/*
 * Builds the palette once at initialisation, refreshes the hero preview and the progress figures
 * on each show, and settles the outcome on close. A swatch reports its index to OnChooseColor,
 * which stores it in PlayerData and recolours the preview at once. OnShow and OnClose work as a
 * pair: the first records the army colour and whether the menu battle was up, and the second uses
 * both records to decide what to rebuild or bring back. PlayerData, HeroShowManager and
 * WarExerciseSystem may be absent, and the steps that need them are then skipped.
 */
#include "game/ui/pvp/GroupMsgUI.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/formats/TextFormat.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ToggleGroup.h"
#include "game/ConfigScripts/ConfigManager.h"
#include "game/battle/GroupColor.h"
#include "game/battle/WarExerciseSystem.h"
#include "game/data/PlayerData.h"
#include "game/framework/CommonFunction.h"
#include "game/framework/FloatExtension.h"
#include "game/framework/MessageCenter.h"
#include "game/framework/MessageID.h"
#include "game/framework/ui/UIManager.h"
#include "game/ui/daily/DailyWidgets.h"
#include "game/ui/pvp/GroupColorItem.h"
#include "game/ui/pvp/PvpSprites.h"

namespace game {

namespace {

std::string Progress(double cur, double max) {
    return wh::FloatExtension::ToShortFormat(float(cur)) + "/" + wh::FloatExtension::ToShortFormat(float(max));
}

// A maximum of zero gives an empty bar instead of a division by zero; 50 of 200 gives 0.25.
float Fill(double cur, double max) {
    return max > 0 ? float(cur / max) : 0.0f;
}

// Falls back to white without a GroupColor, so OnShow and OnClose still have values to compare.
glm::vec4 ArmyColor() {
    GroupColor* colors = GroupColor::Existing();
    return colors ? colors->GroupColor_Self() : glm::vec4(1.0f);
}

} // namespace

void GroupMsgUI::OnInitialize(wh::Transform& uiRoot) {
    GroupMsgUIBase::OnInitialize(uiRoot);
    BindingBtnEvent(Btn_BtnReturn, wh::Delegate(this, &GroupMsgUI::BtnEvnt_BtnReturn));
    BindingBtnEvent(Btn_BtnChangeAction, wh::Delegate(this, &GroupMsgUI::BtnEvnt_BtnChangeAction));
    InitColor();
}

// Clones one swatch per palette entry beside the template. The loop position, the AllColor index
// and the index a swatch reports are the same number, so AllColor must keep its order afterwards.
// Without a GroupColor the palette stays empty and no swatch is made.
void GroupMsgUI::InitColor() {
    if (GroupColor* colors = GroupColor::Existing()) AllColor = colors->GroupColor_Other;
    wh::SceneObject* tpl = Gobj_GroupColorItem.Get();
    if (!tpl) return;
    // The template remains in the layout as a hidden pattern; each clone is switched on separately
    // below.
    tpl->SetActive(false);
    const PlayerData* player = PlayerData::Existing();
    const int chosen = player ? player->GroupColorIdx() : 0;
    for (int i = 0; i < int(AllColor.size()); ++i) {
        auto* item = CommonFunction::InstantiateObject<GroupColorItem>(tpl, tpl->GetTransform().Parent());
        if (!item) {
            wh::Log::Error("GroupMsgUI: the colour template has no GroupColorItem");
            return;
        }
        item->GetObject().SetActive(true);
        // The chosen one is on before its chooser is given: building the list chooses nothing.
        if (wh::Toggle* toggle = item->Toggle()) {
            wh::Transform* parent = tpl->GetTransform().Parent();
            // The group is looked up on the shared parent, so the swatches all join the same one.
            toggle->SetGroup(parent ? parent->GetObject().GetComponent<wh::ToggleGroup>() : nullptr);
            toggle->SetIsOnWithoutNotify(i == chosen);
        }
        // The callback holds a bare pointer to this page, so a swatch must not report after the
        // page is gone.
        item->SetValue(i, AllColor[i], [this](int idx) { OnChooseColor(idx); });
        ColorList.emplace_back(item);
    }
    // The list takes the canvas height the rest of the page leaves.
    if (wh::SceneObject* scroll = Gobj_ScrollViewColor.Get())
        if (auto* r = scroll->GetComponent<wh::RectTransform>())
            if (wh::Transform* canvas = UIManager::Instance().BottomCanvas())
                if (auto* c = canvas->GetObject().GetComponent<wh::RectTransform>()) {
                    const glm::vec2 size = c->GetRect().Size();
                    // ReservedHeight adds up to 735, so a canvas 1920 high leaves 1185 for the
                    // list.
                    r->SetSizeDelta({size.x, size.y - ReservedHeight});
                }
}

void GroupMsgUI::OnShow(const wh::Args& /*paras*/) {
    const PlayerData* player = PlayerData::Existing();
    if (HeroShowManager* show = HeroShowManager::Instance()) {
        show->Open(showType);
        if (wh::RawImage* image = RImg_HeroImg.Get()) image->SetRenderTexture(show->Texture(showType));
        if (player) {
            const std::uint32_t hero = player->CurUseHeroID();
            const wh::NPCData* row = CommonFunction::GetNPCData(hero);
            show->ShowHero(showType, hero, ArmyColor(), row ? row->ShowActions : std::vector<int>{});
        }
    }
    RankMsg();
    OldColor = ArmyColor();
    WarExerciseSystem* menu = WarExerciseSystem::Existing();
    // Read before the pause below, because OnClose needs the state the page found on opening.
    MenuWasShown_ = menu && menu->IsShow();
    if (menu) menu->Pause(true);
}

// Without a table row the rank widgets keep their former content, while the grade number is still
// written because it comes from the player alone.
void GroupMsgUI::RankMsg() {
    const PlayerData* player = PlayerData::Existing();
    if (!player) return;
    const wh::ConfigManager& tables = wh::ConfigManager::Instance();
    if (const wh::RankData* rank = tables.RankData ? tables.RankData->GetData(player->RankLevel()) : nullptr) {
        daily::SetText(Txt_RankLevel, std::to_string(rank->Level));
        if (wh::Image* icon = Img_RankIcon.Get()) SetIcon(*icon, rank->Icon);
        if (wh::Image* bar = Img_SliderRankLevel.Get()) bar->SetFillAmount(Fill(player->RankExp(), rank->Exp));
        daily::SetText(Txt_RankExp, Progress(player->RankExp(), rank->Exp));
        daily::SetText(Txt_TextRankName, rank->Name() + std::to_string(rank->Level));
    }
    const std::uint32_t grade = player->GradeLevel();
    daily::SetText(Txt_GradeLevel, std::to_string(grade));
    if (const wh::GradeData* row = tables.GradeData ? tables.GradeData->GetData(grade) : nullptr) {
        if (wh::Image* bar = Img_SliderGradeLevel.Get()) bar->SetFillAmount(Fill(player->GradeExp(), row->Exp));
        daily::SetText(Txt_GradeExp, Progress(player->GradeExp(), row->Exp));
    }
    // The bonus is a fraction added to one: 0.2 on a base of 500 gives 600.
    const float income = (1 + player->mGroupSkillBonus.mAddProfitScale) * player->BaseAllRevenue;
    daily::SetText(Txt_TextRevenue, wh::Format(CommonFunction::GetConstString(RevenueText),
                                               wh::FloatExtension::ToShortFormat(income)));
}

void GroupMsgUI::OnChooseColor(int idx) {
    if (idx < 0 || idx >= int(AllColor.size())) {
        wh::Log::Error("序号错误" + std::to_string(idx));
        return;
    }
    if (PlayerData* player = PlayerData::Existing()) player->SetGroupColorIdx(idx);
    if (HeroShowManager* show = HeroShowManager::Instance()) show->ChangeColor(showType, AllColor[idx]);
}

void GroupMsgUI::OnClose() {
    if (HeroShowManager* show = HeroShowManager::Instance()) show->Close(showType);
    if (WarExerciseSystem* menu = WarExerciseSystem::Existing()) {
        // Compares the colours at opening and closing rather than counting choices, so ending on
        // the starting colour causes no rebuild.
        if (ArmyColor() != OldColor) menu->UpdateData();
        // Opened from the chapter map the menu battle was not up: it stays away.
        if (MenuWasShown_) menu->Pause(false);
    }
    MessageCenter::Instance().SendNotification(MessageID::UI_UPDATA_GROUPCOLOR);
}

void GroupMsgUI::BtnEvnt_BtnReturn() {
    UIManager::Instance().CloseGameUI(NAME);
}

} // namespace game
