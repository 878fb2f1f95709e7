// Start-up of sound and vibration, and the developer switches of the log's
// mirrors. The mirrors are off unless the environment switches them on:
//   WARHOST_WRITE_LOG=1     errors also go to <data folder>/log/log_<date>.txt
//   WARHOST_SCREEN_DEBUG=1  errors show in the on-screen console (window only)
#include <cstdlib>
#include <string_view>

#include "engine/core/ComponentRegistry.h"
#include "game/framework/AnimationTest.h"
#include "game/framework/AudioListenerControl.h"
#include "game/framework/MDebug.h"
#include "game/framework/ScreenDebug.h"
#include "game/framework/SkillTest.h"
#include "game/framework/SoundManager.h"
#include "game/framework/StartupSequence.h"
#include "game/framework/TestSound.h"
#include "game/framework/TestVibrator.h"
#include "game/framework/ToggleSound.h"
#include "game/framework/VibratorTool.h"

namespace game {

namespace {

bool Switched(const char* name) {
    const char* v = std::getenv(name);
    return v && (std::string_view(v) == "1" || std::string_view(v) == "true");
}

template <class T> void RegisterOnce(const char* name) {
    if (!wh::ComponentRegistry::Contains(name)) wh::ComponentRegistry::Register<T>(name);
}

} // namespace

void SoundManager::RegisterEntryPoints() {
    RegisterOnce<ToggleSound>("ToggleSound");
    RegisterOnce<AudioListenerControl>("AudioListenerControl");
    // The developer test scenes' components; the game's own scenes never use them.
    RegisterOnce<TestSound>("TestSound");
    RegisterOnce<TestVibrator>("TestVibrator");
    RegisterOnce<AnimationTest>("AnimationTest");
    RegisterOnce<SkillTest>("SkillTest");
    StartupSequence::Bind(StartupEntry::SoundManager, [] {
        if (SoundManager* sound = Instance()) sound->Initialize();
        // Vibration comes up beside sound: it reads its setting and finds the plug-in.
        VibratorTool::Instance();
        if (Switched("WARHOST_WRITE_LOG")) MDebug::SetWriteLog(true);
        if (Switched("WARHOST_SCREEN_DEBUG")) {
            MDebug::SetScreenDebug(true);
            ScreenDebug::Instance();
        }
    });
}

} // namespace game
