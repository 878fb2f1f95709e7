#pragma once
// Sprite sizes from the pictures in the asset folder, so an image's native
// size is known headless as well as in the window: the size is read from the
// picture's header (PNG), without decoding its pixels.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include <glm/vec2.hpp>

namespace wh {

/// Width and height of a PNG picture from its header, or nothing for a
/// file that is not a PNG or is cut short.
std::optional<glm::vec2> PngSize(std::string_view bytes);

/// The picture file of sprite `name` under `root`: the name as given, with
/// ".png", and under "Image/" (the names the renderer accepts); empty when
/// none exists or the name is not a valid resource path.
std::filesystem::path SpriteFile(const std::filesystem::path& root, const std::string& name);

/// Installs Image's sprite resolver over the global asset folder (read at
/// each look-up, so a later root applies). Sizes are remembered per root and
/// name; a sprite without a picture resolves to nothing.
void InstallSpriteAssets();

} // namespace wh
