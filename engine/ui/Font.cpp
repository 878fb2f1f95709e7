/*
 * Loads TrueType files into shared Font objects and answers metric queries from them. Names
 * resolve to a path and face, which Load looks up in a process-wide registry before reading the
 * file. A font without stb data is still a valid object: each metric checks Info_ and falls back
 * to a fixed share of the size. One mutex guards the registry, and each font has its own for the
 * advance cache.
 */
#include "engine/ui/Font.h"

#include <fstream>

#include <stb_truetype.h>

#include "engine/core/Log.h"

namespace wh {

namespace {

// Names maps a registered name to path and face; Loaded holds a strong reference per path and
// face, so a font stays in memory once loaded.
struct Registry {
    std::mutex Mutex;
    std::map<std::string, std::pair<std::string, int>> Names;
    std::map<std::pair<std::string, int>, std::shared_ptr<Font>> Loaded;
};
Registry& Fonts() {
    static Registry r;
    return r;
}

bool IsWide(char32_t c) {
    return (c >= 0x1100 && c <= 0x115F) || (c >= 0x2E80 && c <= 0xA4CF) || (c >= 0xAC00 && c <= 0xD7A3) ||
           (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFE30 && c <= 0xFE4F) || (c >= 0xFF00 && c <= 0xFF60) ||
           (c >= 0xFFE0 && c <= 0xFFE6);
}

} // namespace

// Info_ is a void pointer, so it must be cast back to the type it was created with before delete.
Font::~Font() {
    delete static_cast<stbtt_fontinfo*>(Info_);
}

std::shared_ptr<Font> Font::Load(const std::string& path, int face) {
    Registry& r = Fonts();
    {
        // Held only for the lookup, so reading a file does not block other fonts. Two threads may
        // then load the same file at once; emplace below keeps the first result and both callers
        // get it.
        std::lock_guard lock(r.Mutex);
        auto it = r.Loaded.find({path, face});
        if (it != r.Loaded.end()) return it->second;
    }
    std::shared_ptr<Font> font(new Font());
    font->Path_ = path;
    // Opened at the end so that tellg gives the file size.
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    std::string problem;
    if (!in) {
        problem = "cannot open";
    } else {
        const std::streamoff size = in.tellg();
        if (size <= 0 || std::size_t(size) > MaxFileBytes) {
            problem = "size out of range";
        } else {
            // stb keeps pointers into this buffer instead of copying it, so Data_ must not be
            // resized or freed while Info_ is in use.
            font->Data_.resize(std::size_t(size));
            in.seekg(0);
            if (!in.read(reinterpret_cast<char*>(font->Data_.data()), size)) problem = "read failed";
        }
    }
    if (problem.empty()) {
        // A collection file holds several faces; the offset is negative when the index does not
        // exist.
        const int offset = stbtt_GetFontOffsetForIndex(font->Data_.data(), face);
        auto* info = new stbtt_fontinfo();
        if (offset < 0 || std::size_t(offset) >= font->Data_.size() ||
            !stbtt_InitFont(info, font->Data_.data(), offset)) {
            delete info;
            problem = "not a TrueType font or no face " + std::to_string(face);
        } else {
            font->Info_ = info;
            stbtt_GetFontVMetrics(info, &font->Ascent_, &font->Descent_, &font->LineGap_);
        }
    }
    if (!problem.empty()) {
        Log::Warning("font " + path + ": " + problem + "; text uses fallback metrics");
        font->Data_.clear();
    }
    std::lock_guard lock(r.Mutex);
    // Failed loads are stored as well, so later requests for the same path and face get the
    // fallback font without touching the disk again.
    return r.Loaded.emplace(std::make_pair(path, face), font).first->second;
}

std::shared_ptr<Font> Font::Default() {
    return Load(DefaultPath, 0);
}

void Font::Register(const std::string& name, const std::string& path, int face) {
    std::lock_guard lock(Fonts().Mutex);
    Fonts().Names[name] = {path, face};
}

std::shared_ptr<Font> Font::ForName(const std::string& name) {
    std::pair<std::string, int> target{DefaultPath, 0};
    {
        // The lock must end before Load, which takes the same non-recursive mutex.
        std::lock_guard lock(Fonts().Mutex);
        auto it = Fonts().Names.find(name);
        if (it != Fonts().Names.end()) target = it->second;
    }
    return Load(target.first, target.second);
}

float Font::Scale(float size) const {
    if (!Info_) return 0.0f;
    // Maps the em square, not ascent to descent, to the size: with 2048 units per em and size 16,
    // an advance of 1024 units is 8 pixels.
    return stbtt_ScaleForMappingEmToPixels(static_cast<stbtt_fontinfo*>(Info_), size);
}

float Font::Advance(char32_t c, float size) const {
    // At size 20 a wide character takes 20 pixels and another one 10.
    if (!Info_) return (IsWide(c) ? 1.0f : 0.5f) * size;
    int units;
    {
        std::lock_guard lock(CacheMutex_);
        auto it = Advances_.find(c);
        if (it != Advances_.end()) {
            units = it->second;
        } else {
            int advance = 0, lsb = 0;
            stbtt_GetCodepointHMetrics(static_cast<stbtt_fontinfo*>(Info_), int(c), &advance, &lsb);
            // Cached in font units, before scaling, so one entry per character serves all sizes.
            units = Advances_[c] = advance;
        }
    }
    return float(units) * Scale(size);
}

float Font::Kerning(char32_t a, char32_t b, float size) const {
    if (!Info_) return 0.0f;
    return float(stbtt_GetCodepointKernAdvance(static_cast<stbtt_fontinfo*>(Info_), int(a), int(b))) *
           Scale(size);
}

float Font::Ascent(float size) const {
    return Info_ ? float(Ascent_) * Scale(size) : 0.8f * size;
}
float Font::Descent(float size) const {
    return Info_ ? float(Descent_) * Scale(size) : -0.2f * size;
}
float Font::LineHeight(float size) const {
    // Descent_ is negative in font units, so subtracting it adds the part below the baseline. The
    // fallback at size 20 gives 24: 16 above, 4 below and 4 of gap.
    return Info_ ? float(Ascent_ - Descent_ + LineGap_) * Scale(size) : 1.2f * size;
}

float Font::MeasureLine(std::u32string_view line, float size) const {
    float width = 0;
    for (std::size_t i = 0; i < line.size(); ++i) {
        width += Advance(line[i], size);
        // Kerning belongs to a pair, so the last character adds none; an empty line measures 0.
        if (i + 1 < line.size()) width += Kerning(line[i], line[i + 1], size);
    }
    return width;
}

std::u32string Font::DecodeUtf8(std::string_view s) {
    std::u32string out;
    out.reserve(s.size());
    for (std::size_t i = 0; i < s.size();) {
        const auto b = static_cast<unsigned char>(s[i]);
        // The high bits of the lead byte tell how many continuation bytes follow; -1 marks a byte
        // that cannot start a sequence.
        const int extra = b < 0x80           ? 0
                          : (b >> 5) == 0x6  ? 1
                          : (b >> 4) == 0xE  ? 2
                          : (b >> 3) == 0x1E ? 3
                                             : -1;
        if (extra < 0 || i + std::size_t(extra) >= s.size()) {
            // A stray continuation byte, an invalid lead byte, or a sequence cut off by the end.
            out.push_back(U'\uFFFD');
            ++i;
            continue;
        }
        // Keeps only the payload bits of the lead byte. For E2 82 AC that is 2; the loop then
        // makes it 0x82 and finally 0x20AC, the euro sign.
        char32_t c = extra == 0 ? b : extra == 1 ? (b & 0x1F) : extra == 2 ? (b & 0x0F) : (b & 0x07);
        bool ok = true;
        for (int k = 1; k <= extra; ++k) {
            const auto cb = static_cast<unsigned char>(s[i + std::size_t(k)]);
            if ((cb >> 6) != 0x2) {
                ok = false;
                break;
            }
            c = (c << 6) | (cb & 0x3F);
        }
        if (!ok) {
            out.push_back(U'\uFFFD');
            // Only the lead byte is skipped, so the byte that broke the sequence is decoded again
            // as a possible start of its own.
            ++i;
            continue;
        }
        out.push_back(c);
        i += std::size_t(extra) + 1;
    }
    return out;
}

} // namespace wh
