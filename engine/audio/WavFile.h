#pragma once
// RIFF/WAVE files of integer PCM (8, 16, 24 or 32 bits, mono to 8 channels,
// plain or extensible format), read into 16-bit clips; and the writer the
// sound generator uses. The reader bounds every chunk by the bytes present
// and reports the reason for anything it refuses.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace wh {

class WavFile {
public:
    static constexpr std::size_t MaxFileBytes = 512u * 1024u * 1024u;

    /// The clip, or null with `error` set ("not a RIFF/WAVE file", "no data chunk", ...).
    static std::shared_ptr<AudioClip> Read(std::span<const std::uint8_t> bytes, std::string name,
                                           std::string& error);
    /// Reads a file; the error names the path.
    static std::shared_ptr<AudioClip> ReadFile(const std::filesystem::path& path, std::string name,
                                               std::string& error);
    /// 16-bit PCM WAVE bytes of a clip (an empty data chunk for a metadata-only clip).
    static std::vector<std::uint8_t> Encode(const AudioClip& clip);
};

} // namespace wh
