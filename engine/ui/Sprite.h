#pragma once

#include "engine/base/Math.h"

#include <algorithm>
#include <memory>
#include <string>

namespace Engine {

class Texture2D;

// How a sprite without a bitmap is drawn: the sprite sets describe every picture
// as a coloured shape (with an optional label), a PNG beside the set wins when present.
enum class SpriteShape { kRect, kRound, kCircle };

// A picture from a sprite set, or over a texture made at run time (a captured
// portrait), held by value by images and renderers. Sprite sets own the originals;
// a copy carries everything a renderer needs to draw it.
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
    Vector2 pivot{0.5f, 0.5f};    // the point of the picture at its renderer's position (fractions)
    std::shared_ptr<Texture2D> texture;  // pixels made at run time: drawn instead of the PNG or the shape
    Rect textureRect;             // the part of the texture shown (pixels, bottom-left origin)

    // A sprite without a name stands for "no sprite".
    [[nodiscard]] bool IsValid() const { return !name.empty(); }
    [[nodiscard]] bool HasBorder() const { return border.x > 0.f || border.y > 0.f || border.z > 0.f || border.w > 0.f; }
    // Corner radius in the sprite's own pixels of a round shape: its border when it
    // has one, else a fifth of the shorter side; 0 for other shapes.
    [[nodiscard]] float GetShapeRadius() const {
        if (shape != SpriteShape::kRound) return 0.f;
        if (HasBorder()) return std::max({border.x, border.y, border.z, border.w});
        return 0.2f * std::min(size.x, size.y);
    }
    // "atlas/name", or the bare name for a loose sprite.
    [[nodiscard]] std::string GetFullName() const { return atlas.empty() ? name : atlas + "/" + name; }
    bool operator==(const Sprite&) const = default;
};

}  // namespace Engine
