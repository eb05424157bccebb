#pragma once

#include "engine/base/DateTime.h"

#include <string>
#include <string_view>

namespace Fenmark::Game {

// The one text form of the moments and days the save record keeps, on the local clock and
// independent of the device's language: "2024-02-29 13:05:09" for a moment (the end of a
// wait), "2024-02-29" for a day. A wait whose text is empty or does not read is no wait
// running. Stateless; main thread (reads the wall clock).
class SaveTime {
public:
    SaveTime() = delete;

    // --- moments
    [[nodiscard]] static std::string NowText();
    // Now plus that many seconds.
    [[nodiscard]] static std::string TextAfterSeconds(int seconds);
    [[nodiscard]] static std::string MomentText(Engine::DateTime moment);
    // False for empty text, and (warned) for text that is no moment.
    [[nodiscard]] static bool TryReadMoment(std::string_view text, Engine::DateTime& moment);
    // The whole seconds from now to the end of the wait (0 or less once it has ended);
    // false, with no wait running, for empty or unreadable text.
    [[nodiscard]] static bool TryGetSecondsLeft(std::string_view waitEnd, int& secondsLeft);

    // --- days
    [[nodiscard]] static std::string TodayText();
    [[nodiscard]] static std::string DayText(Engine::DateTime day);
    // False for empty text, and (warned) for text that is no date.
    [[nodiscard]] static bool TryReadDay(std::string_view text, Engine::DateTime& day);
    // Whole calendar days from the day to today: negative for a day still to come.
    [[nodiscard]] static int DaysSince(Engine::DateTime day);
};

}  // namespace Fenmark::Game
