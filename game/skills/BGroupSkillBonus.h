#pragma once
// The passive group-skill bonuses of one side (or of the player's progress),
// as fractions to add to base values: 0.15 means +15 %. Readers apply a field
// as base * (1 + field); the record never multiplies anything itself.
#include <cstdint>
#include <set>

namespace game {

class BGroupSkillBonus {
public:
    float mAddHPScale = 0;              ///< maximum HP of the side's units
    float mAddDefScale = 0;             ///< defence
    float mAddAttfScale = 0;            ///< attack
    float mAddMaxProfitScale = 0;       ///< cap of the occupation income
    float mAddProfitScale = 0;          ///< occupation income per second
    float mAddSkillAttScale = 0;        ///< damage of the side's group skills
    float mAddSpeed = 0;                ///< movement speed of the side's units
    float mAddMaxOfflineExpScale = 0;   ///< cap of offline experience
    float mAddSpeedOfflineExpScale = 0; ///< offline experience per second
    float mAddMaxOfflineGlodScale = 0;  ///< cap of offline gold
    float mAddSpeedOfflineGlodSale = 0; ///< offline gold per second
    /// Level rows already added by a cast (a passive type the design data marks
    /// active): a cast adds its row once per record between clears.
    std::set<std::uint32_t> CastRows;

    void AddGroupHpValue(float v) { mAddHPScale += v; }
    void AddGroupDefValue(float v) { mAddDefScale += v; }
    void AddGroupAttValue(float v) { mAddAttfScale += v; }
    void AddGroupMaxProfitValue(float v) { mAddMaxProfitScale += v; }
    void AddGroupProfitValue(float v) { mAddProfitScale += v; }
    void AddGroupSkillAttValue(float v) { mAddSkillAttScale += v; }
    void ChangeSpeedPer(float v) { mAddSpeed += v; }
    void AddGroupMaxOfflineExpValue(float v) { mAddMaxOfflineExpScale += v; }
    void AddGroupSpeedOfflineExpValue(float v) { mAddSpeedOfflineExpScale += v; }
    void AddGroupMaxOfflineGlodValue(float v) { mAddMaxOfflineGlodScale += v; }
    void AddGroupSpeedOfflineGoldValue(float v) { mAddSpeedOfflineGlodSale += v; }

    /// All eleven fields back to 0, and no cast counted.
    void Clear() { *this = BGroupSkillBonus{}; }

    /// The same eleven scales (which casts were counted does not matter).
    friend bool operator==(const BGroupSkillBonus& a, const BGroupSkillBonus& b) {
        return a.mAddHPScale == b.mAddHPScale && a.mAddDefScale == b.mAddDefScale &&
               a.mAddAttfScale == b.mAddAttfScale && a.mAddMaxProfitScale == b.mAddMaxProfitScale &&
               a.mAddProfitScale == b.mAddProfitScale && a.mAddSkillAttScale == b.mAddSkillAttScale &&
               a.mAddSpeed == b.mAddSpeed && a.mAddMaxOfflineExpScale == b.mAddMaxOfflineExpScale &&
               a.mAddSpeedOfflineExpScale == b.mAddSpeedOfflineExpScale &&
               a.mAddMaxOfflineGlodScale == b.mAddMaxOfflineGlodScale &&
               a.mAddSpeedOfflineGlodSale == b.mAddSpeedOfflineGlodSale;
    }
};

} // namespace game
