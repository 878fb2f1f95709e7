// The save files' cipher layer, over the engine's AES-256-ECB + Base64 with
// the configured save key (one key for every section and every device: it
// keeps the files from being plain text, it is no protection).
#include "game/framework/CommonFunction.h"

#include "engine/core/Log.h"
#include "engine/formats/SaveCipher.h"

namespace game {

std::optional<std::string> CommonFunction::AesEncrypt(std::string_view text) {
    if (text.empty()) return std::nullopt;
    std::string error;
    auto out = wh::SaveCipher::Configured().Encrypt(text, &error);
    if (!out) wh::Log::Error("AesEncrypt failed: " + error);
    return out;
}

std::optional<std::string> CommonFunction::AesDecrypt(std::string_view text) {
    if (text.empty()) return std::nullopt;
    std::string error;
    auto out = wh::SaveCipher::Configured().Decrypt(text, &error);
    if (!out) wh::Log::Error("AesDecrypt failed: " + error);
    return out;
}

} // namespace game
