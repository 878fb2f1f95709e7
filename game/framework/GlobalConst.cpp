/*
 * Builds the constants that cannot be plain compile-time values. Every accessor holds a
 * function-local static, which C++ constructs once, at the first call and even with several
 * threads calling, and later calls return a reference to the same object.
 */
#include "game/framework/GlobalConst.h"

#include "game/ConfigScripts/ConfigLanguage.h"

namespace wh {

// The language is read only at the first call, so switching it later leaves the icon name as it
// was.
const std::string& GlobalConst::ICON_RANKEXP() {
    static const std::string icon =
        ConfigLanguage::Current() == EAppLanguage::Chinese ? "icon_Rank_CN" : "icon_Rank_EN";
    return icon;
}

// The weights 10, 20, 20, 30 and 20 add up to 100, so offset +4 has a 30 in 100 share.
const std::vector<std::shared_ptr<GroupLevelWeight>>& GlobalConst::GroupAddLevelWeight() {
    static const std::vector<std::shared_ptr<GroupLevelWeight>> pool = {
        std::make_shared<GroupLevelWeight>(10, 1), std::make_shared<GroupLevelWeight>(20, 2),
        std::make_shared<GroupLevelWeight>(20, 3), std::make_shared<GroupLevelWeight>(30, 4),
        std::make_shared<GroupLevelWeight>(20, 5)};
    return pool;
}

const std::vector<std::shared_ptr<GroupLevelWeight>>& GlobalConst::GroupSubtractLevelWeight() {
    static const std::vector<std::shared_ptr<GroupLevelWeight>> pool = {
        std::make_shared<GroupLevelWeight>(20, 0), std::make_shared<GroupLevelWeight>(20, -1),
        std::make_shared<GroupLevelWeight>(30, -2), std::make_shared<GroupLevelWeight>(20, -3),
        std::make_shared<GroupLevelWeight>(10, -4)};
    return pool;
}

const std::vector<DropPropData>& GlobalConst::RateAward() {
    static const std::vector<DropPropData> award = {DropPropData(PropType::Gold, 0, 100000),
                                                    DropPropData(PropType::Gem, 0, 10)};
    return award;
}

} // namespace wh
