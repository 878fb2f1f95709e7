#pragma once
// One saved step: every save-section write and preference change made while
// a SaveStep is open reaches the disk together, or not at all. A claim that
// clears a pending or claimable record and grants its reward opens one, so a
// forced stop at any moment leaves either the record (and no reward) or the
// reward (and no record), never both and never neither.
//
// How: at the end of the outermost step, the new text of every changed
// section and the changed preference entries go first into one journal file
// ("<save folder>/SaveStep.dat", written atomically and synced); then each
// section file and the preferences are written, and the journal is removed.
// A start that finds a journal (the stop came between the two) writes what it
// holds again before the sections are read. A step that changed one section
// only is written straight to that file, which is atomic by itself.
//
//     {
//         SaveStep step;               // nested steps join the outer one
//         data.AddDropProp(...);       // writes its section: queued
//         welfare.ClearPray(); ...     // queued too
//     }                                // all on disk, together
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

class SaveStep {
public:
    static constexpr const char* JournalName = "SaveStep"; ///< "<save folder>/SaveStep.dat"

    SaveStep();
    ~SaveStep();
    SaveStep(const SaveStep&) = delete;
    SaveStep& operator=(const SaveStep&) = delete;

    /// True while a step is open.
    static bool IsOpen();
    /// Queues the file text of section `name`, replacing any queued earlier
    /// in the step; `written` runs once the file holds it.
    static void QueueSection(std::string_view name, std::string text, std::function<void()> written);
    /// Drops a queued section (its content went back to what the file holds).
    static void UnqueueSection(std::string_view name);

    /// Preference changes that belong to the step when one is open; applied
    /// at once and written (with the step, or now when none is open).
    static void SetPreferenceInt(std::string_view key, std::int32_t value);
    static void SetPreferenceString(std::string_view key, std::string_view value);
    static void DeletePreference(std::string_view key);

    /// Start-up, before the sections are read: completes a step that a forced
    /// stop interrupted. A journal that cannot be read is kept as a bad copy.
    static void Recover();
    /// Forgets an interrupted step (the save is being wiped).
    static void Discard();
    static std::filesystem::path JournalPath();

private:
    struct Section {
        std::string Name;
        std::string Text;
        std::function<void()> Written;
    };
    struct Preference {
        enum class Kind : std::uint8_t { Int, String, Delete } What;
        std::string Key;
        std::string Text;
        std::int32_t Number = 0;
    };
    struct Pending {
        int Depth = 0;
        std::vector<Section> Sections;
        std::vector<Preference> Preferences;
    };
    static Pending& State();
    static void NotePreference(Preference change);
    static void Commit(Pending& step);
    static std::optional<std::string> JournalText(const Pending& step);
    static void ApplyPreferences(const std::vector<Preference>& changes);
};

} // namespace game
