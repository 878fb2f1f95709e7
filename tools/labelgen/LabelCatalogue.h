#pragma once
// The localized pictures of the game: title banners and labelled buttons
// whose words are part of the picture. Each key is drawn twice, with its
// English words as "Image/<key>" and with its Chinese words as the twin
// "Image/<key>_CN" that Chinese screens show instead.
#include <cstdint>
#include <vector>

namespace wh::labels {

struct LabelEntry {
    const char* Key;
    const char* English;
    const char* Chinese;        ///< UTF-8
    int Width, Height;          ///< pixels
    std::uint32_t Fill, Border; ///< 0xRRGGBB
};

class LabelCatalogue {
public:
    static const std::vector<LabelEntry>& Entries();
};

} // namespace wh::labels
