/*
 * Keeps the texts and sprite paths of the current language by id and carries a language change to
 * the live elements. Initialize chooses the index from the configuration and the device language,
 * and SetLanguage refills both tables for it. SwitchLanguage runs the full chain: device language,
 * Initialize, then every element found in the world. Two values travel side by side, the language
 * index for the tables and Localizer, and the app language for LocalizationLanguage.
 */
#include "game/LocalizationTool/MLocalizationManager.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/platform/DeviceLanguage.h"
#include "engine/platform/Input.h"
#include "game/ConfigScripts/ConfigLanguage.h"
#include "game/LocalizationTool/LocalizationLanguage.h"
#include "game/LocalizationTool/LocalizeConfig.h"
#include "game/LocalizationTool/Localizer.h"
#include "game/framework/ResourceAssets.h"
#include "game/framework/ResourceManager.h"
#include "game/framework/StartupSequence.h"

namespace game {

namespace {

// Clears first, so a failed load leaves an empty table and not the texts of the former language.
// With 3 ids and 2 contents, two entries are stored and a single error is logged, since the loop
// stops at the first gap.
void Fill(std::map<int, std::string>& table, const std::optional<TextConfigAsset>& asset, int index) {
    table.clear();
    // Index 0 stands for "no language" and leaves the table empty.
    if (!asset || index <= 0 || std::size_t(index) >= asset->LanguageList.size()) return;
    const auto& content = asset->LanguageList[std::size_t(index)].Content;
    for (std::size_t i = 0; i < asset->IDs.size(); ++i) {
        if (i >= content.size()) {
            LocalizeLog::LogError("language " + std::to_string(index) + " has " +
                                  std::to_string(content.size()) + " contents for " +
                                  std::to_string(asset->IDs.size()) + " ids");
            break;
        }
        table.emplace(asset->IDs[i], content[i]); // the first occurrence of an id wins
    }
}

} // namespace

// Finds the manager or creates it on first use, on a holder object that outlives scene loads. The
// result is null while there is no current world, so callers have to test it.
MLocalizationManager* MLocalizationManager::Instance() {
    if (MLocalizationManager* live = Instance_.Get()) return live;
    wh::World* world = wh::World::TryCurrent();
    if (!world) return nullptr;
    MLocalizationManager* found = world->FindObjectOfType<MLocalizationManager>();
    if (!found) {
        wh::SceneObject& holder = world->CreateObject(ObjectName);
        world->DontDestroyOnLoad(holder);
        found = holder.AddComponent<MLocalizationManager>(); // its Awake takes it
    }
    // Also covers a manager found by the search whose Awake may not have run yet. For one created
    // just above, it stores the same pointer again.
    Instance_ = found;
    return found;
}

void MLocalizationManager::Awake() {
    // The first manager keeps the slot. A second one does not displace it, and for the same reason
    // OnDestroy clears the slot just for its holder.
    if (!Instance_) Instance_ = this;
}

void MLocalizationManager::OnDestroy() {
    if (Instance_.Get() == this) Instance_ = nullptr;
}

// With DefaultLanguageIndex 1 and a map entry that leads from the device's code to 2, the index
// becomes 2; without a matching entry it stays 1. Without a configuration it is 0, which leaves
// both tables empty.
void MLocalizationManager::Initialize() {
    auto config = LocalizationUtility::LoadLanguageConfig();
    UseSystemLanguage = config ? config->UseSystemLanguage : false;
    CurLanguageIndex = config ? config->DefaultLanguageIndex : 0;
    if (config && UseSystemLanguage) {
        const auto device = std::int32_t(wh::DeviceLanguage::Current());
        for (const RTLanguageRelative& r : config->SystemLanguageMap)
            if (r.SystemLanguage == device) CurLanguageIndex = r.LanguageIndex; // the last match wins
    }
    SetLanguage(CurLanguageIndex);
}

// Reads both assets again and replaces the tables, but touches no element. What is on screen
// changes when ApplyToAll runs.
void MLocalizationManager::SetLanguage(int languageIndex) {
    CurLanguageIndex = languageIndex;
    Fill(_textConfig, LocalizationUtility::LoadConfigFile<TextConfigAsset>(LocalizeConst::TextConfigPath),
         languageIndex);
    Fill(_spriteConfig,
         LocalizationUtility::LoadConfigFile<SpriteConfigAsset>(LocalizeConst::SpriteConfigPath),
         languageIndex);
}

std::string MLocalizationManager::GetTextContent(int id) const {
    auto it = _textConfig.find(id);
    if (it == _textConfig.end()) {
        wh::Log::Error(MissingTextPrefix + std::to_string(id));
        return std::to_string(id); // a visible key rather than a silent blank
    }
    return it->second;
}

// The table holds paths, so the picture is requested from the resource manager on each call. Null
// stands for an unknown id, no resource manager or a failed load.
std::shared_ptr<SpriteAsset> MLocalizationManager::GetSpriteContent(int id) const {
    auto it = _spriteConfig.find(id);
    if (it == _spriteConfig.end()) {
        wh::Log::Error(MissingSpritePrefix + std::to_string(id));
        return nullptr;
    }
    ResourceManager* resources = ResourceManager::Instance();
    return resources ? resources->Load<SpriteAsset>(it->second) : nullptr;
}

const char* MLocalizationManager::TagFor(wh::EAppLanguage language) {
    return language == wh::EAppLanguage::Chinese ? "zh_TW" : "en_US";
}

void MLocalizationManager::SwitchLanguage(wh::EAppLanguage language) {
    // The game's language follows the device language, so that is what changes.
    wh::DeviceLanguage::Set(TagFor(language));
    // The order matters: Initialize reads the device language set above, and ApplyToAll uses the
    // index that Initialize has chosen. With UseSystemLanguage off, the index returns to
    // DefaultLanguageIndex whatever the device language is.
    Initialize();
    ApplyToAll();
    wh::Log::Info(std::string("language switched to ") + TagFor(language));
}

// A LocalizationLanguage that already shows this language skips the work, while a Localizer
// applies its entry again each time.
void MLocalizationManager::ApplyToAll() {
    wh::World* world = wh::World::TryCurrent();
    if (!world) return;
    const wh::EAppLanguage language = wh::ConfigLanguage::Current();
    for (LocalizationLanguage* l : world->FindObjectsOfType<LocalizationLanguage>(true))
        l->Apply(language);
    for (Localizer* l : world->FindObjectsOfType<Localizer>(true))
        l->Apply(CurLanguageIndex);
}

void MLocalizationManager::Update() {
    // A developer switch: the game itself follows the device language.
    if (wh::Input::GetKeyUp(wh::KeyCode::F9)) {
        // A two-way toggle: Chinese goes to English, and whatever is not Chinese goes to Chinese.
        const bool chinese = wh::ConfigLanguage::Current() == wh::EAppLanguage::Chinese;
        SwitchLanguage(chinese ? wh::EAppLanguage::English : wh::EAppLanguage::Chinese);
    }
}

} // namespace game

namespace game {

// The Contains tests let this run more than once without registering a name twice.
void MLocalizationManager::RegisterEntryPoints() {
    if (!wh::ComponentRegistry::Contains("LocalizationLanguage"))
        wh::ComponentRegistry::Register<LocalizationLanguage>("LocalizationLanguage");
    if (!wh::ComponentRegistry::Contains("Localizer"))
        wh::ComponentRegistry::Register<Localizer>("Localizer");
    if (!wh::ComponentRegistry::Contains("MLocalizationManager"))
        wh::ComponentRegistry::Register<MLocalizationManager>("MLocalizationManager");
    // Binds the startup entry to Initialize without running it here. The manager is looked up when
    // the entry runs, and without a world the step does nothing.
    StartupSequence::Bind(StartupEntry::MLocalizationManager, [] {
        if (MLocalizationManager* manager = Instance()) manager->Initialize();
    });
}

} // namespace game
