/*
 * Fills up to three card cells from weighted config rows and passes the player's choice to
 * CardManager, then closes the pop-up. A click travels from the cell's button through the callback
 * given in SetValue back to the pop-up. The ad button skips the callbacks and takes the visible
 * cards in one pass.
 */
#include "game/ui/battle/CardSelectUI.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "game/ConfigScripts/ConfigManager.h"
#include "game/framework/ui/UIManager.h"
#include "game/ui/battle/BattleScreenCommon.h"

namespace game {

// ---- one card ---------------------------------------------------------------------

void Cardtem::Bind() {
    // Awake, Start and SetValue all come through here, so whichever runs first does the lookups
    // and the others find them done.
    if (Bound_) return;
    Bound_ = true;
    wh::Transform& root = GetObject().GetTransform();
    if (wh::Transform* t = root.Find("TextName")) TextName = wh::Ref<wh::Text>(t->GetObject().GetComponent<wh::Text>());
    if (wh::Transform* t = root.Find("TextDes")) TextDes = wh::Ref<wh::Text>(t->GetObject().GetComponent<wh::Text>());
    if (wh::Transform* t = root.Find("ImgIcon")) ImgIcon = wh::Ref<wh::Image>(t->GetObject().GetComponent<wh::Image>());
    wh::Transform* btn = root.Find("BtnChoose");
    BtnChoose = wh::Ref<wh::Button>(btn ? btn->GetObject().GetComponent<wh::Button>() : GetObject().GetComponent<wh::Button>());
}

void Cardtem::Start() {
    Bind();
    // A second subscription would make one click choose the card twice.
    if (Started_) return;
    Started_ = true;
    if (wh::Button* b = BtnChoose.Get()) b->OnClick += wh::Delegate(this, &Cardtem::BtnEvent_Choose);
}

void Cardtem::SetValue(const wh::CardData* card, std::function<void(const wh::CardData&)> callback) {
    Bind();
    // Stored before the null check, so a null card also disarms the cell: a click then finds no
    // data and does nothing.
    mCardData = card;
    ChooseCallBack = std::move(callback);
    if (!card) {
        GetObject().SetActive(false);
        return;
    }
    GetObject().SetActive(true);
    if (wh::Text* t = TextName.Get()) t->SetText(card->NameText());
    if (wh::Image* icon = ImgIcon.Get()) {
        // The sprite goes in first because the native size is taken from it.
        battleui::SetSprite(icon, card->Icon);
        icon->SetNativeSize();
    }
    if (wh::Text* t = TextDes.Get()) t->SetText(card->WordText());
}

void Cardtem::BtnEvent_Choose() {
    if (mCardData && ChooseCallBack) ChooseCallBack(*mCardData);
}

// ---- the pop-up -------------------------------------------------------------------

void CardSelectUI::OnInitialize(wh::Transform& uiRoot) {
    // The base fills the button and card references that the lines below use.
    CardSelectUIBase::OnInitialize(uiRoot);
    BindingBtnEvent(Btn_BtnAd, wh::Delegate(this, &CardSelectUI::BtnEvnt_BtnAd));
    // A missing object still adds an empty reference, which keeps cell numbers in line with card
    // numbers.
    for (const auto& object : {Gobj_CardItem0, Gobj_CardItem1, Gobj_CardItem2})
        carditem_.emplace_back(object.Get() ? object.Get()->GetComponent<Cardtem>() : nullptr);
}

void CardSelectUI::OnShow(const wh::Args& /*paras*/) {
    const auto& table = wh::ConfigManager::Instance().CardData;
    // Weights without a card row are skipped and later cards move up: if the second of three has
    // no row, two cells show and the third is hidden.
    std::vector<const wh::CardData*> cards;
    if (table)
        for (const auto& weight : table->GetCardData(CardCount))
            if (weight)
                if (const wh::CardData* card = table->GetData(weight->CardID)) cards.push_back(card);
    for (std::size_t i = 0; i < carditem_.size(); ++i) {
        Cardtem* item = carditem_[i].Get();
        if (!item) continue;
        if (i < cards.size())
            item->SetValue(cards[i], [this](const wh::CardData& card) { ChooseCarItemCallBack(card); });
        else
            item->GetObject().SetActive(false);
    }
}

void CardSelectUI::ChooseCarItem(const wh::CardData& card) {
    // CardManager keeps the address, so the card must be a lasting table row and not a temporary.
    CardManager::Instance().SetCard(card);
}

void CardSelectUI::ChooseCarItemCallBack(const wh::CardData& card) {
    ChooseCarItem(card);
    UIManager::Instance().CloseGameUI(NAME);
}

void CardSelectUI::BtnEvnt_BtnAd() {
    // A cell hidden by OnShow keeps the card of an earlier showing, so the active check is what
    // stops an old card from being taken.
    for (const auto& ref : carditem_)
        if (const Cardtem* item = ref.Get(); item && item->mCardData && item->GetObject().ActiveSelf())
            ChooseCarItem(*item->mCardData);
    UIManager::Instance().CloseGameUI(NAME);
}

} // namespace game
