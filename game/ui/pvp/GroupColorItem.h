#pragma once
// One colour of the army-colour palette on the army page: a swatch, a toggle
// (the layout puts all of them in one toggle group) and the chosen marker.
// Turning the toggle on reports the palette index.
// Parts: "ImgColor" (Image), "ObjChoose" (object); the toggle is on the item.
#include <functional>

#include <glm/glm.hpp>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"

namespace game {

class GroupColorItem : public wh::Behaviour {
public:
    static void Register();

    void Awake() override { Bind(); }
    void SetValue(int idx, const glm::vec4& color, std::function<void(int)> func);
    void OnTog_Choose(bool on);

    int CurIdx = 0; ///< palette index
    wh::Toggle* Toggle() {
        Bind();
        return TogChoose.Get();
    }
    bool Chosen() const { return ObjChoose.Get() && ObjChoose->ActiveSelf(); }

private:
    void Bind();

    wh::Ref<wh::SceneObject> ObjChoose;
    wh::Ref<wh::Image> ImgColor;
    wh::Ref<wh::Toggle> TogChoose;
    std::function<void(int)> ChooseFunc;
    bool Bound_ = false;
};

} // namespace game
