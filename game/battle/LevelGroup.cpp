/*
 * Reads a level's settings from JSON fields into its components and packs them into a
 * LevelGroupData. LoadFields fills each component and CopyFieldsFrom carries the same settings to
 * another one. InitData then collects the armies and free soldiers found under the level, along
 * with their placements. The LevelGroupData constructor reads those collected lists, so InitData
 * has to run before it.
 */
#include "game/battle/LevelGroup.h"

#include "engine/core/FieldReader.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "game/ConfigScripts/ConfigLanguage.h"
#include "game/ConfigScripts/ConfigManager.h"

namespace game {

namespace {

using Json = nlohmann::ordered_json;

// Leaves `out` untouched when the key is absent or not a number, so the caller's default stands.
// Conversion is that of the json library: 2.7 read into an int gives 2.
template <class T> void Num(const Json& j, const char* key, T& out) {
    if (auto it = j.find(key); it != j.end() && it->is_number()) out = it->get<T>();
}

void Text(const Json& j, const char* key, std::string& out) {
    if (auto it = j.find(key); it != j.end() && it->is_string()) out = it->get<std::string>();
}

bool Flag(const Json& j, const char* key, bool fallback) {
    if (auto it = j.find(key); it != j.end() && it->is_boolean()) return it->get<bool>();
    return fallback;
}

/// The list under `key`, or none (reported) when it is not a list.
const Json* List(wh::FieldReader& fields, const char* key) {
    // Checked first because operator[] on a json object does not report a missing key: it inserts
    // one, or is undefined on a const object.
    if (!fields.Has(key)) return nullptr;
    const Json& list = fields.Fields()[key];
    // Null makes callers keep what they have, whereas an empty array is a valid list and empties
    // their field.
    if (!list.is_array()) {
        fields.Error(std::string("'") + key + "' must be a list");
        return nullptr;
    }
    return &list;
}

std::vector<LevelSkillData> Skills(const Json& list) {
    std::vector<LevelSkillData> out;
    if (!list.is_array()) return out;
    for (const Json& s : list) {
        // Entries that are not objects are dropped without a report, so positions in the result
        // can differ from those in the JSON.
        if (!s.is_object()) continue;
        LevelSkillData d;
        Num(s, "SkillID", d.SkillID);
        Num(s, "SkillLv", d.SkillLv);
        out.push_back(d);
    }
    return out;
}

std::vector<SoldierCountData> Counts(const Json& list) {
    std::vector<SoldierCountData> out;
    if (!list.is_array()) return out;
    for (const Json& s : list) {
        if (!s.is_object()) continue;
        SoldierCountData d;
        Num(s, "soldierType", d.soldierType);
        Num(s, "soldierID", d.soldierID);
        Num(s, "soldierCount", d.soldierCount);
        Num(s, "soldierLevel", d.soldierLevel);
        // Passed on without a type check because Skills itself returns an empty list for anything
        // but an array.
        if (auto it = s.find("Skill"); it != s.end()) d.Skill = Skills(*it);
        out.push_back(std::move(d));
    }
    return out;
}

// Expects an array: callers get `list` from List, which has checked it.
std::vector<DialogueInfo> Lines(const Json& list) {
    std::vector<DialogueInfo> out;
    for (const Json& l : list) {
        if (!l.is_object()) continue;
        DialogueInfo d;
        // Read as an int and cast only when in range, so an unknown position keeps the default
        // instead of becoming an invalid enum value.
        int pos = int(d.Pos);
        Num(l, "Pos", pos);
        if (pos >= 0 && pos < int(DialoguePos::Count)) d.Pos = DialoguePos(pos);
        Text(l, "NPCName", d.NPCName);
        Num(l, "NPCID", d.NPCID);
        Num(l, "ColorIdx", d.ColorIdx);
        Text(l, "Content", d.Content);
        // A line may name a text of the constant-text table ("#2900").
        d.NPCName = wh::ConfigLanguage::Shown(d.NPCName);
        d.Content = wh::ConfigLanguage::Shown(d.Content);
        d.isSelf = Flag(l, "isSelf", d.isSelf);
        out.push_back(std::move(d));
    }
    return out;
}

} // namespace

// `base` supplies each value the JSON leaves out. With a base zoom of 10 and yaw of 30, {"zoom":
// 12} changes the zoom and keeps the yaw at 30.
CameraParamter ReadCameraParamter(const Json& j, CameraParamter base) {
    if (!j.is_object()) return base;
    Num(j, "zoom", base.zoom);
    Num(j, "yaw", base.yaw);
    Num(j, "pitch", base.pitch);
    Num(j, "acceleration", base.acceleration);
    Num(j, "speed", base.speed);
    Num(j, "angleSpeed", base.angleSpeed);
    return base;
}

LevelDataPoint LevelDataPoint::Of(const wh::Transform& t) {
    // The angles and the scale are the local ones, so a rotation or scale on a parent object is
    // not part of the point.
    return {t.Position(), t.LocalEulerAngles(), t.LocalScale()};
}

// ---- soldier counts and skills -------------------------------------------------------

wh::SkillLevelMap SoldierCountData::GetSkill() const {
    wh::SkillLevelMap out;
    // Only the first three entries count, and a duplicate uses up its place: skills 7, 7, 8, 9
    // give 7 and 8 plus one logged error, and 9 is not looked at.
    for (std::size_t i = 0; i < Skill.size() && i < 3; ++i)
        if (!out.Add(Skill[i].SkillID, Skill[i].SkillLv))
            wh::Log::Error("相同技能重复配置，" + std::to_string(Skill[i].SkillID));
    return out;
}

// Builds level and skills for each kind of soldier in the list; the counts are not part of the
// result. The list is taken by value because the ids are filled in below.
wh::SoldierMap SoldierCountData::GetSoldierData(std::vector<SoldierCountData> list) {
    for (SoldierCountData& d : list)
        if (d.soldierID == 0) d.soldierID = std::uint32_t(d.soldierType);
    wh::SoldierMap out;
    const wh::ConfigManager& tables = wh::ConfigManager::Instance();
    // Without the NPC table the result is empty, which looks the same as a list without soldiers.
    if (!tables.NPCData) return out;
    // The table drives the outer loop, so soldiers are added in table order and an id without a
    // row is left out silently.
    for (const wh::NPCData* row : tables.NPCData->GetDataList()) {
        if (!row || row->NPCType > 99) continue;
        for (const SoldierCountData& d : list) {
            if (d.soldierID != row->ID) continue;
            out.Add(row->ID, std::make_shared<wh::GroupNPCData>(
                                 row->ID, d.soldierLevel, std::make_shared<wh::SkillLevelMap>(d.GetSkill())));
            // The first entry for an id wins; a later one with another level or other skills is
            // ignored.
            break;
        }
    }
    return out;
}

// ---- LevelGroupItem ----------------------------------------------------------------------

wh::SkillLevelMap LevelGroupItem::GetSkill(const std::vector<LevelSkillData>& list) const {
    // Unlike SoldierCountData::GetSkill this has no limit of three, and its error names the army
    // instead of the skill.
    wh::SkillLevelMap out;
    for (const LevelSkillData& s : list)
        if (!out.Add(s.SkillID, s.SkillLv)) wh::Log::Error("相同技能重复配置，" + GroupName);
    return out;
}

void LevelGroupItem::LoadFields(wh::FieldReader& fields) {
    IsBoss = fields.Bool("IsBoss", IsBoss);
    // A value that is not an object is harmless here: find on it returns end(), so Num changes
    // nothing.
    if (fields.Has("ChiefData")) {
        const Json& c = fields.Fields()["ChiefData"];
        Num(c, "NPCID", ChiefData.NPCID);
        Num(c, "NPCLevel", ChiefData.NPCLevel);
    }
    // Each load makes a new array of six default slots; the slots are not read from the fields.
    ChiefProps = std::make_shared<std::array<wh::SlotData, 6>>();
    GroupName = fields.String("GroupName", GroupName);
    GroupColor = fields.Color("GroupColor", GroupColor);
    // A list that is present replaces the old one as a whole; nothing is merged.
    if (const Json* l = List(fields, "GroupSkill")) GroupSkill = Skills(*l);
    if (const Json* l = List(fields, "HeroSkill")) HeroSkill = Skills(*l);
    if (const Json* l = List(fields, "soldierCount")) soldierCount = Counts(*l);
    if (fields.Has("HeroHelpData")) {
        const Json& h = fields.Fields()["HeroHelpData"];
        Num(h, "HP", HeroHelpData.HP);
        Num(h, "Attack", HeroHelpData.Attack);
        Num(h, "Defense", HeroHelpData.Defense);
    }
}

void LevelGroupItem::CopyFieldsFrom(const wh::Component& source) {
    if (const auto* o = dynamic_cast<const LevelGroupItem*>(&source)) {
        IsBoss = o->IsBoss;
        ChiefData = o->ChiefData;
        // Copies the pointer, so both components, and later the army built from either, refer to
        // the same slot array.
        ChiefProps = o->ChiefProps;
        GroupName = o->GroupName;
        GroupColor = o->GroupColor;
        GroupSkill = o->GroupSkill;
        HeroSkill = o->HeroSkill;
        soldierCount = o->soldierCount;
        HeroHelpData = o->HeroHelpData;
    }
}

// ---- LevelSoldierItem ---------------------------------------------------------------------

LevelSoldierData LevelSoldierItem::GetLevelSoldierData() const {
    // A non-zero SoldierID overrides the type, the same rule GetSoldierData applies to its list.
    // The placement comes from the object's transform, not from a field.
    return {SoldierID ? SoldierID : std::uint32_t(SoldierType), LevelDataPoint::Of(GetTransform())};
}

void LevelSoldierItem::LoadFields(wh::FieldReader& fields) {
    SoldierType = NPCTypeEnum(fields.Int("SoldierType", int(SoldierType)));
    SoldierID = std::uint32_t(fields.Int("SoldierID", int(SoldierID)));
}

void LevelSoldierItem::CopyFieldsFrom(const wh::Component& source) {
    if (const auto* o = dynamic_cast<const LevelSoldierItem*>(&source)) {
        SoldierType = o->SoldierType;
        SoldierID = o->SoldierID;
    }
}

// ---- LevelGroup -----------------------------------------------------------------------------

void LevelGroup::LoadFields(wh::FieldReader& fields) {
    GameTime = fields.Float("GameTime", GameTime);
    if (const Json* l = List(fields, "AllTarget")) {
        // Cleared only once a valid list is present, so a level without "AllTarget" keeps its
        // current targets.
        AllTarget.clear();
        for (const Json& t : *l) {
            if (!t.is_object()) continue;
            LevelTargetInfo info;
            int type = int(info.TargetType);
            Num(t, "TargetType", type);
            // 0 is KillOne and every other number is KillAll; without the key the default type
            // goes through the same test.
            info.TargetType = type == 0 ? TargetTypeEnum::KillOne : TargetTypeEnum::KillAll;
            Text(t, "GroupName", info.GroupName);
            AllTarget.push_back(std::move(info));
        }
    }
    if (const Json* l = List(fields, "SelfSoldier")) SelfSoldier = Counts(*l);
    if (const Json* l = List(fields, "StartDialogue")) StartDialogue = Lines(*l);
    if (const Json* l = List(fields, "EndDialogue")) EndDialogue = Lines(*l);
    // The current CameraData is the base, so a level may override single camera values.
    if (fields.Has("CameraData")) CameraData = ReadCameraParamter(fields.Fields()["CameraData"], CameraData);
}

void LevelGroup::CopyFieldsFrom(const wh::Component& source) {
    // The lists made by InitData are left out: they point at the source's own children, so a copy
    // has to run its own InitData.
    if (const auto* o = dynamic_cast<const LevelGroup*>(&source)) {
        GameTime = o->GameTime;
        AllTarget = o->AllTarget;
        SelfSoldier = o->SelfSoldier;
        StartDialogue = o->StartDialogue;
        EndDialogue = o->EndDialogue;
        CameraData = o->CameraData;
    }
}

void LevelGroup::InitData() {
    // Cleared so that InitData can run again without doubling the lists. AllGroup and
    // AllFreedomSoldier hold plain pointers to child components and are valid only while those
    // children exist.
    AllGroup.clear();
    AllFreedomSoldier.clear();
    OtherGroupPoint.clear();
    FreedomSoldierData.clear();
    if (wh::Transform* groups = GetTransform().Find(AllGroupName))
        AllGroup = groups->GetObject().GetComponentsInChildren<LevelGroupItem>(true);
    else
        wh::Log::Warning(GetObject().Name() + ": the level has no \"" + AllGroupName + "\"");
    // Free soldiers are optional, so their absence is not logged, unlike that of the army root or
    // the start point.
    if (wh::Transform* soldiers = GetTransform().Find(AllFreedomSoldierName))
        AllFreedomSoldier = soldiers->GetObject().GetComponentsInChildren<LevelSoldierItem>(true);
    // Pushed in AllGroup order; LevelGroupData relies on this to match each point with its army.
    for (LevelGroupItem* item : AllGroup) OtherGroupPoint.push_back(LevelDataPoint::Of(item->GetTransform()));
    // Without the start point SelfPoint keeps its earlier value and the level still loads, with an
    // error in the log.
    if (wh::Transform* self = GetTransform().Find(SelfBornName)) SelfPoint = LevelDataPoint::Of(*self);
    else wh::Log::Error(GetObject().Name() + ": the level has no \"" + SelfBornName + "\"");
    for (LevelSoldierItem* item : AllFreedomSoldier) FreedomSoldierData.push_back(item->GetLevelSoldierData());
}

// ---- LongLevelData -------------------------------------------------------------------------------

void LongLevelData::LoadFields(wh::FieldReader& fields) {
    // Null for an absent or mistyped list, in which case AllEnemy stays as it was.
    const Json* l = List(fields, "AllEnemy");
    if (!l) return;
    AllEnemy.clear();
    for (const Json& e : *l) {
        if (!e.is_object()) continue;
        LongLevelEnemy enemy;
        Text(e, "TargetScene", enemy.TargetScene);
        // Each enemy's camera starts from the function's default base, so values do not carry over
        // from the previous entry.
        if (auto it = e.find("CameraData"); it != e.end()) enemy.CameraData = ReadCameraParamter(*it);
        Text(e, "Door", enemy.Door);
        Text(e, "NextLevel", enemy.NextLevel);
        Text(e, "NextPropLevel", enemy.NextPropLevel);
        AllEnemy.push_back(std::move(enemy));
    }
}

void LongLevelData::CopyFieldsFrom(const wh::Component& source) {
    if (const auto* o = dynamic_cast<const LongLevelData*>(&source)) AllEnemy = o->AllEnemy;
}

// ---- LevelGroupData ---------------------------------------------------------------------------------

LevelGroupData::LevelGroupData(const LevelGroup& group)
    : GameTime(group.GameTime), AllTarget(group.AllTarget), SelfSoldier(group.SelfSoldier),
      StartDialogue(group.StartDialogue), EndDialogue(group.EndDialogue), OtherGroupPoint(group.OtherGroupPoint),
      SelfPoint(group.SelfPoint), FreedomSoldierData(group.FreedomSoldierData), CameraData(group.CameraData) {
    // Adds one entry per army to OtherGroupData and to OtherSoliderCount, in the order InitData
    // used for OtherGroupPoint. Index 2 therefore means the same army in all three, and skipping
    // an army here would shift the others.
    for (const LevelGroupItem* p : group.AllGroup) {
        auto army = std::make_shared<wh::GroupData>();
        army->ChiefData = std::make_shared<wh::GroupNPCData>(p->ChiefData.NPCID, p->ChiefData.NPCLevel,
                                                             std::make_shared<wh::SkillLevelMap>(p->GetHeroSkill()));
        army->ChiefProps = p->ChiefProps;
        army->GroupName = p->GroupName;
        army->GroupColor = p->GroupColor;
        army->GroupColor_MSG = p->GroupColor;
        army->IsBoss = p->IsBoss;
        army->SoldierData = std::make_shared<wh::SoldierMap>(p->GetSoldierData());
        // The army needs a GroupSkillMap, a different type from what GetGroupSkill returns, so the
        // pairs are copied one by one.
        auto skills = std::make_shared<wh::GroupSkillMap>();
        for (const auto& [id, level] : p->GetGroupSkill()) skills->Add(id, level);
        army->GroupSkill = skills;
        army->HelpAttrData = p->HeroHelpData;
        OtherGroupData.push_back(std::move(army));
        // The numbers of soldiers travel here because SoldierData holds only one entry per kind,
        // with its level and skills.
        OtherSoliderCount.push_back(p->soldierCount);
    }
}

} // namespace game
