// Reward fly-ins, refill offers, the completion of a store purchase, the
// entry into a PVE level, the battle's kill messages and the app-store page.
#include <optional>
#include <string>

#include "engine/core/Log.h"
#include "engine/device/DeviceServices.h"
#include "engine/device/JavaClass.h"
#include "engine/formats/TextFormat.h"
#include "game/ConfigScripts/ConfigManager.h"
#include "game/battle/PVELevel.h"
#include "game/data/PlayerData.h"
#include "game/data/SaveStep.h"
#include "game/framework/CommonFunction.h"
#include "game/framework/Main.h"
#include "game/framework/MessageCenter.h"
#include "game/framework/MessageID.h"
#include "game/framework/ui/UIManager.h"
#include "game/services/GameADManager.h"
#include "game/services/GameAnalyticManager.h"
#include "game/ui/home/CoinFlyUI.h"
#include "game/ui/home/CommonBtnUI.h"
#include "game/ui/home/ResourceUI.h"

namespace game {

namespace {

constexpr int GiftBagStoreType = 3;

bool IsShowing(const char* name) {
    return UIManager::IsShowing(name);
}

void Show(const char* name, const wh::Args& args = {}) {
    UIManager::ShowIfUp(name, args);
}

void Close(const char* name) {
    UIManager::CloseIfUp(name);
}

/// Queues one flight and starts the fly-in screen; without a screen manager
/// yet the flight waits in the queue for the layer's first show.
void Fly(FlyData data) {
    CoinFlyUI::AllFlyData().push_back(std::move(data));
    CommonFunction::ShowCointFlyUI();
}

void FlyCurrency(wh::PropType type, int count, wh::Transform* from, wh::Transform* icon, const char* sprite) {
    // A zero or negative amount queues nothing and opens no screen.
    if (count <= 0) return;
    FlyData data;
    data.propType = type;
    data.count = count;
    data.fromTrans = from;
    data.iconPrentTrans = icon;
    data.targetTrans = data.iconPrentTrans;
    data.sprIcon = sprite;
    Fly(std::move(data));
}

void FlyToBag(int count, wh::Transform* from, const std::string& icon, wh::PropType recordType,
              std::uint32_t propid) {
    FlyData data;
    // The flight is typed Prop even for equipment, while propdata carries the real type, id and
    // full amount. Example: five of one item fly as a single icon, with 5 recorded in propdata.
    data.propType = wh::PropType::Prop;
    data.count = 1; // one icon, whatever the amount
    data.fromTrans = from;
    // The icon flies to the fly-in layer's own bag while the store is showing, and to the bag on
    // the common buttons otherwise.
    wh::Transform* bag = IsShowing("StoreUI") ? CoinFlyUI::PackageTrans() : CommonBtnUI::PackageTrans();
    data.iconPrentTrans = bag;
    data.targetTrans = bag;
    data.sprIcon = icon;
    data.hasPropData = true;
    data.propdata = wh::DropPropData(recordType, propid, count);
    Fly(std::move(data));
}

std::string ColoredName(const CommonFunction::BattleMsgGroup& group) {
    return wh::Format(CommonFunction::ColorTextFormat, CommonFunction::ColorToHex(group.GroupColor_MSG),
                      group.GroupName);
}

void GameMsg(const std::string& text) {
    MessageCenter::Instance().SendNotification(MessageID::UI_TIPS_GAMEMSG, wh::Args::Of(text));
}

} // namespace

void CommonFunction::ShowFlyGold(int count, wh::Transform* fromTrans) {
    FlyCurrency(wh::PropType::Gold, count, fromTrans, ResourceUI::GoldIconTrans(), "icon_gold");
}

void CommonFunction::ShowFlyGem(int count, wh::Transform* fromTrans) {
    FlyCurrency(wh::PropType::Gem, count, fromTrans, ResourceUI::GemIconTrans(), "icon_gem");
}

void CommonFunction::ShowFlyVit(int count, wh::Transform* fromTrans) {
    FlyCurrency(wh::PropType::Vit, count, fromTrans, ResourceUI::VitIconTrans(), "icon_vit");
}

void CommonFunction::ShowFlyProp(int count, wh::Transform* fromTrans, std::uint32_t propid) {
    if (count <= 0) return;
    auto& table = wh::ConfigManager::Instance().PropData;
    const wh::PropData* row = table ? table->GetData(propid) : nullptr;
    // Without a row there is no icon to fly, so the call ends quietly; the same holds for
    // equipment below.
    if (!row) return;
    FlyToBag(count, fromTrans, row->Icon, wh::PropType::Prop, propid);
}

void CommonFunction::ShowFlyEquip(int count, wh::Transform* fromTrans, std::uint32_t propid) {
    if (count <= 0) return;
    auto& table = wh::ConfigManager::Instance().EquipData;
    // The row is looked up by the base id that EquipID derives, but the flight's record keeps the
    // propid as it was passed in.
    const wh::EquipData* row = table ? table->GetData(EquipID(propid)) : nullptr;
    if (!row) return;
    FlyToBag(count, fromTrans, row->Icon, wh::PropType::Equip, propid);
}

void CommonFunction::ShowFly(wh::PropType proptype, int count, wh::Transform* /*fromTrans*/,
                             std::uint32_t propid) {
    // Every flight started here begins at the resource bar's centre; the caller's transform is
    // ignored. The specific ShowFly functions do use theirs.
    wh::Transform* center = ResourceUI::centerTrans();
    switch (proptype) {
    case wh::PropType::Gold:
        ShowFlyGold(count, center);
        break;
    case wh::PropType::Gem:
        ShowFlyGem(count, center);
        break;
    case wh::PropType::Vit:
        ShowFlyVit(count, center);
        break;
    case wh::PropType::Prop:
        ShowFlyProp(count, center, propid);
        break;
    case wh::PropType::Equip:
        ShowFlyEquip(count, center, propid);
        break;
    // Other prop types have no fly-in and are dropped without a log entry.
    default:
        break;
    }
}

void CommonFunction::ShowCointFlyUI() {
    // Currency flights end on icons that belong to ResourceUI, so that screen is brought up before
    // the fly-in layer.
    if (!IsShowing("ResourceUI")) Show("ResourceUI");
    Show("CoinFlyUI");
}

// Translates the spend type into the matching prop type; any spend type outside these three gets
// no offer.
void CommonFunction::ShowReplenishUI(wh::SpendTypeEnum spendtype) {
    switch (spendtype) {
    case wh::SpendTypeEnum::Gold:
        ShowReplenishUI(wh::PropType::Gold);
        break;
    case wh::SpendTypeEnum::Gem:
        ShowReplenishUI(wh::PropType::Gem);
        break;
    case wh::SpendTypeEnum::Vit:
        ShowReplenishUI(wh::PropType::Vit);
        break;
    default:
        break;
    }
}

void CommonFunction::ShowReplenishUI(wh::PropType proptype) {
    if (proptype != wh::PropType::Gold && proptype != wh::PropType::Gem && proptype != wh::PropType::Vit)
        return;
    // The offer depends on both the award-video button being enabled and a video being available
    // for this tag. If either fails nothing opens, and the caller is not told.
    if (GameADManager::AwardVideoBtnState() && GameADManager::HasAwardVideoAD(ReplenishAdTag))
        Show("ReplenishUI", wh::Args::Of(proptype));
}

// Books a completed purchase: counters first, then contents, then the free take, and only after
// that the screen, analytics and update message. Returns what was granted, with special drops
// already resolved; the list is empty when there is no player data.
std::vector<wh::DropPropData> CommonFunction::ShowStoreBuySuccess(const wh::StoreData& curStoreData) {
    std::vector<wh::DropPropData> granted;
    PlayerData* data = PlayerData::Instance();
    if (!data) {
        wh::Log::Error("ShowStoreBuySuccess: no player data for store item " +
                       std::to_string(curStoreData.ID));
        return granted;
    }
    const bool giftBag = curStoreData.StoreType == GiftBagStoreType;
    // The purchase's counters, its contents and the free take reach the disk together.
    std::optional<SaveStep> step(std::in_place);
    data->SetStoreBuyTime(curStoreData.ID);
    if (giftBag) data->SetStoreGiftBagCount(curStoreData.ID);
    // Flattens the row's three numbered column groups so that one loop can handle them.
    const wh::DropPropData contents[3] = {
        {static_cast<wh::PropType>(curStoreData.PropType1), curStoreData.PropID1, curStoreData.PropNum1},
        {static_cast<wh::PropType>(curStoreData.PropType2), curStoreData.PropID2, curStoreData.PropNum2},
        {static_cast<wh::PropType>(curStoreData.PropType3), curStoreData.PropID3, curStoreData.PropNum3},
    };
    auto& special = wh::ConfigManager::Instance().SpecialDropData;
    for (wh::DropPropData record : contents) {
        // A count of zero or less marks an unused column group.
        if (record.PropNum <= 0) continue;
        // A special entry is exchanged for the drop it stands for before it is added, so the
        // player's data, the returned list and the gift-bag screen all show the same item. Without
        // the special table the record goes on unchanged.
        if (record.PropType == wh::PropType::Special && special)
            record = special->GetSpecialDrop(record.PropID, record.PropNum);
        data->AddDropProp(record, 1, !giftBag);
        granted.push_back(record);
    }
    if (!giftBag && data->welfareData) data->welfareData->SetStoreFree(curStoreData.ID);
    // Ends the save step explicitly, before screens and listeners run; left to the end of the
    // function, it would also span whatever they do.
    step.reset();
    // Only gift bags open a result screen here; for other items the returned list is the caller's
    // way to show what was received.
    if (giftBag) Show("StoreGiftBagUI", wh::Args::Of(granted));
    if (GameAnalyticManager* analytics = GameAnalyticManager::Instance()) analytics->StoreBuy(curStoreData.ID);
    MessageCenter::Instance().SendNotification(MessageID::UI_SOTRE_UPDATE);
    return granted;
}

// Records the game type and the chosen level before asking Main for the state change, so both are
// in place when GameState starts. GameOver relies on this game type too.
void CommonFunction::EnterPVE(wh::LevelData& lvdata) {
    if (PlayerData* data = PlayerData::Instance()) data->GameType = EGameType::Level;
    Close("BottomBarUI");
    Close("FarLevelUI");
    Close("LevelMsgUI");
    // Hands over the address of the caller's row, not a copy.
    PVELevel::Instance().SetLevelData(&lvdata);
    if (Main* main = Main::Existing())
        main->ChangeState("GameState");
    else
        wh::Log::Error("EnterPVE: no Main to change the game state");
}

// Sends one to three messages. Example: a killer reaching 5 who ends a victim's run of 7 produces
// the kill line, the streak line for 5 and the shut-down line; a killer at 4 against a victim at 6
// produces the kill line alone.
void CommonFunction::BattleMsg(const BattleMsgGroup& killer, const BattleMsgGroup& die) {
    const std::string killerName = ColoredName(killer);
    const std::string dieName = ColoredName(die);
    GameMsg(wh::Format(GetConstString(KillMsgText), killerName, dieName));
    // Matches exact counts, so each streak line belongs to the kill that reaches it, and counts
    // above 7 add none.
    switch (killer.KillCount) {
    case 3:
        GameMsg(wh::Format(GetConstString(KillStreakText3), killerName));
        break;
    case 5:
        GameMsg(wh::Format(GetConstString(KillStreakText5), killerName));
        break;
    case 7:
        GameMsg(wh::Format(GetConstString(KillStreakText7), killerName));
        break;
    default:
        break;
    }
    // A run of 7 is the shortest that counts as being shut down, the same count as the last streak
    // line.
    if (die.KillCount > 6) GameMsg(wh::Format(GetConstString(ShutDownText), killerName, dieName));
}

// Builds an Android view intent for the store app's market: address and starts it from the current
// activity. If that does not work, the same app id is opened as a web page.
void CommonFunction::OpenAPPinMarket(const std::string& appid) {
    wh::DeviceServices* device = wh::DeviceServices::Current();
    if (!device) {
        wh::Log::Error("OpenAPPinMarket: no device services");
        return;
    }
    const wh::JavaClass player(device->Settings().Classes.Player);
    const auto activity = player.GetStatic<wh::JavaObject>("currentActivity");
    const wh::JavaClass intentClass("android.content.Intent");
    const wh::JavaClass uriClass("android.net.Uri");
    const auto action = intentClass.GetStatic<std::string>("ACTION_VIEW");
    const auto uri = uriClass.CallStatic<wh::JavaObject>("parse", "market://details?id=" + appid);
    const auto intent = wh::JavaObject::New("android.content.Intent", action, uri);
    // Stays false when the activity or intent is null, and when startActivity fails, as it does on
    // a device with no app that handles market: addresses. All these cases lead to the web page.
    bool opened = false;
    if (activity && intent)
        opened = activity.TryInvoke("startActivity", {wh::JavaValue(intent.Instance())}).Ok;
    if (!opened) device->OpenUrl(std::string(MarketWebHost) + "/store/apps/details?id=" + appid);
}

} // namespace game
