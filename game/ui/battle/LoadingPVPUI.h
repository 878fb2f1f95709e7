#pragma once
// The matching screen over the arena's load: the armies join one by one as
// the load advances ("{n}/12", one card per army, the player's first), and
// at the end the screen lets the arena in, waits a second and starts play.
// It is the arena's hand-over from matching to play while it is shown; a
// match without the screen enters by itself.
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Text.h"
#include "game/battle/MatchEntry.h"
#include "game/framework/ui/UIBase.h"

namespace game {

class LoadPVPItem;

class LoadingPVPUIBase : public UIBase {
public:
    EUICanvas GetUICanvas() const override { return EUICanvas::Top; }

protected:
    wh::Ref<wh::Text> Txt_Text_CountDown, Txt_Text_ProValue;
    wh::Ref<wh::SceneObject> Gobj_Player, Gobj_LoadPVPItem;

    void OnInitialize(wh::Transform& uiRoot) override {
        Txt_Text_CountDown = Find<wh::Text>(uiRoot, "Text_CountDown");
        Txt_Text_ProValue = Find<wh::Text>(uiRoot, "Text_ProValue");
        Gobj_Player = FindObject(uiRoot, "Player");
        Gobj_LoadPVPItem = FindObject(uiRoot, "Player/LoadPVPItem");
    }
};

class LoadingPVPUI : public LoadingPVPUIBase, public MatchEntry {
public:
    static constexpr const char* NAME = "LoadingPVPUI";
    static constexpr const char* strProValue = "{0}/12";
    static constexpr int PlayerCount = 12;
    static constexpr float StartDelay = 1.0f; ///< seconds between letting the arena in and play
    static constexpr float SlowStep = 0.1f;   ///< seconds of a slow display step (one in five)

    ~LoadingPVPUI() override;

    // ---- MatchEntry
    void Begin(std::shared_ptr<wh::SceneOperation> load, std::function<void()> startPlay) override;
    void Cancel() override;

    void UpdatePro(int showPro, float pro);
    void CreatePlayerItem();
    int curPlayerNum() const { return curPlayerNum_; }
    int displayPro() const { return displayPro_; }
    const std::vector<wh::Ref<LoadPVPItem>>& AllPlayer() const { return AllPlayer_; }

protected:
    void OnInitialize(wh::Transform& uiRoot) override;
    void OnShow(const wh::Args& paras) override;
    void OnClose() override;

private:
    wh::Routine Loading();
    wh::detail::WaitAwaiter StepWait();
    void Stop();

    std::vector<wh::Ref<LoadPVPItem>> AllPlayer_;
    int curPlayerNum_ = 1;
    int displayPro_ = 0;
    std::shared_ptr<wh::SceneOperation> Op_;
    std::function<void()> StartPlay_;
    wh::RoutineHandle Routine_;
    bool Installed_ = false;
};

} // namespace game
