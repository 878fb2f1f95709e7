#pragma once
// A chapter's illustrated story, shown once per chapter: the story layout
// "Prefabs/Scenario/Scenario_{chapter - 1}" plays its animation, and a tap
// after its end goes on (the first level's start in chapter 1, the chapter
// reward later). A story without a layout can be tapped away at once, so the
// player is never left without a way forward.
#include <cstdint>

#include "game/ui/daily/ScenarioItem.h"
#include "game/ui/daily/ScenarioUIBase.h"

namespace game {

class ScenarioUI : public ScenarioUIBase {
public:
    static constexpr const char* NAME = "ScenarioUI";

    std::uint32_t ScenarioIdx() const { return ScenarioIdx_; }
    ScenarioItem* CurItem() const { return curItem.Get(); }
    /// True once the story may be closed.
    bool Closable() const;
    void OnAnimEnd();
    void BtnEvnt_BGClose();

protected:
    void OnInitialize(wh::Transform& uiRoot) override;
    void OnShow(const wh::Args& paras) override;
    void OnClose() override;

private:
    void DropStory();
    wh::Ref<ScenarioItem> curItem;
    std::uint32_t ScenarioIdx_ = 0;
};

} // namespace game
