#pragma once
// The pictures the game names, gathered where they are named: the design
// tables' picture columns ("Icon", the localized "Icon_*", and "ColorType",
// which names the quality frame "color_<n>"), the layouts' "sprite" fields,
// and the few names the game's code spells out itself.
#include <filesystem>
#include <set>
#include <string>
#include <string_view>

namespace wh::icons {

/// The kinds of picture, each drawn with its own glyph.
enum class IconKind { Frame, Coin, Gem, Bolt, Portrait, Sword, Scroll, Card, Shield, Star, Flag, Check, Lock, Clock, Chest, Gift, Orb };

/// The names the code asks for: the currency icons, the rank-experience icon
/// in both languages, and the quality frames of every colour the game has.
std::set<std::string> CodeNames();

/// Adds the picture names of every "<Row>.tsv" table in `folder`; false and
/// `error` when a file cannot be read.
bool AddTableNames(const std::filesystem::path& folder, std::set<std::string>& names, std::string& error);

/// Adds the "Image/..." names of every "sprite" field of every layout (.json) under `folder`.
bool AddLayoutNames(const std::filesystem::path& folder, std::set<std::string>& names, std::string& error);

/// The picture name a "sprite" field's value stands for ("Image/x.png", "Image/x"
/// and "x" are all "x"); empty for a value naming another folder or nothing.
std::string SpriteName(std::string_view value);

/// What a name is a picture of, read from its wording ("color_2" is a frame,
/// "head_11" a hero, "equip_3" equipment, ...).
IconKind KindOf(std::string_view name);

} // namespace wh::icons
