#pragma once

namespace Fenmark::Game {

// The star-box button's progress on the home screen: how many stars the current box needs
// beyond the box before it, and how many of those the player has. The box before is the row
// before it in the star-box table, so a gap in the ids or a missing row still gives the step
// from rows that exist. Main thread (reads the live table).
struct StarBoxProgress {
    bool hasBox = false;  // false: no row has the current box id (the button hides)
    int remaining = 0;    // box Count - stars earned; the box is ready at 0 or below
    int step = 0;         // box Count - Count of the row before it, or the box Count for the first row
    int value = 0;        // step - max(remaining, 0)

    [[nodiscard]] bool IsReady() const { return hasBox && remaining <= 0; }

    [[nodiscard]] static StarBoxProgress Compute(int currentStarBoxID, int currentStarCount);
};

}  // namespace Fenmark::Game
