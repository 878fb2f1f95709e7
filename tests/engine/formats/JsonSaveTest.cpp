/*
 * Tests saving and loading of structs as JSON, together with the helpers for shared references and
 * ISO date-times. Each struct lists its members once in a Describe template, which serves both
 * directions: ToJson and Serialize write through it, FromJson and Deserialize read through it.
 * Objects held by shared_ptr keep their identity: one reached more than once is written in full
 * the first time with a "$id" and afterwards as a "$ref". Failures return false or an empty result
 * and put a message in the error string.
 */
#include "engine/formats/JsonSave.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <map>

namespace wh {
namespace {

enum class ETaskState { Lock, Unlock, Finish };
// The parameter is unnamed because only its type matters: it selects the name table for this enum.
// The strings are what the save contains, so changing one makes older saves unreadable for that
// value.
constexpr auto EnumNames(ETaskState) {
    return std::array{std::pair{ETaskState::Lock, std::string_view("Lock")},
                      std::pair{ETaskState::Unlock, std::string_view("Unlock")},
                      std::pair{ETaskState::Finish, std::string_view("Finish")}};
}

// Has no EnumNames overload, so it is saved as its number, 3 for A.
enum class Unnamed : int { A = 3 };

struct TaskState {
    std::uint32_t TaskID = 0;
    ETaskState State = ETaskState::Lock;
    int CurValue = 0;
    // The order of the calls is the order of the members in the text. The strings are the saved
    // keys: after renaming one, an old save's value is ignored as unknown and the member keeps its
    // default.
    template <class A> void Describe(A& a) {
        a("TaskID", TaskID);
        a("State", State);
        a("CurValue", CurValue);
    }
};

// Keeps insertion order, which the saved text must reproduce. It is a vector underneath, so a
// lookup walks the entries one by one.
template <class K, class V> using OrderedMap = nlohmann::ordered_map<K, V>;

// Both maps hold shared pointers and may point to the same TaskState. Progress counted through one
// map then shows in the other, and a save has to preserve that link.
struct TaskSection {
    int GameTime = 0;
    float MaxHeroCombat = 0;
    IsoDateTime DTDailyTime;
    OrderedMap<std::uint32_t, std::shared_ptr<TaskState>> OtherTaskCount;
    OrderedMap<std::uint32_t, std::shared_ptr<TaskState>> DailyTaskList;
    std::vector<std::uint32_t> DailyLivenessGet;
    template <class A> void Describe(A& a) {
        a("GameTime", GameTime);
        a("MaxHeroCombat", MaxHeroCombat);
        a("DTDailyTime", DTDailyTime);
        a("OtherTaskCount", OtherTaskCount);
        a("DailyTaskList", DailyTaskList);
        a("DailyLivenessGet", DailyLivenessGet);
    }
};

struct Misc {
    bool Flag = false;
    double Gold = 0;
    std::string Name = "default";
    std::int64_t Big = 0;
    // One byte wide, to show that numbers outside 0 to 255 are refused and not wrapped.
    std::uint8_t Small = 0;
    Unnamed Raw = Unnamed::A;
    // Written as null when empty.
    std::optional<int> Maybe;
    // String keys make a map come out as a JSON object. Maps with other keys, like Nested below,
    // become an array of Key/Value pairs.
    OrderedMap<std::string, bool> WelfareDailyState;
    std::map<int, std::vector<TaskState>> Nested;
    template <class A> void Describe(A& a) {
        a("Flag", Flag);
        a("Gold", Gold);
        a("Name", Name);
        a("Big", Big);
        a("Small", Small);
        a("Raw", Raw);
        a("Maybe", Maybe);
        a("WelfareDailyState", WelfareDailyState);
        a("Nested", Nested);
    }
};

// Can point back to itself through Next, which makes it possible to test cycles.
struct Node {
    int Value = 0;
    std::shared_ptr<Node> Next;
    template <class A> void Describe(A& a) {
        a("Value", Value);
        a("Next", Next);
    }
};
struct Holder {
    std::shared_ptr<Node> Head;
    std::shared_ptr<Node> Alone;
    template <class A> void Describe(A& a) {
        a("Head", Head);
        a("Alone", Alone);
    }
};

TaskSection SmallSection() {
    TaskSection s;
    s.GameTime = 3;
    s.MaxHeroCombat = 0.1f;
    // The last argument is the zone offset in minutes, so 60 is printed as +01:00.
    s.DTDailyTime = *IsoDateTime::FromParts(2025, 3, 1, 8, 12, 0, 0, IsoDateTime::Zone::Local, 60);
    auto task = std::make_shared<TaskState>(TaskState{10004, ETaskState::Unlock, 1});
    s.OtherTaskCount.emplace(10004u, std::shared_ptr<TaskState>(task));
    // The same pointer goes into both maps, not a copy of the task; this is what produces the
    // "$id" and "$ref" pair.
    s.DailyTaskList.emplace(10004u, std::shared_ptr<TaskState>(task));
    // Inserted after 10004 although 7 is smaller, so any sorting by key would change the expected
    // text.
    s.DailyTaskList.emplace(7u, std::make_shared<TaskState>(TaskState{7, ETaskState::Finish, 2}));
    s.DailyLivenessGet = {2, 1};
    return s;
}

TEST(JsonSave, PrintsTheSectionExactly) {
    auto text = JsonSave::Serialize(SmallSection());
    ASSERT_TRUE(text);
    // The comparison includes every space and line break. Only task 10004 has a "$id", because
    // task 7 is reached once. The float prints as 0.1, without the extra digits that widening it
    // to double would show.
    EXPECT_EQ(*text, R"({
    "GameTime": 3,
    "MaxHeroCombat": 0.1,
    "DTDailyTime": "2025-03-01T08:12:00.0000000+01:00",
    "OtherTaskCount": [
        {
            "Key": 10004,
            "Value": {
                "$id": "1",
                "TaskID": 10004,
                "State": "Unlock",
                "CurValue": 1
            }
        }
    ],
    "DailyTaskList": [
        {
            "Key": 10004,
            "Value": {
                "$ref": "1"
            }
        },
        {
            "Key": 7,
            "Value": {
                "TaskID": 7,
                "State": "Finish",
                "CurValue": 2
            }
        }
    ],
    "DailyLivenessGet": [
        2,
        1
    ]
})");
}

TEST(JsonSave, LoadRestoresOneSharedObjectAndOrder) {
    auto text = JsonSave::Serialize(SmallSection());
    ASSERT_TRUE(text);
    TaskSection back;
    std::string error;
    ASSERT_TRUE(JsonSave::Deserialize(*text, back, &error)) << error;
    EXPECT_EQ(back.GameTime, 3);
    // Exact equality is intended: the short text 0.1 must read back as the very same float.
    EXPECT_EQ(back.MaxHeroCombat, 0.1f);
    EXPECT_EQ(back.DTDailyTime, SmallSection().DTDailyTime);
    ASSERT_EQ(back.DailyTaskList.size(), 2u);
    EXPECT_EQ(back.DailyTaskList.begin()->first, 10004u) << "insertion order survives";
    // Compares addresses, not contents, because two equal copies would not share later changes.
    ASSERT_EQ(back.OtherTaskCount.at(10004).get(), back.DailyTaskList.at(10004).get());
    back.OtherTaskCount.at(10004)->CurValue += 5; // counting through one map is seen by the other
    EXPECT_EQ(back.DailyTaskList.at(10004)->CurValue, 6);
    EXPECT_EQ(back.DailyTaskList.at(7)->State, ETaskState::Finish);
    EXPECT_EQ(back.DailyLivenessGet, (std::vector<std::uint32_t>{2, 1}));
    // Saving the loaded section again gives the same text.
    back.DailyTaskList.at(10004)->CurValue = 1;
    EXPECT_EQ(JsonSave::Serialize(back), text);
}

TEST(JsonSave, SharedCyclesAndUnsharedObjects) {
    Holder h;
    h.Head = std::make_shared<Node>();
    h.Head->Value = 1;
    h.Head->Next = std::make_shared<Node>();
    h.Head->Next->Value = 2;
    h.Head->Next->Next = h.Head; // a cycle
    h.Alone = std::make_shared<Node>();
    // The writer must notice that it has come back to Head; following the pointers blindly would
    // never end.
    auto json = JsonSave::ToJson(h);
    ASSERT_TRUE(json);
    EXPECT_EQ((*json)["Head"]["$id"], "1");
    EXPECT_FALSE((*json)["Head"]["Next"].contains("$id")) << "reached once: no number";
    EXPECT_EQ((*json)["Head"]["Next"]["Next"], OrderedJson({{"$ref", "1"}}));
    EXPECT_FALSE((*json)["Alone"].contains("$id"));
    Holder back;
    std::string error;
    ASSERT_TRUE(JsonSave::FromJson(*json, back, &error)) << error;
    // The reader must link back to the Head object it is still filling in.
    EXPECT_EQ(back.Head->Next->Next.get(), back.Head.get());
    h.Head->Next->Next.reset(); // break the cycles so both free
    back.Head->Next->Next.reset();
}

TEST(JsonSave, UnknownMembersIgnoredMissingKeepDefaultsOtherKeysAndValues) {
    Misc m;
    std::string error;
    // Big lies outside the 32-bit range, and Gold is a whole number read into a double. Extra
    // belongs to no member and is skipped, while Name is absent and keeps its default.
    ASSERT_TRUE(JsonSave::Deserialize(R"({"Extra": [1, {"x": 2}], "Flag": true, "Big": -9000000000,
        "WelfareDailyState": {"2025-01-01_3": true}, "Raw": 3, "Maybe": 4,
        "Nested": [{"Key": -1, "Value": [{"TaskID": 5, "State": "finish"}]}], "Gold": 12})",
                                      m, &error))
        << error;
    EXPECT_TRUE(m.Flag);
    EXPECT_EQ(m.Name, "default");
    EXPECT_EQ(m.Big, -9000000000);
    EXPECT_EQ(m.Gold, 12.0);
    EXPECT_EQ(m.Raw, Unnamed::A);
    EXPECT_EQ(m.Maybe, 4);
    EXPECT_EQ(m.WelfareDailyState.at("2025-01-01_3"), true);
    ASSERT_EQ(m.Nested.at(-1).size(), 1u);
    EXPECT_EQ(m.Nested.at(-1)[0].State, ETaskState::Finish) << "value names read without regard to case";

    auto json = JsonSave::ToJson(m);
    ASSERT_TRUE(json);
    EXPECT_EQ((*json)["Raw"], 3) << "an enum without names is a number";
    EXPECT_TRUE((*json)["WelfareDailyState"].is_object());
    EXPECT_TRUE((*json)["Nested"].is_array());
    Misc none;
    auto j2 = JsonSave::ToJson(none);
    EXPECT_TRUE((*j2)["Maybe"].is_null());
}

TEST(JsonSave, ErrorsNameTheMember) {
    // The expected strings start with the path to the bad member: map entries and list items are
    // shown by index, string keys in quotes, and the top level as (root). 256 and -1 are the
    // values just outside a byte's range.
    const std::vector<std::pair<const char*, const char*>> cases = {
        {R"({"Flag": 1})", "Flag: expected a boolean, found an integer"},
        {R"({"Small": 256})", "Small: 256 is out of range"},
        {R"({"Small": -1})", "Small: -1 is out of range"},
        {R"({"Big": 1.5})", "Big: expected a whole number"},
        {R"({"Name": 5})", "Name: expected a string"},
        {R"({"Nested": [{"Key": 1, "Value": [{"State": "Gone"}]}]})",
         "Nested[0].Value[0].State: \"Gone\" is not a value name"},
        {R"({"Nested": [{"Key": 1}]})", "Nested[0]: expected an object with \"Key\" and \"Value\""},
        {R"({"Nested": [{"Key": 1, "Value": []}, {"Key": 1, "Value": []}]})",
         "Nested[1]: the key 1 appears twice"},
        {R"({"Nested": {"1": []}})", "Nested: expected an array of Key/Value pairs"},
        {R"({"WelfareDailyState": {"a": "yes"}})", "WelfareDailyState[\"a\"]: expected a boolean"},
        {R"([1])", "(root): expected an object, found an array"},
    };
    for (const auto& [text, expected] : cases) {
        Misc m;
        std::string error;
        EXPECT_FALSE(JsonSave::Deserialize(text, m, &error)) << text;
        // Looks for a part of the message, so the wording around it may change.
        EXPECT_NE(error.find(expected), std::string::npos) << text << " -> " << error;
    }
}

TEST(JsonSave, BrokenReferencesAndDatesFail) {
    // A "$ref" may only point to an object that came earlier in the text, and an "$id" may be used
    // once. The last row lacks its closing brace.
    const std::vector<std::pair<const char*, const char*>> cases = {
        {R"({"DailyTaskList": [{"Key": 1, "Value": {"$ref": "9"}}]})", "names no object written before it"},
        {R"({"OtherTaskCount": [{"Key": 1, "Value": {"$id": "1"}}, {"Key": 2, "Value": {"$id": "1"}}]})",
         "\"$id\" 1 appears twice"},
        {R"({"DTDailyTime": "2025-02-30T00:00:00"})",
         "DTDailyTime: \"2025-02-30T00:00:00\" is not an ISO 8601"},
        {R"({"DTDailyTime": 5})", "DTDailyTime: expected a date-time string"},
        {R"({"GameTime": 1)", "damaged JSON"},
    };
    for (const auto& [text, expected] : cases) {
        TaskSection s;
        std::string error;
        EXPECT_FALSE(JsonSave::Deserialize(text, s, &error)) << text;
        EXPECT_NE(error.find(expected), std::string::npos) << text << " -> " << error;
    }
    // A thousand open brackets are also incomplete JSON, but the error must name the depth limit.
    // The limit keeps hostile or damaged nesting from exhausting the stack.
    std::string deep(1000, '[');
    std::string error;
    EXPECT_FALSE(JsonSave::Parse(deep, &error));
    EXPECT_NE(error.find("deeper than 128"), std::string::npos) << error;
}

TEST(JsonSave, NonFiniteNumbersFailTheSave) {
    Misc m;
    // JSON has no way to write NaN, so the save fails and names the member.
    m.Gold = std::nan("");
    std::string error;
    EXPECT_FALSE(JsonSave::ToJson(m, &error));
    EXPECT_EQ(error, "Gold: NaN or infinity cannot be saved");
}

TEST(JsonReferences, HelpersNumberInWriteOrderAndResolveByType) {
    int a = 0;
    int b = 0;
    int c = 0;
    JsonRefWriter writer;
    // First pass: every pointer is counted before anything is written. Here a is reached three
    // times, b twice and c once.
    for (const void* p : {&a, &b, &a, &c, &b, &a}) {
        writer.Count(p);
    }
    // Second pass: only pointers counted more than once get a number, given out when they are
    // first written. b is asked for first and gets "1", a later gets "2", and c stays without one.
    const auto first = writer.Next(&b);
    EXPECT_TRUE(first.WriteFull);
    EXPECT_EQ(first.Id, "1") << "numbers follow the writing order, not the counting order";
    EXPECT_EQ(writer.Next(&c).Id, "") << "reached once";
    EXPECT_EQ(writer.Next(&a).Id, "2");
    // b has been written already, so the same id comes back with WriteFull off and the caller
    // writes a reference instead.
    const auto again = writer.Next(&b);
    EXPECT_FALSE(again.WriteFull);
    EXPECT_EQ(JsonRefWriter::RefObject(again.Id).dump(), R"({"$ref":"1"})");

    JsonRefReader reader;
    std::string id;
    EXPECT_TRUE(JsonRefReader::IsRef(OrderedJson::parse(R"({"$ref": "1"})"), id));
    EXPECT_EQ(id, "1");
    // A reference must be the object's only member, whereas "$id" stands beside the ordinary ones.
    EXPECT_FALSE(JsonRefReader::IsRef(OrderedJson::parse(R"({"$ref": "1", "x": 2})"), id));
    EXPECT_TRUE(JsonRefReader::HasId(OrderedJson::parse(R"({"$id": "4", "x": 2})"), id));
    auto task = std::make_shared<TaskState>();
    std::string error;
    ASSERT_TRUE(reader.Register("4", task, &error));
    EXPECT_FALSE(reader.Register("4", task, &error));
    EXPECT_EQ(reader.Resolve<TaskState>("4"), task);
    // The id is known, but it was registered as a TaskState. Asking for another type fails, so a
    // pointer is never handed out as the wrong type.
    EXPECT_FALSE(reader.Resolve<Node>("4", &error));
    EXPECT_NE(error.find("another type"), std::string::npos) << error;
    EXPECT_FALSE(reader.Resolve<TaskState>("5", &error));
}

TEST(IsoDateTime, TextFormsAndCalendar) {
    const auto epoch = IsoDateTime::FromParts(1970, 1, 1, 0, 0, 0, 0, IsoDateTime::Zone::Utc);
    ASSERT_TRUE(epoch);
    // Ticks are 100 ns steps counted from the start of year 1. There are 719,162 days up to 1970,
    // each of 864,000,000,000 ticks, which gives this number.
    EXPECT_EQ(epoch->Ticks, 621'355'968'000'000'000);
    EXPECT_EQ(epoch->ToString(), "1970-01-01T00:00:00.0000000Z");
    // Printing always gives seven decimals and keeps the zone as read: Z, an offset, or nothing.
    // Missing seconds or a missing time read as zero. An eighth decimal, a leap day in a common
    // year, hour 24 and trailing text are refused.
    const struct {
        const char* Text;
        const char* Printed; // nullptr: does not parse
    } cases[] = {
        {"2024-02-29T23:59:59.1234567-05:30", "2024-02-29T23:59:59.1234567-05:30"},
        {"0001-01-01T00:00:00", "0001-01-01T00:00:00.0000000"},
        {"9999-12-31T23:59:59.9999999Z", "9999-12-31T23:59:59.9999999Z"},
        {"2025-03-01T08:12", "2025-03-01T08:12:00.0000000"},
        {"2025-03-01", "2025-03-01T00:00:00.0000000"},
        {"2025-03-01T08:12:00.5+01:00", "2025-03-01T08:12:00.5000000+01:00"},
        {"2023-02-29T00:00:00", nullptr},
        {"2025-13-01T00:00:00", nullptr},
        {"2025-03-01T24:00:00", nullptr},
        {"2025-03-01T08:12:00.12345678", nullptr},
        {"2025-03-01T08:12:00Zjunk", nullptr},
        {"", nullptr},
    };
    for (const auto& c : cases) {
        auto parsed = IsoDateTime::Parse(c.Text);
        if (!c.Printed) {
            EXPECT_FALSE(parsed) << c.Text;
            continue;
        }
        ASSERT_TRUE(parsed) << c.Text;
        EXPECT_EQ(parsed->ToString(), c.Printed);
    }
}

} // namespace
} // namespace wh
