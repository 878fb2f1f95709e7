/*
 * Fills one army card, either from group data, where the chief's id leads to the icon, or straight
 * from a name and an icon. The first form hands over to the second and then tints the background.
 */
#include "game/ui/battle/LoadPVPItem.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "game/ConfigScripts/UnitTables.h"
#include "game/framework/CommonFunction.h"
#include "game/ui/battle/BattleScreenCommon.h"

namespace game {

void LoadPVPItem::Bind() {
    if (Bound_) return;
    Bound_ = true;
    wh::Transform& root = GetObject().GetTransform();
    if (wh::Transform* t = root.Find("ImgIcon")) ImgIcon = wh::Ref<wh::Image>(t->GetObject().GetComponent<wh::Image>());
    if (wh::Transform* t = root.Find("BGColor")) BGColor = wh::Ref<wh::Image>(t->GetObject().GetComponent<wh::Image>());
    if (wh::Transform* t = root.Find("TextName")) TextName = wh::Ref<wh::Text>(t->GetObject().GetComponent<wh::Text>());
    if (wh::Transform* t = root.Find("Self2")) Self2 = wh::Ref<wh::SceneObject>(&t->GetObject());
}

// Steps over a lead byte and its continuation bytes per character, so a cut never splits one. For
// "éab" and count 2, i goes 0, 2, 3 and three bytes are returned; a shorter text comes back whole.
std::string LoadPVPItem::FirstCharacters(const std::string& text, int count) {
    std::size_t i = 0;
    for (int n = 0; n < count && i < text.size(); ++n) {
        ++i; // past the lead byte; continuation bytes are 10xxxxxx
        while (i < text.size() && (static_cast<unsigned char>(text[i]) & 0xC0) == 0x80) ++i;
    }
    return text.substr(0, i);
}

void LoadPVPItem::SetValue(const wh::GroupData& group, bool isself) {
    Bind();
    const wh::GroupNPCData* chief = group.ChiefData.get();
    const wh::NPCData* npc = chief ? CommonFunction::GetNPCData(chief->NPCID) : nullptr;
    // With no chief or no table row, name, icon and marker stay as they were; the colour below is
    // still set.
    if (npc) SetValue(group.GroupName, npc->Icon, isself);
    else wh::Log::Error("主将id 错误" + std::to_string(chief ? chief->NPCID : 0));
    if (wh::Image* bg = BGColor.Get()) bg->Color = group.GroupColor;
}

void LoadPVPItem::SetValue(const std::string& name, const std::string& icon, bool isself) {
    Bind();
    battleui::SetActive(Self2, isself);
    battleui::SetSprite(ImgIcon.Get(), icon);
    wh::Text* text = TextName.Get();
    if (!text) return;
    text->SetText(name);
    // The width is that of the full name, so it has to be set first and is replaced only when too
    // wide.
    if (text->PreferredWidth() > MaxNameWidth) text->SetText(FirstCharacters(name, CutLength) + "…");
}

} // namespace game
