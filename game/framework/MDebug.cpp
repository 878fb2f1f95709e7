/*
 * Sends the game's log messages to the engine log and mirrors them to the screen and to a file.
 * The logging calls and the two on/off switches first attach OnLog as a listener on the engine
 * log. OnLog then filters by switch and level mask, adds a stack trace and passes the text on. The
 * LogWriter is created at the first message meant for the file, and Release, Reset or program exit
 * destroys it. One shared state object holds the switches and the writer.
 */
#include "game/framework/MDebug.h"

#include <cxxabi.h>
#include <dlfcn.h>
#include <execinfo.h>

#include <atomic>
#include <cstdlib>
#include <memory>
#include <mutex>

#include "engine/platform/Clock.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/DateTime.h"
#include "game/framework/LogWriter.h"
#include "game/framework/ScreenDebug.h"

namespace game {

namespace {

// The switches and masks are atomic so that OnLog can turn a message away without taking the
// mutex.
struct DebugState {
    std::mutex Mutex; ///< guards Writer, Folder and HookToken
    std::unique_ptr<LogWriter> Writer;
    std::filesystem::path Folder;
    // 0 means that no listener is attached; Hook and Reset rely on this.
    int HookToken = 0;
    std::atomic<bool> WriteOn{false};
    std::atomic<bool> ScreenOn{false};
    std::atomic<std::uint8_t> ScreenLevels{std::uint8_t(LogLevel::Error)};
    std::atomic<std::uint8_t> WriteLevels{std::uint8_t(LogLevel::Error)};
};

DebugState& State() {
    static DebugState state;
    return state;
}

void ReleaseAtExit() {
    MDebug::Release();
}

// The demangler allocates its result with malloc, hence std::free as the deleter. A name it cannot
// decode, such as a plain C function's, is returned unchanged.
std::string Demangle(const char* name) {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> out(abi::__cxa_demangle(name, nullptr, nullptr, &status),
                                               std::free);
    return status == 0 && out ? std::string(out.get()) : std::string(name);
}

} // namespace

// Can be called before every message: the token check under the lock keeps a second listener from
// being added, which would log each message twice.
void MDebug::Hook() {
    DebugState& s = State();
    std::lock_guard lock(s.Mutex);
    if (s.HookToken != 0) return;
    s.HookToken = wh::Log::AddListener(&MDebug::OnLog);
}

void MDebug::Reset() {
    DebugState& s = State();
    s.WriteOn = false;
    s.ScreenOn = false;
    s.ScreenLevels = std::uint8_t(LogLevel::Error);
    s.WriteLevels = std::uint8_t(LogLevel::Error);
    // Called before the lock below is taken, because Release locks the same mutex and std::mutex
    // cannot be locked twice by one thread. The switches are already off by now, so later messages
    // do not open a new file.
    Release();
    std::lock_guard lock(s.Mutex);
    if (s.HookToken != 0) wh::Log::RemoveListener(s.HookToken);
    s.HookToken = 0;
    s.Folder.clear();
}

void MDebug::Info(std::string_view message) {
    Hook();
    wh::Log::Info(message);
}
void MDebug::Log(std::string_view message) {
    Hook();
    wh::Log::Info(message);
}
void MDebug::Warning(std::string_view message) {
    Hook();
    wh::Log::Warning(message);
}
void MDebug::Error(std::string_view message) {
    Hook();
    wh::Log::Error(message);
}

void MDebug::SetWriteLog(bool open) {
    Hook();
    State().WriteOn = open;
}
void MDebug::SetScreenDebug(bool open) {
    Hook();
    State().ScreenOn = open;
}
bool MDebug::IsWriteLog() {
    return State().WriteOn;
}
bool MDebug::IsScreenDebug() {
    return State().ScreenOn;
}
// Unlike the on/off switches, the masks do not attach the listener; they only take effect once
// something else has called Hook.
void MDebug::SetScreenLevels(LogLevel mask) {
    State().ScreenLevels = std::uint8_t(mask);
}
void MDebug::SetWriteLevels(LogLevel mask) {
    State().WriteLevels = std::uint8_t(mask);
}

// Read only when a writer is created. One that is already open keeps its file until Release, and
// the next message for the file then uses the new folder.
void MDebug::SetPersistentFolder(const std::filesystem::path& folder) {
    DebugState& s = State();
    std::lock_guard lock(s.Mutex);
    s.Folder = folder;
}

void MDebug::Release() {
    DebugState& s = State();
    std::unique_ptr<LogWriter> writer;
    {
        std::lock_guard lock(s.Mutex);
        writer = std::move(s.Writer);
    }
    // Destroyed outside the state lock: its worker may still log a failure,
    // which comes back through the hook.
    writer.reset();
}

// Waits while holding the state lock, so other threads' file messages wait too. The worker's own
// failure reports do not need this lock, as OnLog rules them out for the file beforehand.
void MDebug::FlushWrites() {
    DebugState& s = State();
    std::lock_guard lock(s.Mutex);
    if (s.Writer) s.Writer->Flush();
}

// Empty until the first message for the file has created the writer, and again after Release.
std::filesystem::path MDebug::LogFilePath() {
    DebugState& s = State();
    std::lock_guard lock(s.Mutex);
    return s.Writer ? s.Writer->FilePath() : std::filesystem::path();
}

LogLevel MDebug::ToLogLevel(wh::LogLevel level) {
    switch (level) {
    case wh::LogLevel::Error:
        return LogLevel::Error;
    case wh::LogLevel::Warning:
        return LogLevel::Warning;
    case wh::LogLevel::Info:
        return LogLevel::Info;
    default:
        return LogLevel::Debug;
    }
}

std::string_view MDebug::LevelName(LogLevel level) {
    switch (level) {
    case LogLevel::None:
        return "None";
    case LogLevel::Debug:
        return "Debug";
    case LogLevel::Info:
        return "Info";
    case LogLevel::Warning:
        return "Warning";
    case LogLevel::Error:
        return "Error";
    }
    // Reached by a value that is not one of the listed levels, such as several levels combined
    // into a mask.
    return "Debug";
}

// Every bit of the level must be set in the mask. Mask 6 admits level 2, since 2 & 6 is 2, but not
// level 1, since 1 & 6 is 0. A level of value 0 passes any mask.
bool MDebug::Admits(LogLevel mask, LogLevel level) {
    const auto l = std::uint8_t(level), m = std::uint8_t(mask);
    return (l & m) == l;
}

// An error reads as the local time, then " [SYS_Error]: ", the message and the stack on the lines
// below. The stack lines end in a line break and LogWriter::Write adds one more, which leaves a
// blank line between entries.
std::string MDebug::FileEntry(const wh::DateTime& local, LogLevel level, std::string_view message,
                              std::string_view stackTrace) {
    std::string entry = local.ToString("yyyy-MM-dd HH:mm:ss,fff");
    entry += " [SYS_";
    entry += LevelName(level);
    entry += "]: ";
    entry += message;
    entry += '\n';
    entry += stackTrace;
    return entry;
}

void MDebug::OnLog(wh::LogLevel engineLevel, const std::string& message) {
    DebugState& s = State();
    const LogLevel level = ToLogLevel(engineLevel);
    const bool toScreen = s.ScreenOn && Admits(LogLevel(s.ScreenLevels.load()), level);
    // The writer's own failure reports never go back into the file that failed.
    const bool toFile =
        s.WriteOn && Admits(LogLevel(s.WriteLevels.load()), level) && !LogWriter::IsReporting();
    // Leaves before the stack walk, which is the costly part, when neither target wants the
    // message.
    if (!toScreen && !toFile) return;
    const std::string stack = GetStacksInfo();
    if (toScreen) ScreenDebug::LogInfo(message + "\n" + stack, stack, engineLevel);
    if (toFile) {
        const std::string entry = FileEntry(wh::Clock::Now(), level, message, stack);
        std::unique_lock lock(s.Mutex);
        if (!s.Writer) {
            const std::filesystem::path folder = s.Folder.empty() ? wh::DataFolder::Path() : s.Folder;
            static std::once_flag atExit;
            // Registered once, however often a writer is created. The state object was constructed
            // earlier, at the top of this function at the latest, so at exit this handler runs
            // before its destructor.
            std::call_once(atExit, [] { std::atexit(&ReleaseAtExit); });
            // The writer reports a failed open through the log: not under our lock.
            lock.unlock();
            auto writer = std::make_unique<LogWriter>(folder);
            lock.lock();
            // Another thread may have stored a writer while the lock was open. The first one
            // stored is kept, and the spare is destroyed at the end of this block.
            if (!s.Writer) s.Writer = std::move(writer);
        }
        s.Writer->WriteLog(entry, std::uint8_t(level));
    }
}

std::string MDebug::GetStacksInfo() {
    void* frames[MaxStackFrames];
    const int count = backtrace(frames, int(MaxStackFrames));
    std::string out;
    // Frame 0 is this function, frame 1 its caller inside the log plumbing.
    for (int i = 2; i < count; ++i) {
        Dl_info info{};
        if (dladdr(frames[i], &info) && info.dli_fname) {
            const char* module = info.dli_fname;
            const std::string name = info.dli_sname ? Demangle(info.dli_sname) : std::string("?");
            // The distance from the module's load address, which stays the same when the module is
            // loaded elsewhere: address 0x5010 in a module at 0x1000 prints as +0x4010.
            const auto offset = reinterpret_cast<std::uintptr_t>(frames[i]) -
                                reinterpret_cast<std::uintptr_t>(info.dli_fbase);
            char where[64];
            std::snprintf(where, sizeof where, "+0x%zx", std::size_t(offset));
            out += name + " (at " + module + where + ")\n";
        } else {
            char addr[32];
            std::snprintf(addr, sizeof addr, "%p", frames[i]);
            out += std::string("? (at ") + addr + ")\n";
        }
    }
    return out;
}

} // namespace game
