#pragma once
// Stand-in for "android.app.AlertDialog$Builder" and the dialog it builds:
// new Builder(Object context); setTitle(String), setMessage(String),
// setPositiveButton(String, listener) and setCancelable(boolean) return the
// builder; create() returns the dialog; show() on the dialog (or on the
// builder) shows it through the presenter on the main loop: a modal box in
// the window, a log line headless. The button's listener is not called
// (the game passes none).
#include <functional>
#include <memory>
#include <mutex>
#include <string>

#include "engine/device/JavaInstance.h"

namespace wh {

class DevicePresenter;

class AndroidAlertDialog : public JavaInstance, public std::enable_shared_from_this<AndroidAlertDialog> {
public:
    static constexpr const char* BuilderClassName = "android.app.AlertDialog$Builder";
    static constexpr const char* DialogClassName = "android.app.AlertDialog";
    static constexpr std::size_t MaxText = 1024; ///< longer texts are cut

    using UiThread = std::function<bool(JavaRunnable)>;

    class BuilderClass : public JavaStandInClass {
    public:
        BuilderClass(UiThread uiThread, DevicePresenter* presenter)
            : UiThread_(std::move(uiThread)), Presenter_(presenter) {}
        std::string ClassName() const override { return BuilderClassName; }
        JavaResult NewInstance(const JavaArgs& args) override;

    private:
        UiThread UiThread_;
        DevicePresenter* Presenter_;
    };

    AndroidAlertDialog(bool builder, UiThread uiThread, DevicePresenter* presenter);
    std::string ClassName() const override { return Builder_ ? BuilderClassName : DialogClassName; }
    JavaResult Invoke(std::string_view method, const JavaArgs& args) override;

private:
    JavaResult Self();
    std::shared_ptr<AndroidAlertDialog> Build() const;
    JavaResult Show();

    bool Builder_;
    UiThread UiThread_;
    DevicePresenter* Presenter_;
    mutable std::mutex Mutex_;
    std::string Title_, Message_, Button_;
};

} // namespace wh
