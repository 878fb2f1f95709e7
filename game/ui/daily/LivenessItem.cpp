/*
 * Draws one chest of the liveness bar and hands its claim to TaskManager. SetValue comes first and
 * fixes the reward and the points needed; UpdateValue then compares them with the current points
 * and the player's claimed list to decide what is lit. A click passes the stored entry on, and the
 * look changes at the next UpdateValue.
 */
#include "game/ui/daily/LivenessItem.h"

#include <algorithm>
#include <string>

#include "game/data/PlayerData.h"
#include "game/data/TaskManager.h"
#include "game/framework/FloatExtension.h"
#include "game/ui/daily/DailyWidgets.h"
#include "game/ui/daily/TaskItem.h"

namespace game {

using daily::Child;
using daily::ChildObject;

void LivenessItem::Register() {
    daily::RegisterComponent<LivenessItem>("LivenessItem");
}

void LivenessItem::Awake() {
    Bind();
}

void LivenessItem::Bind() {
    // Awake, Start, SetValue and UpdateValue all call Bind, so whichever runs first does the
    // lookup and the rest return here.
    if (Bound_) return;
    Bound_ = true;
    wh::Transform& root = GetTransform();
    Obj_BGFalse = ChildObject(root, "BGFalse");
    Obj_BGTrue = ChildObject(root, "BGTrue");
    Obj_Gold = ChildObject(root, "Gold");
    Obj_Gem = ChildObject(root, "Gem");
    Obj_Vit = ChildObject(root, "Vit");
    TextGold = Child<wh::Text>(root, "Gold/Text");
    TextGem = Child<wh::Text>(root, "Gem/Text");
    TextVit = Child<wh::Text>(root, "Vit/Text");
    Obj_EffGold = ChildObject(root, "Gold/Eff");
    Obj_EffGem = ChildObject(root, "Gem/Eff");
    Obj_EffVit = ChildObject(root, "Vit/Eff");
    Obj_RedPoint = ChildObject(root, "RedPoint");
    BtnGet = Child<wh::Button>(root, "BtnGet");
    TextLivenessValue = Child<wh::Text>(root, "TextLivenessValue");
    Anim_CanGet = GetObject().GetComponent<wh::Animator>();
}

void LivenessItem::Start() {
    Bind();
    // A second Start would otherwise add the handler again, and one click would claim twice.
    if (Started_) return;
    Started_ = true;
    if (wh::Button* b = BtnGet.Get()) b->OnClick += wh::Delegate(this, &LivenessItem::BtnEvnt_Get);
}

void LivenessItem::SetValue(const wh::LivenessData& data) {
    Bind();
    // Only the address is kept, so the entry has to outlive this item or be replaced by another
    // SetValue.
    livenessData = &data;
    dropPropData = TaskItem::SureEntry(data.AwardID);
    const wh::PropType type = dropPropData ? dropPropData->PropType : wh::PropType::None;
    const std::string amount = dropPropData ? wh::FloatExtension::ToShortFormat(dropPropData->PropNum) : std::string();
    daily::Show(Obj_Gold, type == wh::PropType::Gold);
    daily::Show(Obj_Gem, type == wh::PropType::Gem);
    daily::Show(Obj_Vit, type == wh::PropType::Vit);
    // Any type but gold and gems ends up in TextVit. That is harmless for an unknown or missing
    // reward, as the amount is then under a hidden "Vit" icon.
    daily::SetText(type == wh::PropType::Gold ? TextGold : type == wh::PropType::Gem ? TextGem : TextVit, amount);
    daily::SetText(TextLivenessValue, std::to_string(data.Liveness));
}

void LivenessItem::UpdateValue(int curliveness) {
    Bind();
    if (!livenessData) return;
    // The threshold itself counts: a chest at 40 points is reached with 40 and not with 39.
    const bool reached = curliveness >= livenessData->Liveness;
    daily::Show(Obj_BGFalse, !reached);
    daily::Show(Obj_BGTrue, reached);
    bool claimed = false;
    if (const PlayerData* data = PlayerData::Existing(); data && data->taskData) {
        // Claimed chests are listed by ID, and without task data the chest counts as unclaimed.
        const auto& got = data->taskData->DailyLivenessGet;
        claimed = std::find(got.begin(), got.end(), livenessData->ID) != got.end();
    }
    Claimable_ = reached && !claimed;
    // Each glow sits under its reward's icon, so only the shown icon glows.
    daily::Show(Obj_EffGold, Claimable_);
    daily::Show(Obj_EffGem, Claimable_);
    daily::Show(Obj_EffVit, Claimable_);
    daily::Show(Obj_RedPoint, Claimable_);
    daily::Show(BtnGet, Claimable_);
    if (wh::Animator* anim = Anim_CanGet.Get()) anim->Play(Claimable_ ? Play : Idle);
}

void LivenessItem::BtnEvnt_Get() {
    if (livenessData)
        if (TaskManager* manager = TaskManager::Instance()) manager->GetLivenessAward(*livenessData);
}

} // namespace game
