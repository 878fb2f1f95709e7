#pragma once
// The tutorial's manager: the guide id (the saved tutorial progress, one
// number that only grows) and whether a guide is running. Screens and the
// battle call it at their guide moments unconditionally; a call that names
// a guide acts only while a guide runs and that guide is the current one.
//
// Guide ids: 0 the first battle, 1 group skills, 2 the first home battle,
// 3 hero equipment, 4 soldiers, 5 treasure box, 6 offline income, 7 quick
// collection, 8 store; 9 and above: the tutorial is over.
#include <cstdint>

#include "engine/core/Delegate.h"
#include "game/framework/Singleton.h"

namespace game {

class GuideManager : public Singleton<GuideManager> {
public:
    static constexpr int FirstBattleGuide = 0;
    static constexpr int LastGuide = 8;

    /// Binds start-up step 16.
    static void RegisterEntryPoints();

    /// The saved guide id (PlayerData.CurGuideID); 0 without player data.
    static int curGuideID();
    /// True while the first battle's guide runs: the player's units cannot die.
    static bool InFirstGuide();
    /// Whether the first battle can be played in this build (a match
    /// controller exists). Without one a first run opens the home and keeps
    /// the first battle for later.
    static bool CanPlayFirstBattle();
    /// Whether a first run starts the first battle by itself; off, the home
    /// opens with the first battle still ahead (a harness that starts its
    /// tests at the home).
    static inline bool FirstBattleAtStart = true;

    bool InGuide = false; ///< a guide is running; false at every start
    /// Raised after every finished guide.
    wh::Event<> eventUpdateGuide;

    /// Start-up's last step: on a first run (guide id 0) the first battle
    /// starts at once: the resource bar, group skill 1, game type PVP and
    /// the battle state.
    void Initialize();
    void Guide_0();

    /// Starts (or shows again) the current guide.
    void OpenGuide();
    /// Starts guide `idx`: a guide running, the overlay showing it. The
    /// overlay's step shown and not yet done is shown again, not passed.
    void OpenGuide(int idx);
    /// The next step of the current guide, when `idx` is it.
    void NextGuideIdx(int idx);
    /// Guide 0's next step.
    void NextGuide();
    /// The current step is done (GUIDE_CLOSEGUIDE), when `idx` is the current guide.
    void CloseGuide(int idx);
    /// The overlay hides the step and itself (GUIDE_CLEARGUIDE).
    void ClearGuide(int idx);
    /// The next show of any guide starts at its step 0.
    void RestartGuide(int idx);
    void FinishGuide(int idx);
    /// Ends the running guide: the guide id moves on by one; finishing guide
    /// 1 opens guide 2 at once, any other closes the overlay.
    void FinishGuide();

    /// True when a call naming `idx` acts: a guide runs and `idx` is the current one.
    bool Acts(int idx) const;
};

} // namespace game
