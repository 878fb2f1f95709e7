// Feeds arbitrary input to the save-file layers. The first byte picks the
// layer so that each gets exercised: 0 the whole file (Base64, cipher, JSON,
// mapping), 1 the JSON text and the mapping alone, 2 Base64 alone.
#include <array>
#include <cstdlib>
#include <string>

#include "engine/formats/Base64.h"
#include "engine/formats/JsonSave.h"
#include "engine/formats/SaveCodec.h"

namespace {

enum class ETaskState { Lock, Unlock, Finish };
// Found through the enum argument's own namespace; the value passed is unused and only its type
// selects this table.
constexpr auto EnumNames(ETaskState) {
    return std::array{std::pair{ETaskState::Lock, std::string_view("Lock")},
                      std::pair{ETaskState::Unlock, std::string_view("Unlock")},
                      std::pair{ETaskState::Finish, std::string_view("Finish")}};
}

// Next points to the same type, so input can describe chains, shared tasks and cycles.
struct TaskState {
    std::uint32_t TaskID = 0;
    ETaskState State = ETaskState::Lock;
    float Progress = 0;
    std::shared_ptr<TaskState> Next;
    template <class A> void Describe(A& a) {
        a("TaskID", TaskID);
        a("State", State);
        a("Progress", Progress);
        a("Next", Next);
    }
};

// Has one member of each shape the mapping is tried on: numbers, text, a time, a list, maps with
// number and string keys, and an optional.
struct Section {
    int GameTime = 0;
    double Gold = 0;
    bool Flag = false;
    std::string Name;
    wh::IsoDateTime Time;
    std::vector<std::uint32_t> List;
    nlohmann::ordered_map<std::uint32_t, std::shared_ptr<TaskState>> Tasks;
    nlohmann::ordered_map<std::string, int> Counts;
    std::optional<std::int64_t> Maybe;
    template <class A> void Describe(A& a) {
        a("GameTime", GameTime);
        a("Gold", Gold);
        a("Flag", Flag);
        a("Name", Name);
        a("Time", Time);
        a("List", List);
        a("Tasks", Tasks);
        a("Counts", Counts);
        a("Maybe", Maybe);
    }
};

void Unlink(Section& s) {
    // Shared objects may form cycles through Next; break them so nothing leaks.
    for (auto& [key, task] : s.Tasks) {
        std::shared_ptr<TaskState> cursor = task;
        while (cursor && cursor->Next) {
            // Moving Next out cuts the link before stepping on, so each step removes one link and
            // the walk ends even on a cycle. For A -> B -> A it clears A, then B, and stops back
            // at A.
            auto next = std::move(cursor->Next);
            cursor = std::move(next);
        }
    }
}

void Map(const wh::OrderedJson& json) {
    Section section;
    if (wh::JsonSave::FromJson(json, section)) {
        // What loads must save again and load to the same text.
        auto text = wh::JsonSave::Serialize(section);
        if (text) {
            Section again;
            // Deserialize must run first, as it fills the object that is then serialized. The
            // texts are compared because Section defines no equality.
            if (!wh::JsonSave::Deserialize(*text, again) || wh::JsonSave::Serialize(again) != text) {
                std::abort();
            }
            Unlink(again);
        }
    }
    // Also runs after a failed load, which may have filled part of the section.
    Unlink(section);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Guards both the read of data[0] and size - 1, which would wrap around for an empty input.
    if (size == 0) {
        return 0;
    }
    const std::string_view input(reinterpret_cast<const char*>(data) + 1, size - 1);
    // Every byte value picks a layer: 3 gives 0, 4 gives 1 and 255 gives 0.
    switch (data[0] % 3) {
    case 0: {
        auto json = wh::SaveCodec::Decode(input, wh::SaveCipher(wh::SaveCipher::BuiltInKey()));
        if (json) {
            Map(*json);
        }
        break;
    }
    case 1: {
        auto json = wh::JsonSave::Parse(input);
        if (json) {
            Map(*json);
        }
        break;
    }
    default: {
        auto bytes = wh::Base64::Decode(input);
        if (bytes) {
            const std::string text = wh::Base64::Encode(bytes->data(), bytes->size());
            // Compares bytes and not text, so input that decodes but is spelled differently from
            // Encode's output still passes.
            if (wh::Base64::Decode(text) != bytes) {
                std::abort();
            }
        }
        break;
    }
    }
    return 0;
}
