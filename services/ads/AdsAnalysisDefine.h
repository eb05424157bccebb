#pragma once

namespace Halvern {

// Key names of the interstitial pacing: preferences it keeps and remote values it reads.
struct AdsAnalysisDefine {
    // --- preferences (int)
    static constexpr const char* PLAY_MINTIME = "Play_MinTime";
    static constexpr const char* REWARD_SHOW_COUNT = "Reward_Show_Count";
    static constexpr const char* INTER_SHOW_COUNT = "Inter_Show_Count";
    static constexpr const char* GAME_PROCESS = "Game_Process";
    static constexpr const char* INTER_INTERVAL = "Inter_Interval";
    static constexpr const char* USER_GRADE = "User_Grade";  // also the analytics event
    static constexpr const char* LAST_VIDEO_SHOW_TIME = "video_showtime";
    // --- remote values
    static constexpr const char* TIME_WEIGHT = "playtime_weight";
    static constexpr const char* REWARD_WEIGHT = "reward_weight";
    static constexpr const char* INTER_WEIGHT = "inter_weight";
    static constexpr const char* PROCESS_WEIGHT = "gameprocess_weight";
    static constexpr const char* SHOW_INTER_TIME = "show_inter_time";  // "base#step" seconds
    static constexpr const char* SEC_INTER_TIME = "secinter_time";
};

}  // namespace Halvern
