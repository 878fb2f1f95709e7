/*
 * Tests the bridge that lets C++ call Java-style classes by name, first with a small echo class
 * and then with the Android classes that the device services register. JavaClass and JavaObject
 * take no bridge argument; they find the current one themselves, so a test first creates a
 * JavaBridge or starts DeviceServices. Calls are matched by method name and exact argument kinds,
 * and the outcome is recorded. A failed call gives a default value or a result with Ok false, and
 * logs an error.
 */
#include <gtest/gtest.h>

#include "DeviceTestSupport.h"
#include "engine/core/Log.h"
#include "engine/device/AndroidIntent.h"
#include "engine/device/JavaClass.h"

namespace wh::test {
namespace {

using Strings = std::vector<std::string>;

// A stand-in class of our own, to check the bridge's plumbing apart from the plug-ins.
class EchoInstance : public JavaInstance {
public:
    std::string ClassName() const override { return "test.Echo"; }
    JavaResult Invoke(std::string_view method, const JavaArgs& args) override {
        // MatchArgs has to come before the dereferences below, because the As... accessors return
        // null when the kind differs.
        if (method == "join" && MatchArgs(args, {JavaKind::StringArray, JavaKind::String})) {
            std::string out;
            // The separator follows each element, the last one included: "a" and "b" with ";" give
            // "a;b;".
            for (const auto& s : *args[0].AsStringArray())
                out += s + *args[1].AsString();
            return JavaResult::Of(out);
        }
        if (method == "twice" && MatchArgs(args, {JavaKind::Long}))
            return JavaResult::Of(*args[0].AsLong() * 2);
        // Reached for unknown names and also for known names with the wrong argument kinds, so
        // both fail in the same way.
        return NoSuchMethod(ClassName(), method, args);
    }
};
// Handles one constructor without arguments and one static field, and leaves other requests to the
// base class, whose answer is a failure.
class EchoClass : public JavaStandInClass {
public:
    std::string ClassName() const override { return "test.Echo"; }
    JavaResult NewInstance(const JavaArgs& args) override {
        if (!args.empty()) return JavaStandInClass::NewInstance(args);
        // The cast hands JavaValue a pointer to the JavaInstance base, not to EchoInstance.
        return JavaResult::Of(
            JavaValue(std::static_pointer_cast<JavaInstance>(std::make_shared<EchoInstance>())));
    }
    JavaResult GetStatic(std::string_view field) override {
        // The explicit 32-bit type matters, since Int and Long are separate kinds and the caller
        // asks for std::int32_t.
        if (field == "VERSION") return JavaResult::Of(std::int32_t{3});
        return JavaStandInClass::GetStatic(field);
    }
};

TEST(JavaBridge, CallsReachTheRegisteredClassAndAreRecordedInOrder) {
    JavaBridge bridge;
    bridge.RegisterClass(std::make_shared<EchoClass>());
    JavaClass cls("test.Echo");
    EXPECT_TRUE(cls.IsValid());
    EXPECT_EQ(cls.GetStatic<std::int32_t>("VERSION"), 3);

    JavaObject echo = JavaObject::New("test.Echo");
    ASSERT_FALSE(echo.IsNull());
    EXPECT_EQ(echo.Call<std::string>("join", Strings{"a", "b"}, std::string(";")), "a;b;");
    EXPECT_EQ(echo.Call<std::int64_t>("twice", std::int64_t{21}), 42);

    auto records = bridge.Records();
    // One field read, one construction and two calls make four records. Creating the JavaClass and
    // asking IsValid leave none.
    ASSERT_EQ(records.size(), 4u);
    EXPECT_EQ(records[0].Kind, JavaCallKind::Field);
    EXPECT_EQ(records[1].Kind, JavaCallKind::New);
    EXPECT_EQ(records[2].Method, "join");
    EXPECT_EQ(DescribeArgs(records[2].Args), "([\"a\",\"b\"], \";\")");
    // The L suffix marks a 64-bit value, so a record shows which integer kind was passed.
    EXPECT_EQ(DescribeArgs(records[3].Args), "(21L)");
    for (const auto& r : records)
        EXPECT_TRUE(r.Ok);
}

TEST(JavaBridge, UnknownClassesAndMethodsFailWithAClearErrorNotACrash) {
    JavaBridge bridge;
    bridge.RegisterClass(std::make_shared<EchoClass>());
    LogCapture log(LogLevel::Error);

    JavaClass missing("com.example.Missing");
    EXPECT_FALSE(missing.IsValid());
    EXPECT_TRUE(log.Contains("class not found: com.example.Missing"));
    // The call on an invalid class yields an empty object instead of throwing, so the caller has
    // to test for null.
    EXPECT_EQ(missing.CallStatic<JavaObject>("getInstance", "x").Instance(), nullptr);
    EXPECT_TRUE(JavaObject::New("com.example.Missing").IsNull());

    JavaObject echo = JavaObject::New("test.Echo");
    // A 32-bit integer where the method wants a 64-bit one is a different signature.
    EXPECT_EQ(echo.Call<std::int64_t>("twice", std::int32_t{21}), 0);
    EXPECT_TRUE(log.Contains("no method twice(int) on test.Echo"));
    EXPECT_FALSE(echo.TryInvoke("nothing", {}).Ok);
    // A default-constructed JavaObject refers to no instance, and calling it fails like an unknown
    // method does.
    EXPECT_FALSE(JavaObject().TryInvoke("join", {}).Ok);
    EXPECT_TRUE(JavaObject::New("test.Echo", 1).IsNull()); // no constructor takes an int

    const auto records = bridge.Records();
    // Failures are recorded as well, told apart by Ok.
    EXPECT_FALSE(records.back().Ok);
}

TEST(JavaBridge, AFailedCallIsLoggedByItsSignatureNeverItsArguments) {
    JavaBridge bridge;
    bridge.RegisterClass(std::make_shared<EchoClass>());
    LogCapture log(LogLevel::Error);
    JavaObject echo = JavaObject::New("test.Echo");
    // The method exists but takes two arguments, so the third one makes the call fail while the
    // sensitive-looking texts are among its arguments.
    EXPECT_FALSE(echo.TryInvoke("join", {JavaValue(Strings{"sku"}), JavaValue(std::string("secret-key")),
                                         JavaValue(true)})
                     .Ok);
    // The message is built from the argument kinds alone, which keeps it useful for finding a
    // wrong signature without showing values.
    EXPECT_TRUE(log.Contains("test.Echo.join(String[], String, boolean) failed"));
    EXPECT_FALSE(log.Contains("secret-key"));
    EXPECT_FALSE(log.Contains("sku"));
}

TEST(JavaBridge, WithoutABridgeEveryCallFails) {
    LogCapture log(LogLevel::Error);
    // Stops the test if an earlier one left a bridge in force, because the failures expected below
    // would then mean nothing.
    ASSERT_EQ(JavaBridge::Current(), nullptr);
    EXPECT_FALSE(JavaClass("test.Echo").IsValid());
    EXPECT_TRUE(JavaObject::New("test.Echo").IsNull());
    EXPECT_TRUE(log.Contains("no bridge"));
}

TEST(JavaValue, KindsStayDistinctAndDescribeThemselves) {
    struct Case {
        JavaValue Value;
        JavaKind Kind;
        const char* Text;
    };
    // The same 7 appears as Int and as Long and must print differently. The plain string literal
    // must become a String, although C++ would also convert its pointer to bool.
    const std::vector<Case> cases{
        {JavaValue(true), JavaKind::Bool, "true"},
        {JavaValue(std::int32_t{7}), JavaKind::Int, "7"},
        {JavaValue(std::int64_t{7}), JavaKind::Long, "7L"},
        {JavaValue(1.5f), JavaKind::Float, "1.5f"},
        {JavaValue("a\"b"), JavaKind::String, "\"a\\\"b\""},
        {JavaValue(Strings{"x"}), JavaKind::StringArray, "[\"x\"]"},
        {JavaValue(nullptr), JavaKind::Null, "null"},
        {JavaValue(JavaRunnable([] {})), JavaKind::Runnable, "<runnable>"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.Value.Kind(), c.Kind) << c.Text;
        EXPECT_EQ(c.Value.Describe(), c.Text);
    }
    // Reading does not widen: an Int holding 7 is not available as a Long, and the accessor
    // returns null instead.
    EXPECT_EQ(JavaValue(std::int32_t{7}).AsLong(), nullptr);
}

// ---- the system classes through the device services

class AndroidSystemTest : public DeviceFixture {
protected:
    // Starts the services before the test body, which also puts in place the bridge that the calls
    // below depend on.
    void SetUp() override { Start(ManualSettings()); }
    JavaObject Activity() {
        // Fetches the activity through the static field of the configured player class, so the
        // lookup by name is part of what is tested.
        return JavaClass(Device->Settings().Classes.Player).GetStatic<JavaObject>("currentActivity");
    }
};

TEST_F(AndroidSystemTest, ViewIntentOnTheStorePageIsRecordedAndNeverOpened) {
    LogCapture log(LogLevel::Info);
    JavaObject activity = Activity();
    ASSERT_FALSE(activity.IsNull());
    JavaClass intentClass("android.content.Intent");
    const std::string action = intentClass.GetStatic<std::string>("ACTION_VIEW");
    EXPECT_EQ(action, "android.intent.action.VIEW");
    JavaObject uri =
        JavaClass("android.net.Uri")
            .CallStatic<JavaObject>("parse", std::string("market://details?id=com.kestrane.warhost"));
    JavaObject intent = JavaObject::New("android.content.Intent", action, uri);
    ASSERT_FALSE(intent.IsNull());
    activity.Call("startActivity", intent);

    auto links = Device->Activity().Links();
    // Starting the activity leaves one entry in the activity's list of links; the test then
    // compares its action and address with what was put into the intent.
    ASSERT_EQ(links.size(), 1u);
    EXPECT_EQ(links[0].Action, "android.intent.action.VIEW");
    EXPECT_EQ(links[0].Data, "market://details?id=com.kestrane.warhost");
    EXPECT_TRUE(log.Contains("nothing is opened"));
}

TEST_F(AndroidSystemTest, AFailedStoreIntentLeavesTheFallbackToTheUrlOpener) {
    Device->Activity().SetStartActivityFails(true);
    JavaObject uri =
        JavaClass("android.net.Uri").CallStatic<JavaObject>("parse", std::string("market://details?id=x"));
    JavaObject intent =
        JavaObject::New("android.content.Intent", std::string("android.intent.action.VIEW"), uri);
    LogCapture log(LogLevel::Error);
    // TryInvoke is used because it returns the result, letting the test see the failure that the
    // caller's fallback depends on.
    EXPECT_FALSE(Activity().TryInvoke("startActivity", {JavaValue(intent.Instance())}).Ok);
    Device->OpenUrl("https://play.example/store/apps/details?id=x");
    auto links = Device->Activity().Links();
    // The failed startActivity adds no link, so the single entry comes from OpenUrl and its Via
    // says so.
    ASSERT_EQ(links.size(), 1u);
    EXPECT_EQ(links[0].Via, "OpenURL");
}

TEST_F(AndroidSystemTest, SendIntentInAChooserKeepsItsExtras) {
    JavaClass intentClass("android.content.Intent");
    JavaObject send =
        JavaObject::New("android.content.Intent", intentClass.GetStatic<std::string>("ACTION_SEND"));
    // The returned object is ignored because putExtra changes the intent it is called on, as the
    // checks on send's own instance confirm.
    send.Call<JavaObject>("putExtra", std::string("android.intent.extra.SUBJECT"), std::string("Warhost"));
    send.Call<JavaObject>("setType", std::string("image/png"));
    JavaObject chooser = intentClass.CallStatic<JavaObject>("createChooser", send, std::string("Share"));
    Activity().Call("startActivity", chooser);
    // Reaches behind the bridge to the C++ object to read what was stored. The cast gives null if
    // the instance is of another type.
    auto target = std::dynamic_pointer_cast<AndroidIntent>(send.Instance());
    ASSERT_NE(target, nullptr);
    EXPECT_EQ(target->Type(), "image/png");
    EXPECT_EQ(target->Extras().at("android.intent.extra.SUBJECT"), "Warhost");
    // Only the chooser is recorded as started; the send intent wrapped inside it does not get an
    // entry of its own.
    ASSERT_EQ(Device->Activity().Links().size(), 1u);
    EXPECT_EQ(Device->Activity().Links()[0].Action, "android.intent.action.CHOOSER");
}

TEST_F(AndroidSystemTest, AlertOnTheUiThreadShowsOnALaterFrameWithItsOkButton) {
    JavaObject activity = Activity();
    // The activity is captured by value because the runnable runs on a later frame and needs its
    // own handle until then.
    activity.Call("runOnUiThread", JavaRunnable([activity] {
                      JavaObject builder = JavaObject::New("android.app.AlertDialog$Builder", activity);
                      builder.Call<JavaObject>("setTitle", std::string("Notice"));
                      builder.Call<JavaObject>("setMessage", std::string("Saved."));
                      // The null stands for the button's listener and has to be accepted as an
                      // argument kind of its own.
                      builder.Call<JavaObject>("setPositiveButton", std::string("OK"), nullptr);
                      builder.Call<JavaObject>("create").Call("show");
                  }));
    HeadlessPresenter* presenter = Device->Headless();
    ASSERT_NE(presenter, nullptr);
    // Queuing the work must not show anything yet; the two frames below are needed.
    EXPECT_TRUE(presenter->Alerts().empty());
    Frames(1); // the UI-thread work runs; the dialog's show is queued again
    Frames(1);
    auto alerts = presenter->Alerts();
    ASSERT_EQ(alerts.size(), 1u);
    EXPECT_EQ(alerts[0].Title, "Notice");
    EXPECT_EQ(alerts[0].Message, "Saved.");
    EXPECT_EQ(alerts[0].Button, "OK");
}

TEST_F(AndroidSystemTest, ThePluginClassesAreRegisteredUnderTheirBuildSettingNames) {
    const auto& c = Device->Settings().Classes;
    for (const std::string& name :
         {c.Purchase, c.Vibrator, c.SoundPool, c.Player, std::string("android.content.Intent"),
          std::string("android.net.Uri"), std::string("android.app.AlertDialog$Builder")})
        EXPECT_TRUE(JavaClass(name).IsValid()) << name;
}

// Uses DeviceFixture directly, since AndroidSystemTest would already have started the services
// with the default class names.
TEST_F(DeviceFixture, ClassNamesComeFromTheBuildSettings) {
    DeviceSettings s = ManualSettings();
    s.Classes.Vibrator = "com.example.Buzz";
    Start(s);
    LogCapture log(LogLevel::Error);
    EXPECT_TRUE(JavaClass("com.example.Buzz").IsValid());
    // A configured name replaces the default instead of adding to it, so the old name is no longer
    // found.
    EXPECT_FALSE(JavaClass("com.kestrane.device.VibratorPlugin").IsValid());
}

} // namespace
} // namespace wh::test
