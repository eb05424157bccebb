/*
 * Converts between screen points and rectangles by one of two routes: the screen matrix UIWalker
 * supplies for the rectangle or, when it supplies none, the given camera. The containment test
 * builds on the local-point conversion, which shares the camera route with the world-point one.
 */
#include "engine/ui/RectTransformUtility.h"

#include "engine/ui/CanvasCameraBridge.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIWalker.h"

namespace Engine {
namespace {

bool ContainsInclusive(const Rect& r, Vector2 p) {
    // Points exactly on an edge count as inside, so two touching rectangles both contain their
    // shared edge.
    return p.x >= r.xMin() && p.x <= r.xMax() && p.y >= r.yMin() && p.y <= r.yMax();
}

}  // namespace

bool RectTransformUtility::ScreenPointToLocalPointInRectangle(const RectTransform* rect, Vector2 screenPoint,
                                                              const Component* camera, Vector2& localPoint) {
    if (!rect) return false;
    UIScreenMatrix matrix;
    // Once a matrix exists its answer is final: a failed inverse returns false and the camera is
    // not tried.
    if (UIWalker::TryGetScreenMatrix(rect, matrix)) return matrix.TryInverse(screenPoint, localPoint);
    Vector3 world;
    if (!ScreenPointToWorldPointInRectangle(rect, screenPoint, camera, world)) return false;
    localPoint = rect->InverseTransformPoint(world).XY();
    return true;
}

bool RectTransformUtility::ScreenPointToWorldPointInRectangle(const RectTransform* rect, Vector2 screenPoint,
                                                              const Component* camera, Vector3& worldPoint) {
    if (!rect) return false;
    Vector2 local;
    UIScreenMatrix matrix;
    if (UIWalker::TryGetScreenMatrix(rect, matrix)) {
        if (!matrix.TryInverse(screenPoint, local)) return false;
        worldPoint = rect->TransformPoint(Vector3(local));
        return true;
    }
    // Outside any canvas: through the camera (orthographic: depth does not move x and y),
    // then onto the rectangle's plane at its own depth.
    Vector3 world{screenPoint.x, screenPoint.y, 0.f};
    if (camera && !CanvasCameraBridge::TryScreenToWorld(camera, world, world)) return false;
    // Only x and y come from the screen point; the depth is that of the rectangle's own position.
    world.z = rect->GetPosition().z;
    worldPoint = world;
    return true;
}

bool RectTransformUtility::RectangleContainsScreenPoint(const RectTransform* rect, Vector2 screenPoint,
                                                        const Component* camera) {
    Vector2 local;
    // The conversion returns false for a null rectangle, so the short circuit also guards the
    // GetRect call.
    return ScreenPointToLocalPointInRectangle(rect, screenPoint, camera, local) &&
           ContainsInclusive(rect->GetRect(), local);
}

Vector2 RectTransformUtility::WorldToScreenPoint(const Component* camera, Vector3 worldPoint) {
    // With a null camera this copy is the result, so world x and y come back unchanged.
    Vector3 screen = worldPoint;
    if (camera) CanvasCameraBridge::TryWorldToScreen(camera, worldPoint, screen);
    return screen.XY();
}

bool RectTransformUtility::GetScreenCorners(const RectTransform* rect, std::array<Vector2, 4>& corners) {
    UIScreenMatrix matrix;
    // There is no camera route here: without a matrix the corners are left untouched.
    if (!UIWalker::TryGetScreenMatrix(rect, matrix)) return false;
    matrix.Corners(rect->GetRect(), corners.data());
    return true;
}

}  // namespace Engine
