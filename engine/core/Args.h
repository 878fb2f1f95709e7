#pragma once
// An untyped argument list, as screens take it: values of any type, read back
// with checked accessors that never throw. Arithmetic values convert between
// arithmetic types on read (an int stored is readable as a float).
#include <any>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace wh {

class Args {
public:
    Args() = default;
    Args(std::initializer_list<std::any> values) : Values_(values) {}

    template <class... T>
    static Args Of(T&&... values) {
        Args a;
        (a.Values_.emplace_back(Normalize(std::forward<T>(values))), ...);
        return a;
    }

    std::size_t Size() const { return Values_.size(); }
    bool Empty() const { return Values_.empty(); }
    void Push(std::any value) { Values_.push_back(std::move(value)); }
    const std::any& operator[](std::size_t i) const { return Values_.at(i); }

    /// True when element i exists and holds exactly a T.
    template <class T>
    bool Is(std::size_t i) const {
        return i < Values_.size() && Values_[i].type() == typeid(T);
    }

    /// Element i as a T, or nothing when missing or of another type.
    template <class T>
    std::optional<T> TryGet(std::size_t i) const {
        if (i >= Values_.size()) return std::nullopt;
        const std::any& v = Values_[i];
        if (const T* p = std::any_cast<T>(&v)) return *p;
        if constexpr (std::is_arithmetic_v<T>) return ConvertArithmetic<T>(v);
        if constexpr (std::is_same_v<T, std::string>) {
            if (const char* const* s = std::any_cast<const char*>(&v)) return std::string(*s);
        }
        return std::nullopt;
    }

    template <class T>
    T GetOr(std::size_t i, T fallback) const {
        auto v = TryGet<T>(i);
        return v ? *v : fallback;
    }

private:
    template <class T>
    static auto Normalize(T&& v) {
        if constexpr (std::is_convertible_v<T, const char*> && !std::is_same_v<std::decay_t<T>, std::nullptr_t>)
            return std::string(v);
        else
            return std::decay_t<T>(std::forward<T>(v));
    }

    template <class T>
    static std::optional<T> ConvertArithmetic(const std::any& v) {
#define WH_ARGS_TRY(Type)                                                                                   \
    if (const Type* p = std::any_cast<Type>(&v)) return static_cast<T>(*p);
        WH_ARGS_TRY(int)
        WH_ARGS_TRY(unsigned)
        WH_ARGS_TRY(long)
        WH_ARGS_TRY(unsigned long)
        WH_ARGS_TRY(long long)
        WH_ARGS_TRY(unsigned long long)
        WH_ARGS_TRY(short)
        WH_ARGS_TRY(unsigned short)
        WH_ARGS_TRY(float)
        WH_ARGS_TRY(double)
        WH_ARGS_TRY(bool)
#undef WH_ARGS_TRY
        return std::nullopt;
    }

    std::vector<std::any> Values_;
};

} // namespace wh
