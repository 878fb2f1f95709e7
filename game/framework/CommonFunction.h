#pragma once
// CommonFunction: the game's shared static helpers. It is one class split by
// concern over several source files (CommonFunction.<Concern>.cpp); each
// concern declares its own members in its own section below, so the class
// grows by sections without the concerns editing each other's code.
//
// Sections so far:
//   Scene objects (CommonFunction.Scene.cpp): effects spawned from the pools
//   by name or number, unit models, plain instantiation, get-or-add of a
//   component, copying a render layer down a hierarchy.
//   Save cipher (CommonFunction.Save.cpp): the save files' AES + Base64 layer.
//   Ids, lookups and texts (CommonFunction.Lookup.cpp): composite ids, joined
//   table lookups, constant texts and hints, dates, colours, GameOver.
//   Combat (CommonFunction.Combat.cpp): the damage formula, combat values,
//   hero attributes, weighted picks, equipment merges, distances.
//   Flows (CommonFunction.Flow.cpp): reward fly-ins, refill offers, store
//   purchase completion, entering a PVE level, kill messages, the app store.
//   Pictures and materials (CommonFunction.Material.cpp): quality frames and
//   the grey locked-look material.
//
// Other concerns (ids and table lookups, combat formulas and weighted picks,
// reward and flow helpers, target search, ...) add their declarations here
// as a new section, with their definitions in their own CommonFunction.*.cpp.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/assets/Instantiator.h"
#include "engine/assets/TemplateAsset.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/platform/DateTime.h"
#include "game/ConfigScripts/AttributeData.h"
#include "game/ConfigScripts/ConfigEnums.h"
#include "game/ConfigScripts/DropPropData.h"
#include "game/framework/ColorType.h"
#include "game/framework/RandomObject.h"

namespace wh {
class NPCData;
class NPCLevelData;
class EquipData;
class EquipDegreeData;
class EquipLevelData;
class Material;
class SkillData;
class StoreData;
class LevelData;
} // namespace wh

namespace game {

class SpriteAsset;
class FHeroData;
class FEquipData;

class CommonFunction {
public:
    CommonFunction() = delete;

    // ------------------------------------------------------------------
    // Scene objects (CommonFunction.Scene.cpp)

    /// Effect numbers are written with at least five digits: 7 -> "00007",
    /// 123456 -> "123456", -3 -> "-00003".
    static std::string EffectNumber(int EffectID);
    // Appended, not "lit" + string: g++ 12 reports that form as an overlapping copy (GCC bug 105329).
    /// Skill, hit and death effects.
    static std::string EffectName(int EffectID) { return std::string("E").append(EffectNumber(EffectID)); }
    /// Birth, activation and freeze effects.
    static std::string PEffectName(int EffectID) { return std::string("P").append(EffectNumber(EffectID)); }
    static std::string BuffEffectName(int EffectID) { return std::string("B").append(EffectNumber(EffectID)); }
    static std::string GroupEffectName(int EffectID) { return std::string("G").append(EffectNumber(EffectID)); }

    /// Spawns the effect template "Effect/<name>" from the pools under
    /// `Parent`, named `name`, at the world `Position` and `Rotation`, active.
    /// Null, with "<name> == null" logged, when the template is missing.
    static wh::SceneObject* GetEffect(std::string_view name, wh::Transform* Parent, const glm::vec3& Position,
                                      const glm::quat& Rotation);
    static wh::SceneObject* GetEffect(int EffectID, wh::Transform* Parent, const glm::vec3& Position,
                                      const glm::quat& Rotation);
    static wh::SceneObject* GetPEffect(int EffectID, wh::Transform* Parent, const glm::vec3& Position,
                                       const glm::quat& Rotation);
    static wh::SceneObject* GetBuffEffect(int EffectID, wh::Transform* Parent, const glm::vec3& Position,
                                          const glm::quat& Rotation);
    static wh::SceneObject* GetGroupEffect(int EffectID, wh::Transform* Parent, const glm::vec3& Position,
                                           const glm::quat& Rotation);

    /// A unit model from the pools: the template at `ModelName` (a resource
    /// path) under `parent` at the world origin, with the parent's layer
    /// when there is a parent, active. Null when the model is missing.
    static wh::SceneObject* CreateSoldier(std::string_view ModelName, wh::Transform* parent);
    /// The same, then local position `Position` and world rotation `Rotation`.
    static wh::SceneObject* CreateSoldier(std::string_view ModelName, wh::Transform* parent,
                                          const glm::vec3& Position, const glm::quat& Rotation);

    /// A new (not pooled) instance. With a parent it takes the parent's layer
    /// (its own object only, not its children), goes under the parent with
    /// local position zero, identity local rotation and the template's
    /// local scale; without one it stays where the template places it.
    /// Null for an absent template.
    static wh::SceneObject* InstantiateGameObject(const wh::TemplateAsset* source, wh::Transform* parent);
    static wh::SceneObject* InstantiateGameObject(const wh::SceneObject* source, wh::Transform* parent);

    /// A new instance under `parent` (when given) with local position zero,
    /// identity rotation and scale one; its T, added when missing. Null for
    /// an absent source.
    template <class T> static T* InstantiateObject(const wh::TemplateAsset* source, wh::Transform* parent) {
        return source ? Placed<T>(wh::Instantiate(*source, parent)) : nullptr;
    }
    template <class T> static T* InstantiateObject(const wh::SceneObject* source, wh::Transform* parent) {
        return source ? Placed<T>(wh::Instantiate(*source, parent)) : nullptr;
    }

    /// The object's T, added when missing.
    template <class T> static T* GetComponent(wh::SceneObject& source) { return source.GetOrAddComponent<T>(); }

    /// Sets `sourcelayer` on `target` and on the objects under it that are
    /// switched on; an object switched off keeps its layer, and so does
    /// everything under it.
    static void SetGameObjectLayer(int sourcelayer, wh::SceneObject& target);
    /// The same with the layer of `source`.
    static void SetGameObjectLayer(const wh::SceneObject& source, wh::SceneObject& target);

    // ------------------------------------------------------------------
    // Save cipher (CommonFunction.Save.cpp)

    /// Base64 of the AES-256-ECB/PKCS#7 cipher text of the UTF-8 `text`, with
    /// the save key. Empty for an empty text or a cipher failure (logged).
    static std::optional<std::string> AesEncrypt(std::string_view text);
    /// The text deciphered from Base64 `text`. Empty for an empty text, bad
    /// Base64, a wrong length or wrong padding (logged).
    static std::optional<std::string> AesDecrypt(std::string_view text);

    // ------------------------------------------------------------------
    // Composite ids, table lookups and text helpers (CommonFunction.Lookup.cpp)

    static constexpr const char* ColorTextFormat = "<color=#{0}>{1}</color>"; ///< {0} RRGGBBAA, {1} text
    static constexpr std::uint32_t IdMultiplier = 1000; ///< composite id = owner * 1000 + level

    static std::uint32_t NPCLevelID(std::uint32_t id, std::uint32_t level) { return id * IdMultiplier + level; }
    static std::uint32_t GetSkillLevelID(std::uint32_t id, std::uint32_t lv) { return id * IdMultiplier + lv; }
    static std::uint32_t GroupSkillLevelId(std::uint32_t groupskillid, std::uint32_t level) {
        return groupskillid * IdMultiplier + level;
    }
    static std::uint32_t GroupSkillID(std::uint32_t lvid) { return lvid / IdMultiplier; }
    static std::uint32_t EquipDegreeID(std::uint32_t equipid, std::uint32_t level) {
        return equipid * IdMultiplier + level;
    }
    static std::uint32_t EquipID(std::uint32_t degreeID) { return degreeID / IdMultiplier; }

    /// Rows of the loaded tables; null when the row (or the table) is missing.
    static wh::NPCData* GetNPCData(std::uint32_t id);
    /// A hero id (<= 1000) or a hero level id (> 1000) both find the hero's row.
    static wh::NPCData* GetHeroData(std::uint32_t heroid);
    /// The row id * 1000 + level; a miss is logged at information level.
    static wh::NPCLevelData* GetNPCLevelData(std::uint32_t id, std::int32_t level);
    /// The equipment row of a grade row (its ID / 1000).
    static wh::EquipData* GetBaseEquipData(const wh::EquipDegreeData& degreedata);
    /// The strengthen row of a piece: LevelType * 1000 + min(level, the colour's
    /// cap for `starnum` stars; the last cap for 6 or more). A missing colour
    /// row is logged as an error.
    static wh::EquipLevelData* GetEquipLevelData(std::uint32_t LevelType, std::int32_t level,
                                                 std::int32_t colortype, std::int32_t starnum);

    /// The constant text `id` in the player's language; empty when missing.
    static std::string GetConstString(std::uint32_t id);
    /// `name` + "_CN" in Chinese, `name` otherwise.
    static std::string GetSpriteNameByType(const std::string& name, wh::EAppLanguage language);
    /// The text the toast screen "HintUI" shows next (HintUI.NeedShowInfo).
    static inline std::string HintNeedShowInfo;
    /// Shows a short toast with `info`.
    static void ShowHint(const std::string& info);
    /// The "not enough" toast of a currency or item (texts 27 to 30); other kinds show nothing.
    static void TipNoEnough(wh::SpendTypeEnum type);
    /// Whether the player can pay `spendNum` of `spendtype` (item `propId` for Prop).
    static bool CanBuy(wh::SpendTypeEnum spendtype, float spendNum, std::uint32_t propId);

    /// Whole seconds from 1970-01-01 00:00 to `dt` on its own clock face (no
    /// zone conversion); 0 (logged) for a date before 1970.
    static std::uint64_t GetDateTime(const wh::DateTime& dt);
    /// 1970-01-01 00:00 plus `dtVal` milliseconds.
    static wh::DateTime DateTimeValToDateTime(std::int64_t dtVal);

    /// "RRGGBBAA", each channel * 255 rounded half to even, clamped to 0..255.
    static std::string ColorToHex(const glm::vec4& color);
    /// The colour of the first eight hexadecimal digits; opaque white (logged)
    /// when `hex` has fewer than eight or a non-hexadecimal one.
    static glm::vec4 HexToColor(std::string_view hex);
    /// The ":"-separated integers of `value` (trimmed); a part that is not a
    /// number is logged and skipped.
    static std::vector<std::int32_t> GetBattleSkillDataByStr(std::string_view value);

    /// True once the running arena match or chapter level (the controller
    /// GameState drives, GameState::RunningController) has been won or lost;
    /// false outside a battle and for every other game type.
    static bool GameOver();

    // ------------------------------------------------------------------
    // Combat formulas and weighted picks (CommonFunction.Combat.cpp)

    /// Damage of one hit in single precision: base = trunc((skillAttackValue + 1)
    /// * (nowAttack + skillAttack)), scaled by 200 / (200 + max(1, nowDefence))
    /// in the game's exact order of float steps.
    static std::int32_t GetDamage(std::int32_t nowDefence, std::int32_t nowAttack, float skillAttackValue,
                                  std::int32_t skillAttack);
    static float CombatNPC(float attack, float defense, float hp, float level);
    static std::int32_t CombatNPC(std::int32_t attack, std::int32_t defense, std::int32_t hp, std::int32_t level);
    static float CombatHeroHelp(float attack, float defense, float hp);
    static std::int32_t CombatEquip(const wh::EquipLevelData& leveldata, const wh::EquipDegreeData& degreedata);
    /// A hero's attack, defence and HP: level row + worn equipment + stat skills,
    /// times the summed bonus rates; the result's rates are 0. Missing rows are
    /// logged and count as zero.
    static wh::AttributeData HeroAttribute(FHeroData& fherodata, const wh::NPCData& npcData);
    /// What a permanent stat skill at `skillLv` adds, through its buff chain;
    /// all zero (logged) when a row of the chain is missing.
    static wh::AttributeData SkillAttributeValue(std::uint32_t skillLv, const wh::SkillData& mSkillData);

    /// `count` entries by weight with noise (see RandomObject.h).
    template <class T>
    static std::vector<std::shared_ptr<T>> GetRandomList(const std::vector<std::shared_ptr<T>>& list, int count) {
        return wh::GetRandomList(list, count);
    }
    /// Weighted shuffle in place; returns the same list. `count` is not used.
    template <class T>
    static std::vector<std::shared_ptr<T>>& GetRandomList_2(std::vector<std::shared_ptr<T>>& list, int /*count*/) {
        return wh::GetRandomList_2(list);
    }
    /// Eleven PVP opponent level offsets: six from the raising pool, then five
    /// from the lowering pool (the shared pool entries).
    static std::vector<std::shared_ptr<wh::GroupLevelWeight>> GetPVPGroupLevelList();
    /// Highest combat at strengthen level 1 first; equal values keep their order.
    static void SortEquip(std::vector<std::shared_ptr<FEquipData>>& allequip);
    using EquipTriple = std::array<std::shared_ptr<FEquipData>, 3>;
    /// Triples of unworn pieces of one mergeable grade, for the merge screen.
    static std::vector<EquipTriple> CanColorUpProps();

    static float ObjectDistence(const wh::Transform& attacker, const wh::Transform& traget);
    static float ObjectDistence(const glm::vec3& attacker, const glm::vec3& traget);
    static float SqrDistance(const glm::vec3& a, const glm::vec3& b);

    // ------------------------------------------------------------------
    // Reward fly-in, refill offers, store purchase and flows (CommonFunction.Flow.cpp)

    static constexpr const char* ReplenishAdTag = "replenish"; ///< rewarded-video tag of the refill offer
    static constexpr std::uint32_t KillMsgText = 54;           ///< "{0} defeated {1}"
    static constexpr std::uint32_t KillStreakText3 = 55, KillStreakText5 = 56, KillStreakText7 = 57;
    static constexpr std::uint32_t ShutDownText = 58; ///< a group with more than 6 kills fell

    /// Reward flights toward the resource bar, queued for the fly-in layer
    /// (CoinFlyUI::AllFlyData); a count of 0 or less does nothing.
    static void ShowFlyGold(int count, wh::Transform* fromTrans);
    static void ShowFlyGem(int count, wh::Transform* fromTrans);
    static void ShowFlyVit(int count, wh::Transform* fromTrans);
    /// One item icon toward the bag (the store's bag while "StoreUI" shows); unknown items do nothing.
    static void ShowFlyProp(int count, wh::Transform* fromTrans, std::uint32_t propid);
    /// The same with the icon of the equipment of grade `propid`.
    static void ShowFlyEquip(int count, wh::Transform* fromTrans, std::uint32_t propid);
    static void ShowFlyGradeExp(int /*count*/, wh::Transform* /*fromTrans*/) {} ///< experience has no flight
    static void ShowFlyRankExp(int /*count*/, wh::Transform* /*fromTrans*/) {}
    /// By kind, from the resource bar's centre (`fromTrans` is not consulted).
    static void ShowFly(wh::PropType proptype, int count, wh::Transform* fromTrans, std::uint32_t propid);
    /// "ResourceUI" when it is not open, then "CoinFlyUI", which starts the queued flights.
    static void ShowCointFlyUI();

    /// The refill offer after a rewarded video, for gold and gems.
    static void ShowReplenishUI(wh::SpendTypeEnum spendtype);
    /// "ReplenishUI" with [proptype] for Gold, Gem and Vit when a video is ready.
    static void ShowReplenishUI(wh::PropType proptype);

    /// A confirmed store purchase: time, gift-bag count, the contents granted,
    /// the gift-bag screen or the day's free take, analytics, UI_SOTRE_UPDATE.
    /// Returns the granted records.
    static std::vector<wh::DropPropData> ShowStoreBuySuccess(const wh::StoreData& curStoreData);

    /// Into a PVE level: game type Level, the map screens closed, the level
    /// handed to the level controller, the game state changed to GameState.
    static void EnterPVE(wh::LevelData& lvdata);

    /// What the kill messages need of one army group.
    struct BattleMsgGroup {
        glm::vec4 GroupColor_MSG{1.0f}; ///< the army's message colour
        std::string GroupName;
        int KillCount = 0; ///< groups this army has defeated, after this kill
    };
    /// The kill message, the streak message at 3, 5 and 7 kills, and the
    /// shut-down message for a victim with more than 6 kills (UI_TIPS_GAMEMSG).
    static void BattleMsg(const BattleMsgGroup& killer, const BattleMsgGroup& die);

    /// The app store's page of `appid`: the market deep link through a view
    /// intent, else the store's web page through the URL opener.
    static void OpenAPPinMarket(const std::string& appid);
    static constexpr const char* MarketWebHost = "https://play.google.com"; ///< the deployment's store host

    // ------------------------------------------------------------------
    // Pictures and materials (CommonFunction.Material.cpp)

    /// The quality-frame sprite "color_{type}" from "Image/" through the
    /// resource manager; null (logged) when the picture is missing.
    static std::shared_ptr<SpriteAsset> GetColorSprite(int type);
    static std::shared_ptr<SpriteAsset> GetColorSprite(wh::ColorType type) { return GetColorSprite(int(type)); }
    /// The grey material "Material/Mat_Gray" of the locked look, loaded on
    /// first use through the resource manager and kept for the rest of the
    /// run (a failed load is tried again at the next use); shared, so never
    /// change it in place.
    static std::shared_ptr<wh::Material> MAT_GRAY();

private:
    static wh::SceneObject* SpawnEffect(const std::string& name, wh::Transform* Parent, const glm::vec3& Position,
                                        const glm::quat& Rotation);
    static wh::SceneObject* PlaceInstance(wh::SceneObject* instance, wh::Transform* parent);
    template <class T> static T* Placed(wh::SceneObject* instance) {
        if (!instance) return nullptr;
        wh::Transform& t = instance->GetTransform();
        t.SetLocalPosition(glm::vec3(0.0f));
        t.SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
        t.SetLocalScale(glm::vec3(1.0f));
        return instance->GetOrAddComponent<T>();
    }
};

} // namespace game
