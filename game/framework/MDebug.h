#pragma once
// The game's log calls, and two optional mirrors of the engine's log, both
// off unless switched on: a log file written on a worker thread (LogWriter)
// and the on-screen console (ScreenDebug). The hook on the engine's log is
// installed the first time MDebug is used; it converts each message's level
// to the game's LogLevel and sends it to each mirror whose mask admits it.
//
// Messages may come from any thread (the device layer's SDK threads log
// too); the hook touches only thread-safe state.
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "engine/core/Log.h"

namespace wh {
class DateTime;
}

namespace game {

/// Levels as bit masks: a level passes a mask when all its bits are in it.
enum class LogLevel : std::uint8_t { None = 0, Debug = 1, Info = 2, Warning = 3, Error = 4 };

class LogWriter;

class MDebug {
public:
    static constexpr std::uint8_t CurrentLogLevels = 7; ///< kept for the record; not consulted
    static constexpr std::size_t MaxStackFrames = 64;

    static void Info(std::string_view message);
    static void Log(std::string_view message);
    static void Warning(std::string_view message);
    static void Error(std::string_view message);

    static void SetWriteLog(bool open);
    static void SetScreenDebug(bool open);
    static bool IsWriteLog();
    static bool IsScreenDebug();
    static void SetScreenLevels(LogLevel mask);
    static void SetWriteLevels(LogLevel mask);
    /// Where the log folder goes; empty: the data folder in use.
    static void SetPersistentFolder(const std::filesystem::path& folder);
    /// Writes what is queued and closes the log file; a later entry opens it again.
    static void Release();
    /// Blocks until the log file has every entry handed over so far.
    static void FlushWrites();
    /// The log file in use ("" before the first written entry).
    static std::filesystem::path LogFilePath();

    /// The current call stack, one frame per line, without the two innermost frames.
    static std::string GetStacksInfo();

    /// The engine's level as the game's.
    static LogLevel ToLogLevel(wh::LogLevel level);
    static std::string_view LevelName(LogLevel level);
    static bool Admits(LogLevel mask, LogLevel level);
    /// "2026-03-01 14:05:09,042 [SYS_Error]: message\nstack".
    static std::string FileEntry(const wh::DateTime& local, LogLevel level, std::string_view message,
                                 std::string_view stackTrace);

    /// Installs the hook (done by every call above); safe to call again.
    static void Hook();
    /// Mirrors off, hook removed, file closed (a new session in the same process).
    static void Reset();

private:
    static void OnLog(wh::LogLevel level, const std::string& message);
};

} // namespace game
