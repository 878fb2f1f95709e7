/*
 * Shows the icon of one equipped group skill and unloads that skill on a tap. SetValue binds the
 * widgets itself and so does not depend on Awake or Start having run; the tap listener is added
 * once, in Start.
 */
#include "game/ui/progression/SkillUseItem.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/SceneObject.h"
#include "game/ConfigScripts/ConfigManager.h"
#include "game/data/PlayerData.h"
#include "game/framework/ResourceManager.h"

namespace game {

void SkillUseItem::Register() {
    if (!wh::ComponentRegistry::Contains("SkillUseItem")) wh::ComponentRegistry::Register<SkillUseItem>("SkillUseItem");
}

void SkillUseItem::Bind() {
    if (Bound_) return;
    Bound_ = true;
    // A reference set beforehand wins; only an empty one falls back on the slot's own component.
    if (!ImgIcon.Get()) ImgIcon = GetObject().GetComponent<wh::Image>();
    if (!BtnUnlocd.Get()) BtnUnlocd = GetObject().GetComponent<wh::Button>();
}

void SkillUseItem::Start() {
    Bind();
    if (Started_) return;
    Started_ = true;
    if (wh::Button* b = BtnUnlocd.Get()) b->OnClick += wh::Delegate(this, &SkillUseItem::BtnEvnt_Unload);
}

void SkillUseItem::SetValue(const wh::GroupSkillData* data) {
    Bind();
    // Stored even when null, so a tap on an emptied slot unloads nothing.
    groupSkillData = data;
    if (!data) return;
    if (wh::Image* icon = ImgIcon.Get()) {
        // The loader takes the bare icon name, the image the same name behind ImagePrefix.
        if (ResourceManager* r = ResourceManager::Instance()) r->LoadSprite(data->Icon());
        icon->SetSprite(std::string(ResourceManager::ImagePrefix) + data->Icon());
    }
}

void SkillUseItem::BtnEvnt_Unload() {
    if (groupSkillData)
        if (PlayerData* player = PlayerData::Existing()) player->GroupSkillUnload(groupSkillData->ID);
}

} // namespace game
