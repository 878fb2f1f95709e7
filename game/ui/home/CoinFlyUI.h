#pragma once
// The reward fly-in: icons burst out at the start object, scatter, rest and
// fly to where the reward is kept (a resource-bar icon or a bag), where a
// landing effect and a sound play. Reward code queues flights through
// CommonFunction (CoinFlyUI::AllFlyData) and shows this layer; every show
// starts all flights queued since the previous one, newest first, each 0.1 s
// after the one before.
//
// One flight: its event at its start, then n icons 0.1 s apart (n = the
// amount up to 4, 5 up to 99, else 10). An icon grows and scatters over
// 0.383 s, rests 0.4 s, flies 1 s (in-out sine) and lands 1.783 s after its
// start, then shrinks away over 0.2 s into its kind's pool.
//
// The icons hang from the layer's root, whose frame is the screen centre
// like the resource bar's centre object, so they draw above every screen.
#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/anim/Animator.h"
#include "engine/core/Delegate.h"
#include "engine/core/Object.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "game/ConfigScripts/ConfigEnums.h"
#include "game/ConfigScripts/DropPropData.h"
#include "game/ui/home/CoinFlyUIBase.h"
#include "game/ui/home/DropItem.h"

namespace wh {
class Transform;
} // namespace wh

namespace game {

/// One queued reward flight (CoinFlyUI.SetFlyData).
struct FlyData {
    wh::PropType propType = wh::PropType::None; ///< Gold, Gem, Vit or Prop
    int count = 0;                              ///< amount shown, > 0
    wh::Transform* fromTrans = nullptr;
    wh::Transform* iconPrentTrans = nullptr; ///< where the flying icons are parented
    wh::Transform* targetTrans = nullptr;
    std::string sprIcon;      ///< sprite name of the icon
    bool hasPropData = false; ///< items and equipment carry their reward record
    wh::DropPropData propdata;
};

/// The fixed timings of every reward flight (seconds of game time, layer units).
struct CoinFlyResFlyAtt {
    float scaleTimer = 0.383f;
    float delayTimer = 0.4f;
    float flyTimer = 1.0f;
    float scaleCloseTimer = 0.2f;
    float flyInterval = 0.1f;
    wh::Ease easeType = wh::Ease::InOutSine;
    float minX = -35, maxX = 35;
    float minY = -35, maxY = 0;
};

class CoinFlyUI : public CoinFlyUIBase {
public:
    static constexpr const char* NAME = "CoinFlyUI";

    using ResFlyAtt = CoinFlyResFlyAtt;
    static inline const ResFlyAtt FlyAtt{};
    static constexpr float PackageExtraTime = 0.5f; ///< the store bag stays this long after the roll-up delay
    static constexpr float PropEndScale = 0.5f;

    struct IconTransform {
        wh::Ref<wh::Transform> transform;
        wh::Ref<wh::Image> image;
        wh::Ref<DropItem> prop;
    };

    /// Flights queued and not yet started, oldest first. The layer starts
    /// them all at its next show, so a flight queued before the layer exists
    /// waits instead of being lost.
    static std::vector<FlyData>& AllFlyData();
    /// Queues one flight (started at the layer's next show).
    static void SetFlyData(wh::PropType type, int count, wh::Transform* from, wh::Transform* iconParent,
                           wh::Transform* target, const std::string& sprite, const wh::DropPropData* reward);
    /// Icons of one flight: the amount up to 4, 5 up to 99, else 10.
    static int IconCount(int count);
    /// The roll-up time of an amount: IconCount x flyInterval.
    static float GetAnimationTimeForCount(int count);
    /// fly + shrink + rest: the resource bar's roll-up waits this long.
    static float RollDelayTime() { return FlyAtt.flyTimer + FlyAtt.scaleCloseTimer + FlyAtt.delayTimer; }
    /// Raised when a flight starts (the resource bar rolls its number).
    static inline wh::Event<wh::PropType> eventUpdateNum;
    /// The layer's bag icon, or null before its first show.
    static wh::Transform* PackageTrans();

    /// Icons of one kind's pool waiting for a flight.
    std::size_t PoolSize(wh::PropType type) const;
    float EndTime() const { return endtime; }

protected:
    void OnInitialize(wh::Transform& uiRoot) override;
    void OnShow(const wh::Args& paras) override;
    void OnDestory() override;

private:
    enum class Pool : std::uint8_t { Gold, Gem, Vit, Icon, None };
    static Pool PoolOf(wh::PropType type);
    std::deque<IconTransform>& PoolFor(Pool pool);

    void FlyGoldAnimation(const FlyData& data);
    IconTransform TakeIcon(Pool pool, wh::Transform& parent);
    IconTransform MakeIcon(Pool pool, wh::Transform& parent);
    void FlySingleTrans(const IconTransform& icon, glm::vec3 from, glm::vec3 to, wh::PropType type,
                        wh::Ref<wh::Transform> target, Pool pool);
    void OnFlyEndEffect(wh::PropType type, wh::Transform* target);
    void Recycle(Pool pool, const IconTransform& icon);
    void OpenPackage();
    void ClosePackage();
    glm::vec3 LocalOf(const wh::Transform& t) const;

    wh::Ref<wh::Transform> Root_;
    wh::Ref<wh::Animator> AnimPackage;
    float endtime = 0; ///< game time given to the next flight's start
    float PackageCloseTime_ = 0;
    std::deque<IconTransform> CacheFlyGolds, CacheFlyGems, CacheFlyVits, CacheFlyIcons;
    std::shared_ptr<bool> Alive_ = std::make_shared<bool>(true);
};

} // namespace game
