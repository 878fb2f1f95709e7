/*
 * Shows one unlocked function as an icon with a tip, both taken from its unlock row.
 */
#include "game/ui/home/FuncUnlockItem.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/SceneObject.h"
#include "game/ConfigScripts/ConfigManager.h"
#include "game/framework/ResourceManager.h"

namespace game {

void FuncUnlockItem::Register() {
    if (!wh::ComponentRegistry::Contains("FuncUnlockItem"))
        wh::ComponentRegistry::Register<FuncUnlockItem>("FuncUnlockItem");
}

void FuncUnlockItem::Bind() {
    if (Bound_) return;
    // Set before the search, so a missing child is looked for once and its reference then stays
    // empty.
    Bound_ = true;
    wh::Transform& self = GetTransform();
    if (wh::Transform* t = self.Find("textTip")) textTip = t->GetObject().GetComponent<wh::Text>();
    if (wh::Transform* t = self.Find("ImgIcon")) ImgIcon = t->GetObject().GetComponent<wh::Image>();
}

void FuncUnlockItem::SetValue(const wh::UnlockData& data) {
    Bind();
    if (wh::Text* tip = textTip.Get()) tip->SetText(data.UnlockTip());
    if (wh::Image* icon = ImgIcon.Get()) {
        // The sprite is loaded by its bare name, then assigned under the name with the image
        // prefix.
        if (ResourceManager* resources = ResourceManager::Instance()) resources->LoadSprite(data.Icon);
        icon->SetSprite(std::string(ResourceManager::ImagePrefix) + data.Icon);
        // Has to follow SetSprite, as the native size is that of the sprite just assigned.
        icon->SetNativeSize();
    }
}

} // namespace game
