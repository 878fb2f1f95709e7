/*
 * Captures the screen or a render texture as an RGB picture, hands it to a callback and writes it
 * as a PNG under the persistent data path. TakeScreenShot and TakeRT each store their callback and
 * start a routine, which waits for the frame's end, reads, waits a frame, calls back and then
 * writes. Both share ScreenShotPic, State and TexPath, so a later capture replaces the earlier
 * picture and file.
 */
#include "game/framework/ui/ScreenShotTool.h"

#include "engine/core/Log.h"
#include "engine/platform/DataFolder.h"
#include "engine/render/Graphics.h"
#include "engine/render/RenderTexture.h"

namespace game {

namespace {

/// The read-back as 24-bit RGB, whatever the backend gave.
wh::Picture ToRgb(const wh::Picture& p) {
    if (p.Channels() == 3) return p;
    wh::Picture rgb(p.Width(), p.Height(), 3);
    for (int y = 0; y < p.Height(); ++y)
        for (int x = 0; x < p.Width(); ++x)
            rgb.Set(x, y, p.At(x, y));
    return rgb;
}

} // namespace

void ScreenShotTool::Initialize() {
    TexPath = wh::DataFolder::PersistentDataPath() + FileName;
    _initialized = true;
    (void)_compressQuality;
}

void ScreenShotTool::TakeScreenShot(Completed screenshotCompleted) {
    if (!_initialized) Initialize();
    _screenshotCompleted = std::move(screenshotCompleted);
    StartRoutine(ScreenShotTask());
}

void ScreenShotTool::TakeRT(std::shared_ptr<wh::RenderTexture> rtt, Completed writeCompleted) {
    // Without a texture nothing starts and the callback is not called.
    if (!rtt) return;
    if (!_initialized) Initialize();
    _writeCompleted = std::move(writeCompleted);
    StartRoutine(RenderTextureTask(std::move(rtt)));
}

wh::Routine ScreenShotTool::ScreenShotTask() {
    State = EScreenShotState::CreateTex;
    co_await wh::WaitForEndOfFrame();
    ScreenShotPic = ToRgb(wh::Graphics::ReadScreen());
    State = EScreenShotState::ShowTex;
    co_await wh::NextFrame();
    // The callback runs before the write, so it must not expect this picture at TexPath yet.
    if (_screenshotCompleted) _screenshotCompleted(ScreenShotPic);
    WriteToLocal();
    State = EScreenShotState::None;
}

// Taking the pointer by value gives the routine a share of the texture, which keeps it alive
// across both waits.
wh::Routine ScreenShotTool::RenderTextureTask(std::shared_ptr<wh::RenderTexture> rtt) {
    State = EScreenShotState::CreateTex;
    co_await wh::WaitForEndOfFrame();
    ScreenShotPic = ToRgb(wh::Graphics::Backend().ReadPixels(rtt.get()));
    State = EScreenShotState::ShowTex;
    co_await wh::NextFrame();
    if (_writeCompleted) _writeCompleted(ScreenShotPic);
    WriteToLocal();
}

void ScreenShotTool::WriteToLocal() {
    State = EScreenShotState::WriteToLocal;
    LastError_.clear();
    // An empty picture is caught only here, after the callback has received it.
    if (ScreenShotPic.Empty()) {
        LastError_ = "nothing was read";
        wh::Log::Error("ScreenShotTool: " + LastError_);
        return;
    }
    if (!ScreenShotPic.WritePng(TexPath, LastError_)) wh::Log::Error("ScreenShotTool: " + LastError_);
}

} // namespace game
