/*
 * Turns a scroll view into a pager by giving each page a normalized scroll position and moving the
 * view to one of them. InitCom has to find content with children first, since the positions it
 * records bound the page indexes accepted later. A drag's release or a smooth page request picks a
 * target and clears the stop flag, and Update then advances the snap frame by frame until it ends.
 */
#include "game/framework/ui/UIExtensions_PageView.h"

#include <algorithm>
#include <cmath>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldReader.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

namespace game {

void UIExtensions_PageView::Register() {
    if (!wh::ComponentRegistry::Contains("UIExtensions_PageView"))
        wh::ComponentRegistry::Register<UIExtensions_PageView>("UIExtensions_PageView");
}

void UIExtensions_PageView::Awake() {
    InitCom();
}

void UIExtensions_PageView::InitCom() {
    // Cleared first, so that a failed set-up leaves no pages and the index checks below reject
    // every request.
    _boundaryData.clear();
    wh::RectTransform* c = content.Get();
    if (!c) {
        wh::Log::Error("content == null");
        return;
    }
    const int n = c->GetTransform().ChildCount();
    if (n == 0) {
        wh::Log::Error("childCount == 0");
        return;
    }
    const auto* own = GetObject().GetComponent<wh::RectTransform>();
    const glm::vec2 size = own ? own->Size() : glm::vec2(0.0f);
    // With three pages 400 wide the content is 1200 wide and can scroll by 800, so the pages lie
    // at 0, 0.5 and 1.
    c->SetSizeWithCurrentAnchors(0, size.x * float(n));
    c->SetSizeWithCurrentAnchors(1, size.y);
    _scrollRect = GetObject().GetComponent<wh::ScrollRect>();
    // Page i sits at i x W / (content width - W) = i / (n - 1); one page at 0.
    for (int i = 0; i < n; ++i)
        _boundaryData.push_back(n > 1 ? float(i) / float(n - 1) : 0.0f);
}

float UIExtensions_PageView::Position() const {
    wh::ScrollRect* s = _scrollRect.Get();
    return s ? s->HorizontalNormalizedPosition() : 0.0f;
}

int UIExtensions_PageView::NearestPage(float target) const {
    int page = 0;
    for (int i = 1; i < int(_boundaryData.size()); ++i)
        if (std::fabs(_boundaryData[std::size_t(i)] - target) <
            std::fabs(_boundaryData[std::size_t(page)] - target))
            page = i;
    return page;
}

void UIExtensions_PageView::OnBeginDrag(wh::PointerEventData&) {
    _isDraging = true;
    _beginPos = Position();
    if (OnDrag) OnDrag();
}

void UIExtensions_PageView::OnEndDrag(wh::PointerEventData&) {
    _isDraging = false;
    if (_boundaryData.empty()) return;
    const float p = Position();
    // With pages at 0, 0.5 and 1, a drag from 0.5 to 0.7 at sensitivity 0.5 aims at 0.8 and picks
    // page 2; at sensitivity 0 it aims at 0.7 and falls back to page 1.
    const float target = std::clamp(p + (p - _beginPos) * _sensitivity, 0.0f, 1.0f);
    const int page = NearestPage(target);
    SetCurrentPageIndex(page);
    SetMoveTarget(page);
}

void UIExtensions_PageView::SetCurrentPageIndex(int index) {
    if (index == _currentPage) return;
    _currentPage = index;
    if (OnPageChange) OnPageChange(index);
}

void UIExtensions_PageView::SetMoveTarget(int index) {
    if (index < 0 || index >= int(_boundaryData.size())) return;
    // Cleared here too, as Update does not move the view while a drag is on.
    _isDraging = false;
    _stopMove = false;
    _isDisplay = false;
    _startTime = 0;
    _targetPos = _boundaryData[std::size_t(index)];
}

void UIExtensions_PageView::MoveToTarget(float dt) {
    _startTime += dt;
    // Progress k grows linearly but is applied to the distance still left, so the motion eases out
    // and k = 1 lands on the target. At the default 4, OnDragEnd fires after about 0.1 s and the
    // snap ends after 0.25 s.
    const float k = std::clamp(_startTime * _smooting, 0.0f, 1.0f);
    if (wh::ScrollRect* s = _scrollRect.Get()) {
        const float from = s->HorizontalNormalizedPosition();
        s->SetHorizontalNormalizedPosition(from + (_targetPos - from) * k);
    }
    if (!_isDisplay && k >= DisplayAt) {
        _isDisplay = true;
        if (OnDragEnd) OnDragEnd();
    }
    if (k >= 1) _stopMove = true;
}

// Unscaled, as the scroll view's own motion: a pager still snaps under a paused game.
void UIExtensions_PageView::Update() {
    if (!_isDraging && !_stopMove) MoveToTarget(wh::Time::UnscaledDeltaTime());
}

void UIExtensions_PageView::GoToPage(int index) {
    if (index < 0 || index >= int(_boundaryData.size())) {
        wh::Log::Warning("页码不存在");
        return;
    }
    if (wh::ScrollRect* s = _scrollRect.Get())
        s->SetHorizontalNormalizedPosition(_boundaryData[std::size_t(index)]);
    SetCurrentPageIndex(index);
}

void UIExtensions_PageView::GoToPageBySmooting(int index) {
    if (index < 0 || index >= int(_boundaryData.size())) {
        wh::Log::Warning("页码不存在");
        return;
    }
    if (OnDrag) OnDrag();
    SetCurrentPageIndex(index);
    SetMoveTarget(index);
}

void UIExtensions_PageView::LoadFields(wh::FieldReader& fields) {
    if (auto* c = fields.ComponentRef<wh::RectTransform>("content")) content = c;
    const float s = fields.Float("smooting", _smooting);
    // Zero or less is ignored, because progress would then never reach 1 and the snap would never
    // end.
    if (s > 0) _smooting = s;
    _sensitivity = fields.Float("sensitivity", _sensitivity);
}

} // namespace game
