#pragma once
// Attack, defence and HP with their bonus rates: what heroes, equipment and
// assist slots add to a unit.
namespace wh {

class AttributeData {
public:
    float Attack = 0;
    float Defense = 0;
    float HP = 0;
    float AttackAdd = 0;  ///< bonus rate, per mille
    float DefenseAdd = 0; ///< bonus rate, per mille
    float HPAdd = 0;      ///< bonus rate, per mille

    AttributeData() = default;
    AttributeData(float attack, float defense, float hp, float attackAdd, float defenseAdd, float hpAdd)
        : Attack(attack), Defense(defense), HP(hp), AttackAdd(attackAdd), DefenseAdd(defenseAdd), HPAdd(hpAdd) {}

    friend AttributeData operator+(const AttributeData& a, const AttributeData& b) {
        return {a.Attack + b.Attack, a.Defense + b.Defense, a.HP + b.HP,
                a.AttackAdd + b.AttackAdd, a.DefenseAdd + b.DefenseAdd, a.HPAdd + b.HPAdd};
    }
    friend AttributeData operator-(const AttributeData& a, const AttributeData& b) {
        return {a.Attack - b.Attack, a.Defense - b.Defense, a.HP - b.HP,
                a.AttackAdd - b.AttackAdd, a.DefenseAdd - b.DefenseAdd, a.HPAdd - b.HPAdd};
    }
    /// Scales all six fields, the rates included.
    friend AttributeData operator*(const AttributeData& a, float k) {
        return {a.Attack * k, a.Defense * k, a.HP * k, a.AttackAdd * k, a.DefenseAdd * k, a.HPAdd * k};
    }
    friend bool operator==(const AttributeData&, const AttributeData&) = default;
};

} // namespace wh
