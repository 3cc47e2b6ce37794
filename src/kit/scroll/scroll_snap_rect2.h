#pragma once

#include <vector>

#include "core/event_dispatcher.h"
#include "engine/render/sprite.h"
#include "engine/scene/signal.h"
#include "engine/ui/pointer.h"

class Image;
class ScrollView;

// Beside a scroll view: makes each child of its content a page, and snaps to whole pages on the unscaled
// clock. The content and its pages are anchored at their centres.
class ScrollSnapRect2 : public Component, public DragHandler {
public:
    int CurrentPageIndex() const { return _currentPage; }
    // Clamps the index.
    void LerpToPage(int aPageIndex);

    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;
    void OnBeginDrag(const PointerEvent&) override;
    void OnDrag(const PointerEvent&) override;
    void OnEndDrag(const PointerEvent&) override;

    int startingPage = 0;
    // A drag that is quicker and longer than these turns the page, even if it goes less than half way.
    float fastSwipeThresholdTime = 0.3f;
    int fastSwipeThresholdDistance = 100;
    // The share of the remaining way that a snap covers in a second.
    float decelerationRate = 10;

    // All of these may be left out.
    Ref<Object> prevButton;
    Ref<Object> nextButton;
    Sprite unselectedPage;
    Sprite selectedPage;
    Ref<Transform> pageSelectionIcons;  // with an image for each page below it
    std::vector<Ref<Object>> pageDots;  // a dot's second child marks the current page

    // When a snap begins.
    Signal<> onPageChangeEvent;

private:
    void Callback(Component*, const EventParams&);
    void LayOut(int page);
    void SetPagePositions();
    void SetPage(int index);
    void MakeCurrent(int index);
    void TurnTo(int index);
    void NextScreen() { TurnTo(_currentPage + 1); }
    void PreviousScreen() { TurnTo(_currentPage - 1); }
    int GetNearestPage() const;
    void InitPageSelection();
    void SetPageSelection(int index);
    void SetDots(int index);

    Ref<ScrollView> _scrollRectComponent;
    Ref<Transform> _container;
    bool _horizontal = true;
    int _pageCount = 0;
    int _currentPage = 0;
    std::vector<Vec2> _pagePositions;  // of the content
    int _fastSwipeThresholdMaxLimit = 0;

    bool _lerp = false;
    Vec2 _lerpTo;
    bool _dragging = false;
    double _timeStamp = 0;
    Vec2 _startPosition;

    bool _showPageSelection = false;
    int _previousPageSelectionIndex = -1;
    std::vector<Ref<Image>> _pageSelectionImages;
};
