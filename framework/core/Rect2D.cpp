/*
 * Recomputes the four edges whenever the centre or size changes, so the hit test is four
 * comparisons.
 */
#include "framework/core/Rect2D.h"

namespace Halvern {

Rect2D::Rect2D(float x, float y, float width, float height) : m_X(x), m_Y(y), m_Width(width), m_Height(height) {
    UpdateEdges();
}

void Rect2D::SetX(float x) { m_X = x; UpdateEdges(); }
void Rect2D::SetY(float y) { m_Y = y; UpdateEdges(); }
void Rect2D::SetWidth(float width) { m_Width = width; UpdateEdges(); }
void Rect2D::SetHeight(float height) { m_Height = height; UpdateEdges(); }

bool Rect2D::IsInRect(float x, float y) const { return x >= m_MinX && x <= m_MaxX && y >= m_MinY && y <= m_MaxY; }

// Centre 10 and width 4 give edges 8 and 12. A negative size swaps its pair, and no point is then
// inside.
void Rect2D::UpdateEdges() {
    m_MinX = m_X - m_Width / 2.0f;
    m_MaxX = m_X + m_Width / 2.0f;
    m_MinY = m_Y - m_Height / 2.0f;
    m_MaxY = m_Y + m_Height / 2.0f;
}

}  // namespace Halvern
