#pragma once
// The battle's HP numbers and HP bars. A fixed pool of 20 numbers is made
// with the manager; each HP change takes one from the queue, shows it at the
// unit facing the camera, and the number comes back when it has finished.
// With the queue empty a change shows no number. Headless the numbers keep
// the same bookkeeping; in the window they are drawn as world text.
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Delegate.h"
#include "engine/core/Object.h"
#include "engine/render/Camera.h"
#include "game/framework/MonoSingleton.h"

namespace wh {
class TemplateAsset;
class Transform;
} // namespace wh

namespace game {

class HPItem;
class HPProItem;
class NPCUnit;

class HP : public MonoSingleton<HP> {
public:
    static constexpr int PoolSize = 20; ///< numbers visible at once
    /// Animation states of the numbers made without a template.
    static constexpr const char* NumberAnimations = "Animator/UI_HPItem";

    std::string Gobj_HPProItem;      ///< template path of a bar; empty: built in code
    std::string Gobj_HPItem;         ///< template path of a number; empty: built in code
    wh::Ref<wh::Transform> uiRoot;   ///< parent of the numbers (this object when unset)
    wh::Ref<wh::Transform> HPParent; ///< parent of the bars (this object when unset)

    /// Raised by every HP change of a unit (position, change, isSelf, isGroup),
    /// with or without a manager: the HUD's screen numbers listen to it.
    static inline wh::Event<const glm::vec3&, float, bool, bool> HPChanged;

    /// Shows `change` at `position` when a number is free (no instance: nothing),
    /// and raises HPChanged.
    static void ShowHP(const glm::vec3& position, float change, bool isSelf, bool isGroup);
    /// Removes a bar (no instance or no bar: nothing).
    static void DesHPPro(HPProItem* bar);

    void AddHPItem(HPItem& item);
    /// A bar for the unit, following its "HP" part; null when it has none.
    HPProItem* AddHPPro(NPCUnit& hero);
    void ClearAllHPPro();

    std::size_t FreeNumbers() const { return allHpItem.size(); }
    const std::vector<wh::Ref<HPProItem>>& Bars() const { return CurAllHPPro; }
    void Init() override;

private:
    void Show(const glm::vec3& position, float change, bool isSelf, bool isGroup);
    void Remove(HPProItem* bar);
    wh::SceneObject* MakeNumber();
    wh::SceneObject* MakeBar();
    wh::Camera* Camera3D();

    wh::Ref<wh::Camera> camera3D;
    std::deque<wh::Ref<HPItem>> allHpItem;
    std::vector<wh::Ref<HPProItem>> CurAllHPPro;
    bool Made_ = false;
};

} // namespace game
