#pragma once

namespace Engine {

class RectTransform;

// Runs layout over a tree of layout groups and fitters: sizes are gathered from the
// leaves up, then rectangles are set from the root down, horizontally first, then
// vertically (a text's height may depend on the width it was given). Main thread only.
class LayoutRebuilder {
public:
    // Asks for a rebuild of the layout tree the rectangle belongs to, at the end of the
    // frame (or before the next raycast or draw list). Walks up through parents that are
    // layout groups; does nothing when nothing lays the rectangle out.
    static void MarkLayoutForRebuild(RectTransform* rect);
    // Lays the tree under layoutRoot out now.
    static void ForceRebuildLayoutImmediate(RectTransform* layoutRoot);
    // True while a rebuild runs (rectangle changes then need no new rebuild).
    [[nodiscard]] static bool IsRebuilding();
};

}  // namespace Engine
