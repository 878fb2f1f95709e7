#pragma once
// Sets an image to a sprite of the "Image/" folder by the name a design row gives.
#include <string>

#include "engine/ui/Image.h"
#include "game/framework/ResourceManager.h"

namespace game {

inline void SetIcon(wh::Image& image, const std::string& name) {
    if (ResourceManager* resources = ResourceManager::Instance()) resources->LoadSprite(name);
    image.SetSprite(std::string(ResourceManager::ImagePrefix) + name);
}

} // namespace game
