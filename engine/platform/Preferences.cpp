/*
 * Forwards the static preference calls to a single process-wide PreferenceStore. The get, set,
 * delete, save and path calls go through WithStore, which takes the mutex, opens the store if
 * there is none and runs the call on it. Open installs a freshly loaded store, and Close saves and
 * drops it, after which the next forwarded call opens one again.
 */
#include "engine/platform/Preferences.h"

#include <memory>
#include <mutex>
#include <string>

#include "engine/core/Log.h"
#include "engine/platform/DataFolder.h"

namespace wh {

namespace {

struct FacadeState {
    std::mutex Mutex;
    std::unique_ptr<PreferenceStore> Store;
};

// Built on the first call, so preference calls made during static initialisation find it ready.
FacadeState& State() {
    static FacadeState state;
    return state;
}

// Runs `fn` on the store in use, opening it in the data folder when none is.
template <typename Fn> decltype(auto) WithStore(Fn&& fn) {
    FacadeState& s = State();
    // Held until `fn` returns, so Close or Open on another thread cannot destroy the store in
    // mid-call. The mutex is not recursive: `fn` must not call back into Preferences.
    std::lock_guard lock(s.Mutex);
    if (!s.Store) s.Store = std::make_unique<PreferenceStore>(DataFolder::Path());
    return fn(*s.Store);
}

} // namespace

void Preferences::Open(const std::filesystem::path& folder) {
    auto store = std::make_unique<PreferenceStore>(folder);
    // Indexed by the value of PreferenceLoad, so the order must match the enum: Partial = 2 gives
    // "partly loaded".
    static constexpr const char* Outcome[] = {"none yet", "loaded", "partly loaded", "unreadable, set aside"};
    std::string line = "Preferences: ";
    line += store->FilePath().string();
    line += ": ";
    line += Outcome[static_cast<int>(store->LoadStatus())];
    line += ", ";
    line += std::to_string(store->Count());
    line += " keys";
    Log::Debug(line);
    FacadeState& s = State();
    // Taken only now, so reading the file does not hold up calls on the current store.
    std::lock_guard lock(s.Mutex);
    s.Store = std::move(store);
}

bool Preferences::Close() {
    FacadeState& s = State();
    std::lock_guard lock(s.Mutex);
    if (!s.Store) return true;
    const bool saved = s.Store->Save();
    // Dropped even when the save failed; the changes in memory are then gone.
    s.Store.reset();
    return saved;
}

// Looks at the pointer directly, since WithStore would open a store just by asking.
bool Preferences::IsOpen() {
    FacadeState& s = State();
    std::lock_guard lock(s.Mutex);
    return s.Store != nullptr;
}

void Preferences::SetString(std::string_view key, std::string_view value) {
    WithStore([&](PreferenceStore& store) { store.SetString(key, value); });
}
void Preferences::SetInt(std::string_view key, std::int32_t value) {
    WithStore([&](PreferenceStore& store) { store.SetInt(key, value); });
}
void Preferences::SetFloat(std::string_view key, float value) {
    WithStore([&](PreferenceStore& store) { store.SetFloat(key, value); });
}
std::string Preferences::GetString(std::string_view key, std::string_view defaultValue) {
    return WithStore([&](PreferenceStore& store) { return store.GetString(key, defaultValue); });
}
std::int32_t Preferences::GetInt(std::string_view key, std::int32_t defaultValue) {
    return WithStore([&](PreferenceStore& store) { return store.GetInt(key, defaultValue); });
}
float Preferences::GetFloat(std::string_view key, float defaultValue) {
    return WithStore([&](PreferenceStore& store) { return store.GetFloat(key, defaultValue); });
}
bool Preferences::HasKey(std::string_view key) {
    return WithStore([&](PreferenceStore& store) { return store.HasKey(key); });
}
void Preferences::DeleteKey(std::string_view key) {
    WithStore([&](PreferenceStore& store) { store.DeleteKey(key); });
}
void Preferences::DeleteAll() {
    WithStore([&](PreferenceStore& store) { store.DeleteAll(); });
}
bool Preferences::Save() {
    return WithStore([&](PreferenceStore& store) { return store.Save(); });
}
std::filesystem::path Preferences::FilePath() {
    // The lambda's deduced return type drops the reference, so the path is copied under the lock
    // and stays valid after the store is replaced.
    return WithStore([&](PreferenceStore& store) { return store.FilePath(); });
}

} // namespace wh
