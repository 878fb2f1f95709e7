#pragma once
// The home shell's tests open pages that other screens provide. These
// stand-ins take their names: each is a plain screen with an empty layout
// that records its shows, laid over the built asset tree in a temporary
// folder (every other resource is the built one, linked).
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <functional>

#include "game/framework/ui/UIBase.h"
#include "game/framework/ui/UIManager_GetUIClass.h"
#include "support/GameHarness.h"

namespace game::test {

/// What the stand-in pages saw: "Name" per show, "Name [args]" with an int argument.
inline std::vector<std::string>& PageShows() {
    static std::vector<std::string> shows;
    return shows;
}

class StandInPage : public UIBase {
public:
    EUICanvas Layer = EUICanvas::Middle;
    EUICanvas GetUICanvas() const override { return Layer; }
    void OnShow(const wh::Args& args) override {
        const auto arg = args.TryGet<int>(0);
        PageShows().push_back(ScreenName() + (arg ? " [" + std::to_string(*arg) + "]" : ""));
    }
};

/// Asset tree with stand-in layouts for `pages`, removed when this goes.
class StandInAssets {
public:
    explicit StandInAssets(std::vector<std::string> pages) : Pages_(std::move(pages)) {
        namespace fs = std::filesystem;
        const fs::path built = WARHOST_TEST_ASSETS;
        // Beside the built tree, so its files can be hard links (no copies).
        Root_ = built.parent_path() / ("shell-assets-" + std::to_string(getpid()) + "-" +
                                      std::to_string(reinterpret_cast<std::uintptr_t>(this)));
        for (const auto& e : fs::recursive_directory_iterator(built)) {
            const fs::path rel = fs::relative(e.path(), built);
            if (e.is_directory()) {
                fs::create_directories(Root_ / rel);
                continue;
            }
            if (rel.parent_path() == fs::path("Prefabs") / "UI" &&
                std::find(Pages_.begin(), Pages_.end(), rel.stem().string()) != Pages_.end())
                continue;
            std::error_code ec;
            fs::create_hard_link(e.path(), Root_ / rel, ec);
            if (ec) fs::copy_file(e.path(), Root_ / rel, ec);
        }
        fs::create_directories(Root_ / "Prefabs" / "UI");
        for (const std::string& page : Pages_)
            std::ofstream(Root_ / "Prefabs" / "UI" / (page + ".json"))
                << "{\"name\": \"" << page << "\", \"rect\": {\"anchorMin\": [0, 0], \"anchorMax\": [1, 1]}}\n";
    }
    ~StandInAssets() {
        std::error_code ec;
        std::filesystem::remove_all(Root_, ec);
    }
    const std::filesystem::path& Root() const { return Root_; }

    /// Harness options that use this tree and register the stand-ins.
    GameHarnessOptions Options(std::function<void()> more = {}) const {
        GameHarnessOptions o;
        o.assetsDir = Root_;
        o.setup = [pages = Pages_, more] {
            PageShows().clear();
            for (const std::string& page : pages)
                UIManager_GetUIClass::Add(page, [] { return std::unique_ptr<UIBase>(new StandInPage()); });
            if (more) more();
        };
        return o;
    }

private:
    std::vector<std::string> Pages_;
    std::filesystem::path Root_;
};

} // namespace game::test
