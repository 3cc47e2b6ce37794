#pragma once

#include <deque>

#include "engine/scene/signal.h"
#include "engine/scene/template.h"
#include "engine/tween/tween.h"

class ScrollView;

// A grid of any number of cells in a vertical scroll view, shown with just enough rows to fill the view: a
// row that leaves at one end is refilled at the other.
class ScrollViewAdapter : public Component {
public:
    struct Padding {
        float left = 0;
        float top = 0;
        float bottom = 0;
    };
    // The content and its rows hang from their top left.
    struct Config {
        static constexpr Vec2 anchorMin{0, 1};
        static constexpr Vec2 anchorMax{0, 1};
        static constexpr Vec2 pivot{0, 1};
    };
    // The cell's object and its index.
    using SetCellValueEvent = Signal<Object&, int>;

    ScrollView& ScrollRectAttached() const;

    // Sizes the content; follow it with UpdateCellValueAllRow.
    void SetTotalCell(int total);
    void UpdateCellValueAllRow();
    void ScrollVerticalToCell(int cellIndex, float duration);
    void SetVerticalNormalizedPosition(float pos);

    void OnStart() override { InitIfNeed(); }

    Ref<ScrollView> m_scrollRect;
    Template m_templateCell;
    int m_columnCount = 6;
    Padding m_padding;
    Vec2 m_cellSize{100, 100};
    Vec2 m_spacing;
    // Keeps lower rows drawn above higher ones.
    bool m_updateSiblingIndex = false;
    SetCellValueEvent m_SetCellValue;

private:
    void InitIfNeed();
    void Init();
    void InitContentRectTransform();
    void CalculateRowSize();
    void CreateRectSyncer();
    void InitRow();
    void InitCellInRow(Object& row);
    void InitContentSize();

    void ScrollRect_OnValueChanged(Vec2);
    // Gives the rows that it has moved.
    std::vector<Transform*> UpdateAllRowToView();
    void UpdateSiblingIndex();
    Vec2 GetAnchoredPositionInViewportSpace(const Transform& row);
    int GetRowIndex(const Transform& row) const;
    void UpdateCellValueAtRow(const Transform& row);
    void FillAllRows();

    std::deque<Ref<Transform>> m_Rows;  // from the top down
    Vec2 m_rowSize;
    bool m_inited = false;
    int m_totalCell = 0;
    Ref<Transform> m_rectSyncer;
    Tween m_tweenerDOVerticalNormalizedPos;
};
