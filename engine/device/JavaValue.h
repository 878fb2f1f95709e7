#pragma once
// One argument or result of a call across the Android bridge. The game's
// plug-in calls pass strings, string arrays, booleans, 32- and 64-bit
// integers, floats, objects (an activity, an intent, a URI) and runnables;
// results are nothing, a string array, a boolean, an integer or an object.
// The kinds stay distinct on purpose: a plug-in method that wants a 64-bit
// integer refuses a 32-bit one, as the Java side would, so a wrong argument
// type in the game shows up as a failed call instead of a silent conversion.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace wh {

class JavaInstance;
using JavaRunnable = std::function<void()>;

enum class JavaKind : std::uint8_t {
    Null,
    Bool,
    Int,
    Long,
    Float,
    Double,
    String,
    StringArray,
    Object,
    Runnable
};

class JavaValue {
public:
    JavaValue() = default;
    JavaValue(std::nullptr_t) {}
    JavaValue(bool v) : V_(v) {}
    JavaValue(std::int32_t v) : V_(v) {}
    JavaValue(std::int64_t v) : V_(v) {}
    JavaValue(float v) : V_(v) {}
    JavaValue(double v) : V_(v) {}
    JavaValue(const char* v) : V_(std::string(v ? v : "")) {}
    JavaValue(std::string v) : V_(std::move(v)) {}
    JavaValue(std::string_view v) : V_(std::string(v)) {}
    JavaValue(std::vector<std::string> v) : V_(std::move(v)) {}
    JavaValue(std::shared_ptr<JavaInstance> v) : V_(std::move(v)) {}
    JavaValue(JavaRunnable v) : V_(std::move(v)) {}

    JavaKind Kind() const { return static_cast<JavaKind>(V_.index()); }
    bool IsNull() const;

    /// Typed reads; null (or 0, "", {}) when the value holds another kind.
    const bool* AsBool() const { return std::get_if<bool>(&V_); }
    const std::int32_t* AsInt() const { return std::get_if<std::int32_t>(&V_); }
    const std::int64_t* AsLong() const { return std::get_if<std::int64_t>(&V_); }
    const float* AsFloat() const { return std::get_if<float>(&V_); }
    const double* AsDouble() const { return std::get_if<double>(&V_); }
    const std::string* AsString() const { return std::get_if<std::string>(&V_); }
    const std::vector<std::string>* AsStringArray() const {
        return std::get_if<std::vector<std::string>>(&V_);
    }
    std::shared_ptr<JavaInstance> AsObject() const;
    const JavaRunnable* AsRunnable() const { return std::get_if<JavaRunnable>(&V_); }

    /// Short text for call records and log lines: "true", "42", "42L",
    /// "1.5f", "\"text\"", "[\"a\",\"b\"]", "null", "<android.net.Uri>", "<runnable>".
    std::string Describe() const;

private:
    std::variant<std::monostate, bool, std::int32_t, std::int64_t, float, double, std::string,
                 std::vector<std::string>, std::shared_ptr<JavaInstance>, JavaRunnable>
        V_;
};

using JavaArgs = std::vector<JavaValue>;

/// The outcome of one bridge call: a value, or the reason it failed (the
/// Java side would have thrown; here the caller gets a status and a log line).
struct JavaResult {
    bool Ok = false;
    JavaValue Value;
    std::string Error;

    static JavaResult Of(JavaValue value) { return JavaResult{true, std::move(value), {}}; }
    static JavaResult Void() { return JavaResult{true, JavaValue(), {}}; }
    static JavaResult Fail(std::string error) { return JavaResult{false, JavaValue(), std::move(error)}; }
};

const char* JavaKindName(JavaKind kind);
/// "(\"a\", true, 5L)" for records.
std::string DescribeArgs(const JavaArgs& args);
/// "(String, boolean, long)": the signature only, for log lines, which must
/// never carry the values (a plug-in's keys and receipts travel as arguments).
std::string DescribeArgKinds(const JavaArgs& args);

} // namespace wh
