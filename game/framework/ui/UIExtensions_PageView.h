#pragma once
// A horizontal pager over the scroll view on its object: `content` holds one
// child per page, each as wide as the pager. After a drag it snaps to the
// page nearest the release point (pushed along by `_sensitivity` times the
// drag), easing out over 1/_smooting seconds of unscaled time.
#include <functional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/ui/PointerHandlers.h"

namespace wh {
class RectTransform;
class ScrollRect;
} // namespace wh

namespace game {

class UIExtensions_PageView : public wh::Behaviour, public wh::IBeginDragHandler, public wh::IEndDragHandler {
public:
    static constexpr float DisplayAt = 0.4f; ///< snap progress at which OnDragEnd fires

    std::function<void(int)> OnPageChange;
    std::function<void()> OnDrag;
    std::function<void()> OnDragEnd;
    wh::Ref<wh::RectTransform> content;
    float _smooting = 4;    ///< 1/seconds: a snap takes 1/_smooting seconds
    float _sensitivity = 0; ///< how far the drag's own motion carries the target

    /// Sizes the content to the pages and records their positions.
    void InitCom();
    /// Jumps to page `index`.
    void GoToPage(int index);
    /// Snaps to page `index`.
    void GoToPageBySmooting(int index);
    void SetMoveTarget(int index);
    void MoveToTarget(float dt);

    int CurrentPage() const { return _currentPage; }
    void SetCurrentPage(int index) { GoToPageBySmooting(index); }
    const std::vector<float>& Boundaries() const { return _boundaryData; }
    bool Moving() const { return !_stopMove; }
    /// The page whose position is nearest `normalized` (ties: the lower page).
    int NearestPage(float normalized) const;

    void Awake() override;
    void Update() override;
    void OnBeginDrag(wh::PointerEventData& e) override;
    void OnEndDrag(wh::PointerEventData& e) override;
    /// Fields: "content" (object ref), "smooting", "sensitivity".
    void LoadFields(wh::FieldReader& fields) override;

    static void Register();

private:
    void SetCurrentPageIndex(int index);
    float Position() const;

    wh::Ref<wh::ScrollRect> _scrollRect;
    float _beginPos = 0;
    bool _isDraging = false;
    int _currentPage = -1;
    bool _stopMove = true;
    bool _isDisplay = false;
    std::vector<float> _boundaryData;
    float _startTime = 0; ///< seconds into the running snap
    float _targetPos = 0;
};

} // namespace game
