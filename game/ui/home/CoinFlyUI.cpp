/*
 * Turns queued rewards into icons that fly across the screen. OnShow empties the static queue into
 * delayed calls of FlyGoldAnimation, which announces the flight, takes icons from the pool of the
 * reward's kind and starts them one by one. FlySingleTrans chains the tweens of one icon, and at
 * the end Recycle returns it to the pool it came from. The delayed calls and tween callbacks can
 * outlive the layer, so each checks the shared Alive_ flag before it touches a member.
 */
#include "game/ui/home/CoinFlyUI.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "game/framework/CommonFunction.h"
#include "game/framework/ResourceManager.h"
#include "game/framework/Scheduler.h"
#include "game/framework/SoundManager.h"
#include "game/framework/ui/UIManager.h"
#include "game/ui/home/CommonBtnUI.h"

namespace game {

namespace {

// Held outside the layer because PackageTrans is static and has no instance to ask.
wh::Ref<wh::Transform>& PackageRef() {
    static wh::Ref<wh::Transform> package;
    return package;
}

// Just the three currencies have an effect object of their own; the icons of the shared pool are
// cloned from Gobj_PropItem instead.
const char* IconSource(wh::PropType type) {
    switch (type) {
    case wh::PropType::Gold:
        return "UI_jinbi";
    case wh::PropType::Gem:
        return "UI_gem";
    case wh::PropType::Vit:
        return "UI_tili";
    default:
        return nullptr;
    }
}

bool IsCurrency(wh::PropType type) {
    return type == wh::PropType::Gold || type == wh::PropType::Gem || type == wh::PropType::Vit;
}

} // namespace

std::vector<FlyData>& CoinFlyUI::AllFlyData() {
    static std::vector<FlyData> queue;
    return queue;
}

// The reward record is copied, so the caller may drop it after the call. The transforms are kept
// as plain pointers and read when the flight starts, so they have to live until then.
void CoinFlyUI::SetFlyData(wh::PropType type, int count, wh::Transform* from, wh::Transform* iconParent,
                           wh::Transform* target, const std::string& sprite, const wh::DropPropData* reward) {
    FlyData data;
    data.propType = type;
    data.count = count;
    data.fromTrans = from;
    data.iconPrentTrans = iconParent;
    data.targetTrans = target;
    data.sprIcon = sprite;
    data.hasPropData = reward != nullptr;
    if (reward) data.propdata = *reward;
    AllFlyData().push_back(std::move(data));
}

// For example 3 gives 3 icons, 5 and 99 give 5, and 100 gives 10. Zero or less gives none.
int CoinFlyUI::IconCount(int count) {
    if (count <= 0) return 0;
    return count <= 4 ? count : count <= 99 ? 5 : 10;
}

// An amount of 50 gives 5 x 0.1 = 0.5 s, one of 250 gives 10 x 0.1 = 1 s.
float CoinFlyUI::GetAnimationTimeForCount(int count) {
    const int n = count <= 4 ? count : count <= 99 ? 5 : 10;
    return static_cast<float>(n) * FlyAtt.flyInterval;
}

wh::Transform* CoinFlyUI::PackageTrans() {
    return PackageRef().Get();
}

CoinFlyUI::Pool CoinFlyUI::PoolOf(wh::PropType type) {
    switch (type) {
    case wh::PropType::Gold:
        return Pool::Gold;
    case wh::PropType::Gem:
        return Pool::Gem;
    case wh::PropType::Vit:
        return Pool::Vit;
    default:
        // Kinds with the values 4 to 9 share one pool, since their icons are the same cell with
        // other content. Other kinds get None and fly no icons.
        return int(type) >= 4 && int(type) <= 9 ? Pool::Icon : Pool::None;
    }
}

std::deque<CoinFlyUI::IconTransform>& CoinFlyUI::PoolFor(Pool pool) {
    switch (pool) {
    case Pool::Gold:
        return CacheFlyGolds;
    case Pool::Gem:
        return CacheFlyGems;
    case Pool::Vit:
        return CacheFlyVits;
    // None would land here too, but FlyGoldAnimation returns before it asks for a pool with it.
    default:
        return CacheFlyIcons;
    }
}

std::size_t CoinFlyUI::PoolSize(wh::PropType type) const {
    switch (PoolOf(type)) {
    case Pool::Gold:
        return CacheFlyGolds.size();
    case Pool::Gem:
        return CacheFlyGems.size();
    case Pool::Vit:
        return CacheFlyVits.size();
    case Pool::Icon:
        return CacheFlyIcons.size();
    default:
        return 0;
    }
}

void CoinFlyUI::OnInitialize(wh::Transform& uiRoot) {
    CoinFlyUIBase::OnInitialize(uiRoot);
    CanOpenRepeat = true;
    Root_ = &uiRoot;
    // The cell is the template that MakeIcon clones, so it must not show itself.
    if (wh::SceneObject* cell = Gobj_PropItem.Get()) cell->SetActive(false);
    if (wh::SceneObject* coin = Gobj_CoinItem.Get()) coin->SetActive(false);
    if (wh::SceneObject* package = Gobj_Package.Get()) {
        AnimPackage = package->GetComponent<wh::Animator>();
        PackageRef() = &package->GetTransform();
        package->SetActive(false);
    }
}

// Clearing the flag stops callbacks that run between this call and the object's deletion; after
// the deletion their weak pointer no longer locks.
void CoinFlyUI::OnDestory() {
    *Alive_ = false;
    PackageRef() = nullptr;
    Scheduler::Instance().RemoveUpdator(OnScheduler(this, &CoinFlyUI::ClosePackage));
}

void CoinFlyUI::OnShow(const wh::Args& /*paras*/) {
    const float now = wh::Time::GameTime();
    // A time still ahead is kept, so a new show queues behind flights that are waiting. With three
    // flights shown at 10.0 the delays are 0, 0.1 and 0.2 s and endtime becomes 10.3; one more
    // shown at 10.1 then waits 0.2 s.
    if (now > endtime) endtime = now;
    std::vector<FlyData>& queue = AllFlyData();
    std::weak_ptr<bool> alive = Alive_;
    // The newest request first, each further one a step later.
    while (!queue.empty()) {
        FlyData data = std::move(queue.back());
        queue.pop_back();
        wh::Tweens::DelayedCall(endtime - now, [this, alive, data = std::move(data)] {
            if (alive.lock() && *alive.lock()) FlyGoldAnimation(data);
        });
        endtime += FlyAtt.flyInterval;
    }
}

// The icons are children of the root and move by local position, so start and target have to be
// brought into the root's frame.
glm::vec3 CoinFlyUI::LocalOf(const wh::Transform& t) const {
    wh::Transform* root = Root_.Get();
    return root ? root->InverseTransformPoint(t.Position()) : t.Position();
}

void CoinFlyUI::FlyGoldAnimation(const FlyData& data) {
    eventUpdateNum.Invoke(data.propType);
    wh::Transform* root = Root_.Get();
    wh::Transform* target = data.targetTrans;
    if (!target || !root) return; // nothing to fly to: the bar still rolls
    const Pool pool = PoolOf(data.propType);
    if (pool == Pool::None) return;
    // Without a start object the icons burst out at the root's origin.
    const glm::vec3 from = data.fromTrans ? LocalOf(*data.fromTrans) : glm::vec3(0.0f);
    const glm::vec3 to = LocalOf(*target);
    const int n = IconCount(data.count);
    std::vector<IconTransform> icons;
    // An icon that cannot be made is left out, and the flight goes on with fewer.
    for (int i = 0; i < n; ++i)
        if (IconTransform icon = TakeIcon(pool, *root); icon.transform.Get()) icons.push_back(icon);
    // Read once, so the icons of this flight agree even if the store opens or closes meanwhile.
    const bool storeOpen = UIManager::Instance().IsTheUIShowing("StoreUI");
    std::weak_ptr<bool> alive = Alive_;
    // The target may be destroyed while icons are in the air; the reference then yields null at
    // landing, which OnFlyEndEffect accepts.
    wh::Ref<wh::Transform> targetRef(target);
    for (std::size_t i = 0; i < icons.size(); ++i) {
        const IconTransform icon = icons[i];
        wh::Transform* t = icon.transform.Get();
        if (!t) continue;
        t->SetLocalScale({1.0f, 1.0f, 1.0f});
        // A pooled cell still shows its last reward, so the content is set again for each flight.
        // Currency icons come from a pool of their own kind and need no new sprite.
        if (data.hasPropData && icon.prop.Get()) {
            icon.prop.Get()->SetValue(data.propdata);
        } else if (!IsCurrency(data.propType) && icon.image.Get()) {
            icon.image.Get()->SetSprite(std::string(ResourceManager::ImagePrefix) + data.sprIcon);
            icon.image.Get()->SetNativeSize();
        }
        const wh::PropType type = data.propType;
        const auto fly = [this, alive, icon, from, to, type, targetRef, pool, storeOpen] {
            if (!alive.lock() || !*alive.lock()) return;
            if (storeOpen && (type == wh::PropType::Prop || type == wh::PropType::Equip)) OpenPackage();
            FlySingleTrans(icon, from, to, type, targetRef, pool);
        };
        // The first icon starts within this call; the others follow at steps of 0.1 s, so the
        // fifth starts after 0.4 s.
        if (i == 0)
            fly();
        else
            wh::Tweens::DelayedCall(FlyAtt.flyInterval * static_cast<float>(i), fly);
    }
}

CoinFlyUI::IconTransform CoinFlyUI::TakeIcon(Pool pool, wh::Transform& parent) {
    std::deque<IconTransform>& cache = PoolFor(pool);
    // Entries whose object has been destroyed are dropped on the way; a new icon is made when no
    // live one is left.
    while (!cache.empty()) {
        IconTransform icon = cache.front();
        cache.pop_front();
        if (icon.transform.Get()) return icon;
    }
    return MakeIcon(pool, parent);
}

CoinFlyUI::IconTransform CoinFlyUI::MakeIcon(Pool pool, wh::Transform& parent) {
    wh::SceneObject* object = nullptr;
    if (pool == Pool::Icon) {
        object = CommonFunction::InstantiateGameObject(Gobj_PropItem.Get(), &parent);
    } else {
        const wh::PropType type = pool == Pool::Gold  ? wh::PropType::Gold
                                  : pool == Pool::Gem ? wh::PropType::Gem
                                                      : wh::PropType::Vit;
        ResourceManager* resources = ResourceManager::Instance();
        auto tpl = resources ? resources->LoadEffectObj(IconSource(type)) : nullptr;
        object = tpl ? CommonFunction::InstantiateGameObject(tpl.get(), &parent) : nullptr;
    }
    IconTransform icon;
    if (!object) {
        wh::Log::Error("CoinFlyUI: no icon source for a reward flight");
        // The empty transform tells FlyGoldAnimation to skip this icon.
        return icon;
    }
    object->GetTransform().SetLocalPosition({0.0f, 0.0f, 0.0f});
    // Stays hidden until FlySingleTrans has placed it, as later icons of a flight wait for their
    // turn.
    object->SetActive(false);
    icon.transform = &object->GetTransform();
    icon.image = object->GetComponentInChildren<wh::Image>(true);
    icon.prop = object->GetComponent<DropItem>();
    return icon;
}

void CoinFlyUI::FlySingleTrans(const IconTransform& icon, glm::vec3 from, glm::vec3 to, wh::PropType type,
                               wh::Ref<wh::Transform> target, Pool pool) {
    wh::Transform* t = icon.transform.Get();
    if (!t) return;
    t->SetAsFirstSibling(); // beneath the icons already in flight
    t->SetLocalPosition(from);
    t->SetLocalScale({0.0f, 0.0f, 0.0f});
    t->GetObject().SetActive(true);
    wh::Random& random = wh::Random::Global();
    // From a start at (100, 200) the icon scatters to x 65 to 135 and y 165 to 200, so never above
    // its start.
    const glm::vec3 scatter = from + glm::vec3(random.Range(FlyAtt.minX, FlyAtt.maxX),
                                               random.Range(FlyAtt.minY, FlyAtt.maxY), 0.0f);
    // 0.383 + 0.4 = 0.783 s. The flight and the shrinking of a Prop both wait this long, so they
    // run together and begin after the first scale and move tweens have ended.
    const float restEnd = FlyAtt.scaleTimer + FlyAtt.delayTimer;
    wh::TransformTweens::DoScale(*t, 1.0f, FlyAtt.scaleTimer);
    wh::TransformTweens::DoLocalMove(*t, scatter, FlyAtt.scaleTimer);
    if (type == wh::PropType::Prop)
        wh::TransformTweens::DoScale(*t, PropEndScale, FlyAtt.flyTimer).SetDelay(restEnd);
    std::weak_ptr<bool> alive = Alive_;
    wh::TransformTweens::DoLocalMove(*t, to, FlyAtt.flyTimer)
        .SetDelay(restEnd)
        .SetEase(FlyAtt.easeType)
        .OnComplete([this, alive, icon, type, target, pool] {
            if (!alive.lock() || !*alive.lock()) return;
            // If the icon was destroyed in flight, the shrinking and recycling are skipped, but
            // the landing effect below still plays.
            if (wh::Transform* landed = icon.transform.Get())
                wh::TransformTweens::DoScale(*landed, 0.0f, FlyAtt.scaleCloseTimer)
                    .SetEase(wh::Ease::InBack)
                    .OnComplete([this, alive, icon, pool] {
                        // Recycled when the shrinking has ended, so that the next flight does not
                        // get an icon with a tween still running.
                        if (alive.lock() && *alive.lock()) Recycle(pool, icon);
                    });
            OnFlyEndEffect(type, target.Get());
        });
}

// Called at each icon's landing, so a flight of five icons plays its effect and sound five times.
// Kinds without a case do nothing.
void CoinFlyUI::OnFlyEndEffect(wh::PropType type, wh::Transform* target) {
    const char* effect = nullptr;
    const char* sound = nullptr;
    bool bag = false;
    switch (type) {
    case wh::PropType::Gold:
        effect = "UI_shouyi_jinbi", sound = "gold";
        break;
    case wh::PropType::Gem:
        effect = "UI_shouyi_zuanshi", sound = "gold";
        break;
    case wh::PropType::Vit:
        effect = "UI_shouyi_tili";
        break;
    case wh::PropType::Prop:
    case wh::PropType::Equip:
        effect = "UI_shouyi_jinbi", sound = "bag", bag = true;
        break;
    case wh::PropType::RankExp:
    case wh::PropType::GradeExp:
        effect = "UI_shouyi_jinyan";
        break;
    default:
        return;
    }
    // Just the effect needs the target; sound and bag animation also work without it.
    if (target)
        CommonFunction::GetEffect(effect, target, target->Position(), glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    if (sound)
        if (SoundManager* sounds = SoundManager::Instance()) sounds->PlayerSound(sound, 1.0f, 1.0f);
    // There are two bags, this layer's own and the one of the top buttons. Each plays only while
    // it is visible in the hierarchy.
    if (bag) {
        wh::SceneObject* package = Gobj_Package.Get();
        if (package && package->ActiveInHierarchy() && AnimPackage.Get()) AnimPackage.Get()->Play("Play");
        if (wh::Animator* topBag = CommonBtnUI::AnimPackage(); topBag && topBag->GetObject().ActiveInHierarchy())
            topBag->Play("Play");
    }
}

// The pool has to be the one the icon was taken from, which is why it travels through the
// callbacks.
void CoinFlyUI::Recycle(Pool pool, const IconTransform& icon) {
    if (wh::Transform* t = icon.transform.Get()) t->GetObject().SetActive(false);
    PoolFor(pool).push_back(icon);
}

void CoinFlyUI::OpenPackage() {
    wh::SceneObject* package = Gobj_Package.Get();
    if (!package) return;
    if (!package->ActiveSelf()) package->SetActive(true);
    // Each icon that starts moves the deadline on: 1.6 + 0.5 = 2.1 s from now. That icon is gone
    // after 1.983 s, so the bag outlasts the last one.
    PackageCloseTime_ = wh::Time::GameTime() + RollDelayTime() + PackageExtraTime;
    Scheduler& scheduler = Scheduler::Instance();
    // Removing first keeps a single registration, however many icons call this.
    scheduler.RemoveUpdator(OnScheduler(this, &CoinFlyUI::ClosePackage));
    scheduler.AddUpdator(OnScheduler(this, &CoinFlyUI::ClosePackage));
}

// Runs as an updator and does nothing until the deadline, then hides the bag and unregisters
// itself.
void CoinFlyUI::ClosePackage() {
    if (wh::Time::GameTime() < PackageCloseTime_) return;
    if (wh::SceneObject* package = Gobj_Package.Get()) package->SetActive(false);
    Scheduler::Instance().RemoveUpdator(OnScheduler(this, &CoinFlyUI::ClosePackage));
}

} // namespace game
