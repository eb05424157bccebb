#pragma once

#include <string>

namespace Tools {

class ContentContext;

// The references of the game's own tables, read live through their table classes: every
// hero, monster, skill, model, animation, bullet, effect, item, level, board file, sprite,
// sound and text key a row names exists, and every rule a reader relies on holds (player
// levels from 1, consecutive chapter levels, 28 sign-in days a cycle, star boxes, ranks and
// shop offers numbered without gaps, three spin prizes per band, one row per building).
class GameTableCheck {
public:
    static void Check(ContentContext& context);
};

}  // namespace Tools
