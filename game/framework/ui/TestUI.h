#pragma once
// The developer screen: two buttons that post UI_TEST_CHANGE_NAME with
// "click1" or "click2", and a title that shows what the bus delivered, which
// it hears only while shown. The first button slides in on show and out on
// close. Nothing in the game opens it; it shows the whole screen pattern.
#include <cstdint>
#include <optional>
#include <vector>

#include "game/framework/ui/TestUIBase.h"

namespace game {

class TestUI : public TestUIBase {
public:
    static constexpr const char* NAME = "TestUI";
    static constexpr float ShownY = -95.0f;  ///< local y of Click1 once shown
    static constexpr float HiddenY = 102.0f; ///< local y of Click1 once closed
    static constexpr float SlideSeconds = 1.0f;

    std::optional<std::vector<std::uint32_t>> NotificationRegister() override;
    void NotificationHandle(std::uint32_t msgID, const wh::Args& content) override;

protected:
    void OnInitialize(wh::Transform& uiRoot) override;
    void OnShow(const wh::Args& paras) override;
    void DoShowAnimation() override;
    void DoCloseAnimation(UICallback callback) override;
    void OnClose() override;
    void OnDestory() override;

private:
    void BtnEvnt_Click1();
    void BtnEvnt_Click2();
};

} // namespace game
