#pragma once
// The card choice a chapter level's door offers: three cards drawn by
// weight; the player takes one (or, by the ad button, all three). The
// chosen cards go to CardManager, which holds them for the level.
#include <functional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/framework/Singleton.h"
#include "game/framework/ui/UIBase.h"

namespace wh {
class CardData;
class GroupSkillUpgradeData;
} // namespace wh

namespace game {

/// The cards chosen during a level. Their effects are not designed yet:
/// the cards are only kept until the level clears them.
class CardManager : public Singleton<CardManager> {
public:
    std::vector<const wh::CardData*> AllCardData;
    std::vector<const wh::GroupSkillUpgradeData*> tempCardBuff;

    void ClearCard() { AllCardData.clear(); tempCardBuff.clear(); }
    void SetCard(const wh::CardData& card) { AllCardData.push_back(&card); }
    void UseCardBuff() {}

private:
    friend class Singleton<CardManager>;
    CardManager() = default;
};

/// One card: "TextName", "ImgIcon", "TextDes", and "BtnChoose" (the card's own button without one).
class Cardtem : public wh::Behaviour {
public:
    wh::Ref<wh::Text> TextName, TextDes;
    wh::Ref<wh::Image> ImgIcon;
    wh::Ref<wh::Button> BtnChoose;
    const wh::CardData* mCardData = nullptr;
    std::function<void(const wh::CardData&)> ChooseCallBack;

    void SetValue(const wh::CardData* card, std::function<void(const wh::CardData&)> callback);
    void BtnEvent_Choose();

    void Awake() override { Bind(); }
    void Start() override;

private:
    void Bind();
    bool Bound_ = false, Started_ = false;
};

class CardSelectUIBase : public UIBase {
public:
    EUICanvas GetUICanvas() const override { return EUICanvas::Middle; }

protected:
    wh::Ref<wh::SceneObject> Gobj_CardItem0, Gobj_CardItem1, Gobj_CardItem2;
    wh::Ref<wh::Button> Btn_BtnAd;

    void OnInitialize(wh::Transform& uiRoot) override {
        Gobj_CardItem0 = FindObject(uiRoot, "Cards/CardItem0");
        Gobj_CardItem1 = FindObject(uiRoot, "Cards/CardItem1");
        Gobj_CardItem2 = FindObject(uiRoot, "Cards/CardItem2");
        Btn_BtnAd = Find<wh::Button>(uiRoot, "BtnAd");
    }
};

class CardSelectUI : public CardSelectUIBase {
public:
    static constexpr const char* NAME = "CardSelectUI";
    static constexpr int CardCount = 3;

    void ChooseCarItem(const wh::CardData& card);
    void ChooseCarItemCallBack(const wh::CardData& card);
    const std::vector<wh::Ref<Cardtem>>& carditem() const { return carditem_; }

protected:
    void OnInitialize(wh::Transform& uiRoot) override;
    void OnShow(const wh::Args& paras) override;

private:
    void BtnEvnt_BtnAd();
    std::vector<wh::Ref<Cardtem>> carditem_;
};

} // namespace game
