/*
 * Shows a long list with a small set of cell objects, by parking cells that scroll out and using
 * them again for lines that scroll in. Init takes the item count and sizes the content; it and
 * OnValueChange both lead to SetUpdateRectItem, which parks the cells out of range and then fills
 * the gaps. curScrollPerLineIndex is the first line built, or -1 before the first Init. useList_
 * holds the cells in use and unUseItem the parked ones, and UpdateItem lets the owner fill a cell
 * with its data.
 */
#include "game/framework/ui/UIDynamic.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/assets/Instantiator.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldReader.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "game/framework/ui/UIDynamicItem.h"

namespace game {

void UIDynamic::Register() {
    if (!wh::ComponentRegistry::Contains("UIDynamic"))
        wh::ComponentRegistry::Register<UIDynamic>("UIDynamic");
}

namespace {

int IndexOf(const wh::SceneObject& item) {
    const auto* d = item.GetComponent<UIDynamicItem>();
    return d ? d->Index : UIDynamicItem::Parked;
}

std::string D5(int index) {
    char buf[16];
    // Pads with zeros to five digits, so 7 gives "00007"; longer numbers keep all their digits.
    std::snprintf(buf, sizeof buf, "%05d", index);
    return buf;
}

} // namespace

glm::vec3 UIDynamic::ItemPosition(int i) const {
    const int m = PerLine();
    const float w = cellWidth + widthSpace, h = cellHeight + hegithSpace;
    if (arrangement == Arrangement::Horizontal) return {w * float(i / m), -h * float(i % m), 0.0f};
    return {w * float(i % m), -h * float(i / m), 0.0f};
}

void UIDynamic::Awake() {
    Listen();
    // A template kept inside the list waits out of the item area.
    if (wh::SceneObject* prefab = goItemPrefab.Get();
        prefab && prefab->GetTransform().IsChildOf(GetTransform()))
        if (auto* r = prefab->GetComponent<wh::RectTransform>())
            r->SetAnchoredPosition(glm::vec2(ItemPosition(-1)));
}

void UIDynamic::Listen() {
    // Awake and Init both call this, as the scroll rect may be set after Awake; the flag prevents
    // a second subscription.
    if (Listening_) return;
    if (wh::ScrollRect* s = scrollRect.Get()) {
        s->OnValueChanged += wh::Delegate(this, &UIDynamic::OnValueChange);
        Listening_ = true;
    }
}

void UIDynamic::OnDestroy() {
    // Unsubscribing needs the scroll rect, so it comes before the references are cleared.
    if (wh::ScrollRect* s = scrollRect.Get(); s && Listening_)
        s->OnValueChanged -= wh::Delegate(this, &UIDynamic::OnValueChange);
    Listening_ = false;
    UpdateItem = nullptr;
    scrollRect = nullptr;
    content = nullptr;
    goItemPrefab = nullptr;
    useList_.clear();
    unUseItem.clear();
}

glm::vec2 UIDynamic::ViewSize() {
    // Looked up once and kept; without a scroll rect the view counts as zero in size.
    if (!_scrollRectTrans)
        if (wh::ScrollRect* s = scrollRect.Get())
            _scrollRectTrans = s->GetObject().GetComponent<wh::RectTransform>();
    const wh::RectTransform* r = _scrollRectTrans.Get();
    return r ? r->Size() : glm::vec2(0.0f);
}

void UIDynamic::Init(int count) {
    if (!scrollRect || !content || !goItemPrefab) {
        wh::Log::Error("异常:请检测<" + GetObject().Name() +
                       ">对象上UIWarpContent对应ScrollRect、Content、GoItemPrefab 是否存在值....");
        if (!scrollRect) wh::Log::Error("动态容器UIDynamic:ScrollRect == null");
        if (!content) wh::Log::Error("动态容器UIDynamic:content == null");
        if (!goItemPrefab) wh::Log::Error("动态容器UIDynamic:goItemPrefab == null");
        return;
    }
    // Index arithmetic divides by the number per line, so it has to be at least 1.
    if (maxPerLine < 1) {
        wh::Log::Warning("UIDynamic " + GetObject().Name() + ": maxPerLine below 1, using 1");
        maxPerLine = 1;
    }
    Listen();
    count = std::max(count, 0);
    if (curScrollPerLineIndex == -1) {
        dataCount = count;
        SetUpdateContentSize();
        SetUpdateRectItem(0, false);
        return;
    }
    // Must be read before dataCount is overwritten. After a shrink the content may have been
    // pulled back, so the first line is worked out anew; otherwise it stays. The refresh is forced
    // in both cases, since the data behind the same indices may have changed.
    const bool shrank = count < dataCount;
    dataCount = count;
    SetUpdateContentSize();
    SetUpdateRectItem(shrank ? GetCurScrollPerLineIndex() : curScrollPerLineIndex, true);
}

void UIDynamic::SetUpdateContentSize() {
    wh::RectTransform* c = content.Get();
    if (!c) return;
    // Rounds up so that a part-filled last line counts: 7 items at 3 per line give (7 + 2) / 3 = 3
    // lines, with 2 gaps between them.
    const int lines = (dataCount + PerLine() - 1) / PerLine();
    const float gaps = float(std::max(lines - 1, 0));
    const glm::vec2 view = ViewSize();
    glm::vec2 pos = c->AnchoredPosition();
    if (arrangement == Arrangement::Vertical) {
        const float height = cellHeight * float(lines) + hegithSpace * gaps;
        c->SetSizeWithCurrentAnchors(1, height);
        // The farthest offset: content 500 high in a view of 300 scrolls to 200. A position beyond
        // that is pulled back, so a list that got shorter does not leave the view past its end.
        const float end = std::max(height - view.y, 0.0f);
        if (pos.y > end) {
            pos.y = end;
            c->SetAnchoredPosition(pos);
        }
        max = std::max(0.0f, height - view.y);
    } else {
        const float width = cellWidth * float(lines) + widthSpace * gaps;
        c->SetSizeWithCurrentAnchors(0, width);
        // Content moves left as it scrolls, so offsets are negative here: a width of 500 in a view
        // of 300 ends at -200, and max becomes -200 too.
        const float end = -std::max(width - view.x, 0.0f);
        if (pos.x < end) {
            pos.x = end;
            c->SetAnchoredPosition(pos);
        }
        max = std::min(0.0f, view.x - width);
    }
}

int UIDynamic::GetCurScrollPerLineIndex() {
    const wh::RectTransform* c = content.Get();
    if (!c) return 0;
    const glm::vec2 pos = c->AnchoredPosition();
    if (arrangement == Arrangement::Vertical) {
        const float h = cellHeight + hegithSpace;
        return h > 0 ? int(std::floor(std::clamp(pos.y, 0.0f, max) / h)) : 0;
    }
    const float w = cellWidth + widthSpace;
    // max is zero or negative in a horizontal list, so it is the lower bound, and fabs turns the
    // offset into a distance.
    return w > 0 ? int(std::floor(std::fabs(std::clamp(pos.x, max, 0.0f)) / w)) : 0;
}

void UIDynamic::OnValueChange(glm::vec2) {
    if (curScrollPerLineIndex == -1) return; // not built yet
    const int line = GetCurScrollPerLineIndex();
    // Movement within one line needs the same cells, so work is done only when the first line
    // changes.
    if (line != curScrollPerLineIndex) SetUpdateRectItem(line, false);
}

void UIDynamic::SetUpdateRectItem(int line, bool forceUpdate) {
    curScrollPerLineIndex = line;
    const int m = PerLine();
    const int first = m * line;
    const int end = std::min((std::max(viewCount, 1) + line) * m, dataCount);
    // Runs backwards because CollectOne erases from useList_. Parking comes before filling, so
    // that CreateItem can reuse the cells just freed.
    for (std::size_t i = useList_.size(); i-- > 0;) {
        wh::SceneObject* item = useList_[i].Get();
        const int index = item ? IndexOf(*item) : UIDynamicItem::Parked;
        if (!item || index < first || index >= end) CollectOne(i);
    }
    for (int index = first; index < end; ++index) {
        wh::SceneObject* shown = nullptr;
        for (auto& ref : useList_)
            if (wh::SceneObject* item = ref.Get(); item && IndexOf(*item) == index) {
                shown = item;
                break;
            }
        if (!shown) {
            CreateItem(index);
        } else if (forceUpdate) {
            // A cell that is already shown is placed and filled again only on a forced pass;
            // scrolling leaves it alone.
            Place(*shown, index);
            if (UpdateItem) UpdateItem(*shown, index);
        }
    }
}

void UIDynamic::CollectOne(std::size_t useIndex) {
    // Copied, not referenced, because the erase below removes the entry.
    wh::Ref<wh::SceneObject> ref = useList_[useIndex];
    useList_.erase(useList_.begin() + std::ptrdiff_t(useIndex));
    wh::SceneObject* item = ref.Get();
    if (!item) return; // destroyed by someone else: nothing to park
    if (auto* d = item->GetComponent<UIDynamicItem>()) d->Index = UIDynamicItem::Parked;
    item->SetName("collectItem");
    unUseItem.push_back(ref);
    if (auto* r = item->GetComponent<wh::RectTransform>())
        r->SetAnchoredPosition({-cellWidth - widthSpace, cellHeight + hegithSpace});
    item->SetActive(false);
    if (CollectItem) CollectItem(*item, UIDynamicItem::Parked);
}

void UIDynamic::Place(wh::SceneObject& item, int index) {
    if (auto* r = item.GetComponent<wh::RectTransform>())
        r->SetAnchoredPosition(glm::vec2(ItemPosition(index)));
}

void UIDynamic::CreateItem(int index) {
    wh::SceneObject* item = nullptr;
    // A parked object may have been destroyed since, so dead entries are dropped until a live one
    // turns up or the queue is empty.
    while (!unUseItem.empty() && !item) {
        item = unUseItem.front().Get();
        unUseItem.pop_front();
    }
    if (!item) {
        wh::SceneObject* prefab = goItemPrefab.Get();
        wh::RectTransform* parent = content.Get();
        if (!prefab || !parent) {
            wh::Log::Error("异常。UIWarpContent addChild(goPrefab = null  || parent = null)");
            return;
        }
        item = wh::Instantiate(*prefab, &parent->GetTransform());
        if (!item) return;
        item->SetLayer(parent->GetObject().Layer());
        auto* r = item->GetOrAddComponent<wh::RectTransform>();
        // Cells hang from the content's top-left corner.
        r->SetAnchors({0.0f, 1.0f}, {0.0f, 1.0f});
        // With anchors and pivot in the same corner, ItemPosition serves directly as the anchored
        // position.
        r->SetPivot({0.0f, 1.0f});
        item->GetOrAddComponent<UIDynamicItem>();
    }
    // SetUpdateRectItem finds cells by this index, so a reused cell must get its new one before
    // the next pass.
    item->GetOrAddComponent<UIDynamicItem>()->Index = index;
    Place(*item, index);
    item->SetName(D5(index));
    item->SetActive(true);
    // The cell is placed, active and listed before UpdateItem runs.
    useList_.emplace_back(item);
    if (UpdateItem) UpdateItem(*item, index);
}

void UIDynamic::JumpToIndex(int index) {
    wh::ScrollRect* s = scrollRect.Get();
    // A max of 0 means the content fits the view: there is nothing to scroll, and the divisions
    // below need another value.
    if (!s || max == 0) return;
    const int line = std::max(index, 0) / PerLine();
    const glm::vec2 view = ViewSize();
    if (arrangement == Arrangement::Vertical) {
        const float p = (float(line) + 0.5f) * cellHeight - view.y / 2;
        s->SetVerticalNormalizedPosition(1.0f - std::clamp(p / max, 0.0f, 1.0f));
    } else {
        // The signs are reversed to match the negative max: the same numbers give -400 / -700 =
        // 0.57, counted from the left end.
        const float p = view.x / 2 - (float(line) + 0.5f) * cellWidth;
        s->SetHorizontalNormalizedPosition(std::clamp(p / max, 0.0f, 1.0f));
    }
}

void UIDynamic::LoadFields(wh::FieldReader& fields) {
    const std::string a =
        fields.String("arrangement", arrangement == Arrangement::Vertical ? "Vertical" : "Horizontal");
    // An unknown name is reported and the current arrangement stays.
    if (a == "Vertical")
        arrangement = Arrangement::Vertical;
    else if (a == "Horizontal")
        arrangement = Arrangement::Horizontal;
    else
        fields.Error("unknown arrangement '" + a + "'");
    maxPerLine = std::max(fields.Int("maxPerLine", maxPerLine), 1);
    cellWidth = fields.Float("cellWidth", cellWidth);
    cellHeight = fields.Float("cellHeight", cellHeight);
    widthSpace = fields.Float("widthSpace", widthSpace);
    hegithSpace = fields.Float("hegithSpace", hegithSpace);
    viewCount = std::max(fields.Int("viewCount", viewCount), 1);
    // A null result leaves the present reference in place, here and for the next two.
    if (auto* s = fields.ComponentRef<wh::ScrollRect>("scrollRect")) scrollRect = s;
    if (auto* c = fields.ComponentRef<wh::RectTransform>("content")) content = c;
    if (auto* o = fields.ObjectRef("goItemPrefab")) goItemPrefab = o;
}

} // namespace game
