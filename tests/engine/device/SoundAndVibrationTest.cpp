/*
 * Tests the sound pool and the vibrator through the Java-style bridge, where argument types and
 * ranges are checked before anything happens. Sound tests build the device with a temporary sound
 * folder and an output that only notes what would be played. Vibrator tests read the pulses back
 * from the device and from the headless presenter. Refused calls must give 0, a null object or a
 * failed result, and leave nothing recorded.
 */
#include <gtest/gtest.h>

#include "DeviceTestSupport.h"
#include "engine/core/Log.h"
#include "engine/device/JavaClass.h"

namespace wh::test {
namespace {

class SoundPoolTest : public DeviceFixture {
protected:
    void SetUp() override {
        std::filesystem::create_directories(Data.Path() / "Sound");
        // The content does not matter: nothing is decoded, because the Play function below only
        // writes down its arguments.
        std::ofstream(Data.Path() / "Sound" / "button.ogg") << "x";
        DeviceServices::Options options;
        options.DataFolder = Data.Path();
        options.SoundFolder = Data.Path() / "Sound";
        options.SoundOutput.Play = [this](const std::filesystem::path& file, float volume, int priority) {
            Played.push_back(file.filename().string() + "@" + std::to_string(volume) + "/" +
                             std::to_string(priority));
        };
        Device = std::make_unique<DeviceServices>(world, ManualSettings(), std::move(options));
    }
    JavaObject NewPool(int maxStreams = 10) {
        JavaObject activity =
            JavaClass(Device->Settings().Classes.Player).GetStatic<JavaObject>("currentActivity");
        return JavaObject::New(Device->Settings().Classes.SoundPool, maxStreams, activity);
    }
    std::vector<std::string> Played;
};

TEST_F(SoundPoolTest, LoadsAFileAndPlaysItByIdThroughTheOutput) {
    JavaObject pool = NewPool();
    ASSERT_FALSE(pool.IsNull());
    const std::int32_t id = pool.Call<std::int32_t>("loadSound", std::string("button.ogg"));
    ASSERT_GT(id, 0);
    EXPECT_GT(pool.Call<std::int32_t>("playSound", id, 1.0f, 1), 0);
    // The form without a priority plays with priority 0.
    EXPECT_GT(pool.Call<std::int32_t>("playSound", id, 0.5f), 0);
    EXPECT_EQ(Played, (std::vector<std::string>{"button.ogg@1.000000/1", "button.ogg@0.500000/0"}));
    EXPECT_TRUE(pool.Call<bool>("unloadSound", id));
    // After unloading, the old id is no longer valid and playing it returns 0.
    EXPECT_EQ(pool.Call<std::int32_t>("playSound", id, 1.0f, 1), 0);
    EXPECT_EQ(Device->SoundPool().Pools().size(), 1u);
    EXPECT_EQ(Device->SoundPool().Pools()[0]->MaxStreams(), 10);
}

TEST_F(SoundPoolTest, FileNamesThatLeaveTheSoundFolderAreRefused) {
    // This file really exists outside the sound folder, so loading it fails because of its name
    // and not because it is missing.
    std::ofstream(Data.Path() / "secret.ogg") << "x";
    JavaObject pool = NewPool();
    LogCapture log(LogLevel::Error);
    // Covers a parent path, an absolute path, a subfolder, a leading dot, an empty name and a
    // backslash. Only plain file names are accepted, so even "sub/button.ogg" is refused although
    // it stays below the folder.
    for (const char* name : {"../secret.ogg", "/etc/passwd", "sub/button.ogg", ".hidden", "", "a\\b.ogg"})
        EXPECT_EQ(pool.Call<std::int32_t>("loadSound", std::string(name)), 0) << name;
    EXPECT_EQ(pool.Call<std::int32_t>("loadSound", std::string("missing.ogg")), 0);
    EXPECT_TRUE(log.Contains("refused sound file name"));
    EXPECT_TRUE(log.Contains("cannot load"));
    EXPECT_TRUE(Played.empty());
}

TEST_F(SoundPoolTest, ConstructorArgumentsAreChecked) {
    LogCapture log(LogLevel::Error);
    // A pool needs at least one stream. The second check passes text instead of a number and
    // leaves out the activity.
    EXPECT_TRUE(NewPool(0).IsNull());
    EXPECT_TRUE(JavaObject::New(Device->Settings().Classes.SoundPool, std::string("10")).IsNull());
}

class VibratorTest : public DeviceFixture {
protected:
    void SetUp() override { Start(ManualSettings()); }
    JavaObject Vibrator() {
        return JavaClass(Device->Settings().Classes.Vibrator).CallStatic<JavaObject>("getInstance", "Main");
    }
};

TEST_F(VibratorTest, PulsesAreRecordedAndShown) {
    JavaObject v = Vibrator();
    ASSERT_FALSE(v.IsNull());
    EXPECT_EQ(Device->Vibrator().OwnerName(), "Main");
    // The widths are spelled out because the bridge matches types exactly: the duration is a Java
    // long and the amplitude an int.
    v.Call("StartShock", std::int64_t{50}, std::int32_t{6});
    v.Call("StartShock", std::int64_t{100}, std::int32_t{10});
    auto pulses = Device->Vibrator().Pulses();
    ASSERT_EQ(pulses.size(), 2u);
    EXPECT_EQ(pulses[0].Milliseconds, 50);
    EXPECT_EQ(pulses[0].Amplitude, 6);
    EXPECT_EQ(pulses[1].Milliseconds, 100);
    ASSERT_EQ(Device->Headless()->Pulses().size(), 2u);
    EXPECT_EQ(Device->Headless()->Pulses()[1].Amplitude, 10);
}

TEST_F(VibratorTest, ArgumentsThePhoneWouldRefuseChangeNothing) {
    JavaObject v = Vibrator();
    LogCapture log(LogLevel::Error);
    struct Case {
        JavaArgs Args;
    };
    // Durations must be above zero, and amplitudes 0 and 256 lie just outside the range of 1 to
    // 255.
    const std::vector<Case> cases{
        {{JavaValue(std::int64_t{0}), JavaValue(std::int32_t{6})}},
        {{JavaValue(std::int64_t{-5}), JavaValue(std::int32_t{6})}},
        {{JavaValue(std::int64_t{50}), JavaValue(std::int32_t{0})}},
        {{JavaValue(std::int64_t{50}), JavaValue(std::int32_t{256})}},
        {{JavaValue(std::int32_t{50}), JavaValue(std::int32_t{6})}}, // int where long is wanted
    };
    for (const auto& c : cases)
        EXPECT_FALSE(v.TryInvoke("StartShock", c.Args).Ok) << DescribeArgs(c.Args);
    EXPECT_TRUE(Device->Vibrator().Pulses().empty());
    // -1 is accepted although it is below the range: Android uses it for the default amplitude.
    // This runs after the empty check, since it may add a pulse.
    EXPECT_TRUE(v.TryInvoke("StartShock", {JavaValue(std::int64_t{50}), JavaValue(std::int32_t{-1})}).Ok);
}

} // namespace
} // namespace wh::test
