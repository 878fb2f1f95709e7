/*
 * Turns WAVE bytes into 16-bit clips and clips back into WAVE bytes. Read first walks the chunks,
 * noting the format fields and where the samples lie, and only then validates and converts them,
 * so the two chunks may come in either order. ReadFile loads a file into memory and hands it to
 * Read, putting the path in front of its error. Encode writes a fixed 44-byte header and the
 * samples through the little-endian Put helpers, which mirror U16 and U32.
 */
#include "engine/audio/WavFile.h"

#include <cstring>
#include <fstream>

namespace wh {

namespace {
constexpr std::uint16_t kFormatPcm = 1;
// Says that the real format code sits in the sub-format field further into the chunk.
constexpr std::uint16_t kFormatExtensible = 0xFFFE;

std::uint16_t U16(const std::uint8_t* p) {
    return std::uint16_t(p[0] | (p[1] << 8));
}
std::uint32_t U32(const std::uint8_t* p) {
    // Each byte is widened to unsigned before its shift; as an int, a top byte of 0x80 or more
    // shifted by 24 would not fit.
    return std::uint32_t(p[0]) | (std::uint32_t(p[1]) << 8) | (std::uint32_t(p[2]) << 16) |
           (std::uint32_t(p[3]) << 24);
}
void Put16(std::vector<std::uint8_t>& out, std::uint16_t v) {
    out.push_back(std::uint8_t(v & 0xFF));
    out.push_back(std::uint8_t(v >> 8));
}
void Put32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    for (int i = 0; i < 4; ++i)
        out.push_back(std::uint8_t((v >> (8 * i)) & 0xFF));
}
void PutTag(std::vector<std::uint8_t>& out, const char* tag) {
    // Byte by byte, as Put32: g++ 12 reports a range insert into this reserved
    // vector as an overflow (-Wstringop-overflow, a false positive).
    for (int i = 0; i < 4; ++i)
        out.push_back(std::uint8_t(tag[i]));
}

// Converts one sample of `bits` to 16 bits (the high bits carry the signal).
std::int16_t ToInt16(const std::uint8_t* p, int bits) {
    // Samples are little-endian, so the two most significant bytes come last and the lower ones
    // are cut off, not rounded. The 24-bit value 0x123456 is stored as 56 34 12; reading from p +
    // 1 gives 0x1234. Read lets only 8, 16, 24 and 32 bits through, so the default case is 32.
    switch (bits) {
    case 8:
        // Moves the midpoint 128 to 0 and scales up: 0 becomes -32768, 255 becomes 32512.
        return std::int16_t((int(p[0]) - 128) * 256); // 8-bit WAVE is unsigned
    case 16:
        return std::int16_t(U16(p));
    case 24:
        return std::int16_t(U16(p + 1));
    default:
        return std::int16_t(U16(p + 2));
    }
}
} // namespace

std::shared_ptr<AudioClip> WavFile::Read(std::span<const std::uint8_t> bytes, std::string name,
                                         std::string& error) {
    if (bytes.size() > MaxFileBytes) {
        error = "file is larger than " + std::to_string(MaxFileBytes) + " bytes";
        return nullptr;
    }
    // The length check comes first, as the tag comparisons read up to byte 12. The RIFF size field
    // in bytes 4 to 7 is not consulted; the actual byte count sets the limits.
    if (bytes.size() < 12 || std::memcmp(bytes.data(), "RIFF", 4) != 0 ||
        std::memcmp(bytes.data() + 8, "WAVE", 4) != 0) {
        error = "not a RIFF/WAVE file";
        return nullptr;
    }
    bool haveFormat = false;
    std::uint16_t format = 0, channels = 0, bits = 0, blockAlign = 0;
    std::uint32_t rate = 0;
    const std::uint8_t* data = nullptr;
    std::size_t dataSize = 0;

    std::size_t pos = 12;
    // The loop condition guarantees a whole 8-byte chunk header, so body is at most bytes.size()
    // and the subtractions below cannot wrap.
    while (pos + 8 <= bytes.size()) {
        const std::uint8_t* chunk = bytes.data() + pos;
        const std::size_t size = U32(chunk + 4);
        const std::size_t body = pos + 8;
        if (size > bytes.size() - body) {
            // A truncated data chunk still holds what was written; anything else is broken.
            if (std::memcmp(chunk, "data", 4) != 0) {
                error = "chunk '" + std::string(reinterpret_cast<const char*>(chunk), 4) +
                        "' runs past the end of the file";
                return nullptr;
            }
        }
        // Bytes of the chunk really present. In a 100-byte file with a data body at 44 that claims
        // 1000 bytes, avail is 56.
        const std::size_t avail = std::min(size, bytes.size() - body);
        if (std::memcmp(chunk, "fmt ", 4) == 0) {
            if (avail < 16) {
                error = "format chunk is shorter than 16 bytes";
                return nullptr;
            }
            // Offsets within the chunk: format code 0, channels 2, sample rate 4, block size 12,
            // bits per sample 14. The byte rate at 8 is skipped.
            const std::uint8_t* f = bytes.data() + body;
            format = U16(f);
            channels = U16(f + 2);
            rate = U32(f + 4);
            blockAlign = U16(f + 12);
            bits = U16(f + 14);
            if (format == kFormatExtensible) {
                if (avail < 40) {
                    error = "extensible format chunk is shorter than 40 bytes";
                    return nullptr;
                }
                format = U16(f + 24); // the sub-format GUID starts with the format code
            }
            haveFormat = true;
        } else if (std::memcmp(chunk, "data", 4) == 0) {
            // Only the position is noted, since the format may not be known yet. If there are
            // several data chunks, the last one counts.
            data = bytes.data() + body;
            dataSize = avail;
        }
        // Chunks are padded to an even size.
        const std::size_t next = body + avail + (avail & 1u);
        if (next <= pos) break;
        pos = next;
    }
    if (!haveFormat) {
        error = "no format chunk";
        return nullptr;
    }
    if (format != kFormatPcm) {
        error = "format " + std::to_string(format) + " is not integer PCM";
        return nullptr;
    }
    if (bits != 8 && bits != 16 && bits != 24 && bits != 32) {
        error = std::to_string(bits) + "-bit samples are not supported";
        return nullptr;
    }
    if (channels < 1 || channels > AudioClip::MaxChannels) {
        error = "channel count " + std::to_string(channels) + " is outside 1.." +
                std::to_string(AudioClip::MaxChannels);
        return nullptr;
    }
    // Bits and channels are checked by now, so this is at least 1 and can be divided by below.
    // Stereo at 24 bits gives 3 * 2 = 6.
    const std::size_t frameBytes = std::size_t(bits / 8) * channels;
    if (blockAlign != frameBytes) {
        error = "block size " + std::to_string(blockAlign) + " does not match " + std::to_string(channels) +
                " channels of " + std::to_string(bits) + " bits";
        return nullptr;
    }
    if (!data) {
        error = "no data chunk";
        return nullptr;
    }
    // Rounds down, so a partial frame at the end is dropped: 1003 bytes of 4-byte frames give 250
    // frames and leave out 3 bytes.
    const std::size_t frames = dataSize / frameBytes;
    std::vector<std::int16_t> samples(frames * channels);
    const std::size_t sampleBytes = std::size_t(bits / 8);
    for (std::size_t i = 0; i < samples.size(); ++i)
        samples[i] = ToInt16(data + i * sampleBytes, bits);
    return AudioClip::FromPcm(std::move(name), int(rate), int(channels), std::move(samples), &error);
}

std::shared_ptr<AudioClip> WavFile::ReadFile(const std::filesystem::path& path, std::string name,
                                             std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = path.string() + ": cannot be opened";
        return nullptr;
    }
    in.seekg(0, std::ios::end);
    const auto size = in.tellg();
    // tellg gives -1 on failure. The limit is tested before the buffer is allocated, so an
    // oversized file costs no memory.
    if (size < 0 || std::uint64_t(size) > MaxFileBytes) {
        error = path.string() + ": file is missing or larger than " + std::to_string(MaxFileBytes) + " bytes";
        return nullptr;
    }
    in.seekg(0);
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size));
    if (!in.read(reinterpret_cast<char*>(bytes.data()), std::streamsize(bytes.size()))) {
        error = path.string() + ": read failed";
        return nullptr;
    }
    auto clip = Read(bytes, std::move(name), error);
    if (!clip) error = path.string() + ": " + error;
    return clip;
}

std::vector<std::uint8_t> WavFile::Encode(const AudioClip& clip) {
    const auto& s = clip.Samples();
    // Two bytes per sample over all channels. This makes the data size even, so no pad byte has to
    // follow it.
    const std::uint32_t dataBytes = std::uint32_t(s.size() * 2);
    std::vector<std::uint8_t> out;
    out.reserve(44 + dataBytes);
    PutTag(out, "RIFF");
    // Counts what follows this field: 36 more header bytes and the samples. For 100 mono samples
    // dataBytes is 200, this is 236 and the whole file 244 bytes.
    Put32(out, 36 + dataBytes);
    PutTag(out, "WAVE");
    PutTag(out, "fmt ");
    Put32(out, 16);
    Put16(out, kFormatPcm);
    Put16(out, std::uint16_t(clip.Channels()));
    Put32(out, std::uint32_t(clip.Frequency()));
    // Bytes per second, then bytes per frame: 44100 Hz stereo gives 176400 and 4.
    Put32(out, std::uint32_t(clip.Frequency() * clip.Channels() * 2));
    Put16(out, std::uint16_t(clip.Channels() * 2));
    Put16(out, 16);
    PutTag(out, "data");
    Put32(out, dataBytes);
    for (std::int16_t v : s)
        Put16(out, std::uint16_t(v));
    return out;
}

} // namespace wh
