/*
 * Lays the children of a scroll view out as pages of the view's size and glides to one of them
 * when a drag ends or a button is pressed. LayOut() computes the resting position of the content
 * for each page; LerpToPage() picks one as the target, and OnUpdate() moves towards it.
 * _currentPage is the page chosen, while the selection icons follow the page nearest to the
 * content as it moves. A ChangeCamera event lays everything out again, since the view's size may
 * have changed.
 */
#include "kit/scroll/scroll_snap_rect2.h"

#include <algorithm>

#include "engine/platform/log.h"
#include "engine/routine/time.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"

void ScrollSnapRect2::OnCreate() {
    RegisterListener(this, EventID::ChangeCamera, &ScrollSnapRect2::Callback);
}

void ScrollSnapRect2::OnDestroy() {
    RemoveListener(this, EventID::ChangeCamera, &ScrollSnapRect2::Callback);
}

void ScrollSnapRect2::OnStart() {
    _scrollRectComponent = GetObject().Get<ScrollView>();
    const ScrollView& view = *_scrollRectComponent;
    if (view.horizontal == view.vertical)
        Log::Warning("Confusing setting of horizontal/vertical direction. Default set to horizontal.");
    // With both directions set, or neither, this comes out horizontal.
    _horizontal = view.horizontal || !view.vertical;
    LayOut(startingPage);

    if (nextButton) Ref(nextButton->Get<Button>())->onClick.Add(this, &ScrollSnapRect2::NextScreen);
    if (prevButton) Ref(prevButton->Get<Button>())->onClick.Add(this, &ScrollSnapRect2::PreviousScreen);
}

// Before the first frame the direction is not known yet, and that frame lays the pages out anyway.
void ScrollSnapRect2::Callback(Component*, const EventParams&) {
    if (_scrollRectComponent) LayOut(_currentPage);
}

void ScrollSnapRect2::OnUpdate() {
    if (!_lerp) return;
    // Each frame covers a share of the distance left. A rate of 10 and a frame of 0.02 s give 0.2,
    // so 500 units become 400. The clamp keeps a long frame from overshooting.
    Vec2 position =
        Lerp(_container->AnchoredPosition(), _lerpTo, Clamp01(decelerationRate * Time::UnscaledDelta()));
    // Shares of a shrinking distance need not reach the target, so the last unit is jumped.
    if ((position - _lerpTo).Length() < 1) {
        position = _lerpTo;
        _lerp = false;
        // Once there, the swipe's inertia would carry the content past the page.
        _scrollRectComponent->StopMovement();
    }
    _container->SetAnchoredPosition(position);
    SetPageSelection(GetNearestPage());
}

void ScrollSnapRect2::OnBeginDrag(const PointerEvent&) {
    // The finger takes over from a glide that is still under way.
    _lerp = false;
    _dragging = false;
}

void ScrollSnapRect2::OnDrag(const PointerEvent&) {
    // The first call of a drag only records the time and position that OnEndDrag() measures from;
    // later calls update the icons.
    if (std::exchange(_dragging, true)) return SetPageSelection(GetNearestPage());
    _timeStamp = Time::UnscaledNow();
    _startPosition = _container->AnchoredPosition();
}

void ScrollSnapRect2::OnEndDrag(const PointerEvent&) {
    const Vec2 moved = _container->AnchoredPosition() - _startPosition;
    // Positive means towards the next page: the content moves left, from 0 to -120 for a forward
    // of 120, or up in a vertical view.
    const float forward = _horizontal ? -moved.x : moved.y;
    // A swipe must be quick, longer than the threshold and shorter than one page. Any other drag
    // settles on the nearest page.
    const bool fastSwipe = Time::UnscaledNow() - _timeStamp < fastSwipeThresholdTime &&
                           std::abs(forward) > fastSwipeThresholdDistance &&
                           std::abs(forward) < _fastSwipeThresholdMaxLimit;
    // The step may lead past either end; MakeCurrent() clamps it.
    TurnTo(fastSwipe ? _currentPage + (forward > 0 ? 1 : -1) : GetNearestPage());
    _dragging = false;
}

void ScrollSnapRect2::LerpToPage(int aPageIndex) {
    if (_pageCount == 0) return;
    MakeCurrent(aPageIndex);
    _lerpTo = _pagePositions[_currentPage];
    _lerp = true;
    // Sent when the glide starts, with _currentPage already set, and also when the page stays the
    // same.
    onPageChangeEvent.Emit();
}

void ScrollSnapRect2::LayOut(int page) {
    _container = _scrollRectComponent->Content();
    _pageCount = _container->GetObject().ChildCount();
    _lerp = false;
    SetPagePositions();
    // Without pages there is no valid index, and MakeCurrent() would clamp to an upper bound of
    // -1.
    if (_pageCount == 0) return;
    SetPage(page);
    // Runs before SetPageSelection(), which depends on the flag and the images set up here.
    InitPageSelection();
    SetPageSelection(_currentPage);
}

void ScrollSnapRect2::SetPagePositions() {
    // Whole units keep the integer arithmetic below in step with the page size: 300.7 becomes 300.
    const Vec2 pageSize{std::trunc(GetTransform().Size().x), std::trunc(GetTransform().Size().y)};
    const int length = static_cast<int>(_horizontal ? pageSize.x : pageSize.y);
    const int whole = _pageCount * length;
    _fastSwipeThresholdMaxLimit = length;

    Vec2 size = _container->Size();
    (_horizontal ? size.x : size.y) = static_cast<float>(whole);
    _container->SetSize(size);

    _pagePositions.clear();
    for (int i = 0; i < _pageCount; ++i) {
        // Three pages of 300 make 900, so they lie at 150 - 450 = -300, then 0 and 300.
        const auto along = static_cast<float>(length / 2 - whole / 2 + i * length);
        Transform& page = _container->GetObject().Child(i).GetTransform();
        page.SetSize(pageSize);
        page.SetAnchoredPosition(_horizontal ? Vec2{along, 0} : Vec2{0, -along});
        // Bringing a page to the middle takes the opposite shift of the content: 300, 0 and -300
        // for those three.
        _pagePositions.push_back(-page.AnchoredPosition());
    }
}

void ScrollSnapRect2::SetPage(int index) {
    MakeCurrent(index);
    _container->SetAnchoredPosition(_pagePositions[_currentPage]);
    SetDots(_currentPage);
}

void ScrollSnapRect2::MakeCurrent(int index) {
    _currentPage = std::clamp(index, 0, _pageCount - 1);
    // The buttons disappear at the ends, and a single page hides both.
    if (nextButton) nextButton->SetActive(_currentPage != _pageCount - 1);
    if (prevButton) prevButton->SetActive(_currentPage != 0);
}

void ScrollSnapRect2::TurnTo(int index) {
    LerpToPage(index);
    // Set here as well, because SetPageSelection() returns early when there are no icons.
    SetDots(_currentPage);
}

int ScrollSnapRect2::GetNearestPage() const {
    if (_pagePositions.empty()) return _currentPage;
    const auto distance = [this](Vec2 page) { return (page - _container->AnchoredPosition()).Length(); };
    // The first minimum wins, so halfway between two pages the lower index is taken.
    return static_cast<int>(std::ranges::min_element(_pagePositions, {}, distance) - _pagePositions.begin());
}

void ScrollSnapRect2::InitPageSelection() {
    _showPageSelection = false;
    if (!unselectedPage || !selectedPage) return;
    if (!pageSelectionIcons || pageSelectionIcons->GetObject().ChildCount() != _pageCount)
        return Log::Warning("Different count of pages and selection icons - will not show page selection");

    _showPageSelection = true;
    // No icon is selected yet: -1 differs from every page, so the next SetPageSelection() goes
    // through with nothing to deselect.
    _previousPageSelectionIndex = -1;
    Log::Warning("Init");
    _pageSelectionImages.clear();
    for (const Object* icon : pageSelectionIcons->GetObject().Children()) {
        // A missing image still takes its place in the list, so that indexes keep matching pages.
        if (!_pageSelectionImages.emplace_back(icon->Get<Image>()))
            Log::Warning("Page selection icon at position {} is missing Image component",
                         icon->SiblingIndex());
    }
}

void ScrollSnapRect2::SetPageSelection(int index) {
    if (!_showPageSelection || index == _previousPageSelectionIndex) return;
    const auto show = [this](int page, const Sprite& sprite) {
        Image* icon = _pageSelectionImages[page];
        if (!icon) return;
        icon->SetSprite(sprite);
        icon->SetNativeSize();
    };
    if (_previousPageSelectionIndex >= 0) show(_previousPageSelectionIndex, unselectedPage);
    show(index, selectedPage);
    _previousPageSelectionIndex = index;
    SetDots(index);
}

void ScrollSnapRect2::SetDots(int index) {
    // Each dot needs at least two children; the second is the mark that is on for the current page
    // only.
    for (int k = 0; k < std::ssize(pageDots); ++k) pageDots[k]->Child(1).SetActive(k == index);
}
