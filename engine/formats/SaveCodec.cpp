/*
 * Joins the JSON printer and parser to the cipher: Encode prints then encrypts, Decode decrypts
 * then parses, and a failing step's reason reaches the caller through `error`.
 */
#include "engine/formats/SaveCodec.h"

namespace wh {

std::optional<std::string> SaveCodec::Encode(const OrderedJson& json, const SaveCipher& cipher,
                                             std::string* error) {
    return cipher.Encrypt(JsonSave::Print(json), error);
}

std::optional<OrderedJson> SaveCodec::Decode(std::string_view fileText, const SaveCipher& cipher,
                                             std::string* error) {
    auto plain = cipher.Decrypt(fileText, error);
    if (!plain) {
        return std::nullopt;
    }
    // A view into `plain`, which must stay alive until the parse ends.
    std::string_view text = *plain;
    if (text.starts_with("\xEF\xBB\xBF")) {
        text.remove_prefix(3);
    }
    return JsonSave::Parse(text, error);
}

} // namespace wh
