/*
 * Steps through a list of lines with curIdx, which OnShow resets and each tap advances.
 * UpdateDialogue picks the speaker and model colour for the line, then UpdatePos chooses the
 * panel, texts and backgrounds. The list is shared through Lines_, so with a shared argument the
 * colour changes reach the opener's records. Models are drawn in the Dialogue viewport of
 * HeroShowManager, opened and closed with the screen; once curIdx passes the last line, the
 * callback runs and the screen closes.
 */
#include "game/ui/daily/DialogueUI.h"

#include "engine/core/Log.h"
#include "game/ConfigScripts/ConfigManager.h"
#include "game/battle/GroupColor.h"
#include "game/battle/PVELevel.h"
#include "game/data/PlayerData.h"
#include "game/framework/CommonFunction.h"
#include "game/framework/ui/UIManager.h"
#include "game/ui/daily/DailyWidgets.h"
#include "game/ui/progression/HeroShowManager.h"

namespace game {

namespace {

// Takes over only the sprite and the colour, so the target keeps its own place in the layout.
// Nothing changes if either image is missing.
void CopyLook(const wh::Ref<wh::Image>& from, const wh::Ref<wh::Image>& to) {
    const wh::Image* src = from.Get();
    wh::Image* dst = to.Get();
    if (!src || !dst) return;
    dst->SetSprite(src->Sprite());
    dst->Color = src->Color;
}

std::vector<glm::vec4> Palette() {
    const GroupColor* colors = GroupColor::Instance();
    return colors ? colors->GroupColor_Other : GroupColor::DefaultPalette();
}

void ShowModel(std::uint32_t npcId, const glm::vec4& color) {
    if (HeroShowManager* show = HeroShowManager::Instance())
        show->ShowHero(HeroShowType::Dialogue, npcId, color, {});
    else
        wh::Log::Info("DialogueUI: no dialogue viewport; unit " + std::to_string(npcId) + " is not shown");
}

} // namespace

const std::vector<DialogueInfo>& DialogueUI::InfoList() const {
    return *Lines_;
}

std::optional<std::pair<bool, bool>> DialogueUI::PanelsFor(int direction, DialoguePos pos) {
    switch (direction) {
    case 0:
        return std::pair{true, false};
    case 1:
        return std::pair{false, true};
    // Direction 4 follows the line's position: Top_Right gives {false, true}. Directions 0 and 1
    // ignore the position.
    case 4:
        return std::pair{IsLeft(pos), IsRight(pos)};
    default:
        return std::nullopt;
    }
}

void DialogueUI::OnInitialize(wh::Transform& uiRoot) {
    DialogueUIBase::OnInitialize(uiRoot);
    CanOpenRepeat = true;
    BindingBtnEvent(Btn_BtnNext, wh::Delegate(this, &DialogueUI::BtnEvnt_BtnNext));
    if (HeroShowManager* show = HeroShowManager::Instance())
        for (const auto* picture : {&RImg_HeroBL, &RImg_HeroBR})
            if (wh::RawImage* image = picture->Get())
                image->SetRenderTexture(show->Texture(HeroShowType::Dialogue));
}

void DialogueUI::OnShow(const wh::Args& paras) {
    if (HeroShowManager* show = HeroShowManager::Instance()) show->Open(HeroShowType::Dialogue);
    curIdx = 0;
    if (auto shared = paras.TryGet<std::shared_ptr<std::vector<DialogueInfo>>>(0); shared && *shared) {
        // Shares the vector rather than copying it, and keeps it alive while the dialogue holds
        // it.
        Lines_ = *shared;
    } else if (auto copy = paras.TryGet<std::vector<DialogueInfo>>(0)) {
        Lines_ = std::make_shared<std::vector<DialogueInfo>>(std::move(*copy));
    } else {
        // Nothing to say: the next tap ends the dialogue instead of walking old lines.
        Lines_ = std::make_shared<std::vector<DialogueInfo>>();
        // An opening without arguments is accepted silently; only an argument of the wrong type or
        // a null pointer is logged.
        if (paras.Size() > 0) wh::Log::Error("DialogueUI: wants [the lines]; nothing to show");
        return;
    }
    daily::SetText(Txt_TextTitle, PVELevel::Instance().LevelName());
    UpdateDialogue();
}

void DialogueUI::OnClose() {
    // Closing the viewport destroys its models: the next dialogue makes them anew.
    if (HeroShowManager* show = HeroShowManager::Instance()) show->Close(HeroShowType::Dialogue);
}

void DialogueUI::BtnEvnt_BtnNext() {
    ++curIdx;
    UpdateDialogue();
}

void DialogueUI::UpdateDialogue() {
    if (curIdx < 0 || std::size_t(curIdx) >= Lines_->size()) {
        // Copied first: the callback may open the next dialogue and set a new one.
        if (std::function<void()> done = FinishedCallBack) done();
        UIManager::Instance().CloseGameUI(NAME);
        return;
    }
    DialogueInfo& info = (*Lines_)[std::size_t(curIdx)];
    const PlayerData* data = PlayerData::Existing();
    std::uint32_t speaker = info.NPCID;
    if (info.NPCID != 0) {
        const std::vector<glm::vec4> palette = Palette();
        // Keeps a speaker out of the player's own colour. The step comes before the range check so
        // that it can wrap: with 4 colours and the player on 3, a line with 3 becomes 4 and then
        // 0.
        if (data && info.ColorIdx == data->GroupColorIdx()) info.ColorIdx += 1;
        if (info.ColorIdx >= int(palette.size()) || info.ColorIdx < 0) info.ColorIdx = 0;
        ShowModel(info.NPCID, palette.empty() ? glm::vec4(1.0f) : palette[std::size_t(info.ColorIdx)]);
    } else {
        // NPCID 0 stands for the player, whose hero in use speaks in the player's own colour.
        speaker = data ? data->CurUseHeroID() : 0;
        const GroupColor* colors = GroupColor::Instance();
        ShowModel(speaker, colors ? colors->GroupColor_Self() : glm::vec4(1.0f));
    }
    // The model pictures show the viewport's render; without a viewport they stay clear.
    const float alpha = HeroShowManager::Instance() ? 1.0f : 0.0f;
    for (const auto* picture : {&RImg_HeroBL, &RImg_HeroBR})
        if (wh::RawImage* image = picture->Get()) image->SetAlpha(alpha);
    UpdatePos(info, speaker);
}

void DialogueUI::UpdatePos(const DialogueInfo& info, std::uint32_t speaker) {
    const wh::NPCData* npc = CommonFunction::GetNPCData(speaker);
    // The speaker needs an NPC row, the player's hero included; without one the panels and texts
    // stay as they were.
    if (!npc) return;
    // An unlisted direction gives no value, which leaves both panels as the previous line set
    // them.
    if (const auto panels = PanelsFor(npc->DialogueDirection, info.Pos)) {
        daily::Show(Gobj_BottomLeft, panels->first);
        daily::Show(Gobj_BottomRight, panels->second);
    }
    // A line with an NPCID can still take the self look through isSelf; this affects the
    // background and separator, not the model.
    const bool self = info.NPCID == 0 || info.isSelf;
    if (IsRight(info.Pos)) {
        daily::SetText(Txt_TextBR, info.Content);
        daily::SetText(Txt_TextNameBR, info.NPCName);
        CopyLook(self ? Img_BG_Self : Img_BG_Other, Img_ItemBGBR);
        CopyLook(self ? Img_Line_Self : Img_Line_Other, Img_LineBR);
    } else if (IsLeft(info.Pos)) {
        daily::SetText(Txt_TextBL, info.Content);
        daily::SetText(Txt_TextNameBL, info.NPCName);
        CopyLook(self ? Img_BG_Self : Img_BG_Other, Img_ItemBGBL);
        CopyLook(self ? Img_Line_Self : Img_Line_Other, Img_LineBL);
    }
}

} // namespace game
