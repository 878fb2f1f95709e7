#pragma once
// A recycling list inside a scroll view: only the rows of `viewCount` lines
// from the first visible one exist as objects; rows leaving that window are
// parked in a queue and reused for the rows that enter it, and the owning
// screen fills each row through UpdateItem(row, data index). A list of any
// length costs viewCount x maxPerLine row objects, and scrolling refills only
// the rows of the lines that enter the window.
//
// Rows sit at their index's cell, top-left pivot, in `content`'s space:
// vertical lists grow downwards (line = row of maxPerLine cells), horizontal
// lists grow to the right (line = column).
#include <deque>
#include <functional>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

namespace wh {
class RectTransform;
class ScrollRect;
class SceneObject;
} // namespace wh

namespace game {

class UIDynamic : public wh::Behaviour {
public:
    enum class Arrangement : int { Horizontal = 0, Vertical = 1 };
    using ItemFn = std::function<void(wh::SceneObject& item, int index)>;

    ItemFn UpdateItem;  ///< fills a row with data entry `index`
    ItemFn CollectItem; ///< told of every parked row (index -1)
    Arrangement arrangement = Arrangement::Horizontal;
    int maxPerLine = 1;     ///< cells per line, >= 1
    float cellWidth = 200;  ///< canvas units
    float cellHeight = 200; ///< canvas units
    float widthSpace = 0;   ///< gap between columns, canvas units
    float hegithSpace = 0;  ///< gap between rows, canvas units
    int viewCount = 5;      ///< lines kept alive from the first visible one, >= 1
    wh::Ref<wh::ScrollRect> scrollRect;
    wh::Ref<wh::RectTransform> content;
    wh::Ref<wh::SceneObject> goItemPrefab;

    /// (Re)builds the list for `dataCount` entries; set UpdateItem first.
    void Init(int dataCount);
    /// Scrolls so that the line of `index` is centred in the view.
    void JumpToIndex(int index);

    const std::vector<wh::Ref<wh::SceneObject>>& useList() const { return useList_; }
    std::size_t ParkedCount() const { return unUseItem.size(); }
    /// Every row object made so far (in use and parked).
    std::size_t ItemObjectCount() const { return useList_.size() + unUseItem.size(); }
    int DataCount() const { return dataCount; }
    int CurScrollPerLineIndex() const { return curScrollPerLineIndex; }
    float Max() const { return max; }
    /// Local position (top-left corner) of data index `i` in `content`.
    glm::vec3 ItemPosition(int i) const;

    void Awake() override;
    void OnDestroy() override;
    /// Fields: "arrangement" ("Horizontal" | "Vertical"), "maxPerLine",
    /// "cellWidth", "cellHeight", "widthSpace", "hegithSpace", "viewCount",
    /// "scrollRect", "content", "goItemPrefab" (object refs).
    void LoadFields(wh::FieldReader& fields) override;

    static void Register();

private:
    void Listen();
    void OnValueChange(glm::vec2 normalized);
    glm::vec2 ViewSize();
    void SetUpdateContentSize();
    int GetCurScrollPerLineIndex();
    void SetUpdateRectItem(int line, bool forceUpdate);
    void CollectOne(std::size_t useIndex);
    void CreateItem(int index);
    void Place(wh::SceneObject& item, int index);
    int PerLine() const { return maxPerLine < 1 ? 1 : maxPerLine; }

    int dataCount = 0;
    int curScrollPerLineIndex = -1;
    std::deque<wh::Ref<wh::SceneObject>> unUseItem;
    std::vector<wh::Ref<wh::SceneObject>> useList_;
    wh::Ref<wh::RectTransform> _scrollRectTrans;
    float max = 0;
    bool Listening_ = false;
};

} // namespace game
