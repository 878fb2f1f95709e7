#pragma once
// Font metrics from a TrueType file through stb_truetype, so text sizes are
// real in headless runs too. Fonts are loaded once and shared. When no font
// file can be read, a fallback metric (half an em per Latin character, one
// em per wide character) keeps layouts working and the problem is logged.
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace wh {

class Font {
public:
    static constexpr const char* DefaultPath = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";
    static constexpr std::size_t MaxFileBytes = 64u << 20; ///< larger files are refused

    /// The font registered under `name`, else the default font.
    static std::shared_ptr<Font> ForName(const std::string& name);
    static std::shared_ptr<Font> Default();
    /// Makes `name` (as layouts write it, e.g. "Fonts/Main") load `path`, face `face`.
    static void Register(const std::string& name, const std::string& path, int face = 0);
    /// Loads a font file; a font with fallback metrics when it cannot be read.
    static std::shared_ptr<Font> Load(const std::string& path, int face = 0);

    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    bool HasGlyphData() const { return Info_ != nullptr; }
    const std::string& Path() const { return Path_; }

    /// Horizontal advance of `codepoint` at `size` pixels per em.
    float Advance(char32_t codepoint, float size) const;
    float Kerning(char32_t a, char32_t b, float size) const;
    float Ascent(float size) const;
    float Descent(float size) const; ///< negative: below the baseline
    /// Baseline to baseline at `size`, before the text's own line spacing.
    float LineHeight(float size) const;
    /// Width of one line (no breaks) at `size`.
    float MeasureLine(std::u32string_view line, float size) const;

    /// UTF-8 to code points; malformed bytes become U+FFFD.
    static std::u32string DecodeUtf8(std::string_view text);

private:
    Font() = default;
    float Scale(float size) const;

    std::string Path_;
    std::vector<unsigned char> Data_;
    void* Info_ = nullptr; ///< stbtt_fontinfo, kept opaque so callers need not see stb
    int Ascent_ = 0, Descent_ = 0, LineGap_ = 0;
    mutable std::mutex CacheMutex_;
    mutable std::map<char32_t, int> Advances_; ///< font units
};

} // namespace wh
