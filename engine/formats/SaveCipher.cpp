/*
 * Turns text into padded AES-256 blocks and back through OpenSSL, with Base64 around the blocks in
 * Encrypt and Decrypt. Those two are thin wrappers: the key check, the size limits and the OpenSSL
 * calls sit in EncryptBytes and DecryptBytes. A process-wide override key, guarded by a mutex,
 * decides which key Configured() copies into a new cipher, so setting a key later does not alter
 * ciphers that already exist. Failures come back as an empty optional, with the reason in `error`
 * when the caller passes one.
 */
#include "engine/formats/SaveCipher.h"

#include <openssl/evp.h>

#include <limits>
#include <memory>
#include <mutex>

#include "engine/formats/Base64.h"

#ifndef WARHOST_SAVE_KEY
// Every shipped save was written with this key; changing it orphans them.
#define WARHOST_SAVE_KEY "407152836491027364518290qmxtrvaz"
#endif

namespace wh {
namespace {

// The literal's size counts its terminating NUL, hence the - 1; a build that sets a key of another
// length stops here.
static_assert(sizeof(WARHOST_SAVE_KEY) - 1 == SaveCipher::KeySize, "WARHOST_SAVE_KEY must be 32 bytes");

std::mutex& KeyMutex() {
    static std::mutex mutex;
    return mutex;
}

std::string& KeyOverride() {
    static std::string key;
    return key;
}

bool Fail(std::string* error, std::string text) {
    if (error) {
        *error = std::move(text);
    }
    return false;
}

// Lets the early returns below free the context without a call of their own.
struct CtxDeleter {
    void operator()(EVP_CIPHER_CTX* ctx) const { EVP_CIPHER_CTX_free(ctx); }
};
using Ctx = std::unique_ptr<EVP_CIPHER_CTX, CtxDeleter>;

} // namespace

std::string_view SaveCipher::BuiltInKey() {
    return WARHOST_SAVE_KEY;
}

bool SaveCipher::SetConfiguredKey(std::string_view key) {
    if (key.size() != KeySize) {
        return false;
    }
    std::lock_guard lock(KeyMutex());
    KeyOverride() = std::string(key);
    return true;
}

// Returns a copy taken under the lock, so a later SetConfiguredKey cannot change the string a
// caller holds. An empty override means none was set, since only 32-byte keys are stored.
std::string SaveCipher::ConfiguredKey() {
    std::lock_guard lock(KeyMutex());
    return KeyOverride().empty() ? std::string(BuiltInKey()) : KeyOverride();
}

SaveCipher SaveCipher::Configured() {
    return SaveCipher(ConfiguredKey());
}

SaveCipher::SaveCipher(std::string_view key) : Key_(key) {}

std::optional<std::vector<std::uint8_t>> SaveCipher::EncryptBytes(std::string_view plain,
                                                                  std::string* error) const {
    if (!Valid()) {
        Fail(error, "cipher key is not 32 bytes");
        return std::nullopt;
    }
    if (plain.empty()) {
        Fail(error, "nothing to encrypt");
        return std::nullopt;
    }
    // EVP takes lengths as int; the margin of 32 keeps the cast below and n + tail in range once
    // padding is added.
    if (plain.size() > static_cast<std::size_t>(std::numeric_limits<int>::max()) - 32) {
        Fail(error, "text too long to encrypt");
        return std::nullopt;
    }
    Ctx ctx(EVP_CIPHER_CTX_new());
    // Padding adds 1 to 16 bytes: 5 bytes become 16 and 16 become 32, so 16 extra bytes are
    // enough.
    std::vector<std::uint8_t> out(plain.size() + 16);
    int n = 0;
    int tail = 0;
    const auto* key = reinterpret_cast<const unsigned char*>(Key_.data());
    // Update writes the whole blocks and sets n; Final appends the padded last block after them
    // and sets tail. For 20 bytes of text, n is 16 and tail is 16.
    if (!ctx || EVP_EncryptInit_ex(ctx.get(), EVP_aes_256_ecb(), nullptr, key, nullptr) != 1 ||
        EVP_EncryptUpdate(ctx.get(), out.data(), &n, reinterpret_cast<const unsigned char*>(plain.data()),
                          static_cast<int>(plain.size())) != 1 ||
        EVP_EncryptFinal_ex(ctx.get(), out.data() + n, &tail) != 1) {
        Fail(error, "encryption failed");
        return std::nullopt;
    }
    out.resize(static_cast<std::size_t>(n + tail));
    return out;
}

std::optional<std::string> SaveCipher::DecryptBytes(const std::vector<std::uint8_t>& cipher,
                                                    std::string* error) const {
    if (!Valid()) {
        Fail(error, "cipher key is not 32 bytes");
        return std::nullopt;
    }
    if (cipher.empty() || cipher.size() % 16 != 0) {
        Fail(error,
             "cipher text of " + std::to_string(cipher.size()) + " bytes is not a positive multiple of 16");
        return std::nullopt;
    }
    if (cipher.size() > static_cast<std::size_t>(std::numeric_limits<int>::max()) - 32) {
        Fail(error, "cipher text too long");
        return std::nullopt;
    }
    Ctx ctx(EVP_CIPHER_CTX_new());
    // One spare block, because EVP may need room for a block beyond the input; the resize at the
    // end trims it.
    std::string out(cipher.size() + 16, '\0');
    int n = 0;
    int tail = 0;
    auto* dest = reinterpret_cast<unsigned char*>(out.data());
    const auto* key = reinterpret_cast<const unsigned char*>(Key_.data());
    if (!ctx || EVP_DecryptInit_ex(ctx.get(), EVP_aes_256_ecb(), nullptr, key, nullptr) != 1 ||
        EVP_DecryptUpdate(ctx.get(), dest, &n, cipher.data(), static_cast<int>(cipher.size())) != 1) {
        Fail(error, "decryption failed");
        return std::nullopt;
    }
    // Update holds back the last block until Final has checked and stripped its padding. The 32
    // bytes made from a 20-byte text give n = 16 and tail = 4.
    if (EVP_DecryptFinal_ex(ctx.get(), dest + n, &tail) != 1) {
        Fail(error, "wrong padding (damaged file or another key)");
        return std::nullopt;
    }
    out.resize(static_cast<std::size_t>(n + tail));
    return out;
}

std::optional<std::string> SaveCipher::Encrypt(std::string_view plain, std::string* error) const {
    auto bytes = EncryptBytes(plain, error);
    if (!bytes) {
        return std::nullopt;
    }
    return Base64::Encode(bytes->data(), bytes->size());
}

std::optional<std::string> SaveCipher::Decrypt(std::string_view base64, std::string* error) const {
    if (base64.empty()) {
        Fail(error, "nothing to decrypt");
        return std::nullopt;
    }
    auto bytes = Base64::Decode(base64, error);
    if (!bytes) {
        return std::nullopt;
    }
    return DecryptBytes(*bytes, error);
}

} // namespace wh
