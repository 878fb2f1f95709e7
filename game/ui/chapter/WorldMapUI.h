#pragma once
// The world map: one point per chapter (finished, current or later), the
// tip line of the current chapter, scrolled to the current chapter. While
// it is up the settings button and the resource bar are away.
#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/framework/ui/UIBase.h"

namespace wh {
class ChapterData;
}

namespace game {

class ChapterPointItem;

class WorldMapUIBase : public UIBase {
public:
    EUICanvas GetUICanvas() const override { return EUICanvas::Bottom; }

protected:
    wh::Ref<wh::ScrollRect> ScrR_ScrollViewMap;
    wh::Ref<wh::SceneObject> Gobj_Content;
    wh::Ref<wh::Button> Btn_BtnReturn;
    wh::Ref<wh::SceneObject> Gobj_OccupyBG;
    wh::Ref<wh::Text> Txt_TextOccupyRate;

    void OnInitialize(wh::Transform& uiRoot) override {
        ScrR_ScrollViewMap = Find<wh::ScrollRect>(uiRoot, "ScrollViewMap");
        Gobj_Content = FindObject(uiRoot, "ScrollViewMap/Viewport/Content");
        Btn_BtnReturn = Find<wh::Button>(uiRoot, "BtnReturn");
        Gobj_OccupyBG = FindObject(uiRoot, "OccupyBG");
        Txt_TextOccupyRate = Find<wh::Text>(uiRoot, "OccupyBG/TextOccupyRate");
    }
};

class WorldMapUI : public WorldMapUIBase {
public:
    static constexpr const char* NAME = "WorldMapUI";
    static constexpr float ContentSize = 2048; ///< the map content's extent the scroll position is taken from

    const std::vector<wh::Ref<ChapterPointItem>>& Points() const { return AllChapterItem; }

protected:
    void OnInitialize(wh::Transform& uiRoot) override;
    void OnShow(const wh::Args& paras) override;
    void OnClose() override;

private:
    void UpdateMap();
    void UpdateOccupyRate();
    void BGPos();
    void BtnEvnt_BtnReturn();

    std::vector<wh::Ref<ChapterPointItem>> AllChapterItem;
    std::vector<const wh::ChapterData*> allChapterData;
    glm::vec2 MinSizeOccupyRate{0.0f};
    bool Collected_ = false;
};

} // namespace game
