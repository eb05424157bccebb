#pragma once

#include <string>
#include <vector>

namespace Tools {

// Checks the game's drawings against the sprite sets that use them, before the build
// packs their PNGs. Drawings are SVG files under data/art/, laid out like the resources:
// data/art/Sprites/tiles/block_1.svg becomes the PNG Resources/Sprites/tiles/block_1.png,
// the bitmap the set Sprites/tiles finds beside itself for its sprite block_1.
//
// An atlas is drawn when its folder data/art/Sprites/<atlas>/ exists. Then every sprite of
// its set needs a drawing at the PNG path it looks for ("<atlas>/<name>.png" or its "png"
// field), unless that PNG is a file under data/Resources; the drawing's width and height
// are the sprite's size (one PNG pixel per sprite pixel); and a drawn sprite carries no
// label, which would be written over the picture. Every drawing must be used by a sprite.
// A drawing holds no text (its look would depend on the fonts of the machine), no script
// and no reference outside itself (an href that is not "#..."), so the same file always
// gives the same PNG. Pure file reads; any thread.
class ArtChecker {
public:
    struct Report {
        int drawingCount = 0;
        int spriteCount = 0;               // sprites of drawn atlases
        std::vector<std::string> errors;   // "art/Sprites/tiles/block_1.svg: drawn 80 x 80, the sprite is 90 x 90"
        [[nodiscard]] bool IsClean() const { return errors.empty(); }
    };

    // dataFolder holds art/ and Resources/.
    static Report Check(const std::string& dataFolder);

    // Removes the PNGs under outFolder/Resources whose drawing is gone from dataFolder/art,
    // so a deleted drawing does not linger in the package. Returns how many were removed.
    static int PruneStale(const std::string& dataFolder, const std::string& outFolder);

    // The width and height of a drawing's root element, in pixels; false, with the reason,
    // when the text is not an SVG, has no plain width and height, or holds text, a script
    // or an outside reference.
    static bool ReadDrawing(const std::string& svgText, double& width, double& height, std::string& reason);
};

}  // namespace Tools
