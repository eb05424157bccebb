#pragma once

#include "engine/render/RenderTexture.h"

#include <vector>

namespace Engine {

class Camera;

// Draws what cameras see into pictures in memory, for runs without a window: headless
// it is the reader of render textures, so a portrait captured from a camera's target
// holds what the camera sees. Simple and exact, so tests can compare pixels: the
// camera's pixel rectangle in its background colour, then its world renderers back
// to front (by sorting layer and order): sprites as their run-time texture (an
// external one as what its target holds), their PNG or their shape in their colour
// (without labels), skeletal models as their pose picture or else a rounded card of
// their model's colour, meshes of mesh filters as their coloured triangles; a
// renderer whose material names a clip rectangle is cut to it. Particles and texts
// are not drawn. A pixel is inside a shape or not (no smoothing), blended over what
// is below by its alpha. Decoded PNG files are kept until the world is reset. Main
// thread only.
class SoftwareRenderer {
public:
    // Draws the camera into picture (width x height, bottom row first: the size of what
    // it draws into, its target texture or the screen).
    static void DrawCamera(const Camera& camera, int width, int height, std::vector<Color32>& picture);
    // What the enabled cameras drawing into target show now, by depth, over transparent
    // black; false when no camera draws into it.
    static bool ReadTarget(const RenderTexture& target, std::vector<Color32>& out);
    // Forgets the decoded PNG files.
    static void ClearCache();
};

}  // namespace Engine
