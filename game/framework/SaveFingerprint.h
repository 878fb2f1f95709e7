#pragma once
// A 64-bit fingerprint of everything a save section's file would hold,
// taken by walking the section as the JSON writer does (every described
// member, in order, with the same sharing of shared records) but without
// building the JSON text. Two walks that give the same fingerprint give the
// same file, so the full save can skip a section that did not change since
// it was last written; the walk costs a small part of the encoding it saves.
//
// Conservative by design: two values that the file would spell alike may
// still differ here (a float's bits, 0.0 against -0.0), which only costs a
// write that was not needed.
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>

#include "engine/formats/JsonSave.h"

namespace game {

class SaveFingerprint {
public:
    /// The fingerprint of a described section.
    template <class T> static std::uint64_t Of(const T& section) {
        SaveFingerprint walk;
        walk.Described(section);
        return walk.Hash_;
    }

    /// Describe's member visit.
    template <class T> void operator()(std::string_view name, const T& member) {
        Text(name);
        Value(member);
    }

private:
    enum Tag : std::uint8_t { Null = 1, Full, Ref, Array, Object, Pair, Number, String, Traits };

    std::uint64_t Hash_ = 0xcbf29ce484222325ull;
    std::unordered_map<const void*, std::uint64_t> Shared_; ///< shared record -> order of its first visit

    void Mix(std::uint64_t word) {
        Hash_ ^= word;
        Hash_ *= 0x100000001b3ull;
        Hash_ ^= Hash_ >> 29;
    }
    void Bytes(const void* data, std::size_t size) {
        const auto* p = static_cast<const unsigned char*>(data);
        Mix(size);
        for (; size >= 8; p += 8, size -= 8) {
            std::uint64_t word;
            std::memcpy(&word, p, 8);
            Mix(word);
        }
        std::uint64_t rest = 0;
        std::memcpy(&rest, p, size);
        Mix(rest);
    }
    void Text(std::string_view text) {
        Mix(String);
        Bytes(text.data(), text.size());
    }

    template <class T> void Value(const T& v) {
        using namespace wh::json_save_detail;
        if constexpr (HasTraits<T>) {
            Mix(Traits);
            Text(wh::JsonSaveTraits<T>::Write(v).dump());
        } else if constexpr (std::is_same_v<T, bool>) {
            Mix(Number);
            Mix(v ? 1 : 2);
        } else if constexpr (std::is_enum_v<T>) {
            Mix(Number);
            Mix(static_cast<std::uint64_t>(static_cast<std::underlying_type_t<T>>(v)));
        } else if constexpr (std::is_integral_v<T>) {
            Mix(Number);
            Mix(static_cast<std::uint64_t>(v));
        } else if constexpr (std::is_floating_point_v<T>) {
            Mix(Number);
            const double d = static_cast<double>(v);
            Mix(std::bit_cast<std::uint64_t>(d));
        } else if constexpr (std::is_convertible_v<const T&, std::string_view>) {
            Text(std::string_view(v));
        } else if constexpr (IsOptional<T>::value) {
            if (v)
                Value(*v);
            else
                Mix(Null);
        } else if constexpr (IsVector<T>::value) {
            Mix(Array);
            Mix(v.size());
            for (const auto& element : v)
                Value(element);
        } else if constexpr (MapLike<T>) {
            Mix(Object);
            Mix(v.size());
            for (const auto& [key, value] : v) {
                Mix(Pair);
                Value(key);
                Value(value);
            }
        } else if constexpr (IsShared<T>::value) {
            if (!v) {
                Mix(Null);
                return;
            }
            // A record reached again is written as a reference to its first visit.
            const auto [it, first] = Shared_.emplace(v.get(), Shared_.size());
            if (!first) {
                Mix(Ref);
                Mix(it->second);
                return;
            }
            Mix(Full);
            Described(*v);
        } else {
            Described(v);
        }
    }

    template <class T> void Described(const T& v) {
        Mix(Object);
        // Describe is shared with loading, so it takes a mutable object; the walk only reads it.
        const_cast<T&>(v).Describe(*this);
    }
};

} // namespace game
