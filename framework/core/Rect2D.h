#pragma once

namespace Halvern {

// A rectangle given by its centre and size, with its edges kept up to date.
class Rect2D {
public:
    Rect2D() = default;
    Rect2D(float x, float y, float width, float height);

    // --- centre and size (each setter recomputes the edges)
    [[nodiscard]] float x() const { return m_X; }
    [[nodiscard]] float y() const { return m_Y; }
    [[nodiscard]] float width() const { return m_Width; }
    [[nodiscard]] float height() const { return m_Height; }
    void SetX(float x);
    void SetY(float y);
    void SetWidth(float width);
    void SetHeight(float height);

    // --- edges
    [[nodiscard]] float xMin() const { return m_MinX; }
    [[nodiscard]] float xMax() const { return m_MaxX; }
    [[nodiscard]] float yMin() const { return m_MinY; }
    [[nodiscard]] float yMax() const { return m_MaxY; }

    // Edges included.
    [[nodiscard]] bool IsInRect(float x, float y) const;

private:
    void UpdateEdges();

    float m_X = 0.f;       // centre
    float m_Y = 0.f;
    float m_Width = 0.f;
    float m_Height = 0.f;
    float m_MinX = 0.f;
    float m_MinY = 0.f;
    float m_MaxX = 0.f;
    float m_MaxY = 0.f;
};

}  // namespace Halvern
