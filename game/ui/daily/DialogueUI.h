#pragma once
// A level's scripted conversation, one line per tap of Next, with the
// speaker's model: the PVE level opens it before the first play of a level
// and after its first win, and continues through FinishedCallBack once the
// last line is passed. A show without lines closes at the next tap, and the
// callback still runs, so the level never waits on an empty dialogue.
//
// Argument: [0] the lines, std::shared_ptr<std::vector<DialogueInfo>> (the
// level's own records: colour adjustments are written back into them) or a
// std::vector<DialogueInfo> (a copy).
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "game/battle/DialogueInfo.h"
#include "game/ui/daily/DialogueUIBase.h"

namespace game {

class DialogueUI : public DialogueUIBase {
public:
    static constexpr const char* NAME = "DialogueUI";
    /// Set by the opener before every opening; runs once past the last line (and stays set).
    static inline std::function<void()> FinishedCallBack;

    const std::vector<DialogueInfo>& InfoList() const;
    int CurIdx() const { return curIdx; }
    void BtnEvnt_BtnNext();

    /// Panels a speaker's DialogueDirection selects for a line at `pos`:
    /// {left shown, right shown}; empty for a direction that leaves them.
    static std::optional<std::pair<bool, bool>> PanelsFor(int direction, DialoguePos pos);
    static bool IsRight(DialoguePos pos) { return pos == DialoguePos::Top_Right || pos == DialoguePos::Bottom_Right; }
    static bool IsLeft(DialoguePos pos) { return pos == DialoguePos::Top_Left || pos == DialoguePos::Bottom_Left; }

protected:
    void OnInitialize(wh::Transform& uiRoot) override;
    void OnShow(const wh::Args& paras) override;
    void OnClose() override;

private:
    void UpdateDialogue();
    void UpdatePos(const DialogueInfo& info, std::uint32_t speaker);

    std::shared_ptr<std::vector<DialogueInfo>> Lines_ = std::make_shared<std::vector<DialogueInfo>>();
    int curIdx = 0;
};

} // namespace game
