#pragma once
// Composite format strings as the game's texts and paths are written:
// "{0}/{1}.dat", "{0:D2}:{1:D2}", "{0,-8}|", "{{literal}}". An item is
// {index[,alignment][:specifier]}; the specifier goes to NumberFormat.
//
//     Format("{0}/{1}.dat", savePath, "PlayBaseData")
//
// A bad format string or a missing argument never crashes: TryFormat reports
// it, and Format logs it and returns a text that names the problem.
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/formats/NumberFormat.h"

namespace wh {

class TextFormat {
public:
    static constexpr int MaxAlignment = 10'000; ///< characters of padding one item may ask for
    static constexpr int MaxIndex = 999'999;

    /// False (with `error`) for an unmatched brace, a malformed item, an index
    /// beyond the arguments or a specifier the argument does not take.
    static bool TryFormat(std::string_view format, std::span<const FormatArg> args, std::string& out,
                          std::string* error = nullptr,
                          const FormatCulture& culture = FormatCulture::Invariant());
    /// The formatted text, or "[format error: <reason>]" (also logged as an error).
    static std::string FormatArgs(std::string_view format, std::span<const FormatArg> args,
                                  const FormatCulture& culture = FormatCulture::Invariant());
};

/// Culture-invariant composite formatting.
template <class... Args> std::string Format(std::string_view format, const Args&... args) {
    const FormatArg list[] = {FormatArg(args)..., FormatArg(0)}; // the extra one keeps the array non-empty
    return TextFormat::FormatArgs(format, std::span<const FormatArg>(list, sizeof...(Args)));
}

/// The same with a culture's separators.
template <class... Args>
std::string FormatIn(const FormatCulture& culture, std::string_view format, const Args&... args) {
    const FormatArg list[] = {FormatArg(args)..., FormatArg(0)};
    return TextFormat::FormatArgs(format, std::span<const FormatArg>(list, sizeof...(Args)), culture);
}

} // namespace wh
