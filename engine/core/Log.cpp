/*
 * Sends each message that passes a global filter to stderr and to the registered listeners. The
 * filter and console switch are atomics, while the listener list and token counter are guarded by
 * one mutex. LogCapture is built on top: it registers a listener that stores messages until the
 * capture is destroyed.
 */
#include "engine/core/Log.h"

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cstdio>

namespace wh {

namespace {
std::atomic<LogLevel> g_filter{LogLevel::Info};
std::atomic<bool> g_console{true};
int g_nextToken = 1;
} // namespace

std::string_view LogLevelName(LogLevel level) {
    switch (level) {
    case LogLevel::Debug: return "Debug";
    case LogLevel::Info: return "Info";
    case LogLevel::Warning: return "Warning";
    case LogLevel::Error: return "Error";
    case LogLevel::None: return "None";
    }
    return "?";
}

bool ParseLogLevel(std::string_view text, LogLevel& out) {
    std::string lower(text);
    // Taking unsigned char matters because std::tolower is undefined for negative values other
    // than EOF.
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    static const std::pair<const char*, LogLevel> names[] = {{"debug", LogLevel::Debug},
                                                             {"info", LogLevel::Info},
                                                             {"warning", LogLevel::Warning},
                                                             {"error", LogLevel::Error},
                                                             {"none", LogLevel::None}};
    for (const auto& [name, level] : names) {
        if (lower == name) {
            out = level;
            return true;
        }
    }
    // Only full names match, in any letter case: "WARNING" is accepted, "warn" is not, and out is
    // then left unchanged.
    return false;
}

std::mutex& Log::Mutex() {
    static std::mutex m;
    return m;
}

// Hold Mutex() while using the returned reference.
std::vector<Log::Entry>& Log::Listeners() {
    static std::vector<Entry> listeners;
    return listeners;
}

void Log::Write(LogLevel level, std::string_view message) {
    if (level == LogLevel::None || level < g_filter.load()) return;
    std::string text(message);
    std::vector<Entry> snapshot;
    {
        std::lock_guard lock(Mutex());
        // Listeners are copied under the lock and called after it is released, so a listener may
        // itself log or add and remove listeners without deadlocking on the non-recursive mutex.
        snapshot = Listeners();
    }
    if (g_console.load()) {
        std::fprintf(stderr, "[%.*s] %s\n", int(LogLevelName(level).size()), LogLevelName(level).data(),
                     text.c_str());
    }
    for (auto& entry : snapshot) entry.Fn(level, text);
}

void Log::SetFilter(LogLevel minimum) { g_filter.store(minimum); }
LogLevel Log::Filter() { return g_filter.load(); }
void Log::SetConsole(bool enabled) { g_console.store(enabled); }

int Log::AddListener(Listener listener) {
    std::lock_guard lock(Mutex());
    int token = g_nextToken++;
    Listeners().push_back({token, std::move(listener)});
    return token;
}

void Log::RemoveListener(int token) {
    std::lock_guard lock(Mutex());
    auto& list = Listeners();
    list.erase(std::remove_if(list.begin(), list.end(), [token](const Entry& e) { return e.Token == token; }),
               list.end());
}

LogCapture::LogCapture(LogLevel minimum) : Minimum_(minimum), PreviousFilter_(Log::Filter()) {
    // The global filter is only ever lowered here, so a capture never hides messages that were
    // passing before.
    if (minimum < PreviousFilter_) Log::SetFilter(minimum);
    Token_ = Log::AddListener([this](LogLevel level, const std::string& text) {
        // Needed because the global filter may let through levels below this capture's own
        // minimum.
        if (level < Minimum_) return;
        std::lock_guard lock(Mutex_);
        Messages_.push_back({level, text});
    });
}

LogCapture::~LogCapture() {
    Log::RemoveListener(Token_);
    // Puts back the filter seen at construction, so overlapping captures must end in reverse
    // order, and a SetFilter made meanwhile is undone.
    Log::SetFilter(PreviousFilter_);
}

std::vector<LogCapture::Message> LogCapture::Messages() const {
    std::lock_guard lock(Mutex_);
    return Messages_;
}

bool LogCapture::Contains(std::string_view fragment, LogLevel level) const {
    std::lock_guard lock(Mutex_);
    return std::any_of(Messages_.begin(), Messages_.end(), [&](const Message& m) {
        // The level is a minimum: a more severe message with the fragment also counts.
        return m.Level >= level && m.Text.find(fragment) != std::string::npos;
    });
}

void LogCapture::Clear() {
    std::lock_guard lock(Mutex_);
    Messages_.clear();
}

} // namespace wh
