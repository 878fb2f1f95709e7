#pragma once
// The layers of a save section file, outermost first: one line of Base64, AES
// cipher text, the section as pretty-printed UTF-8 JSON. Encode/Decode are the
// text layers; SaveSection/LoadSection add the file and the JSON mapping and
// keep every failure local: it is logged with the path and the reason, a failed
// save leaves the previous file unchanged, a failed load gives nothing.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/formats/AtomicFile.h"
#include "engine/formats/JsonSave.h"
#include "engine/formats/SaveCipher.h"

namespace wh {

class SaveCodec {
public:
    /// File text of a JSON document.
    static std::optional<std::string> Encode(const OrderedJson& json, const SaveCipher& cipher,
                                             std::string* error = nullptr);
    /// JSON document of a file text (a UTF-8 byte-order mark before the JSON is tolerated).
    static std::optional<OrderedJson> Decode(std::string_view fileText, const SaveCipher& cipher,
                                             std::string* error = nullptr);

    template <class T>
    static bool SaveSection(const std::filesystem::path& path, const T& section,
                            const SaveCipher& cipher = SaveCipher::Configured()) {
        std::string error;
        auto json = JsonSave::ToJson(section, &error);
        std::optional<std::string> text;
        if (json) {
            text = Encode(*json, cipher, &error);
        }
        // Nothing touches the file until the whole text is ready.
        if (!text || !AtomicFile::Write(path, *text, &error)) {
            Log::Error("Save " + path.string() + " failed: " + error);
            return false;
        }
        return true;
    }

    /// Empty without a log line when the file does not exist (a first run).
    template <class T>
    static std::optional<T> LoadSection(const std::filesystem::path& path,
                                        const SaveCipher& cipher = SaveCipher::Configured()) {
        std::error_code ec;
        if (!std::filesystem::exists(path, ec)) {
            return std::nullopt;
        }
        std::string error;
        auto text = AtomicFile::Read(path, AtomicFile::DefaultMaxRead, &error);
        std::optional<OrderedJson> json;
        if (text) {
            json = Decode(*text, cipher, &error);
        }
        T section{};
        if (!json || !json->is_object() || !JsonSave::FromJson(*json, section, &error)) {
            if (json && !json->is_object()) {
                error = "the section is not a JSON object";
            }
            Log::Error("Load " + path.string() + " failed: " + error);
            return std::nullopt;
        }
        return section;
    }
};

} // namespace wh
