/*
 * Appends log entries to a daily file through a queue and one worker thread. WriteLog queues an
 * entry and wakes the worker, whose Run loop takes it out and passes it to Write. The queue and
 * the file have separate locks, so a caller is not held up by the disk. Flush waits for the worker
 * to catch up, and Release closes the file after that.
 */
#include "game/framework/LogWriter.h"

#include <cstdio>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/platform/Clock.h"
#include "engine/platform/DateTime.h"

namespace game {

namespace {
// Kept per thread, so a report on one thread does not mark messages logged by others.
thread_local bool tReporting = false;
}

std::mutex& LogWriter::Locker() {
    static std::mutex locker;
    return locker;
}

bool LogWriter::IsReporting() {
    return tReporting;
}

void LogWriter::Report(const std::string& message) {
    tReporting = true;
    wh::Log::Error(message);
    tReporting = false;
}

std::string LogWriter::FileNameFor(int year, int month, int day) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "log_%04d%02d%02d.txt", year, month, day);
    return buf;
}

LogWriter::LogWriter(const std::filesystem::path& persistentFolder) : _logPath(persistentFolder / "log") {
    std::error_code ec;
    std::filesystem::create_directories(_logPath, ec);
    const wh::DateTime today = wh::Clock::Now();
    _logFilePath = _logPath / FileNameFor(today.Year(), today.Month(), today.Day());
    _sw.open(_logFilePath, std::ios::out | std::ios::app);
    if (!_sw.is_open()) {
        Report("LogWriter: cannot open " + _logFilePath.string() + ": " +
               (ec ? ec.message() : std::string("the file cannot be opened for appending")));
    }
    // Started last, once the file has been tried and the queue members exist, because Run uses
    // them at once.
    Worker_ = std::thread([this] { Run(); });
}

// Release drains the queue first; only then is the worker told to stop and joined, since
// destroying a joinable thread would end the program.
LogWriter::~LogWriter() {
    Release();
    {
        std::lock_guard lock(QueueMutex_);
        Stopping_ = true;
    }
    QueueSignal_.notify_all();
    if (Worker_.joinable()) Worker_.join();
}

bool LogWriter::IsOpen() const {
    std::lock_guard lock(Locker());
    return _sw.is_open();
}

void LogWriter::WriteLog(const std::string& msg, std::uint8_t /*level*/) {
    {
        std::lock_guard lock(QueueMutex_);
        if (Stopping_) return;
        // With 10000 entries waiting, the oldest goes and the new one takes its place, so the size
        // stays at 10000.
        if (Queue_.size() >= MaxQueued) Queue_.pop_front(); // a runaway logger must not eat the memory
        Queue_.push_back(msg);
    }
    QueueSignal_.notify_one();
}

void LogWriter::Write(const std::string& msg, std::uint8_t /*level*/) {
    bool failed = false;
    {
        std::lock_guard lock(Locker());
        if (!_sw.is_open()) return;
        _sw << msg << '\n';
        _sw.flush();
        if (!_sw) {
            failed = true;
            _sw.clear(); // the next entry is tried again
        }
    }
    // Reported outside the lock: the report goes through the log hook again.
    if (failed) Report("LogWriter: cannot write " + _logFilePath.string());
}

void LogWriter::Run() {
    std::unique_lock lock(QueueMutex_);
    for (;;) {
        QueueSignal_.wait(lock, [this] { return Stopping_ || !Queue_.empty(); });
        // Stopping ends the loop only with an empty queue, so entries still waiting are handled
        // first.
        if (Queue_.empty()) {
            if (Stopping_) return;
            continue;
        }
        std::string entry = std::move(Queue_.front());
        Queue_.pop_front();
        // Counts the entry between leaving the queue and being written. Without it Flush could see
        // an empty queue and return too early.
        ++Busy_;
        lock.unlock();
        Write(entry, 0);
        lock.lock();
        --Busy_;
        if (Queue_.empty() && Busy_ == 0) Drained_.notify_all();
    }
}

void LogWriter::Flush() {
    std::unique_lock lock(QueueMutex_);
    Drained_.wait(lock, [this] { return Queue_.empty() && Busy_ == 0; });
}

void LogWriter::Release() {
    Flush();
    std::lock_guard lock(Locker());
    if (_sw.is_open()) _sw.close();
}

} // namespace game
