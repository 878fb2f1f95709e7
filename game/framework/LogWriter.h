#pragma once
// The optional log file: "<data folder>/log/log_<yyyyMMdd>.txt", named from
// the date the writer was created and opened for appending. Entries are
// handed over at once and written on one worker thread, so a slow disk never
// holds up a frame; the worker takes them in the order they were handed
// over, so the file reads in logging order. One lock guards every write and
// the release, so an entry reaches the file whole.
//
// A file that cannot be opened is reported once and the writer then writes
// nothing; a failed write is reported and the next entry is tried. Those
// reports are marked (IsReporting) so the log hook does not mirror them back
// into the failing file.
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <string>
#include <thread>

namespace game {

class LogWriter {
public:
    static constexpr std::size_t MaxQueued = 10000; ///< entries waiting; beyond it the oldest are dropped

    /// Opens the file for today's local date (engine clock) under `folder`/log/.
    explicit LogWriter(const std::filesystem::path& persistentFolder);
    ~LogWriter();
    LogWriter(const LogWriter&) = delete;
    LogWriter& operator=(const LogWriter&) = delete;

    /// "log_{0}.txt" for a date given as yyyyMMdd.
    static std::string FileNameFor(int year, int month, int day);

    /// Hands `msg` to the worker and returns at once.
    void WriteLog(const std::string& msg, std::uint8_t level);
    /// Writes `msg` and a line end and flushes, under the lock.
    void Write(const std::string& msg, std::uint8_t level);
    /// Waits for what was handed over, then closes the file.
    void Release();
    /// Does nothing: entries are written as they come.
    void UpdateLog() {}

    bool IsOpen() const;
    const std::filesystem::path& FilePath() const { return _logFilePath; }
    /// Blocks until every entry handed over so far is written (tests, quit).
    void Flush();

    /// True on a thread while it reports a failure of the writer itself.
    static bool IsReporting();

private:
    void Run();
    static void Report(const std::string& message);

    std::filesystem::path _logPath;
    std::filesystem::path _logFilePath;
    std::ofstream _sw;
    static std::mutex& Locker(); ///< the one lock of all writes and of the release

    std::mutex QueueMutex_;
    std::condition_variable QueueSignal_;
    std::condition_variable Drained_;
    std::deque<std::string> Queue_;
    std::size_t Busy_ = 0; ///< entries taken by the worker and not yet written
    bool Stopping_ = false;
    std::thread Worker_;
};

} // namespace game
