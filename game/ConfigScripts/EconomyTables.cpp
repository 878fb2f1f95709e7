/*
 * Look-ups over the economy tables, plus the prayer reward pools built from their rows. The
 * look-ups scan the rows in stored order; those for a single row return the first match, or null
 * when there is none. InitPrayData must run before GetPrayData, which reads only the pools and
 * finds nothing in them until then.
 */
#include "game/ConfigScripts/EconomyTables.h"

#include "game/ConfigScripts/ConfigParse.h"

namespace wh {

void StoreData::DeserializeMember() {
    Des_CNSimplified = ConfigParse::ReplaceNewLineSymbol(Des_CNSimplified);
    Des_CNTraditional = ConfigParse::ReplaceNewLineSymbol(Des_CNTraditional);
    Des_EN = ConfigParse::ReplaceNewLineSymbol(Des_EN);
}

StoreData* StoreDataConfig::GetDataByCashID(std::uint32_t cashid) const {
    // SpendNum is compared as a float, so the id is converted once before the scan.
    const float wanted = static_cast<float>(cashid);
    for (StoreData* row : GetDataList()) {
        if (row->SpendType == static_cast<std::int32_t>(SpendTypeEnum::Cash) && row->SpendNum == wanted) return row;
    }
    return nullptr;
}

CashData* CashDataConfig::GetDataByStoreID(std::string_view storeid) const {
    for (CashData* row : GetDataList()) {
        if (row->GPayID == storeid) return row;
    }
    return nullptr;
}

UnlockData* UnlockDataConfig::GetData(std::string_view func) const {
    for (UnlockData* row : GetDataList()) {
        if (row->FuncName == func) return row;
    }
    return nullptr;
}

std::vector<UnlockData*> UnlockDataConfig::GetData(std::uint32_t old, std::uint32_t cur) const {
    std::vector<UnlockData*> out;
    for (UnlockData* row : GetDataList()) {
        // The lower bound is exclusive: going from 5 to 8 yields unlock levels 6, 7 and 8, but not
        // 5. Equal levels yield nothing.
        if (old < row->UnlockLevel && row->UnlockLevel <= cur) out.push_back(row);
    }
    return out;
}

WelfareDropData* WelfareDropDataConfig::GetDataByLevel(std::uint32_t lv) const {
    for (WelfareDropData* row : GetDataList()) {
        if (row->MinLevel <= lv && lv <= row->MaxLevel) return row;
    }
    return nullptr;
}

std::shared_ptr<WelfarePrayWeight> WelfarePrayWeight::CopyOf(const WelfarePrayWeight& old) {
    auto copy = std::make_shared<WelfarePrayWeight>();
    copy->mWeight = old.mWeight;
    copy->PrayID = old.PrayID;
    copy->MinLevel = old.MinLevel;
    copy->MaxLevel = old.MaxLevel;
    // The reward record is duplicated rather than shared, so changing the copy leaves the pool
    // entry alone. A missing record becomes a default one.
    copy->dropPropData = std::make_shared<DropPropData>(old.dropPropData ? *old.dropPropData : DropPropData());
    return copy;
}

void WelfarePrayDataConfig::InitPrayData() {
    // Clearing first lets the pools be rebuilt without duplicate entries.
    Pray1.clear();
    Pray10.clear();
    PrayExtra.clear();
    for (const WelfarePrayData* row : GetDataList()) {
        auto entry = std::make_shared<WelfarePrayWeight>();
        entry->PrayID = row->ID;
        entry->mWeight = row->PropRate;
        entry->MinLevel = row->MinLevel;
        entry->MaxLevel = row->MaxLevel;
        // The row's PropRate goes into the weight above; the reward record itself gets the
        // constructor's fixed chance of 1.
        entry->dropPropData = std::make_shared<DropPropData>(static_cast<PropType>(row->PropType), row->PropID, row->PropNum);
        switch (row->PrayType) {
        case 1: Pray1.push_back(std::move(entry)); break;
        case 2: Pray10.push_back(std::move(entry)); break;
        case 3: PrayExtra.push_back(std::move(entry)); break;
        default: break;
        }
    }
}

WelfarePrayDataConfig::Pool WelfarePrayDataConfig::GetPrayData(std::uint32_t herolevel, std::int32_t praytype) const {
    // The argument is not the row's PrayType: ten draws are 10 here but 2 in the table, so passing
    // 2 selects PrayExtra.
    const Pool& pool = praytype == 10 ? Pray10 : praytype == 1 ? Pray1 : PrayExtra;
    Pool out;
    for (const auto& entry : pool) {
        if (entry->MinLevel <= herolevel && herolevel <= entry->MaxLevel) out.push_back(WelfarePrayWeight::CopyOf(*entry));
    }
    return out;
}

} // namespace wh
