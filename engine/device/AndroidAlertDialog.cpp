#include "engine/device/AndroidAlertDialog.h"

#include "engine/core/Log.h"
#include "engine/device/DevicePresenter.h"

namespace wh {

JavaResult AndroidAlertDialog::BuilderClass::NewInstance(const JavaArgs& args) {
    if (!MatchArgs(args, {JavaKind::Object}) || !args[0].AsObject())
        return JavaResult::Fail("AlertDialog.Builder wants a context");
    return JavaResult::Of(JavaValue(std::static_pointer_cast<JavaInstance>(
        std::make_shared<AndroidAlertDialog>(true, UiThread_, Presenter_))));
}

AndroidAlertDialog::AndroidAlertDialog(bool builder, UiThread uiThread, DevicePresenter* presenter)
    : Builder_(builder), UiThread_(std::move(uiThread)), Presenter_(presenter) {}

JavaResult AndroidAlertDialog::Self() {
    return JavaResult::Of(JavaValue(std::static_pointer_cast<JavaInstance>(shared_from_this())));
}

std::shared_ptr<AndroidAlertDialog> AndroidAlertDialog::Build() const {
    auto dialog = std::make_shared<AndroidAlertDialog>(false, UiThread_, Presenter_);
    std::lock_guard lock(Mutex_);
    dialog->Title_ = Title_;
    dialog->Message_ = Message_;
    dialog->Button_ = Button_;
    return dialog;
}

JavaResult AndroidAlertDialog::Invoke(std::string_view method, const JavaArgs& args) {
    using K = JavaKind;
    if (Builder_) {
        auto set = [&](std::string& field) {
            std::lock_guard lock(Mutex_);
            field = args[0].AsString()->substr(0, MaxText);
        };
        if (method == "setTitle" && MatchArgs(args, {K::String})) return set(Title_), Self();
        if (method == "setMessage" && MatchArgs(args, {K::String})) return set(Message_), Self();
        if (method == "setPositiveButton" && MatchArgs(args, {K::String, K::Object}))
            return set(Button_), Self();
        if (method == "setCancelable" && MatchArgs(args, {K::Bool})) return Self();
        if (method == "create" && args.empty())
            return JavaResult::Of(JavaValue(std::static_pointer_cast<JavaInstance>(Build())));
        if (method == "show" && args.empty()) {
            auto dialog = Build();
            JavaResult shown = dialog->Show();
            if (!shown.Ok) return shown;
            return JavaResult::Of(JavaValue(std::static_pointer_cast<JavaInstance>(dialog)));
        }
        return NoSuchMethod(BuilderClassName, method, args);
    }
    if (method == "show" && args.empty()) return Show();
    return NoSuchMethod(DialogClassName, method, args);
}

JavaResult AndroidAlertDialog::Show() {
    std::string title, message, button;
    {
        std::lock_guard lock(Mutex_);
        title = Title_;
        message = Message_;
        button = Button_;
    }
    DevicePresenter* presenter = Presenter_;
    auto show = [presenter, title, message, button] {
        if (presenter)
            presenter->ShowAlert(title, message, button);
        else
            Log::Info("alert: " + title + ": " + message + " [" + button + "]");
    };
    // Dialogs belong to the UI thread: shown on the main loop, never inside the call.
    if (!UiThread_ || !UiThread_(show)) return JavaResult::Fail("no UI thread to show the dialog");
    return JavaResult::Void();
}

} // namespace wh
