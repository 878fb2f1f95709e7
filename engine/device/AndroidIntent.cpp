#include "engine/device/AndroidIntent.h"

namespace wh {

namespace {
std::string Cut(const std::string& s) {
    return s.substr(0, AndroidIntent::MaxText);
}
} // namespace

JavaResult AndroidIntent::Uri::Invoke(std::string_view method, const JavaArgs& args) {
    if (method == "toString" && args.empty()) return JavaResult::Of(Text_);
    return NoSuchMethod(UriClassName, method, args);
}

JavaResult AndroidIntent::UriClass::CallStatic(std::string_view method, const JavaArgs& args) {
    if (method == "parse" && MatchArgs(args, {JavaKind::String}))
        return JavaResult::Of(JavaValue(
            std::static_pointer_cast<JavaInstance>(std::make_shared<Uri>(Cut(*args[0].AsString())))));
    return JavaStandInClass::CallStatic(method, args);
}

JavaResult AndroidIntent::Class::GetStatic(std::string_view field) {
    if (field == "ACTION_VIEW") return JavaResult::Of(std::string(ActionView));
    if (field == "ACTION_SEND") return JavaResult::Of(std::string(ActionSend));
    return JavaStandInClass::GetStatic(field);
}

JavaResult AndroidIntent::Class::NewInstance(const JavaArgs& args) {
    std::string action, data;
    if (MatchArgs(args, {JavaKind::String})) {
        action = *args[0].AsString();
    } else if (MatchArgs(args, {JavaKind::String, JavaKind::Object})) {
        action = *args[0].AsString();
        auto uri = std::dynamic_pointer_cast<Uri>(args[1].AsObject());
        if (args[1].AsObject() && !uri) return JavaResult::Fail("the intent's data is not a Uri");
        if (uri) data = uri->Text();
    } else {
        return JavaStandInClass::NewInstance(args);
    }
    return JavaResult::Of(JavaValue(
        std::static_pointer_cast<JavaInstance>(std::make_shared<AndroidIntent>(Cut(action), data))));
}

JavaResult AndroidIntent::Class::CallStatic(std::string_view method, const JavaArgs& args) {
    if (method == "createChooser" && MatchArgs(args, {JavaKind::Object, JavaKind::String})) {
        auto target = std::dynamic_pointer_cast<AndroidIntent>(args[0].AsObject());
        if (!target) return JavaResult::Fail("createChooser wants an intent");
        auto chooser = std::make_shared<AndroidIntent>("android.intent.action.CHOOSER", "");
        chooser->Target_ = target;
        chooser->ChooserTitle_ = Cut(*args[1].AsString());
        return JavaResult::Of(JavaValue(std::static_pointer_cast<JavaInstance>(chooser)));
    }
    return JavaStandInClass::CallStatic(method, args);
}

AndroidIntent::AndroidIntent(std::string action, std::string data)
    : Action_(std::move(action)), Data_(std::move(data)) {}

JavaResult AndroidIntent::Invoke(std::string_view method, const JavaArgs& args) {
    if (method == "putExtra" && MatchArgs(args, {JavaKind::String, JavaKind::String})) {
        std::lock_guard lock(Mutex_);
        if (Extras_.size() < 64) Extras_[Cut(*args[0].AsString())] = Cut(*args[1].AsString());
        return JavaResult::Of(JavaValue(std::static_pointer_cast<JavaInstance>(shared_from_this())));
    }
    if (method == "setType" && MatchArgs(args, {JavaKind::String})) {
        std::lock_guard lock(Mutex_);
        Type_ = Cut(*args[0].AsString());
        return JavaResult::Of(JavaValue(std::static_pointer_cast<JavaInstance>(shared_from_this())));
    }
    if (method == "getAction" && args.empty()) return JavaResult::Of(Action());
    return NoSuchMethod(ClassNameText, method, args);
}

std::string AndroidIntent::Action() const {
    std::lock_guard lock(Mutex_);
    return Action_;
}
std::string AndroidIntent::Data() const {
    std::lock_guard lock(Mutex_);
    return Data_;
}
std::string AndroidIntent::Type() const {
    std::lock_guard lock(Mutex_);
    return Type_;
}
std::map<std::string, std::string> AndroidIntent::Extras() const {
    std::lock_guard lock(Mutex_);
    return Extras_;
}
std::shared_ptr<AndroidIntent> AndroidIntent::Target() const {
    std::lock_guard lock(Mutex_);
    return Target_;
}
std::string AndroidIntent::ChooserTitle() const {
    std::lock_guard lock(Mutex_);
    return ChooserTitle_;
}

} // namespace wh
