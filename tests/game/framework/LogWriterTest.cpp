// The log file and its hook: entries reach the file whole and in logging
// order from the worker thread (this file also runs under the thread
// sanitizer), the level masks of both mirrors, the entry format and file
// name, an unwritable folder, and the screen list's length.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/platform/Clock.h"
#include "engine/platform/DateTime.h"
#include "game/framework/LogWriter.h"
#include "game/framework/MDebug.h"
#include "game/framework/ScreenDebug.h"

using game::LogLevel;
using game::LogWriter;
using game::MDebug;
using game::ScreenDebug;

namespace {

// Owns a fresh folder for one test. mkdtemp picks a unique name, so tests running side by side do
// not share log files, and the destructor removes the folder with everything in it.
struct TempFolder {
    std::filesystem::path Path;
    TempFolder() {
        // mkdtemp overwrites the six X characters in place, so the pattern has to be a writable
        // string and not a literal.
        std::string pattern = (std::filesystem::temp_directory_path() / "warhost-log-XXXXXX").string();
        Path = mkdtemp(pattern.data());
    }
    ~TempFolder() {
        // The error_code overloads report a failure through ec instead of throwing from a
        // destructor. Owner rights come back first, because a folder without write permission
        // could not be emptied.
        std::error_code ec;
        std::filesystem::permissions(Path, std::filesystem::perms::owner_all, ec);
        std::filesystem::remove_all(Path, ec);
    }
};

// A missing file gives an empty vector, since the first getline fails at once. The size checks in
// the tests therefore also catch a file that was not created.
std::vector<std::string> ReadLines(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

// Every test starts and ends with the mirrors off and a set clock.
class LogMirror : public ::testing::Test {
protected:
    // The clock is set before a test turns a mirror on, because the file name and the entry stamps
    // are compared with this exact date and time. Folder and Capture are members, so they exist
    // before SetUp runs and outlive TearDown; the mirrors are reset before their folder is
    // deleted.
    void SetUp() override {
        MDebug::Reset();
        ScreenDebug::Clear();
        wh::Clock::SetManual("2026-03-01T14:05:09.042");
        MDebug::SetPersistentFolder(Folder.Path);
    }
    void TearDown() override {
        MDebug::Reset();
        ScreenDebug::Clear();
        wh::Clock::Reset();
    }
    TempFolder Folder;
    wh::LogCapture Capture{wh::LogLevel::Debug};
};

} // namespace

// Numbering the entries turns a loss, a duplicate or a swap into a mismatch at a known index. The
// exact comparison also shows that WriteLog puts no time or level before the text it is given.
TEST(LogWriter, EntriesReachTheFileInOrderFromTheWorker) {
    TempFolder folder;
    wh::Clock::SetManual("2026-03-01T10:00:00");
    {
        LogWriter writer(folder.Path);
        ASSERT_TRUE(writer.IsOpen());
        EXPECT_EQ(writer.FilePath(), folder.Path / "log" / "log_20260301.txt");
        for (int i = 0; i < 500; ++i)
            writer.WriteLog("entry " + std::to_string(i), std::uint8_t(LogLevel::Error));
        writer.Release(); // waits for the worker, then closes
        const auto lines = ReadLines(writer.FilePath());
        ASSERT_EQ(lines.size(), 500u);
        for (int i = 0; i < 500; ++i)
            EXPECT_EQ(lines[std::size_t(i)], "entry " + std::to_string(i));
    }
    wh::Clock::Reset();
}

// Four threads write 200 entries each, 800 lines in total. The order between threads is up to the
// scheduler, so the test checks just the order within a thread, and the 64 x characters at the end
// reveal an entry cut by another.
TEST(LogWriter, EntriesFromManyThreadsArriveWholeAndInEachThreadsOrder) {
    TempFolder folder;
    constexpr int Threads = 4, PerThread = 200;
    LogWriter writer(folder.Path);
    std::vector<std::thread> producers;
    for (int t = 0; t < Threads; ++t)
        producers.emplace_back([&writer, t] {
            for (int i = 0; i < PerThread; ++i)
                writer.WriteLog(
                    "t" + std::to_string(t) + " " + std::to_string(i) + " " + std::string(64, 'x'), 4);
        });
    // Joining first means that every WriteLog call has returned before Flush, so the flush covers
    // all 800 entries. The writer stays open while the file is read.
    for (auto& p : producers)
        p.join();
    writer.Flush();
    const auto lines = ReadLines(writer.FilePath());
    ASSERT_EQ(lines.size(), std::size_t(Threads * PerThread));
    // Holds the index expected next from each thread. After "t2 0" and "t2 1" have been read,
    // next[2] is 2, so a following "t2 3" fails.
    std::vector<int> next(Threads, 0);
    for (const std::string& line : lines) {
        std::istringstream in(line);
        std::string thread, tail;
        int index = -1;
        in >> thread >> index >> tail;
        ASSERT_EQ(tail, std::string(64, 'x')) << "a torn entry: " << line;
        // Dropping the leading t turns "t3" into 3. The range is asserted before the number is
        // used as an index into next.
        const int t = std::stoi(thread.substr(1));
        ASSERT_GE(t, 0);
        ASSERT_LT(t, Threads);
        EXPECT_EQ(index, next[std::size_t(t)]++) << line;
    }
}

// The first writer gets neither Flush nor Release, so its destructor alone has to bring "one" to
// the file. The second must open the same file without truncating it.
TEST(LogWriter, AppendsToTheDaysFile) {
    TempFolder folder;
    {
        LogWriter first(folder.Path);
        first.WriteLog("one", 4);
    }
    LogWriter second(folder.Path);
    second.WriteLog("two", 4);
    second.Release();
    EXPECT_EQ(ReadLines(second.FilePath()), (std::vector<std::string>{"one", "two"}));
}

// Month and day are padded to two digits: 3 and 1 become 0301.
TEST(LogWriter, FileNameCarriesTheDate) {
    EXPECT_EQ(LogWriter::FileNameFor(2026, 3, 1), "log_20260301.txt");
    EXPECT_EQ(LogWriter::FileNameFor(1999, 12, 31), "log_19991231.txt");
}

// Errors arrive by two routes, through MDebug and through the engine log directly, and both must
// end in the same file with the same format.
TEST_F(LogMirror, FileGetsErrorsOnlyWithTimeAndLevel) {
    MDebug::SetWriteLog(true);
    MDebug::Warning("a warning");
    MDebug::Info("some info");
    MDebug::Error("first failure");
    wh::Log::Error("second failure");
    MDebug::FlushWrites();
    const std::filesystem::path file = MDebug::LogFilePath();
    EXPECT_EQ(file, Folder.Path / "log" / "log_20260301.txt");
    // Lines that do not start with the manual clock's year are skipped, so text following an
    // entry's first line does not disturb the comparison. The clock's 09.042 is written with a
    // comma, as 09,042.
    std::vector<std::string> entries;
    for (const std::string& line : ReadLines(file))
        if (line.rfind("2026-", 0) == 0) entries.push_back(line);
    EXPECT_EQ(entries, (std::vector<std::string>{"2026-03-01 14:05:09,042 [SYS_Error]: first failure",
                                                 "2026-03-01 14:05:09,042 [SYS_Error]: second failure"}));
}

// An error logged with the mirror off must not even create the log folder, and the path stays
// empty because no file was opened.
TEST_F(LogMirror, NothingIsWrittenWhileTheMirrorIsOff) {
    MDebug::Error("not mirrored");
    EXPECT_EQ(MDebug::LogFilePath(), std::filesystem::path());
    EXPECT_FALSE(std::filesystem::exists(Folder.Path / "log"));
    EXPECT_TRUE(ScreenDebug::Lines().empty());
}

// Admission is neither symmetric nor a severity threshold. A Warning mask admits Info while an
// Info mask refuses Warning, so testing for any shared bit could not satisfy both rows; and a
// Warning mask refuses Error.
TEST_F(LogMirror, WiderMaskAdmitsOnlyItsBits) {
    struct Case {
        LogLevel Mask;
        LogLevel Level;
        bool Admitted;
    };
    const Case cases[] = {
        {LogLevel::Error, LogLevel::Error, true},    {LogLevel::Error, LogLevel::Warning, false},
        {LogLevel::Error, LogLevel::Info, false},    {LogLevel::Error, LogLevel::Debug, false},
        {LogLevel::Warning, LogLevel::Info, true},   {LogLevel::Warning, LogLevel::Debug, true},
        {LogLevel::Warning, LogLevel::Error, false}, {LogLevel::Info, LogLevel::Warning, false},
        {LogLevel(7), LogLevel::Error, true},        {LogLevel::None, LogLevel::Debug, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MDebug::Admits(c.Mask, c.Level), c.Admitted)
            << "mask " << int(c.Mask) << " level " << int(c.Level);
    struct Mapping {
        wh::LogLevel Engine;
        LogLevel Game;
    };
    for (const Mapping& m :
         {Mapping{wh::LogLevel::Error, LogLevel::Error}, Mapping{wh::LogLevel::Warning, LogLevel::Warning},
          Mapping{wh::LogLevel::Info, LogLevel::Info}, Mapping{wh::LogLevel::Debug, LogLevel::Debug}})
        EXPECT_EQ(MDebug::ToLogLevel(m.Engine), m.Game);
}

// The writer reports its failure as a log message, which the file hook could pick up again. Five
// errors with exactly one report show that neither the retries nor the report itself produce
// another.
TEST_F(LogMirror, UnwritableFolderIsReportedOnceAndTheGameGoesOn) {
    // A plain file where the log folder should be: nothing can be created under it.
    const std::filesystem::path blocked = Folder.Path / "blocked";
    std::ofstream(blocked) << "x";
    MDebug::SetPersistentFolder(blocked);
    MDebug::SetWriteLog(true);
    for (int i = 0; i < 5; ++i)
        MDebug::Error("failure " + std::to_string(i));
    MDebug::FlushWrites();
    int reports = 0;
    for (const auto& m : Capture.Messages())
        if (m.Text.find("LogWriter: cannot open") != std::string::npos) ++reports;
    EXPECT_EQ(reports, 1) << "the writer's own report must not feed back into the file";
}

// With 25 errors numbered 0 to 24 and room for 21, the first four drop out and "error 4" becomes
// the oldest. The newline in the pattern ends the number, and the prefix match leaves the rest of
// the message open.
TEST_F(LogMirror, ScreenKeepsTheLast21Errors) {
    MDebug::SetScreenDebug(true);
    MDebug::Warning("not shown");
    for (int i = 0; i < 25; ++i)
        MDebug::Error("error " + std::to_string(i));
    const auto lines = ScreenDebug::Lines();
    ASSERT_EQ(lines.size(), 21u);
    EXPECT_EQ(lines.front().message.rfind("error 4\n", 0), 0u);
    EXPECT_EQ(lines.back().message.rfind("error 24\n", 0), 0u);
    for (const auto& l : lines)
        EXPECT_EQ(l.type, wh::LogLevel::Error);
    EXPECT_EQ(ScreenDebug::ColorOf(wh::LogLevel::Error), glm::vec4(1, 0, 0, 1));
    EXPECT_EQ(ScreenDebug::ColorOf(wh::LogLevel::Info), glm::vec4(1, 1, 1, 1));
}

namespace {
// Adds depth stack frames above the call that takes the trace. Inlining would merge those frames,
// hence the attribute. The depth must not be negative, or the recursion would miss its end at
// zero.
[[gnu::noinline]] std::string StackAtDepth(int depth) {
    if (depth == 0) return MDebug::GetStacksInfo();
    std::string s = StackAtDepth(depth - 1);
    asm volatile(""); // keeps the call from becoming a tail call
    return s;
}
// Stands for the number of frames, as the trace puts each frame on its own line.
std::size_t LineCount(const std::string& s) {
    return std::size_t(std::count(s.begin(), s.end(), '\n'));
}
} // namespace

// Both traces start from this same function and end in the same depth 0 call, so the frames they
// share cancel out and the difference is exactly the three recursive calls.
TEST(MDebugStack, EveryNestedCallAddsOneFrame) {
    const std::string shallow = StackAtDepth(0);
    const std::string deep = StackAtDepth(3);
    ASSERT_GT(LineCount(shallow), 0u);
    EXPECT_EQ(LineCount(deep), LineCount(shallow) + 3);
    EXPECT_NE(shallow.find(" (at "), std::string::npos);
}
