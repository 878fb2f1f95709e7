#pragma once
// The loading screen over a scene load or unload: a percentage that follows
// the load and a tip. It holds the scene's activation until its display has
// counted to 100 %, then lets the scene in and closes.
//
// A screen that sees no load within `timeout` seconds, or a load that stops
// short of 0.9 for `stallTimeout` seconds, closes; when a match was being
// entered the player goes back to the home with the match's stamina.
#include <memory>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/framework/ui/UIBase.h"

namespace wh {
class SceneOperation;
}

namespace game {

class LoadingUIBase : public UIBase {
public:
    EUICanvas GetUICanvas() const override { return EUICanvas::Top; }

protected:
    wh::Ref<wh::SceneObject> Gobj_Slider, Gobj_Text_Pro;
    wh::Ref<wh::Slider> Sld_Slider;
    wh::Ref<wh::Text> Txt_Text_Tips, Txt_Text_Pro;

    void OnInitialize(wh::Transform& uiRoot) override {
        Gobj_Slider = FindObject(uiRoot, "Slider");
        Sld_Slider = Find<wh::Slider>(uiRoot, "Slider");
        Txt_Text_Tips = Find<wh::Text>(uiRoot, "Text_Tips");
        Gobj_Text_Pro = FindObject(uiRoot, "Text_Pro");
        Txt_Text_Pro = Find<wh::Text>(uiRoot, "Text_Pro");
    }
};

/// Follows a scene load: shared by the loading and the matching screen.
struct LoadFollow {
    static constexpr float timeout = 3;        ///< seconds of game time to wait for a load
    static constexpr float stallTimeout = 10;  ///< seconds a load may stay below 0.9 without moving
    static constexpr float HeldProgress = 0.9f; ///< where a held load stops

    /// True once the progress has stayed where it is for longer than
    /// stallTimeout seconds of game time; any move starts the wait again.
    struct StallWatch {
        float lastProgress = -1;
        float lastMove = wh::Time::GameTime();
        bool Stalled(float p) {
            if (p != lastProgress) {
                lastProgress = p;
                lastMove = wh::Time::GameTime();
                return false;
            }
            return wh::Time::GameTime() - lastMove > stallTimeout;
        }
    };
};

class LoadingUI : public LoadingUIBase {
public:
    static constexpr const char* NAME = "LoadingUI";

    ~LoadingUI() override;
    void UpdatePro(int showPro, float pro);
    int displayPro() const { return displayPro_; }

protected:
    void OnShow(const wh::Args& paras) override;
    void OnClose() override;

private:
    wh::Routine Loading();
    void Stop();

    int displayPro_ = 0;
    wh::RoutineHandle Routine_;
};

} // namespace game
