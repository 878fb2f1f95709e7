/*
 * Tests WAV decoding and encoding, the limits on clip construction, and the registry's lookup by
 * name. The decoding tests build their input in memory with one helper that writes a small WAV
 * image, so a case can put a single odd value in the header or cut bytes off the end. Failures are
 * expected as a null clip plus a reason in the error string, and the tests match only a fragment
 * of that reason. The registry test uses a counting loader in place of files.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "engine/audio/AudioClipRegistry.h"
#include "engine/audio/WavFile.h"
#include "engine/core/Log.h"

using namespace wh;

namespace {
// Builds a whole WAV image around the given sample bytes without checking the arguments, so
// impossible headers can be made. A blockAlign of 0 means "derive it": 2 channels at 16 bits give
// 4.
std::vector<std::uint8_t> Wav(std::uint16_t format, std::uint16_t channels, std::uint32_t rate,
                              std::uint16_t bits, const std::vector<std::uint8_t>& data,
                              std::uint16_t blockAlign = 0) {
    std::vector<std::uint8_t> out;
    // Writes the low n bytes of v, lowest first, as RIFF requires: 8000 (0x1F40) in four bytes
    // becomes 40 1F 00 00.
    auto put = [&](std::uint32_t v, int n) {
        for (int i = 0; i < n; ++i)
            out.push_back(std::uint8_t(v >> (8 * i)));
    };
    // Byte by byte: g++ 12 reports a range insert here as an overflow (-Wstringop-overflow, a false positive).
    auto tag = [&](const char* t) {
        for (int i = 0; i < 4; ++i)
            out.push_back(std::uint8_t(t[i]));
    };
    tag("RIFF");
    put(4 + 8 + 16 + 8 + std::uint32_t(data.size()), 4);
    tag("WAVE");
    tag("LIST"); // an unknown chunk with odd size, padded
    // The declared size is 3 although four bytes follow. RIFF pads chunks to an even length, so a
    // reader that skips only 3 bytes would look for "fmt " one byte early.
    put(3, 4);
    out.insert(out.end(), {'a', 'b', 'c', 0});
    tag("fmt ");
    put(16, 4);
    put(format, 2);
    put(channels, 2);
    put(rate, 4);
    put(rate * channels * bits / 8, 4);
    put(blockAlign ? blockAlign : std::uint16_t(channels * bits / 8), 2);
    put(bits, 2);
    tag("data");
    put(std::uint32_t(data.size()), 4);
    out.insert(out.end(), data.begin(), data.end());
    return out;
}
} // namespace

TEST(WavFile, ReadsSixteenAndEightBitPcm) {
    std::string error;
    // Low byte first, 00 80 is -32768 and FF 7F is 32767, so both ends of the range are covered.
    // Eight bytes at 4 bytes per frame make 2 frames.
    auto c16 =
        WavFile::Read(Wav(1, 2, 8000, 16, {0x01, 0x00, 0xFF, 0xFF, 0x00, 0x80, 0xFF, 0x7F}), "s", error);
    ASSERT_TRUE(c16) << error;
    EXPECT_EQ(c16->Channels(), 2);
    EXPECT_EQ(c16->Frequency(), 8000);
    EXPECT_EQ(c16->Frames(), 2);
    EXPECT_EQ(c16->Samples(), (std::vector<std::int16_t>{1, -1, -32768, 32767}));
    EXPECT_FLOAT_EQ(c16->Length(), 2.0f / 8000.0f);

    // Eight-bit WAV samples are unsigned with silence at 128. They widen as (v - 128) * 256, so
    // 255 becomes 127 * 256 = 32512 rather than 32767.
    auto c8 = WavFile::Read(Wav(1, 1, 11025, 8, {0, 128, 255}), "e", error);
    ASSERT_TRUE(c8) << error;
    EXPECT_EQ(c8->Samples(), (std::vector<std::int16_t>{-32768, 0, 32512}));
}

TEST(WavFile, EncodeThenReadGivesTheSameClip) {
    auto clip = AudioClip::FromPcm("tone", 22050, 1, {0, 1000, -1000, 32767, -32768});
    ASSERT_TRUE(clip);
    std::string error;
    auto back = WavFile::Read(WavFile::Encode(*clip), "tone", error);
    ASSERT_TRUE(back) << error;
    EXPECT_EQ(back->Samples(), clip->Samples());
    EXPECT_EQ(back->Frequency(), 22050);
}

struct BadWav {
    const char* Why;
    std::vector<std::uint8_t> Bytes;
    const char* Reason;
};

TEST(WavFile, RefusesBrokenFilesWithAReason) {
    auto truncatedFmt = Wav(1, 1, 8000, 16, {0, 0});
    // The format chunk's 16-byte body starts at offset 32, after the RIFF header, the padded LIST
    // chunk and its own 8-byte header, so only half of it remains.
    truncatedFmt.resize(40); // cuts into the format chunk
    const BadWav cases[] = {
        {"empty", {}, "not a RIFF/WAVE file"},
        {"float samples", Wav(3, 1, 8000, 32, {0, 0, 0, 0}), "not integer PCM"},
        {"12-bit", Wav(1, 1, 8000, 12, {0, 0}), "12-bit"},
        {"no channels", Wav(1, 0, 8000, 16, {}), "channel count 0"},
        {"bad block", Wav(1, 2, 8000, 16, {0, 0, 0, 0}, 3), "block size 3"},
        {"bad rate", Wav(1, 1, 0, 16, {0, 0}), "sample rate 0"},
        {"cut format", truncatedFmt, "runs past the end"},
    };
    for (const auto& c : cases) {
        std::string error;
        EXPECT_EQ(WavFile::Read(c.Bytes, "x", error), nullptr) << c.Why;
        EXPECT_NE(error.find(c.Reason), std::string::npos) << c.Why << ": " << error;
    }
}

TEST(WavFile, TruncatedDataKeepsTheWholeFramesPresent) {
    auto bytes = Wav(1, 1, 8000, 16, {1, 0, 2, 0, 3, 0});
    // The header still declares 6 data bytes but 5 are present. The third sample has lost its high
    // byte and is dropped, while the two whole ones are kept.
    bytes.resize(bytes.size() - 1);
    std::string error;
    auto clip = WavFile::Read(bytes, "cut", error);
    ASSERT_TRUE(clip) << error;
    EXPECT_EQ(clip->Samples(), (std::vector<std::int16_t>{1, 2}));
}

TEST(AudioClip, RefusesOutOfRangeMetadata) {
    std::string error;
    // Three samples cannot be divided into stereo frames.
    EXPECT_EQ(AudioClip::FromPcm("x", 8000, 2, {1, 2, 3}, &error), nullptr);
    EXPECT_NE(error.find("multiple"), std::string::npos);
    EXPECT_EQ(AudioClip::FromMetadata("x", 8000, 9, 10, &error), nullptr);
    EXPECT_EQ(AudioClip::FromMetadata("x", 8000, 1, -1, &error), nullptr);
    auto meta = AudioClip::FromMetadata("x", 8000, 1, 4000, &error);
    ASSERT_TRUE(meta);
    // A metadata clip has a length but no samples, which is enough for timing: 4000 frames / 8000
    // Hz = 0.5 s.
    EXPECT_FALSE(meta->HasData());
    EXPECT_FLOAT_EQ(meta->Length(), 0.5f);
}

TEST(AudioClipRegistry, FindsByNameLoadsOnceAndReportsMissingOnce) {
    AudioClipRegistry reg;
    EXPECT_TRUE(reg.AddPcm("button", 8000, 1, {0, 0}));
    LogCapture log;
    EXPECT_FALSE(reg.AddPcm("bad", 0, 1, {0}));
    EXPECT_TRUE(log.Contains("audio clip 'bad'", LogLevel::Error));
    EXPECT_FALSE(reg.AddWav("worse", std::vector<std::uint8_t>{1, 2, 3}));
    int loads = 0;
    reg.SetLoader([&](const std::string& name) {
        ++loads;
        return name == "enter" ? AudioClip::FromMetadata(name, 8000, 1, 800) : nullptr;
    });
    EXPECT_EQ(reg.Find("button")->Frames(), 2);
    EXPECT_EQ(reg.Find("enter"), reg.Find("enter"));
    EXPECT_EQ(reg.Find("nothing"), nullptr);
    EXPECT_EQ(reg.Find("nothing"), nullptr);
    // One load for "enter" and one for "nothing": the miss is remembered as well as the hit.
    // "button" was added directly and never reaches the loader.
    EXPECT_EQ(loads, 2);
    EXPECT_TRUE(log.Contains("audio clip not found: nothing", LogLevel::Error));
}
