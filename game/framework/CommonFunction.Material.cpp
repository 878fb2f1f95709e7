// Quality-frame pictures and the grey locked-look material.
#include "game/framework/CommonFunction.h"
#include "engine/formats/TextFormat.h"
#include "engine/fx/MaterialAsset.h"
#include "game/framework/GlobalConst.h"
#include "game/framework/ResourceManager.h"

namespace game {

// Turns a quality number into a sprite name and asks the resource manager on each call, whereas
// the grey material is requested only until one load succeeds.
std::shared_ptr<SpriteAsset> CommonFunction::GetColorSprite(int type) {
    return ResourceManager::Instance()->LoadSprite(wh::Format(wh::GlobalConst::ICON_COLOR, type));
}

std::shared_ptr<wh::Material> CommonFunction::MAT_GRAY() {
    static std::shared_ptr<wh::Material> gray;
    if (!gray) {
        auto asset = ResourceManager::Instance()->Load<wh::MaterialAsset>(wh::GlobalConst::MAT_GRAY);
        // Only the material is held on to; the pointer to its asset wrapper ends with this block.
        if (asset) gray = asset->Value;
    }
    return gray;
}

} // namespace game
