#pragma once

namespace Engine {

// What a component tells layout about the size it would like along each axis.
// Values below 0 mean "no opinion"; among the components of one object the highest
// priority with an opinion wins, ties take the largest value.
class ILayoutElement {
public:
    // Called children first, horizontal before vertical, before the values are read.
    virtual void CalculateLayoutInputHorizontal() = 0;
    virtual void CalculateLayoutInputVertical() = 0;
    [[nodiscard]] virtual float GetMinWidth() const = 0;
    [[nodiscard]] virtual float GetPreferredWidth() const = 0;
    [[nodiscard]] virtual float GetFlexibleWidth() const = 0;
    [[nodiscard]] virtual float GetMinHeight() const = 0;
    [[nodiscard]] virtual float GetPreferredHeight() const = 0;
    [[nodiscard]] virtual float GetFlexibleHeight() const = 0;
    [[nodiscard]] virtual int GetLayoutPriority() const = 0;

protected:
    ~ILayoutElement() = default;
};

// Sets rectangles during a rebuild: parents before children, horizontal before vertical.
class ILayoutController {
public:
    virtual void SetLayoutHorizontal() = 0;
    virtual void SetLayoutVertical() = 0;

protected:
    ~ILayoutController() = default;
};

// Which controllers a component on a rect transform is, for the rebuild walk.
enum class LayoutControllerKind {
    kNone,
    kGroup,  // places the object's children (layout groups)
    kSelf,   // sizes the object itself (content size fitter); runs before the groups
};

// A child that layout groups leave alone.
class ILayoutIgnorer {
public:
    [[nodiscard]] virtual bool IgnoreLayout() const = 0;

protected:
    ~ILayoutIgnorer() = default;
};

}  // namespace Engine
