/*
 * Expands composite format strings in one left-to-right pass, copying literal text and replacing
 * each item with its argument's text. TryFormat parses an item through small helpers that advance
 * a shared position, hands the argument to NumberFormat, then pads the result. FormatArgs wraps it
 * for callers that want a string whatever happens. On failure `out` keeps what was written before
 * the bad item, so use it only when TryFormat returns true.
 */
#include "engine/formats/TextFormat.h"

#include "engine/core/Log.h"

namespace wh {
namespace {

bool Fail(std::string* error, std::string text) {
    if (error) {
        *error = std::move(text);
    }
    return false;
}

// Reads decimal digits at `i` and leaves `i` after them. False when no digit is there or the value
// passes `limit`; testing after each digit stops long input before `out` can overflow with the
// limits used here.
bool Number(std::string_view s, std::size_t& i, int limit, int& out) {
    if (i >= s.size() || s[i] < '0' || s[i] > '9') {
        return false;
    }
    out = 0;
    while (i < s.size() && s[i] >= '0' && s[i] <= '9') {
        out = out * 10 + (s[i++] - '0');
        if (out > limit) {
            return false;
        }
    }
    return true;
}

void SkipSpaces(std::string_view s, std::size_t& i) {
    while (i < s.size() && s[i] == ' ') {
        ++i;
    }
}

} // namespace

bool TextFormat::TryFormat(std::string_view format, std::span<const FormatArg> args, std::string& out,
                           std::string* error, const FormatCulture& culture) {
    out.clear();
    for (std::size_t i = 0; i < format.size(); ++i) {
        const char c = format[i];
        if (c == '}') {
            if (i + 1 < format.size() && format[i + 1] == '}') {
                out += '}';
                ++i;
                continue;
            }
            return Fail(error, "unmatched '}' at position " + std::to_string(i));
        }
        if (c != '{') {
            out += c;
            continue;
        }
        // The doubled brace is tested before an item is parsed, so "{{0}}" comes out as "{0}" and
        // uses no argument.
        if (i + 1 < format.size() && format[i + 1] == '{') {
            out += '{';
            ++i;
            continue;
        }
        const std::size_t start = i;
        ++i;
        int index = 0;
        if (!Number(format, i, MaxIndex, index)) {
            return Fail(error, "format item at position " + std::to_string(start) + " has no valid index");
        }
        // Spaces may stand after the index and on both sides of the alignment, but not before the
        // index or between '-' and its digits.
        SkipSpaces(format, i);
        int alignment = 0;
        if (i < format.size() && format[i] == ',') {
            ++i;
            SkipSpaces(format, i);
            const bool left = i < format.size() && format[i] == '-';
            if (left) {
                ++i;
            }
            if (!Number(format, i, MaxAlignment, alignment)) {
                return Fail(error,
                            "format item at position " + std::to_string(start) + " has a bad alignment");
            }
            alignment = left ? -alignment : alignment;
            SkipSpaces(format, i);
        }
        std::string specifier;
        if (i < format.size() && format[i] == ':') {
            ++i;
            // The specifier runs to the first '}' and keeps its spaces, so it cannot contain a
            // brace itself.
            while (i < format.size() && format[i] != '}') {
                if (format[i] == '{') {
                    return Fail(error, "'{' inside the format item at position " + std::to_string(start));
                }
                specifier += format[i++];
            }
        }
        // `i` rests on the closing brace here, and the loop's own ++i steps past it.
        if (i >= format.size() || format[i] != '}') {
            return Fail(error, "format item at position " + std::to_string(start) + " is not closed");
        }
        if (static_cast<std::size_t>(index) >= args.size()) {
            return Fail(error, "format item {" + std::to_string(index) + "} has no argument (" +
                                   std::to_string(args.size()) + " given)");
        }
        std::string reason;
        auto text = NumberFormat::Format(args[static_cast<std::size_t>(index)], specifier, culture, &reason);
        if (!text) {
            return Fail(error, "format item at position " + std::to_string(start) + ": " + reason);
        }
        // Alignment counts characters, not bytes, so padded Chinese texts line up.
        std::size_t length = 0;
        // UTF-8 continuation bytes have the form 10xxxxxx and are skipped, so a three-byte
        // character adds 1.
        for (unsigned char b : *text) {
            length += (b & 0xC0) != 0x80;
        }
        // A positive alignment pads on the left, a negative one on the right: "7" with 3 gives two
        // spaces then 7. Text longer than the width is not cut.
        const auto width = static_cast<std::size_t>(alignment < 0 ? -alignment : alignment);
        if (length < width && alignment > 0) {
            out.append(width - length, ' ');
        }
        out += *text;
        if (length < width && alignment < 0) {
            out.append(width - length, ' ');
        }
    }
    return true;
}

std::string TextFormat::FormatArgs(std::string_view format, std::span<const FormatArg> args,
                                   const FormatCulture& culture) {
    std::string out;
    std::string error;
    if (TryFormat(format, args, out, &error, culture)) {
        return out;
    }
    Log::Error("Format(\"" + std::string(format) + "\"): " + error);
    return "[format error: " + error + "]";
}

} // namespace wh
