#pragma once
// A World with the game's UI root: "/UIRoot" holding BottomCanvas (0),
// MiddleCanvas (1) and TopCanvas (2), each a touchable canvas, on a
// 1080 x 1920 screen. Input's frame start is hooked first, as the host does.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/World.h"
#include "engine/platform/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/UiTestDriver.h"

namespace wh::test {

class UiFixture : public ::testing::Test {
protected:
    UiFixture() {
        Input::Reset();
        Screen::Reset();
        world.AddHook(FramePhase::Input, [] { Input::BeginFrame(); });
        root = &world.CreateObject("UIRoot");
        bottom = MakeCanvas("BottomCanvas", 0);
        middle = MakeCanvas("MiddleCanvas", 1);
        top = MakeCanvas("TopCanvas", 2);
        UiSystem::Of(world).Refresh();
    }
    ~UiFixture() override { Input::Reset(); }

    Canvas* MakeCanvas(const std::string& name, int sortOrder) {
        SceneObject& o = world.CreateObject(name, &root->GetTransform());
        auto* c = o.AddComponent<Canvas>();
        c->SortOrder = sortOrder;
        o.AddComponent<GraphicRaycaster>();
        return c;
    }

    /// A child rect with the given anchors, anchored position and size delta.
    RectTransform& MakeRect(SceneObject& parent, const std::string& name, glm::vec2 anchorMin,
                            glm::vec2 anchorMax, glm::vec2 pos, glm::vec2 size) {
        SceneObject& o = world.CreateObject(name, &parent.GetTransform());
        auto* r = o.AddComponent<RectTransform>();
        r->SetAnchors(anchorMin, anchorMax);
        r->SetSizeDelta(size);
        r->SetAnchoredPosition(pos);
        return *r;
    }

    /// A centred button with an image, counting its clicks.
    Button& MakeButton(SceneObject& parent, const std::string& name, glm::vec2 pos, glm::vec2 size,
                       int& clicks) {
        RectTransform& r = MakeRect(parent, name, glm::vec2(0.5f), glm::vec2(0.5f), pos, size);
        r.GetObject().AddComponent<Image>();
        auto* b = r.GetObject().AddComponent<Button>();
        b->OnClick += Delegate<void()>::Lambda([&clicks] { ++clicks; });
        return *b;
    }

    World world;
    SceneObject* root = nullptr;
    Canvas* bottom = nullptr;
    Canvas* middle = nullptr;
    Canvas* top = nullptr;
};

} // namespace wh::test
