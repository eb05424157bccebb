#pragma once

#include "engine/base/Math.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/UIMatrix.h"

#include <vector>

namespace Engine {

class Canvas;
class CanvasGroup;
class Graphic;
class GraphicRaycaster;
class RectTransform;

// What pointer raycasts walk instead of the UI trees: one flat list, in tree order,
// of the rect transforms that can take a hit or lead to one, each with its parent,
// its canvas batch, its draw depth, the canvas group it sits under and whether it
// clips. The list follows the shape of the trees (parents, sibling order, active and
// enabled flags, components, raycast targets, canvas sorting) and is rebuilt on the
// first raycast after the shape changed; what moves from frame to frame (positions,
// sizes, mask rectangles, group switches) is read live on every raycast. Pointers in
// the list are only followed while the world's hierarchy version and the UI's own
// changes say the list is current. Internal to the UI module; main thread only.
class RaycastCache {
public:
    static RaycastCache& Get();

    // Hits under the point in every canvas with an enabled raycaster, topmost first.
    // With only: the hits of that raycaster's canvas, even while it is switched off (a
    // panel that takes no input still answers where a tutorial forces a tap).
    void Raycast(Vector2 screenPoint, const GraphicRaycaster* only, std::vector<RaycastResult>& out);
    // A change the object tree does not see (a raycast target switched, a canvas
    // re-sorted, a UI part bound or unbound): the next raycast rebuilds the list.
    static void MarkStale() { s_IsStale = true; }
    // Forgets the list (a world reset).
    void Clear();
    // How many times the list was built; tests check that a still UI is not rebuilt.
    [[nodiscard]] long long GetRebuildCount() const { return m_RebuildCount; }

private:
    // What every raycast reads for every node, kept small and in one array.
    struct Node {
        RectTransform* rect = nullptr;
        GraphicRaycaster* raycaster = nullptr;  // of the nearest canvas when the node takes hits itself, else null
        bool isRaycasterOn = false;  // that raycaster is enabled: hits go to the event system
        int parent = -1;     // index of the parent node; -1 for the rect of a root canvas
        int end = 0;         // one past the last node below this one
        int groupSlot = 0;   // into m_GroupBlocks: 0 under no group, else 1 + the innermost group's index
        int candidate = -1;  // index into m_Candidates when the node takes hits itself
        bool isClipping = false;  // a live mask on it: nothing below shows outside its clip area
    };
    // What only a hit needs.
    struct Candidate {
        Graphic* graphic = nullptr;
        int batch = 0;
        int depth = 0;  // index among the live graphics of its batch, in tree order
    };
    struct Group {
        const CanvasGroup* group = nullptr;
        int parent = -1;  // the next enabled group above, or -1
    };
    struct Batch {
        int modeGroup = 0;  // camera canvases draw before overlays
        int sortingOrder = 0;
        int rank = 0;         // position in drawing order
        int graphicCount = 0;
    };
    struct Context {
        int batch = 0;
        int group = -1;
        GraphicRaycaster* raycaster = nullptr;  // of the nearest canvas, switched on or off
    };
    // Everything a hit needs after the walk, copied out, so that a graphic's own hit
    // test may even raycast again without pulling the list from under it.
    struct Hit {
        int rank;
        int depth;
        int sortingOrder;
        RectTransform* rect;
        Graphic* graphic;
        GraphicRaycaster* raycaster;
        UIScreenMatrix matrix;
    };

    RaycastCache() = default;
    [[nodiscard]] bool IsCurrent() const;
    void Rebuild();
    void Visit(RectTransform& rect, int parent, Context context, bool isRoot);

    static bool s_IsStale;

    std::vector<Node> m_Nodes;            // tree order: every parent before its children
    std::vector<Candidate> m_Candidates;
    std::vector<Group> m_Groups;          // every group after the groups above it
    std::vector<Batch> m_Batches;         // in the order the walk opened them
    std::vector<UIScreenMatrix> m_Matrices;  // per node, scratch of one raycast
    std::vector<char> m_GroupBlocks;         // per group slot (slot 0: no group, always blocking), scratch of one raycast
    std::vector<Hit> m_Hits;                 // scratch of one raycast
    unsigned long long m_BuiltVersion = 0;   // world hierarchy version the list was built at
    bool m_IsBuilt = false;
    long long m_RebuildCount = 0;
};

}  // namespace Engine
