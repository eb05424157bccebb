#pragma once

#include "engine/base/Math.h"

#include <string>

namespace Engine {

// How a sprite without a bitmap is drawn: the sprite sets describe every picture
// as a coloured shape (with an optional label), a PNG beside the set wins when present.
enum class SpriteShape { kRect, kRound, kCircle };

// A picture from a sprite set, held by value by images and renderers. Sprite sets
// own the originals; a copy carries everything a renderer needs to draw it.
struct Sprite {
    std::string name;             // name inside its atlas ("box")
    std::string atlas;            // the sprite set's atlas name ("common"); empty for loose sprites
    Vector2 size;                 // pixels
    Vector4 border;               // nine-slice insets in pixels: x left, y bottom, z right, w top
    Color color = Color::White(); // fill of the drawn shape
    SpriteShape shape = SpriteShape::kRect;
    std::string label;            // short text drawn on the shape; may be empty
    std::string pngPath;          // bitmap beside the set; empty when there is none
    float pixelsPerUnit = 100.f;  // pixels per world unit (sprite renderers)

    // A sprite without a name stands for "no sprite".
    [[nodiscard]] bool IsValid() const { return !name.empty(); }
    [[nodiscard]] bool HasBorder() const { return border.x > 0.f || border.y > 0.f || border.z > 0.f || border.w > 0.f; }
    // "atlas/name", or the bare name for a loose sprite.
    [[nodiscard]] std::string GetFullName() const { return atlas.empty() ? name : atlas + "/" + name; }
    bool operator==(const Sprite&) const = default;
};

}  // namespace Engine
