#pragma once
// Watches the screens the code under test opens and closes, through the real
// screen manager: "/UIRoot" with its three layers in the current world, the
// manager initialized over it, and for every watched name a recording screen
// with a one-object layout in a throw-away asset root. Each show is recorded
// (a show while shown too); a close hides the screen at once.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/AssetDatabase.h"
#include "engine/core/World.h"
#include "game/framework/Singletons.h"
#include "game/framework/ui/UIManager.h"
#include "support/TempFolder.h"

namespace wh::test {

class ScreenRecorder {
public:
    std::vector<std::string> Shown;
    std::vector<wh::Args> ShownArgs;
    std::vector<std::string> Closed;

    /// Watches every screen of the game.
    ScreenRecorder() : ScreenRecorder(AllScreens()) {}
    explicit ScreenRecorder(std::vector<std::string> names) : Names_(std::move(names)) {
        PreviousRoot_ = wh::AssetDatabase::Global().Root();
        wh::AssetDatabase::Global().SetRoot(Assets_.Path());
        wh::World& world = wh::World::Current();
        wh::SceneObject& root = world.CreateObject("UIRoot");
        for (const char* layer : {"BottomCanvas", "MiddleCanvas", "TopCanvas", "UICamera"})
            world.CreateObject(layer, &root.GetTransform());
        world.DontDestroyOnLoad(root);
        for (const std::string& name : Names_) {
            game::UIManager_GetUIClass::AddUnlisted(name, [this] { return std::make_unique<Screen>(*this); });
            const auto file = Assets_.Path() / ("Prefabs/UI/" + name + ".json");
            std::filesystem::create_directories(file.parent_path());
            TempFolder::Write(file, R"({"name": ")" + name +
                                        R"(", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1]}})");
        }
        game::UIManager::Instance().Initialize();
    }
    ~ScreenRecorder() {
        for (const std::string& name : Names_)
            game::UIManager_GetUIClass::Remove(name);
        game::Singletons::ResetAll();
        wh::AssetDatabase::Global().SetRoot(PreviousRoot_);
    }
    ScreenRecorder(const ScreenRecorder&) = delete;
    ScreenRecorder& operator=(const ScreenRecorder&) = delete;

    /// Shows `names` through the manager and forgets those shows (screens the
    /// player already has open).
    void Open(const std::vector<std::string>& names) {
        for (const std::string& name : names)
            game::UIManager::Instance().ShowGameUI(name);
        Shown.clear();
        ShownArgs.clear();
    }
    static bool IsShowing(const std::string& name) {
        return game::UIManager::Instance().IsTheUIShowing(name);
    }

    static std::vector<std::string> AllScreens() {
        std::vector<std::string> names;
        for (const auto& info : game::UIManager_GetUIClass::KnownScreens())
            names.emplace_back(info.Name);
        return names;
    }

private:
    class Screen : public game::UIBase {
    public:
        explicit Screen(ScreenRecorder& r) : R_(r) {}
        void OnInitialize(wh::Transform&) override { CanOpenRepeat = true; }
        void OnShow(const wh::Args& args) override {
            R_.Shown.push_back(ScreenName());
            R_.ShownArgs.push_back(args);
        }
        void OnClose() override { R_.Closed.push_back(ScreenName()); }

    private:
        ScreenRecorder& R_;
    };

    std::vector<std::string> Names_;
    TempFolder Assets_;
    std::filesystem::path PreviousRoot_;
};

} // namespace wh::test
