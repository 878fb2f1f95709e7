/*
 * Looks up the widgets of the hero screen by their paths in the layout and keeps them in protected
 * members, which HeroUI inherits and drives. The bindings are filled when OnInitialize runs, so an
 * override in a derived class has to call this one before it touches a binding. Every path is
 * relative to the root passed in and starts at Tabs, ContentHero or ContentHelp. Nothing here
 * reacts to clicks or writes a text; that is left to the derived screen.
 */
#pragma once
// Widget bindings of the hero screen "HeroUI" (layout "Prefabs/UI/HeroUI").
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "game/framework/ui/UIBase.h"

namespace game {

// The prefix of a member tells what is bound: Btn_ a button, Txt_ a text, Gobj_ the bare scene
// object of a node. A new binding takes two edits, the member here and its lookup in OnInitialize.
class HeroUIBase : public UIBase {
public:
    // HeroUI declares no override of its own, so this choice decides its canvas.
    EUICanvas GetUICanvas() const override { return EUICanvas::Bottom; }

protected:
    // tabs
    wh::Ref<wh::Toggle> Tog_ToggleHero, Tog_ToggleHelp;
    // Both tab dots are nodes named plain "RedPoint", so only the toggle in front of the name in
    // the path tells them apart.
    wh::Ref<wh::SceneObject> Gobj_RedPoint_Hero, Gobj_RedPoint_Help, Gobj_ContentHero, Gobj_ContentHelp;
    // preview
    wh::Ref<wh::SceneObject> Gobj_HeroImg;
    // Bound to the same node as Gobj_HeroImg: one member reaches the object, the other the raw
    // image component on it.
    wh::Ref<wh::RawImage> RImg_HeroImg;
    wh::Ref<wh::Button> Btn_BtnChangeAction;
    // hero card
    wh::Ref<wh::Text> Txt_TextHeroTitleName, Txt_TextHeroName, Txt_TextHeroType;
    wh::Ref<wh::Image> Img_ImgHeroType;
    // buy
    wh::Ref<wh::Button> Btn_BtnBuyAD, Btn_BtnBuyGold, Btn_BtnBuyGem, Btn_BtnBuyClip;
    // Each price text is a child of its own buy button, so kind and price have to be switched as a
    // pair.
    wh::Ref<wh::Text> Txt_TextBuyPriceAD, Txt_TextBuyPriceGold, Txt_TextBuyPriceGem, Txt_TextBuyPriceClip;
    // A sibling of the four buy buttons and not a child of one, so a single dot serves whichever
    // button is on show.
    wh::Ref<wh::SceneObject> Gobj_RedPoint_Buy;
    wh::Ref<wh::Text> Txt_TextUnlockLevel;
    // use
    wh::Ref<wh::Button> Btn_BtnUse;
    // Bound as a plain object although it is named like a button, so no click can be attached
    // through this member.
    wh::Ref<wh::SceneObject> Gobj_BtnUsed;
    // stats
    wh::Ref<wh::Text> Txt_TextLevel, Txt_TextHP, Txt_TextAttack, Txt_TextDefence, Txt_TextCombat;
    // skills
    wh::Ref<wh::SceneObject> Gobj_AllSkillParent, Gobj_SkillItem;
    // equipment
    wh::Ref<wh::SceneObject> Gobj_Equip;
    wh::Ref<wh::Button> Btn_BtnUndress, Btn_BtnOneKeyDress;
    // This name joins the parent node and the child node, as the two paging dots below do.
    wh::Ref<wh::SceneObject> Gobj_BtnOneKeyDress_TipOneKeyDress;
    // level-up
    wh::Ref<wh::Button> Btn_BtnUpLevelGold, Btn_BtnUpLevelGem, Btn_BtnUpLevelAD, Btn_BtnUpLevelFull;
    // Only the gold and gem buttons have a price text bound; the video and full-level buttons have
    // none, unlike the buy group, where the video button has one too.
    wh::Ref<wh::Text> Txt_TextUpLevelGold, Txt_TextUpLevelGem;
    wh::Ref<wh::SceneObject> Gobj_RedPoint_LevelUp;
    // paging
    wh::Ref<wh::Button> Btn_BtnLast, Btn_BtnNext;
    wh::Ref<wh::SceneObject> Gobj_BtnLast_RedPoint_Left, Gobj_BtnNext_RedPoint_Right;
    // help tab (its behaviour belongs to the assist slots)
    wh::Ref<wh::Text> Txt_TextHelpHP, Txt_TextHelpAttack, Txt_TextHelpDefence, Txt_TextHelpCombat;
    wh::Ref<wh::SceneObject> Gobj_HelpParent;

    // The path strings are the contract with the layout, and the compiler can't check them.
    // Renaming or moving a node there means changing every path that runs through it:
    // "ContentHero/Buy" alone is part of ten lookups.
    void OnInitialize(wh::Transform& uiRoot) override {
        Tog_ToggleHero = Find<wh::Toggle>(uiRoot, "Tabs/ToggleHero");
        Gobj_RedPoint_Hero = FindObject(uiRoot, "Tabs/ToggleHero/RedPoint");
        Tog_ToggleHelp = Find<wh::Toggle>(uiRoot, "Tabs/ToggleHelp");
        Gobj_RedPoint_Help = FindObject(uiRoot, "Tabs/ToggleHelp/RedPoint");
        Gobj_ContentHero = FindObject(uiRoot, "ContentHero");
        Gobj_ContentHelp = FindObject(uiRoot, "ContentHelp");

        // Two lookups of one path, for the object and for its raw image; keep them in step when
        // the node moves.
        Gobj_HeroImg = FindObject(uiRoot, "ContentHero/HeroImg");
        RImg_HeroImg = Find<wh::RawImage>(uiRoot, "ContentHero/HeroImg");
        Btn_BtnChangeAction = Find<wh::Button>(uiRoot, "ContentHero/HeroImg/BtnChangeAction");

        Txt_TextHeroTitleName = Find<wh::Text>(uiRoot, "ContentHero/Card/TextHeroTitleName");
        Txt_TextHeroName = Find<wh::Text>(uiRoot, "ContentHero/Card/TextHeroName");
        // The type icon and the type name are separate nodes under Card, so both need setting when
        // the hero shown changes.
        Img_ImgHeroType = Find<wh::Image>(uiRoot, "ContentHero/Card/ImgHeroType");
        Txt_TextHeroType = Find<wh::Text>(uiRoot, "ContentHero/Card/TextHeroType");

        Btn_BtnBuyAD = Find<wh::Button>(uiRoot, "ContentHero/Buy/BtnBuyAD");
        Txt_TextBuyPriceAD = Find<wh::Text>(uiRoot, "ContentHero/Buy/BtnBuyAD/TextBuyPriceAD");
        Btn_BtnBuyGold = Find<wh::Button>(uiRoot, "ContentHero/Buy/BtnBuyGold");
        Txt_TextBuyPriceGold = Find<wh::Text>(uiRoot, "ContentHero/Buy/BtnBuyGold/TextBuyPriceGold");
        Btn_BtnBuyGem = Find<wh::Button>(uiRoot, "ContentHero/Buy/BtnBuyGem");
        Txt_TextBuyPriceGem = Find<wh::Text>(uiRoot, "ContentHero/Buy/BtnBuyGem/TextBuyPriceGem");
        Btn_BtnBuyClip = Find<wh::Button>(uiRoot, "ContentHero/Buy/BtnBuyClip");
        Txt_TextBuyPriceClip = Find<wh::Text>(uiRoot, "ContentHero/Buy/BtnBuyClip/TextBuyPriceClip");
        Gobj_RedPoint_Buy = FindObject(uiRoot, "ContentHero/Buy/RedPoint_Buy");
        // Sits beside the buy buttons, so it can be shown while they are hidden.
        Txt_TextUnlockLevel = Find<wh::Text>(uiRoot, "ContentHero/Buy/TextUnlockLevel");

        Btn_BtnUse = Find<wh::Button>(uiRoot, "ContentHero/BtnUse");
        Gobj_BtnUsed = FindObject(uiRoot, "ContentHero/BtnUsed");

        Txt_TextLevel = Find<wh::Text>(uiRoot, "ContentHero/Stats/TextLevel");
        Txt_TextHP = Find<wh::Text>(uiRoot, "ContentHero/Stats/TextHP");
        Txt_TextAttack = Find<wh::Text>(uiRoot, "ContentHero/Stats/TextAttack");
        Txt_TextDefence = Find<wh::Text>(uiRoot, "ContentHero/Stats/TextDefence");
        Txt_TextCombat = Find<wh::Text>(uiRoot, "ContentHero/Stats/TextCombat");

        Gobj_AllSkillParent = FindObject(uiRoot, "ContentHero/Skills");
        // The skill cell is itself a child of the Skills node bound just above, so code that walks
        // or clears the children of that parent meets this cell as well.
        Gobj_SkillItem = FindObject(uiRoot, "ContentHero/Skills/SkillItem");

        Gobj_Equip = FindObject(uiRoot, "ContentHero/Equip");
        Btn_BtnUndress = Find<wh::Button>(uiRoot, "ContentHero/BtnUndress");
        Btn_BtnOneKeyDress = Find<wh::Button>(uiRoot, "ContentHero/BtnOneKeyDress");
        Gobj_BtnOneKeyDress_TipOneKeyDress = FindObject(uiRoot, "ContentHero/BtnOneKeyDress/TipOneKeyDress");

        Btn_BtnUpLevelGold = Find<wh::Button>(uiRoot, "ContentHero/LevelUp/BtnUpLevelGold");
        Txt_TextUpLevelGold = Find<wh::Text>(uiRoot, "ContentHero/LevelUp/BtnUpLevelGold/TextUpLevelGold");
        Btn_BtnUpLevelGem = Find<wh::Button>(uiRoot, "ContentHero/LevelUp/BtnUpLevelGem");
        Txt_TextUpLevelGem = Find<wh::Text>(uiRoot, "ContentHero/LevelUp/BtnUpLevelGem/TextUpLevelGem");
        Btn_BtnUpLevelAD = Find<wh::Button>(uiRoot, "ContentHero/LevelUp/BtnUpLevelAD");
        Btn_BtnUpLevelFull = Find<wh::Button>(uiRoot, "ContentHero/LevelUp/BtnUpLevelFull");
        // Like the buy dot, it hangs on the group and not on one button, so it does not depend on
        // which level-up button is in use.
        Gobj_RedPoint_LevelUp = FindObject(uiRoot, "ContentHero/LevelUp/RedPoint_LevelUp");

        Btn_BtnLast = Find<wh::Button>(uiRoot, "ContentHero/BtnLast");
        Gobj_BtnLast_RedPoint_Left = FindObject(uiRoot, "ContentHero/BtnLast/RedPoint_Left");
        Btn_BtnNext = Find<wh::Button>(uiRoot, "ContentHero/BtnNext");
        Gobj_BtnNext_RedPoint_Right = FindObject(uiRoot, "ContentHero/BtnNext/RedPoint_Right");

        Txt_TextHelpHP = Find<wh::Text>(uiRoot, "ContentHelp/TextHelpHP");
        Txt_TextHelpAttack = Find<wh::Text>(uiRoot, "ContentHelp/TextHelpAttack");
        Txt_TextHelpDefence = Find<wh::Text>(uiRoot, "ContentHelp/TextHelpDefence");
        Txt_TextHelpCombat = Find<wh::Text>(uiRoot, "ContentHelp/TextHelpCombat");
        // Only the parent is bound, not the cells. Since slots are numbered by child order,
        // reordering its children in the layout renumbers the assist slots.
        Gobj_HelpParent = FindObject(uiRoot, "ContentHelp/HelpParent");
    }
};

} // namespace game
