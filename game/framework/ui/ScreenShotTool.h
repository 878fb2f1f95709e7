#pragma once
// Reads the screen or a render texture into a picture on the CPU side, at
// the end of a frame, hands it to the caller's callback a frame later, and
// writes it as a PNG to TexPath ("<data folder>/screenShot.png"). A second
// request while one runs starts a second read that replaces the first
// picture and callback.
#include <functional>
#include <memory>
#include <string>

#include "engine/render/Picture.h"
#include "game/framework/MonoSingleton.h"

namespace wh {
class RenderTexture;
}

namespace game {

class ScreenShotTool : public MonoSingleton<ScreenShotTool> {
public:
    enum class EScreenShotState : int { None = 0, CreateTex = 1, ShowTex = 2, WriteToLocal = 3 };
    using Completed = std::function<void(const wh::Picture&)>;
    static constexpr const char* FileName = "/screenShot.png";

    std::string TexPath;       ///< where the last picture is written
    wh::Picture ScreenShotPic; ///< the last picture read (RGB)
    EScreenShotState State = EScreenShotState::None;

    void Initialize();
    /// Reads the whole screen; `screenshotCompleted` gets the picture.
    void TakeScreenShot(Completed screenshotCompleted);
    /// Reads `rtt` (nothing when null); `writeCompleted` gets the picture.
    void TakeRT(std::shared_ptr<wh::RenderTexture> rtt, Completed writeCompleted);

    bool Initialized() const { return _initialized; }
    /// The reason of the last failed write; empty after a good one.
    const std::string& LastError() const { return LastError_; }

private:
    wh::Routine ScreenShotTask();
    wh::Routine RenderTextureTask(std::shared_ptr<wh::RenderTexture> rtt);
    void WriteToLocal();

    bool _initialized = false;
    int _compressQuality = 20; ///< kept for layouts; PNG is lossless
    Completed _writeCompleted;
    Completed _screenshotCompleted;
    std::string LastError_;
};

} // namespace game
