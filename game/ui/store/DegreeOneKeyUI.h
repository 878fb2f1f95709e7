/*
 * Declares the screen that picks triples to merge and the one that shows what came out. The first
 * passes its ResultList to the second as a show argument, so the two share no state. Both keep
 * pools of rows that are reused from one show to the next, and both sit on the Middle canvas.
 */
#pragma once
// The one-key upgrade: every triple of identical unworn pieces whose degree
// has a next one, all ticked; confirming merges each chosen triple into its
// first piece at the next degree, saves the bag and the equipment together
// and shows the raised pieces.
#include <memory>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Delegate.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "game/framework/ui/UIBase.h"
#include "game/ui/store/BagItems.h"

namespace game {

// Holds the widget references of the upgrade screen. Derived code has to run this OnInitialize
// before it binds events, because the references are empty until then.
class DegreeOneKeyUIBase : public UIBase {
public:
    EUICanvas GetUICanvas() const override { return EUICanvas::Middle; }

protected:
    wh::Ref<wh::Button> Btn_BGClose, Btn_BtnClose;
    wh::Ref<wh::SceneObject> Gobj_Content, Gobj_ContentParent, Gobj_Item;
    wh::Ref<wh::Animator> Anim_Content;
    wh::Ref<wh::Button> Btn_BtnDegree;
    wh::Ref<wh::SceneObject> Gobj_NoDegree;
    wh::Ref<wh::Button> Btn_BtnNoDegree;

    void OnInitialize(wh::Transform& uiRoot) override {
        Btn_BGClose = Find<wh::Button>(uiRoot, "BGClose");
        Btn_BtnClose = Find<wh::Button>(uiRoot, "Content/BtnClose");
        Gobj_Content = FindObject(uiRoot, "Content");
        // The animator is on the same Content object as Gobj_Content; the close animation plays on
        // it.
        Anim_Content = Find<wh::Animator>(uiRoot, "Content");
        Gobj_ContentParent = FindObject(uiRoot, "Content/ContentParent");
        Gobj_Item = FindObject(uiRoot, "Content/ContentParent/Item");
        Btn_BtnDegree = Find<wh::Button>(uiRoot, "Content/BtnDegree");
        Gobj_NoDegree = FindObject(uiRoot, "Content/NoDegree");
        Btn_BtnNoDegree = Find<wh::Button>(uiRoot, "Content/NoDegree/BtnNoDegree");
    }
};

class DegreeOneKeyUI : public DegreeOneKeyUIBase {
public:
    static constexpr const char* NAME = "DegreeOneKeyUI";
    // Id of the constant text shown as a hint when the player presses the button that stands in
    // for confirming.
    static constexpr std::uint32_t NothingText = 32;
    // Static, so the bag can subscribe without holding this screen; it is raised once per
    // confirmation, after the pieces have changed.
    static inline wh::Event<> eventUpdateBag;

    void UpdateColorUpProps();
    const std::vector<DegreeOneKeyItem*>& Chosen() const { return ChooseList; }
    const std::vector<wh::Ref<DegreeOneKeyItem>>& Rows() const { return DegreeList; }

protected:
    void OnInitialize(wh::Transform& uiRoot) override;
    void OnShow(const wh::Args& paras) override;
    void DoCloseAnimation(UICallback callback) override {
        PlayCloseAnimation(Anim_Content, std::move(callback));
    }

private:
    void UpdateColorUpBtn();
    void OnChangeChoose(DegreeOneKeyItem& row);
    void BtnEvnt_BtnDegree();
    void BtnEvnt_BtnNoDegree();
    void BtnEvnt_BtnClose();

    // The row pool. It can be longer than the current number of triples, with the surplus rows
    // hidden.
    std::vector<wh::Ref<DegreeOneKeyItem>> DegreeList;
    // The ticked rows, as plain pointers to rows in DegreeList. Refilling the rows rebuilds this
    // list, so it does not carry choices over to the next show.
    std::vector<DegreeOneKeyItem*> ChooseList;
    // Copies of the raised pieces, cleared at the start of each confirmation and filled in the
    // order of ChooseList.
    std::vector<FEquipData> ResultList;
};

class DegreeResultUI : public UIBase {
public:
    static constexpr const char* NAME = "DegreeResultUI";
    EUICanvas GetUICanvas() const override { return EUICanvas::Middle; }
    // The number of cells currently active, not the size of the pool.
    int CellCount() const;

protected:
    wh::Ref<wh::Button> Btn_BGClose;
    wh::Ref<wh::SceneObject> Gobj_Content, Gobj_PropItem;
    void OnInitialize(wh::Transform& uiRoot) override;
    void OnShow(const wh::Args& paras) override;

private:
    void ShowProp(const std::vector<FEquipData>& pieces);
    void BtnEvnt_BGClose();
    std::vector<wh::Ref<PropItem>> ItemList;
};

} // namespace game
