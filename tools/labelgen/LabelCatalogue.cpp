/*
 * Holds the fixed table of pictures that labelgen draws, one row per key with both wordings, size
 * and colours; the table is built on the first call and later calls return the same vector.
 */
#include "tools/labelgen/LabelCatalogue.h"

namespace wh::labels {

const std::vector<LabelEntry>& LabelCatalogue::Entries() {
    // Keys match the sprite table of the localization assets.
    static const std::vector<LabelEntry> entries{
        {"title_store", "STORE", "商店", 320, 96, 0x7A4A1E, 0xF2C14E},
        {"title_hero", "HEROES", "英雄", 320, 96, 0x2E4A7A, 0xF2C14E},
        {"title_welfare", "WELFARE", "福利", 320, 96, 0x6A2E7A, 0xF2C14E},
        {"btn_play", "PLAY", "開始", 256, 96, 0x2E7A3A, 0xFFFFFF},
        {"txt_victory", "VICTORY", "勝利", 480, 128, 0xB8860B, 0xFFF3B0},
        {"txt_defeat", "DEFEAT", "失敗", 480, 128, 0x5A5A5A, 0xD0D0D0},
    };
    return entries;
}

} // namespace wh::labels
