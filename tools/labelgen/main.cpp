// labelgen: writes each localized picture and its "_CN" twin as PNG.
//   labelgen --output DIR --latin-font FILE --cjk-font FILE [--stamp FILE]
// A missing Latin font falls back to the CJK one (it has Latin glyphs); a
// missing CJK font fails the build, as the Chinese twins cannot be drawn.
// Files are rewritten only when their bytes change.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <stb_truetype.h>

#include "engine/render/Picture.h"
#include "tools/labelgen/LabelCatalogue.h"

namespace fs = std::filesystem;

namespace {

// Info keeps pointers into Data instead of a copy, so Data must stay alive and unchanged for as
// long as the font is used. Hand a loaded FontFile on by pointer or reference, as main and Draw
// do, because a copy's Info would still point at the first object's bytes.
struct FontFile {
    std::vector<unsigned char> Data;
    stbtt_fontinfo Info{};
    bool Load(const fs::path& path) {
        std::ifstream in(path, std::ios::binary);
        if (!in) return false;
        Data.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        // A font collection holds several fonts, and index 0 picks the first. The offset is
        // negative when the bytes are not a known font format.
        const int offset = stbtt_GetFontOffsetForIndex(Data.data(), 0);
        return offset >= 0 && stbtt_InitFont(&Info, Data.data(), offset) != 0;
    }
};

// Turns UTF-8 into code points, reading each sequence's length from its lead byte. For 商 (E5 95
// 86), n is 3 and the mask 0x7F >> 3 leaves 5; the next two bytes add six bits each, giving 0x155
// and then 0x5546.
std::u32string Decode(const std::string& s) {
    std::u32string out;
    for (std::size_t i = 0; i < s.size();) {
        const unsigned char c = static_cast<unsigned char>(s[i]);
        const int n = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
        char32_t cp = n == 1 ? c : c & (0x7F >> n);
        for (int k = 1; k < n && i + std::size_t(k) < s.size(); ++k)
            cp = (cp << 6) | (static_cast<unsigned char>(s[i + std::size_t(k)]) & 0x3F);
        out.push_back(cp);
        i += std::size_t(n);
    }
    return out;
}

// The casts keep the low byte after each shift, so 0xF2C14E becomes 242, 193, 78.
glm::u8vec4 Rgb(std::uint32_t c, std::uint8_t a = 255) {
    return {std::uint8_t(c >> 16), std::uint8_t(c >> 8), std::uint8_t(c), a};
}

// A banner: border, fill, and the words centred in white with a dark edge.
wh::Picture Draw(const wh::labels::LabelEntry& e, const std::string& words, FontFile& font) {
    // The whole picture starts in the border colour, and the loop below paints the inside, which
    // leaves a frame 6 pixels wide.
    wh::Picture pic(e.Width, e.Height, 4, Rgb(e.Border));
    constexpr int border = 6;
    for (int y = border; y < e.Height - border; ++y)
        for (int x = border; x < e.Width - border; ++x)
            pic.Set(x, y, Rgb(e.Fill));
    const std::u32string text = Decode(words);
    float size = float(e.Height) * 0.55f;
    float scale = stbtt_ScaleForPixelHeight(&font.Info, size);
    // Sums the unscaled advances first, so the width grows in proportion to the scale. The drawing
    // loop moves the pen by the same advances, which keeps the centring exact.
    auto widthAt = [&](float sc) {
        int w = 0;
        for (char32_t cp : text) {
            int advance = 0, lsb = 0;
            stbtt_GetCodepointHMetrics(&font.Info, int(cp), &advance, &lsb);
            w += advance;
        }
        return float(w) * sc;
    };
    // Leaves the frame plus an equal margin on both sides: a picture 320 wide has room for 296
    // pixels of text.
    const float room = float(e.Width - 4 * border);
    // Only ever shrinks. One multiplication is enough because width follows scale: text 370 wide
    // in a room of 296 is scaled by 0.8.
    if (widthAt(scale) > room) scale *= room / widthAt(scale);
    int ascent = 0, descent = 0, gap = 0;
    stbtt_GetFontVMetrics(&font.Info, &ascent, &descent, &gap);
    // The descent is negative in stb_truetype, so this centres the span from ascent to descent.
    // With height 96 and scaled values 42 and -10 the baseline is 64, and the span runs from 22 to
    // 74.
    const float baseline = (float(e.Height) + float(ascent + descent) * scale) / 2.0f;
    float pen = (float(e.Width) - widthAt(scale)) / 2.0f;
    for (char32_t cp : text) {
        int w = 0, h = 0, xoff = 0, yoff = 0;
        // The bitmap belongs to this loop and is freed below. A glyph with no outline, such as a
        // space, has zero width and height, so its bitmap is not read, yet its advance still moves
        // the pen.
        unsigned char* bitmap =
            stbtt_GetCodepointBitmap(&font.Info, scale, scale, int(cp), &w, &h, &xoff, &yoff);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const int a = bitmap[y * w + x];
                if (a == 0) continue;
                const int px = int(pen) + xoff + x, py = int(baseline) + yoff + y;
                if (px < 0 || py < 0 || px >= e.Width || py >= e.Height) continue;
                const glm::u8vec4 under = Rgb(e.Fill);
                // Coverage a runs from 0 to 255 and blends from fill to white: a fill channel of
                // 122 at coverage 128 gives 122 + 66 = 188.
                auto mix = [a](int from, int to) { return std::uint8_t(from + (to - from) * a / 255); };
                pic.Set(px, py, {mix(under.x, 255), mix(under.y, 255), mix(under.z, 255), 255});
            }
        stbtt_FreeBitmap(bitmap, nullptr);
        int advance = 0, lsb = 0;
        stbtt_GetCodepointHMetrics(&font.Info, int(cp), &advance, &lsb);
        pen += float(advance) * scale;
    }
    return pic;
}

// Returns true when the file already holds these bytes as well as after a successful write. A
// missing file sets ec, which leads on to the write.
bool WriteIfChanged(const fs::path& file, const std::vector<std::uint8_t>& bytes) {
    std::error_code ec;
    if (fs::file_size(file, ec) == bytes.size() && !ec) {
        std::ifstream in(file, std::ios::binary);
        std::vector<std::uint8_t> old((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        if (old == bytes) return true;
    }
    // The bytes go to a neighbouring file first, so a failed write leaves the old picture in
    // place. The inner block closes the stream before the rename, which flushes it and lets
    // Windows move the file.
    const fs::path tmp = file.string() + ".tmp";
    {
        std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
        if (!out) return false;
    }
    fs::rename(tmp, file, ec);
    return !ec;
}

} // namespace

int main(int argc, char** argv) {
    fs::path output, stamp, latinPath, cjkPath;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string a = argv[i];
        if (a == "--output")
            output = argv[i + 1];
        else if (a == "--stamp")
            stamp = argv[i + 1];
        else if (a == "--latin-font")
            latinPath = argv[i + 1];
        else if (a == "--cjk-font")
            cjkPath = argv[i + 1];
        else {
            std::fprintf(stderr, "labelgen: unknown option %s\n", a.c_str());
            return 2;
        }
    }
    if (output.empty()) {
        std::fprintf(stderr,
                     "usage: labelgen --output DIR --latin-font FILE --cjk-font FILE [--stamp FILE]\n");
        return 2;
    }
    FontFile cjk, latin;
    if (!cjk.Load(cjkPath)) {
        std::fprintf(stderr, "labelgen: cannot read the CJK font %s\n", cjkPath.string().c_str());
        return 1;
    }
    FontFile* latinFont = latin.Load(latinPath) ? &latin : &cjk;
    std::error_code ec;
    fs::create_directories(output, ec);
    int failures = 0;
    for (const auto& e : wh::labels::LabelCatalogue::Entries()) {
        const struct {
            std::string Name;
            const char* Words;
            FontFile* Font;
        } twins[] = {{e.Key, e.English, latinFont}, {std::string(e.Key) + "_CN", e.Chinese, &cjk}};
        for (const auto& t : twins) {
            const fs::path file = output / (t.Name + ".png");
            // A failed picture is counted and the loop goes on, so one run reports every file that
            // could not be written.
            if (!WriteIfChanged(file, Draw(e, t.Words, *t.Font).EncodePng())) {
                std::fprintf(stderr, "labelgen: %s: cannot write\n", file.string().c_str());
                ++failures;
            }
        }
    }
    if (failures) return 1;
    // Reached only when no picture failed, so a fresh stamp means the full set is up to date, even
    // if no picture had to be rewritten.
    if (!stamp.empty())
        std::ofstream(stamp, std::ios::trunc) << wh::labels::LabelCatalogue::Entries().size() << " labels\n";
    return 0;
}
