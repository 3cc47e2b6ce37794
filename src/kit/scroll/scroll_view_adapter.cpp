/*
 * Shows a long grid through a small ring of row objects. The first call that needs them builds the
 * rows; from then on each scroll change carries rows that have left the view to the other end and
 * emits m_SetCellValue for their cells. A row's index is not stored but read back from its
 * position in the content, so the row positions and m_rowSize must agree. m_Rows is kept in order
 * from top to bottom, which the recycling relies on.
 */
#include "kit/scroll/scroll_view_adapter.h"

#include <algorithm>

#include "engine/ui/scroll_view.h"
#include "kit/scroll/scroll_to.h"

namespace {

constexpr int kSpareRows = 2;
constexpr float kScrollBackSeconds = 0.5f;

void HangFromTopLeft(Transform& transform) {
    using Config = ScrollViewAdapter::Config;
    transform.SetAnchors(Config::anchorMin, Config::anchorMax);
    transform.SetPivot(Config::pivot);
}

}  // namespace

ScrollView& ScrollViewAdapter::ScrollRectAttached() const {
    return *m_scrollRect;
}

void ScrollViewAdapter::SetTotalCell(int total) {
    // Must come first: the content's size is computed from m_rowSize, which is set during
    // initialisation.
    InitIfNeed();
    m_totalCell = total;
    InitContentSize();
}

void ScrollViewAdapter::UpdateCellValueAllRow() {
    InitIfNeed();
    // Below 0 the view is past the content's lower end, as can happen when the total shrinks. The
    // earlier tween is killed so that two of them do not pull at the same position.
    if (m_scrollRect->NormalizedPosition().y < 0) {
        m_tweenerDOVerticalNormalizedPos.Kill();
        m_tweenerDOVerticalNormalizedPos =
            ScrollRectExtension::DOVerticalNormalizedPos(*m_scrollRect, 0, kScrollBackSeconds);
    }
    FillAllRows();
}

void ScrollViewAdapter::ScrollVerticalToCell(int cellIndex, float duration) {
    InitIfNeed();
    // This is the depth of the cell's lower edge, less the bottom padding. With cells 100 high,
    // spacing 10, six columns and no padding, cell 13 is in row 13 / 6 = 2, so the depth is 100 +
    // 220 = 320.
    const float depth =
        m_cellSize.y + m_padding.top + m_rowSize.y * (cellIndex / m_columnCount) - m_padding.bottom;
    ScrollRectExtension::ScrollVerticalTo(*m_scrollRect, -depth, duration);
}

void ScrollViewAdapter::SetVerticalNormalizedPosition(float pos) {
    InitIfNeed();
    m_scrollRect->SetVerticalNormalizedPosition(pos);
    UpdateAllRowToView();
    FillAllRows();
}

void ScrollViewAdapter::InitIfNeed() {
    if (!m_inited) Init();
}

void ScrollViewAdapter::Init() {
    CalculateRowSize();
    InitContentRectTransform();
    CreateRectSyncer();
    InitRow();
    m_scrollRect->onValueChanged.Add(this, &ScrollViewAdapter::ScrollRect_OnValueChanged);
    // Set before the rows are filled, so that a cell handler calling back into this class does not
    // start a second initialisation. If CalculateRowSize throws, the flag stays false and the next
    // call tries again.
    m_inited = true;
    FillAllRows();
}

void ScrollViewAdapter::InitContentRectTransform() {
    Transform& content = *Ref(m_scrollRect->Content());
    HangFromTopLeft(content);
    content.SetAnchoredPosition({0, content.AnchoredPosition().y});
}

void ScrollViewAdapter::CalculateRowSize() {
    const Vec2 pitch = m_cellSize + m_spacing;
    if (m_columnCount < 1 || pitch.y <= 0) throw std::logic_error("a grid needs columns and a row height");
    // The width leaves out the gap after the last column, but the height includes the gap below
    // the row: six cells of 100 with spacing 10 give 650 by 110.
    m_rowSize = {pitch.x * m_columnCount - m_spacing.x, pitch.y};
}

void ScrollViewAdapter::CreateRectSyncer() {
    if (m_rectSyncer) return;
    // A probe beside the content, anchored like the rows, for reading their positions relative to
    // the viewport.
    m_rectSyncer = m_scrollRect->Viewport().GetObject().AddChild("Rect Syncer").GetTransform();
    HangFromTopLeft(*m_rectSyncer);
}

void ScrollViewAdapter::InitRow() {
    Object& content = m_scrollRect->Content()->GetObject();
    for (Object* child : content.Children()) child->Destroy();

    const float height = m_scrollRect->GetTransform().Size().y - m_scrollRect->verticalScrollbarSpacing;
    // A height of 450 with rows of 110 gives 5 + 2 = 7 rows. The spare rows also guarantee the two
    // that UpdateAllRowToView indexes, even when the height is 0.
    const int count = static_cast<int>(std::ceil(std::max(height, 0.f) / m_rowSize.y)) + kSpareRows;
    for (int k = 0; k < count; ++k) {
        Transform& row = content.AddChild("Row").GetTransform();
        HangFromTopLeft(row);
        row.SetSizeDelta(m_rowSize);
        row.SetAnchoredPosition({0, -m_padding.top - k * m_rowSize.y});
        m_Rows.emplace_back(row);
        InitCellInRow(row.GetObject());
    }
}

void ScrollViewAdapter::InitCellInRow(Object& row) {
    for (int column = 0; column < m_columnCount; ++column) {
        Transform& cell = m_templateCell.Instantiate(row).GetTransform();
        // The cell's lower left corner, measured from the row's top left. Adding size times pivot
        // places a template with any pivot: column 2 with cells of 100, spacing 10, no padding and
        // a central pivot gives (270, -50).
        const Vec2 corner{m_padding.left + (m_cellSize.x + m_spacing.x) * column, -m_cellSize.y};
        cell.SetAnchors(Config::anchorMin, Config::anchorMax);
        cell.SetSizeDelta(m_cellSize);
        cell.SetAnchoredPosition(corner + m_cellSize * cell.Pivot());
    }
}

void ScrollViewAdapter::InitContentSize() {
    // Rounds up, so 13 cells in six columns take 18 / 6 = 3 rows.
    const int rows = (m_totalCell + m_columnCount - 1) / m_columnCount;
    m_scrollRect->Content()->SetSizeDelta(
        {m_rowSize.x, rows * m_rowSize.y + m_padding.top + m_padding.bottom});
}

void ScrollViewAdapter::ScrollRect_OnValueChanged(Vec2) {
    for (const Transform* row : UpdateAllRowToView()) UpdateCellValueAtRow(*row);
}

// Until the rows cover the view again: a fling or a tween can pass many of them in one frame.
std::vector<Transform*> ScrollViewAdapter::UpdateAllRowToView() {
    std::vector<Transform*> moved;
    const auto place = [&](Transform& row, const Transform& neighbour, float rowsUp) {
        row.SetAnchoredPosition(neighbour.AnchoredPosition() + Vec2{0, rowsUp * m_rowSize.y});
        // A long jump can carry one row round several times; listing it once means it is refilled
        // once, at its final place.
        if (std::ranges::find(moved, &row) == moved.end()) moved.push_back(&row);
    };

    const float secondTop = GetAnchoredPositionInViewportSpace(*m_Rows[1]).y;
    // The first row moves only while the second is wholly above the view, which leaves a hidden
    // row in reserve. With rows of 110 and a second top at 230, two rows move, and the loop stops
    // at top 10.
    for (float top = secondTop; top - m_rowSize.y > 0; top -= m_rowSize.y) {
        place(*m_Rows.front(), *m_Rows.back(), -1);
        m_Rows.push_back(m_Rows.front());
        m_Rows.pop_front();
    }
    const float lowerEdge = -m_scrollRect->Viewport().Size().y;
    // Measured only now, because the loop above may have changed which row is second from last.
    const float secondLastTop = GetAnchoredPositionInViewportSpace(*m_Rows[m_Rows.size() - 2]).y;
    for (float top = secondLastTop; top < lowerEdge; top += m_rowSize.y) {
        place(*m_Rows.back(), *m_Rows.front(), 1);
        m_Rows.push_front(m_Rows.back());
        m_Rows.pop_back();
    }

    if (m_updateSiblingIndex && !moved.empty()) UpdateSiblingIndex();
    return moved;
}

void ScrollViewAdapter::UpdateSiblingIndex() {
    for (Transform* row : m_Rows) row->GetObject().SetAsLastSibling();
}

Vec2 ScrollViewAdapter::GetAnchoredPositionInViewportSpace(const Transform& row) {
    // Both pivots are at the top left, so matching world positions yields the row's top left
    // corner, with y at 0 on the viewport's upper edge and negative below it.
    m_rectSyncer->SetPosition(row.Position());
    return m_rectSyncer->AnchoredPosition();
}

// Rows stand on whole multiples of their height, give or take what floats lose.
int ScrollViewAdapter::GetRowIndex(const Transform& row) const {
    // Rounding matters: 219.999 / 110 would be cut to 1, though the row is number 2.
    return static_cast<int>(std::lround((-row.AnchoredPosition().y - m_padding.top) / m_rowSize.y));
}

void ScrollViewAdapter::UpdateCellValueAtRow(const Transform& row) {
    const int first = GetRowIndex(row) * m_columnCount;
    for (int column = 0; column < m_columnCount; ++column) {
        Object& cell = row.GetObject().Child(column);
        // Recycled rows can stand above the first cell or beyond the last. With 13 cells in six
        // columns, row 2 shows only cell 12, and a row with a negative index is hidden entirely.
        cell.SetActive(first >= 0 && first + column < m_totalCell);
        if (cell.ActiveSelf()) m_SetCellValue.Emit(cell, first + column);
    }
}

void ScrollViewAdapter::FillAllRows() {
    // Walks a copy, because a cell handler may scroll the view and so reorder m_Rows during the
    // loop.
    for (const Transform* row : std::deque(m_Rows)) UpdateCellValueAtRow(*row);
}
