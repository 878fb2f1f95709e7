#pragma once
// The on-screen debug console: the most recent log messages the log hook
// admits (errors by default), drawn over the game in the window as a
// scrolling list coloured by level. Releasing the back key shows or hides
// it. Created only when the screen mirror is switched on.
//
// The list is process-wide and guarded by a lock: messages may be logged on
// any thread, and only the drawing is tied to the main thread.
#include <mutex>
#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "engine/core/Log.h"
#include "game/framework/MonoSingleton.h"

namespace game {

class ScreenDebug : public MonoSingleton<ScreenDebug> {
public:
    static constexpr std::size_t MaxLines = 21; ///< entries kept; older ones are dropped
    static constexpr const char* WindowTitle = "Log";

    struct Log {
        std::string message;
        std::string stackTrace;
        wh::LogLevel type = wh::LogLevel::Info;
    };

    /// Appends an entry, dropping the oldest beyond MaxLines. Any thread.
    static void LogInfo(const std::string& message, const std::string& stackTrace, wh::LogLevel type);
    static void Clear();
    static std::vector<Log> Lines();
    /// White for information, yellow for warnings, red for errors.
    static glm::vec4 ColorOf(wh::LogLevel type);

    bool isVisible = true;
    glm::vec2 scrollPosition{0.0f};

    void Init() override;

protected:
    void Update() override;
    void OnDestroy() override;

private:
    void Draw();
    int DrawToken_ = 0;

    static std::mutex& LinesMutex();
    static std::vector<Log>& mLines();
};

} // namespace game
