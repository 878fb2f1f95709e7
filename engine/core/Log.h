#pragma once
// Engine log sink: levels, a minimum-level filter, and an event every message
// passes through. The console writer and the optional log file hang off the
// event; tests read messages from it.
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace wh {

enum class LogLevel : std::uint8_t { Debug = 0, Info = 1, Warning = 2, Error = 3, None = 4 };

std::string_view LogLevelName(LogLevel level);
/// Parses "debug", "info", "warning", "error", "none" (case-insensitive); false when unknown.
bool ParseLogLevel(std::string_view text, LogLevel& out);

class Log {
public:
    using Listener = std::function<void(LogLevel, const std::string&)>;

    static void Debug(std::string_view message) { Write(LogLevel::Debug, message); }
    static void Info(std::string_view message) { Write(LogLevel::Info, message); }
    static void Warning(std::string_view message) { Write(LogLevel::Warning, message); }
    static void Error(std::string_view message) { Write(LogLevel::Error, message); }
    static void Write(LogLevel level, std::string_view message);

    /// Messages below this level are dropped before any listener sees them.
    static void SetFilter(LogLevel minimum);
    static LogLevel Filter();

    /// Writes accepted messages to stderr ("[Error] text"). On by default.
    static void SetConsole(bool enabled);

    /// Listeners receive every accepted message, on the thread that logged it.
    /// Returns a token for RemoveListener.
    static int AddListener(Listener listener);
    static void RemoveListener(int token);

private:
    struct Entry {
        int Token;
        Listener Fn;
    };
    static std::mutex& Mutex();
    static std::vector<Entry>& Listeners();
};

/// Collects log messages for the lifetime of the object (tests, tools).
class LogCapture {
public:
    explicit LogCapture(LogLevel minimum = LogLevel::Debug);
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    struct Message {
        LogLevel Level;
        std::string Text;
    };
    std::vector<Message> Messages() const;
    /// True when some message at or above `level` contains `fragment`.
    bool Contains(std::string_view fragment, LogLevel level = LogLevel::Debug) const;
    void Clear();

private:
    int Token_ = 0;
    LogLevel Minimum_;
    LogLevel PreviousFilter_;
    mutable std::mutex Mutex_;
    std::vector<Message> Messages_;
};

} // namespace wh
