/*
 * Collects section texts and preference changes in one process-wide pending record and writes them
 * when the outermost scope object is destroyed. The last destructor hands the record to Commit,
 * which picks a direct or a journaled write by how much was collected. Preferences change in
 * memory at once and only their disk write waits, while section texts stay queued until the
 * commit. Recover reads back the format JournalText produces, so the two must change together, and
 * it has to run before the section files are loaded.
 */
#include "game/data/SaveStep.h"

#include <algorithm>
#include <array>

#include "engine/core/Log.h"
#include "engine/formats/AtomicFile.h"
#include "engine/formats/JsonSave.h"
#include "engine/formats/SaveCodec.h"
#include "engine/platform/Preferences.h"
#include "game/data/PlayBaseData.h"
#include "game/data/PlayerDataBag.h"
#include "game/data/PlayerDataEquip.h"
#include "game/data/PlayerDataGroupSkill.h"
#include "game/data/PlayerDataHelp.h"
#include "game/data/PlayerDataHero.h"
#include "game/data/PlayerDataMap.h"
#include "game/data/PlayerDataSoldier.h"
#include "game/data/PlayerDataTask.h"
#include "game/data/PlayerDataWelfare.h"
#include "game/framework/FileUtils.h"

namespace game {

namespace {

/// The only files a journal may name: it is read from the disk, so a name
/// never becomes a path it chose.
constexpr std::array<std::string_view, 10> kSections{
    PlayBaseData::SectionName,      PlayerDataSoldier::SectionName, PlayerDataGroupSkill::SectionName,
    PlayerDataBag::SectionName,     PlayerDataHero::SectionName,    PlayerDataEquip::SectionName,
    PlayerDataMap::SectionName,     PlayerDataTask::SectionName,    PlayerDataHelp::SectionName,
    PlayerDataWelfare::SectionName,
};

// Exact, case-sensitive match. A new section must be added to kSections as well, or Recover
// rejects every journal that contains it.
bool KnownSection(std::string_view name) {
    return std::find(kSections.begin(), kSections.end(), name) != kSections.end();
}

} // namespace

// Created on first use and shared by all steps. It is accessed without a lock, so steps and queue
// calls must stay on one thread.
SaveStep::Pending& SaveStep::State() {
    static Pending pending;
    return pending;
}

SaveStep::SaveStep() {
    ++State().Depth;
}

SaveStep::~SaveStep() {
    Pending& step = State();
    // Only the outermost step commits: with two nested steps the depth goes 1, 2, then back to 1
    // (return here) and 0 (commit).
    if (--step.Depth > 0) return;
    // The record is moved out and reset before Commit runs, so a Written callback that queues
    // something new cannot alter the list Commit is walking.
    Pending done = std::move(step);
    step = Pending{};
    Commit(done);
}

bool SaveStep::IsOpen() {
    return State().Depth > 0;
}

std::filesystem::path SaveStep::JournalPath() {
    return FileUtils::SectionPath(JournalName);
}

// The queue is flushed only when an outermost step ends, so callers should check IsOpen first;
// text queued outside a step waits for the next one.
void SaveStep::QueueSection(std::string_view name, std::string text, std::function<void()> written) {
    auto& sections = State().Sections;
    const auto it =
        std::find_if(sections.begin(), sections.end(), [&](const Section& s) { return s.Name == name; });
    if (it != sections.end()) {
        // Text and callback are replaced as a pair: the callback of the superseded text never
        // runs, because that text never reaches the file. The entry keeps its place in the write
        // order.
        it->Text = std::move(text);
        it->Written = std::move(written);
        return;
    }
    sections.push_back(Section{std::string(name), std::move(text), std::move(written)});
}

void SaveStep::UnqueueSection(std::string_view name) {
    auto& sections = State().Sections;
    std::erase_if(sections, [&](const Section& s) { return s.Name == name; });
}

// Applies the change in memory first, so code later in the same step already reads the new value.
// Outside a step it is saved immediately.
void SaveStep::NotePreference(Preference change) {
    ApplyPreferences({change});
    if (!IsOpen()) {
        FileUtils::SavePreferences();
        return;
    }
    auto& list = State().Preferences;
    // The last change to a key wins: setting a key to 1, then 2, then deleting it leaves a single
    // Delete entry for the journal.
    std::erase_if(list, [&](const Preference& p) { return p.Key == change.Key; });
    list.push_back(std::move(change));
}

void SaveStep::SetPreferenceInt(std::string_view key, std::int32_t value) {
    NotePreference(Preference{Preference::Kind::Int, std::string(key), {}, value});
}

void SaveStep::SetPreferenceString(std::string_view key, std::string_view value) {
    NotePreference(Preference{Preference::Kind::String, std::string(key), std::string(value), 0});
}

void SaveStep::DeletePreference(std::string_view key) {
    NotePreference(Preference{Preference::Kind::Delete, std::string(key), {}, 0});
}

void SaveStep::ApplyPreferences(const std::vector<Preference>& changes) {
    for (const Preference& p : changes) {
        switch (p.What) {
        case Preference::Kind::Int:
            wh::Preferences::SetInt(p.Key, p.Number);
            break;
        case Preference::Kind::String:
            wh::Preferences::SetString(p.Key, p.Text);
            break;
        case Preference::Kind::Delete:
            wh::Preferences::DeleteKey(p.Key);
            break;
        }
    }
}

// Returns nothing when encoding fails; Commit then goes on without a journal. The kind of a
// preference is not stored as such: the field beside Key (Int, String or Delete) tells it, and
// Recover tests for those fields.
std::optional<std::string> SaveStep::JournalText(const Pending& step) {
    wh::OrderedJson json = wh::OrderedJson::object();
    wh::OrderedJson& sections = json["Sections"] = wh::OrderedJson::array();
    for (const Section& s : step.Sections)
        sections.push_back({{"Name", s.Name}, {"Text", s.Text}});
    wh::OrderedJson& preferences = json["Preferences"] = wh::OrderedJson::array();
    for (const Preference& p : step.Preferences) {
        switch (p.What) {
        case Preference::Kind::Int:
            preferences.push_back({{"Key", p.Key}, {"Int", p.Number}});
            break;
        case Preference::Kind::String:
            preferences.push_back({{"Key", p.Key}, {"String", p.Text}});
            break;
        case Preference::Kind::Delete:
            preferences.push_back({{"Key", p.Key}, {"Delete", true}});
            break;
        }
    }
    std::string error;
    auto text = wh::SaveCodec::Encode(json, wh::SaveCipher::Configured(), &error);
    if (!text) wh::Log::Error("SaveStep: the journal could not be encoded: " + error);
    return text;
}

// Written callbacks run only for sections whose file was really written, so the owner of a failed
// section is not told that its text is on disk.
void SaveStep::Commit(Pending& step) {
    if (step.Sections.empty() && step.Preferences.empty()) return;
    // One file alone is atomic already.
    if (step.Preferences.empty() && step.Sections.size() == 1) {
        Section& only = step.Sections.front();
        if (FileUtils::WriteFile(FileUtils::SectionPath(only.Name), only.Text) && only.Written)
            only.Written();
        FileUtils::SyncFolder();
        return;
    }
    // Preferences alone need no journal either, as one SavePreferences call writes them together.
    if (step.Sections.empty()) {
        FileUtils::SavePreferences();
        return;
    }
    // The journal must be written and synced before the first section file is touched; otherwise a
    // stop between two files would leave a mix with nothing to complete it from.
    const std::optional<std::string> journal = JournalText(step);
    const bool journaled = journal && FileUtils::WriteFile(JournalPath(), *journal);
    if (journaled)
        FileUtils::SyncFolder(); // the step is on disk from here on
    else
        wh::Log::Error("SaveStep: no journal; the step's files are written one by one");
    bool complete = true;
    for (Section& s : step.Sections) {
        if (FileUtils::WriteFile(FileUtils::SectionPath(s.Name), s.Text)) {
            if (s.Written) s.Written();
        } else {
            complete = false;
        }
    }
    if (!step.Preferences.empty() && !FileUtils::SavePreferences()) complete = false;
    // Makes the new files durable before the journal goes. In the other order a stop could lose
    // both.
    FileUtils::SyncFolder();
    if (!journaled) return;
    if (!complete)
        wh::Log::Error("SaveStep: a file of the step could not be written; the next save writes it again");
    // Gone before anything later is written, so a start never replays an old step over newer files.
    FileUtils::RemoveFile(JournalPath());
    FileUtils::SyncFolder();
}

// The sync makes the removal itself last; otherwise the journal could reappear after a stop and be
// replayed into the wiped save.
void SaveStep::Discard() {
    if (FileUtils::RemoveFile(JournalPath())) FileUtils::SyncFolder();
}

// Replay writes whole texts and final values, not differences, so repeating it is harmless: a stop
// during Recover leaves the journal in place and the next start begins again.
void SaveStep::Recover() {
    const std::filesystem::path path = JournalPath();
    std::error_code ec;
    if (!std::filesystem::exists(path, ec)) return;
    std::string error;
    std::optional<wh::OrderedJson> json;
    if (auto text = wh::AtomicFile::Read(path, wh::AtomicFile::DefaultMaxRead, &error))
        json = wh::SaveCodec::Decode(*text, wh::SaveCipher::Configured(), &error);
    Pending step;
    // Parses the whole journal into step before anything is written. One bad entry rejects all of
    // it, so a damaged journal is never half applied.
    auto readAll = [&]() -> bool {
        if (!json || !json->is_object()) {
            if (error.empty()) error = "not a JSON object";
            return false;
        }
        const auto sections = json->find("Sections");
        const auto preferences = json->find("Preferences");
        if (sections == json->end() || !sections->is_array() || preferences == json->end() ||
            !preferences->is_array()) {
            error = "no Sections or Preferences list";
            return false;
        }
        for (const auto& s : *sections) {
            if (!s.is_object() || !s.contains("Name") || !s["Name"].is_string() || !s.contains("Text") ||
                !s["Text"].is_string() || !KnownSection(s["Name"].get<std::string>())) {
                error = "a section entry is not a known section with its text";
                return false;
            }
            // The callback stays empty, since the replay loop writes the files itself and has no
            // owner to notify.
            step.Sections.push_back(Section{s["Name"].get<std::string>(), s["Text"].get<std::string>(), {}});
        }
        for (const auto& p : *preferences) {
            if (!p.is_object() || !p.contains("Key") || !p["Key"].is_string()) {
                error = "a preference entry has no key";
                return false;
            }
            // Starts as Delete and is changed when a typed value is found: {"Key": "a", "Int": 5}
            // becomes an Int change with Number 5, while an entry with only Delete stays as it is.
            Preference change{Preference::Kind::Delete, p["Key"].get<std::string>(), {}, 0};
            if (p.contains("Int") && p["Int"].is_number_integer()) {
                change.What = Preference::Kind::Int;
                change.Number = p["Int"].get<std::int32_t>();
            } else if (p.contains("String") && p["String"].is_string()) {
                change.What = Preference::Kind::String;
                change.Text = p["String"].get<std::string>();
            } else if (!p.contains("Delete")) {
                error = "preference " + change.Key + " has no value";
                return false;
            }
            step.Preferences.push_back(std::move(change));
        }
        return true;
    };
    if (!readAll()) {
        // Written atomically, so this is damage, not a stop mid-write: keep it
        // for a look by hand and go on with the sections as they are.
        wh::Log::Error("SaveStep: the interrupted step " + path.string() + " cannot be read: " + error);
        FileUtils::KeepBadCopy(path, FileUtils::FreeBadCopyOf(path));
        return;
    }
    wh::Log::Warning("SaveStep: finishing a step a forced stop interrupted (" +
                     std::to_string(step.Sections.size()) + " sections, " +
                     std::to_string(step.Preferences.size()) + " preferences)");
    for (const Section& s : step.Sections)
        FileUtils::WriteFile(FileUtils::SectionPath(s.Name), s.Text);
    if (!step.Preferences.empty()) {
        // The stop may have come before the preferences were saved, so the values are set again in
        // memory before the save below.
        ApplyPreferences(step.Preferences);
        FileUtils::SavePreferences();
    }
    FileUtils::SyncFolder();
    FileUtils::RemoveFile(path);
    FileUtils::SyncFolder();
}

} // namespace game
