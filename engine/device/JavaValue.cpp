#include "engine/device/JavaValue.h"

#include <sstream>

#include "engine/device/JavaInstance.h"

namespace wh {

namespace {

std::string Quote(const std::string& text) {
    std::string out = "\"";
    for (char c : text) {
        if (c == '"' || c == '\\') out += '\\';
        out += c;
    }
    out += '"';
    return out;
}

} // namespace

bool JavaValue::IsNull() const {
    if (std::holds_alternative<std::monostate>(V_)) return true;
    if (auto* o = std::get_if<std::shared_ptr<JavaInstance>>(&V_)) return *o == nullptr;
    if (auto* r = std::get_if<JavaRunnable>(&V_)) return !*r;
    return false;
}

std::shared_ptr<JavaInstance> JavaValue::AsObject() const {
    if (auto* o = std::get_if<std::shared_ptr<JavaInstance>>(&V_)) return *o;
    return nullptr;
}

std::string JavaValue::Describe() const {
    std::ostringstream out;
    switch (Kind()) {
    case JavaKind::Null:
        return "null";
    case JavaKind::Bool:
        return *AsBool() ? "true" : "false";
    case JavaKind::Int:
        out << *AsInt();
        break;
    case JavaKind::Long:
        out << *AsLong() << 'L';
        break;
    case JavaKind::Float:
        out << *AsFloat() << 'f';
        break;
    case JavaKind::Double:
        out << *AsDouble();
        break;
    case JavaKind::String:
        return Quote(*AsString());
    case JavaKind::StringArray: {
        out << '[';
        const auto& items = *AsStringArray();
        for (std::size_t i = 0; i < items.size(); ++i)
            out << (i ? "," : "") << Quote(items[i]);
        out << ']';
        break;
    }
    case JavaKind::Object: {
        auto o = AsObject();
        // Appended, not "lit" + string: g++ 12 reports that form as an overlapping copy (GCC bug 105329).
        return o ? std::string("<").append(o->ClassName()).append(">") : "null";
    }
    case JavaKind::Runnable:
        return IsNull() ? "null" : "<runnable>";
    }
    return out.str();
}

const char* JavaKindName(JavaKind kind) {
    switch (kind) {
    case JavaKind::Null:
        return "null";
    case JavaKind::Bool:
        return "boolean";
    case JavaKind::Int:
        return "int";
    case JavaKind::Long:
        return "long";
    case JavaKind::Float:
        return "float";
    case JavaKind::Double:
        return "double";
    case JavaKind::String:
        return "String";
    case JavaKind::StringArray:
        return "String[]";
    case JavaKind::Object:
        return "Object";
    case JavaKind::Runnable:
        return "Runnable";
    }
    return "?";
}

std::string DescribeArgs(const JavaArgs& args) {
    std::string out = "(";
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (i) out += ", ";
        out += args[i].Describe();
    }
    return out + ")";
}

std::string DescribeArgKinds(const JavaArgs& args) {
    std::string out = "(";
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (i) out += ", ";
        out += JavaKindName(args[i].Kind());
    }
    return out + ")";
}

} // namespace wh
