#pragma once
// AES-256-ECB with PKCS#7 padding, wrapped in standard Base64: the layer that
// keeps save files from being plain, editable text on the device. It is
// obfuscation, not protection: ECB with one key for every device and no
// integrity check. Both directions go through OpenSSL's EVP interface.
//
// The key is a setting: the build option WARHOST_SAVE_KEY gives the built-in
// value, and the configured key (set once from the game's config at start-up)
// replaces it for every cipher made with Configured().
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace wh {

class SaveCipher {
public:
    static constexpr std::size_t KeySize = 32; ///< bytes, AES-256

    /// The build option's value.
    static std::string_view BuiltInKey();
    /// Replaces the process-wide key; false (and no change) unless it is 32 bytes.
    static bool SetConfiguredKey(std::string_view key);
    /// The process-wide key: the configured one, else the built-in one.
    static std::string ConfiguredKey();
    /// A cipher over the process-wide key.
    static SaveCipher Configured();

    /// A cipher over `key`; not Valid() unless it is exactly 32 bytes.
    explicit SaveCipher(std::string_view key);
    bool Valid() const { return Key_.size() == KeySize; }

    /// Base64 text of the encrypted UTF-8 bytes. Empty (with `error`) for an
    /// empty text, as the game's helper gives nothing for nothing.
    std::optional<std::string> Encrypt(std::string_view plain, std::string* error = nullptr) const;
    /// The decrypted text. Empty (with `error`) for empty input, bad Base64, a
    /// length that is not a positive multiple of 16, or wrong padding.
    std::optional<std::string> Decrypt(std::string_view base64, std::string* error = nullptr) const;

    /// The raw layer, without Base64.
    std::optional<std::vector<std::uint8_t>> EncryptBytes(std::string_view plain,
                                                          std::string* error = nullptr) const;
    std::optional<std::string> DecryptBytes(const std::vector<std::uint8_t>& cipher,
                                            std::string* error = nullptr) const;

private:
    std::string Key_;
};

} // namespace wh
