// The damage formula, combat values, hero attributes and the weighted picks.
// Every float expression is written one step per statement, in the order the
// game's balance was tuned with: single precision with no contraction, so
// the results are the same on every machine.
#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "game/ConfigScripts/ConfigManager.h"
#include "game/data/FEquipData.h"
#include "game/data/FHeroData.h"
#include "game/data/PlayerData.h"
#include "game/framework/CommonFunction.h"
#include "game/framework/GlobalConst.h"

namespace game {

namespace {

/// Truncation toward zero; out-of-range values saturate and NaN gives 0, where
/// a plain conversion would be undefined.
std::int32_t TruncToInt(float value) {
    // NaN has to be caught first: both range tests below are false for it, and it would reach the
    // cast.
    if (std::isnan(value)) return 0;
    // The bound is 2^31, which a float holds exactly; 2147483647 has no float of its own, hence
    // the comparison with >= against the next value up.
    if (value >= 2147483648.0f) return std::numeric_limits<std::int32_t>::max();
    if (value <= -2147483648.0f) return std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(value);
}

/// 32-bit integer arithmetic that wraps, as the game's integers do, instead of overflowing.
std::int32_t Wrap(std::int64_t value) {
    // Keeps the low 32 bits by going through unsigned types. Example: 2147483647 + 1 comes out as
    // -2147483648.
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(static_cast<std::uint64_t>(value)));
}

wh::ConfigManager& Tables() {
    return wh::ConfigManager::Instance();
}

} // namespace

// Scales the summed attack by the skill, then divides by 1 + defence / 200, truncating after each
// of the two stages. Example: defence 200, attack 100, skillAttackValue 0.5 and skillAttack 20
// give 1.5 * 120 = 180, then 180 * 0.5 = 90.
std::int32_t CommonFunction::GetDamage(std::int32_t nowDefence, std::int32_t nowAttack,
                                       float skillAttackValue, std::int32_t skillAttack) {
    // Zero or negative defence counts as 1, which also keeps the divisor below above 1.
    const std::int32_t d = std::max(1, nowDefence);
    const float sum = static_cast<float>(Wrap(std::int64_t{nowAttack} + skillAttack));
    const float scale = skillAttackValue + 1.0f;
    const std::int32_t base = TruncToInt(scale * sum);
    float f = static_cast<float>(d) / 200.0f;
    f = f + 1.0f;
    f = 1.0f / f;
    // Taking 1 away and adding it back cancels on paper but not in single precision: once f is
    // below 0.5 (defence above 200) its lowest bits are rounded off. Dropping the pair could move
    // a result across a whole number and change the damage.
    f = f + -1.0f;
    f = f + 1.0f;
    const float damage = f * static_cast<float>(base);
    return TruncToInt(damage);
}

// Weighted sum of the stats; a negative hp adds nothing. Example: attack 10, defense 5, hp 100 and
// level 2 give 50 + 15 + 100 + 16 = 181.
float CommonFunction::CombatNPC(float attack, float defense, float hp, float level) {
    const float a = attack * 5.0f;
    const float d = defense * 3.0f;
    float combat = a + d;
    combat = combat + std::max(0.0f, hp);
    const float l = level * 8.0f;
    combat = combat + l;
    return combat;
}

// Same weights as the float overload, but in integers that wrap after every product and sum. Each
// step is computed in 64 bits first, so no signed 32-bit overflow can occur.
std::int32_t CommonFunction::CombatNPC(std::int32_t attack, std::int32_t defense, std::int32_t hp,
                                       std::int32_t level) {
    std::int64_t combat = Wrap(std::int64_t{attack} * 5);
    combat = Wrap(combat + Wrap(std::int64_t{defense} * 3));
    combat = Wrap(combat + Wrap(std::int64_t{level} * 8));
    return Wrap(combat + std::max(0, hp));
}

// The NPC weights without the level term.
float CommonFunction::CombatHeroHelp(float attack, float defense, float hp) {
    const float a = attack * 5.0f;
    const float d = defense * 3.0f;
    float combat = a + d;
    combat = combat + std::max(0.0f, hp);
    return combat;
}

std::int32_t CommonFunction::CombatEquip(const wh::EquipLevelData& leveldata,
                                         const wh::EquipDegreeData& degreedata) {
    const float combat = leveldata.Combat + degreedata.Combat;
    // The two rows are added before truncation, so their fractions can still make up a whole
    // point: 10.5 + 3.5 gives 14, not 13.
    return TruncToInt(combat);
}

// Collects flat amounts and per-thousand rates from equipment and skills, takes flat base values
// from the level row, and joins them in one formula per stat. A missing row is logged and leaves
// out only its own share, so the caller gets a usable result even with incomplete tables.
wh::AttributeData CommonFunction::HeroAttribute(FHeroData& fherodata, const wh::NPCData& npcData) {
    // 1. Worn equipment: grade row plus strengthen row, per slot in order.
    wh::AttributeData equip;
    const PlayerData* player = PlayerData::Existing();
    for (std::int32_t slot = 1; slot <= FHeroData::SlotCount; ++slot) {
        const std::uint32_t uid = fherodata.GetEquipUid(slot);
        const std::uint32_t slotLevel = fherodata.GetSlotLevel(slot);
        // Uid 0 is an empty slot. Without player data no uid can be resolved to a piece, so
        // equipment adds nothing.
        if (uid == 0 || !player) continue;
        const std::shared_ptr<FEquipData> piece = player->GetEquipByUID(uid);
        if (!piece) continue;
        const wh::EquipDegreeData* degree = piece->DegreeData();
        if (!degree) {
            wh::Log::Error("HeroAttribute: equipment " + std::to_string(uid) + " has no grade row " +
                           std::to_string(piece->DegreeID) + "; not counted");
            continue;
        }
        // The strengthen level comes from the hero's slot, not from the piece, so a different
        // piece in the same slot is looked up with the same level. GetEquipLevelData then limits
        // it by the piece's colour and stars.
        const wh::EquipLevelData* level = GetEquipLevelData(
            degree->LevelType, static_cast<std::int32_t>(slotLevel), degree->ColorType, degree->StarNum);
        if (!level)
            wh::Log::Error("HeroAttribute: equipment " + std::to_string(uid) +
                           " has no strengthen row at level " + std::to_string(slotLevel) +
                           "; its grade alone counts");
        const auto sum = [&](std::int32_t fromDegree, std::int32_t fromLevel) {
            // The addition is done in wrapping integers and converted to float afterwards;
            // converting each part first could round large values differently.
            return static_cast<float>(Wrap(std::int64_t{fromDegree} + (level ? fromLevel : 0)));
        };
        // These arguments are evaluated before sum runs, so the tests here, not the one inside the
        // lambda, keep a null level row from being read.
        const wh::AttributeData piecePart(
            sum(degree->Attack, level ? level->Attack : 0), sum(degree->Defense, level ? level->Defense : 0),
            sum(degree->HP, level ? level->HP : 0), sum(degree->AttackAdd, level ? level->AttackAdd : 0),
            sum(degree->DefenseAdd, level ? level->DefenseAdd : 0),
            sum(degree->HPAdd, level ? level->HPAdd : 0));
        equip = equip + piecePart;
    }

    // 2. Permanent stat skills.
    wh::AttributeData skills;
    for (const std::uint32_t skillId : npcData.Skills) {
        const wh::SkillData* skill = Tables().SkillData ? Tables().SkillData->GetData(skillId) : nullptr;
        if (!skill) {
            wh::Log::Error("HeroAttribute: hero " + std::to_string(npcData.ID) + " has no skill row " +
                           std::to_string(skillId) + "; not counted");
            continue;
        }
        // Skills of other types do not enter the attributes.
        if (skill->Type != 2) continue;
        const std::int32_t level = fherodata.GetSkillLevel(skillId);
        // A stored level below 1 is read as level 1, so a listed skill of type 2 counts even when
        // the hero has no level recorded for it.
        skills = skills + SkillAttributeValue(static_cast<std::uint32_t>(std::max(level, 1)), *skill);
    }

    // 3. The level row.
    float baseAttack = 0, baseDefence = 0, baseHP = 0;
    if (const wh::NPCLevelData* row = GetNPCLevelData(npcData.ID, fherodata.Level)) {
        baseAttack = static_cast<float>(row->Attack);
        baseDefence = static_cast<float>(row->Defence);
        baseHP = static_cast<float>(row->HP);
    } else {
        wh::Log::Error("HeroAttribute: hero " + std::to_string(npcData.ID) + " has no level row for level " +
                       std::to_string(fherodata.Level) + "; its base values count as 0");
    }

    // 4. ((equipment + base) + skills) * ((skill rate / 1000 + 1) + equipment rate / 1000).
    const auto total = [](float e, float base, float s, float sRate, float eRate) {
        // Example: equipment 100, base 200, skills 50, skill rate 100 and equipment rate 50 give
        // 350 * (1.1 + 0.05) = 402.5. The two rates are added together, not multiplied with each
        // other.
        float amount = e + base;
        amount = amount + s;
        float rate = sRate / 1000.0f;
        rate = rate + 1.0f;
        const float eShare = eRate / 1000.0f;
        rate = rate + eShare;
        return amount * rate;
    };
    wh::AttributeData out;
    out.Attack = total(equip.Attack, baseAttack, skills.Attack, skills.AttackAdd, equip.AttackAdd);
    out.Defense = total(equip.Defense, baseDefence, skills.Defense, skills.DefenseAdd, equip.DefenseAdd);
    out.HP = total(equip.HP, baseHP, skills.HP, skills.HPAdd, equip.HPAdd);
    return out;
}

// Follows a chain of rows: skill level, then its buff, then a second buff named by the first one's
// Value1. That second buff's Type picks the stat, its Value1 is the flat amount and its Value2 the
// rate per thousand. A break in the chain is logged and returns all zeros.
wh::AttributeData CommonFunction::SkillAttributeValue(std::uint32_t skillLv,
                                                      const wh::SkillData& mSkillData) {
    wh::AttributeData out;
    const wh::SkillLevel* row =
        Tables().SkillLevelData
            ? Tables().SkillLevelData->GetSkillLevel(mSkillData.ID, static_cast<std::int32_t>(skillLv))
            : nullptr;
    // Used only in the log texts below; the row itself was found by skill id and level.
    const std::uint32_t levelId = GetSkillLevelID(mSkillData.ID, skillLv);
    if (!row) {
        wh::Log::Error(std::to_string(levelId) + " skill level row missing");
        return out;
    }
    // SelfBuffID is consulted only when BuffID is 0; a BuffID whose row is missing does not fall
    // back to it.
    const std::int32_t buffId = row->BuffID != 0 ? row->BuffID : row->SelfBuffID;
    const auto buffRow = [](std::int32_t id) -> const wh::BuffData* {
        // A negative id would turn into a very large unsigned key, so it is treated as having no
        // row.
        if (id < 0 || !Tables().BuffData) return nullptr;
        return Tables().BuffData->GetData(static_cast<std::uint32_t>(id));
    };
    const wh::BuffData* buff = buffRow(buffId);
    if (!buff) {
        wh::Log::Error(std::to_string(levelId) + "buff找不到" + std::to_string(row->BuffID));
        return out;
    }
    // Here Value1 is the id of another buff, whereas in the row it leads to Value1 is an amount.
    const wh::BuffData* stat = buffRow(buff->Value1);
    if (!stat) {
        wh::Log::Error(std::to_string(levelId) + "buff找不到" + std::to_string(buff->Value1));
        return out;
    }
    // Example: Type 2 with Value1 30 and Value2 50 sets Defense 30 and DefenseAdd 50, which
    // HeroAttribute applies as +30 and +5%. Types without a case leave the result at zero and log
    // nothing.
    switch (stat->Type) {
    case 8: // IncHP
        out.HP = static_cast<float>(stat->Value1);
        out.HPAdd = static_cast<float>(stat->Value2);
        break;
    case 2: // IncDef
        out.Defense = static_cast<float>(stat->Value1);
        out.DefenseAdd = static_cast<float>(stat->Value2);
        break;
    case 1: // IncAtt
        out.Attack = static_cast<float>(stat->Value1);
        out.AttackAdd = static_cast<float>(stat->Value2);
        break;
    default:
        break;
    }
    return out;
}

// Returns eleven level offsets in a fixed order, six drawn from the add pool followed by five from
// the subtract pool. Each draw is made from the whole pool again, so an entry may turn up more
// than once.
std::vector<std::shared_ptr<wh::GroupLevelWeight>> CommonFunction::GetPVPGroupLevelList() {
    std::vector<std::shared_ptr<wh::GroupLevelWeight>> out;
    const auto drawFrom = [&out](const std::vector<std::shared_ptr<wh::GroupLevelWeight>>& pool, int times) {
        for (int i = 0; i < times; ++i) {
            auto pick = GetRandomList(pool, 1);
            if (pick.empty() || !pick.front()) {
                // A pool without weight: the opponent keeps the player's level.
                wh::Log::Error(
                    "GetPVPGroupLevelList: a level-offset pool has no weighted entry; offset 0 used");
                // A placeholder is pushed instead of skipping the draw, so the list keeps its
                // length and the boundary between the two pools stays at index 6.
                out.push_back(std::make_shared<wh::GroupLevelWeight>(0, 0));
            } else {
                out.push_back(pick.front());
            }
        }
    };
    drawFrom(wh::GlobalConst::GroupAddLevelWeight(), 6);
    drawFrom(wh::GlobalConst::GroupSubtractLevelWeight(), 5);
    return out;
}

// Orders by GetCombat(1), highest first; null entries get minus infinity and end up last.
void CommonFunction::SortEquip(std::vector<std::shared_ptr<FEquipData>>& allequip) {
    // Each piece is valued once; stable so equal values keep their map order.
    std::vector<std::pair<float, std::shared_ptr<FEquipData>>> keyed;
    keyed.reserve(allequip.size());
    for (auto& piece : allequip)
        keyed.emplace_back(piece ? piece->GetCombat(1) : -std::numeric_limits<float>::infinity(),
                           std::move(piece));
    std::stable_sort(keyed.begin(), keyed.end(),
                     [](const auto& a, const auto& b) { return a.first > b.first; });
    // The pieces were moved out of allequip while the keys were built, so its entries are empty
    // until this loop fills them again in sorted order.
    for (std::size_t i = 0; i < keyed.size(); ++i)
        allequip[i] = std::move(keyed[i].second);
}

// Offers groups of three pieces of the same grade, each made of one strong piece and two weaker
// ones. Every piece appears in at most one triple.
std::vector<CommonFunction::EquipTriple> CommonFunction::CanColorUpProps() {
    std::vector<EquipTriple> out;
    const PlayerData* player = PlayerData::Existing();
    if (!player) return out;
    std::vector<std::shared_ptr<FEquipData>> pieces = player->GetAllEquip(false);
    SortEquip(pieces);

    // Groups by grade, in the order of their first piece.
    std::vector<std::pair<std::uint32_t, std::vector<std::shared_ptr<FEquipData>>>> groups;
    std::map<std::uint32_t, std::size_t> groupOf;
    for (const auto& piece : pieces) {
        // For a grade already seen, emplace changes nothing and returns the stored index; only a
        // new grade takes groups.size(), which is the position of the group pushed next.
        auto [it, added] = groupOf.emplace(piece->DegreeID, groups.size());
        if (added) groups.push_back({piece->DegreeID, {}});
        // Pieces arrive sorted, so each group is also ordered from highest to lowest combat value,
        // which the index arithmetic below depends on.
        groups[it->second].second.push_back(piece);
    }

    for (const auto& [degreeId, group] : groups) {
        if (group.size() < 3) continue;
        const wh::EquipDegreeData* degree = group.front()->DegreeData();
        if (!degree) {
            wh::Log::Error("CanColorUpProps: no grade row " + std::to_string(degreeId) +
                           "; its pieces are not offered");
            continue;
        }
        // TargetID 0 means there is no grade to rise to, so the group is passed over without a log
        // entry.
        if (degree->TargetID == 0) continue;
        // The first k pieces lead a triple and the following ones are handed out in pairs.
        // Example: 7 pieces give k = 2 and the triples (0, 2, 3) and (1, 4, 5); piece 6, the
        // weakest, is left over. The highest index used is 3k - 1, so it stays inside the group.
        const std::size_t k = group.size() / 3;
        for (std::size_t i = 0; i < k; ++i)
            out.push_back({group[i], group[k + 2 * i], group[k + 2 * i + 1]});
    }
    return out;
}

float CommonFunction::ObjectDistence(const wh::Transform& attacker, const wh::Transform& traget) {
    return ObjectDistence(attacker.Position(), traget.Position());
}

float CommonFunction::ObjectDistence(const glm::vec3& attacker, const glm::vec3& traget) {
    // Built on SqrDistance, so both functions agree; a pure comparison can skip the root by
    // squaring the range instead.
    return std::sqrt(SqrDistance(attacker, traget));
}

float CommonFunction::SqrDistance(const glm::vec3& a, const glm::vec3& b) {
    const float dx = a.x - b.x;
    const float dy = a.y - b.y;
    const float dz = a.z - b.z;
    // The sum runs x, y, z in separate statements; another order could round differently.
    float sum = dx * dx;
    sum = sum + dy * dy;
    sum = sum + dz * dz;
    return sum;
}

} // namespace game
