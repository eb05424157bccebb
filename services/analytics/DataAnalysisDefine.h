/*
 * Gives callers and analytics adapters one shared spelling for each event, parameter and
 * preference name, and declares the tables that relate the two network numberings. The names are
 * compile-time constants, usable at any point of start-up, while the tables are built when first
 * asked for. The constants are plain character pointers, so compare them by content, through
 * std::string or std::string_view, and not with == on two pointers. Several values differ from
 * their identifiers, so search for both when tracing a name.
 */
#pragma once

#include <map>
#include <string>
#include <vector>

namespace Halvern {

// The analytics names shared by callers and adapters: event names, the preference keys of
// the install and launch records, the milestone names, the publisher's scheme names, and
// the lists of ad networks and languages. Constants only.
class DataAnalysisDefine {
public:
    // No object can be made: the class serves only as a scope for its static members.
    DataAnalysisDefine() = delete;

    // --- install and retention
    static constexpr const char* FIRST_INSTALL_TIMESTAMP = "game_first_install_timestamp_2021";
    // Differs from the timestamp name above in more than its suffix, so the two are separate
    // entries. Where such a string serves as a preference key, changing it makes values already
    // stored on devices unreachable.
    static constexpr const char* FIRST_INSTALL_TIME = "game_first_install_time_9999";
    // The value puts the day last, "retention_flag_day1", and is distinct from "day1_retention"
    // below; the two are not interchangeable.
    static constexpr const char* HAS_RETENTION = "retention_flag_day1";
    static constexpr const char* DAY1_RETENTION = "day1_retention";
    static constexpr const char* W_RETENTION = "w_retention";
    // --- level
    static constexpr const char* EVENTID_STARTLEVEL = "Event_StartLevel";
    static constexpr const char* EVENTID_OVERLEVEL = "Event_OverLevel";
    static constexpr const char* EVENTID_DYING = "Event_Dying";
    static constexpr const char* EVENTID_REVIVE = "Event_ReviveLevel";
    // The Level_ names are a second family beside the Event_ ones: a level's start has both
    // "Event_StartLevel" and "Level_Begin", and code that filters on one does not see the other.
    static constexpr const char* LEVELID_BEGIN = "Level_Begin";
    static constexpr const char* LEVELID_OVER = "Level_Over";
    static constexpr const char* LEVELID_SCORE = "Level_Score";
    static constexpr const char* CHALLENGE_LEVENT = "Level_Challenge";
    // --- sharing and store pages
    static constexpr const char* SHARE_POSTCARD = "Share2Social";
    static constexpr const char* CROSS_EXT = "CrossExt";
    // The same subject has another spelling in the publisher's scheme, "w_open_market_rate_page";
    // the strings differ in case and underscores as well as in prefix.
    static constexpr const char* OPEN_MARKET = "OpenMarketRatePage";
    // --- purchase
    static constexpr const char* PURCHASE_REQUEST = "PurchaseRequest";
    static constexpr const char* PURCHASE_FAILED = "PurchaseFailed";
    static constexpr const char* PURCHASE_SUCCESS = "PurchaseSuccess";
    static constexpr const char* PURCHASE_CANCEL = "PurchaseCancel";
    // The value drops the Purchase stem that the four names above share, so a filter on the prefix
    // "Purchase" does not catch this one.
    static constexpr const char* PURCHASE_PRODUCT_FAILED = "ProductRequestFailed";
    // --- ads
    static constexpr const char* REWARD_VIDEO_STATE = "RewardVideoState";
    static constexpr const char* INTERSTITIAL_STATE = "InterstitialState";
    static constexpr const char* MIXVIEW_STATE = "MixViewState";
    // The IPU values turn the identifier's order round, with "IPU_" leading, so they can be picked
    // out by prefix.
    static constexpr const char* REWARD_VIDEO_IPU = "IPU_RewardVideo";
    static constexpr const char* INTERSTITIAL_IPU = "IPU_Interstitial";
    // The value is "IPU_MixView", without the "Video" of the identifier.
    static constexpr const char* MIXVIEW_VIDEO_IPU = "IPU_MixView";
    static constexpr const char* IMPRESSION_VIDEO = "Impression_Video";
    // Shortened to "Impression_Inter", unlike the state and IPU names, which spell out
    // "Interstitial"; a name assembled from the ad type would not match.
    static constexpr const char* IMPRESSION_INTERSTITIAL = "Impression_Inter";
    static constexpr const char* IMPRESSION_MIXVIEW = "Impression_MixView";
    static constexpr const char* AD_DISPLAY = "ShowAD";
    // This name starts with "c_" and the next with "w_", although both stand among the ad names;
    // prefixes do not follow the grouping here.
    static constexpr const char* AD_IN_CD = "c_ads_in_cd";
    static constexpr const char* W_AD_IMP = "w_ad_imp";
    static constexpr const char* AF_SDK_VALUE = "af_revenue";
    static constexpr const char* AF_WATCH_AD = "af_watch_ad";
    // --- ad tags of the event SDK (event and parameter names)
    static constexpr const char* TT_AD_SHOW = "ad_show";
    static constexpr const char* TT_AD_POSITION = "ad_position";
    // The success and completion tags begin with "is_" where their neighbours begin with "ad_", so
    // a prefix test on "ad_" does not cover the whole group.
    static constexpr const char* TT_IS_AD_SUCCESS = "is_success";
    static constexpr const char* TT_AD_CLICK = "ad_button_click";
    static constexpr const char* TT_AD_VIEW = "ad_view";
    static constexpr const char* TT_AD_COMPLETE = "is_completed";
    // --- panels
    static constexpr const char* PANEL_EVENT = "PanelEvent";
    static constexpr const char* SINGLE_PANEL_EVENT = "SinglePanelEvent";
    // --- launch records (event-name and preference-key stems)
    static constexpr const char* LOGIN_COUNT_INDAY = "Login_Count_InDay";
    static constexpr const char* LOGIN_OUTDAY = "Login_Count_OutDay";
    // This stem and the next differ only in the last word, Count against Times, and are easily
    // swapped; each leads to records of its own.
    static constexpr const char* LOGIN_DAILY_COUNT = "Login_Daily_Count";
    static constexpr const char* LOGIN_DAILY_TIMES = "Login_Daily_Times";
    // --- revenue and first-day milestones
    static constexpr const char* AdLTV_OneDay_Top10Percent = "AdLTV_OneDay_Top10Percent";
    // From here to the end of the milestones, identifier and value are the same text, case
    // included. Keep them equal when adding one.
    static constexpr const char* AdLTV_OneDay_Top20Percent = "AdLTV_OneDay_Top20Percent";
    static constexpr const char* AdLTV_OneDay_Top30Percent = "AdLTV_OneDay_Top30Percent";
    static constexpr const char* AdLTV_OneDay_Top40Percent = "AdLTV_OneDay_Top40Percent";
    static constexpr const char* AdLTV_OneDay_Top50Percent = "AdLTV_OneDay_Top50Percent";
    static constexpr const char* FirstDay_LevelEvents_ThirtyPercent = "FirstDay_LevelEvents_ThirtyPercent";
    static constexpr const char* FirstDay_LevelEvents_FortyPercent = "FirstDay_LevelEvents_FortyPercent";
    // The percentages are written as words here but as digits in the AdLTV names, so a name cannot
    // be built from a number in one common way.
    static constexpr const char* FirstDay_LevelEvents_ThirtyFivePercent = "FirstDay_LevelEvents_ThirtyFivePercent";
    static constexpr const char* FirstDay_RewardVideo_ThirtyPercent = "FirstDay_RewardVideo_ThirtyPercent";
    static constexpr const char* FirstDay_RewardVideo_FortyPercent = "FirstDay_RewardVideo_FortyPercent";
    static constexpr const char* FirstDay_RewardVideo_ThirtyFivePercent = "FirstDay_RewardVideo_ThirtyFivePercent";
    static constexpr const char* FirstDay_withdraw_success = "FirstDay_withdraw_success";
    static constexpr const char* Daily_withdraw_success = "Daily_withdraw_success";
    // The two "af_" names keep their lower case in the identifier too, unlike the AF_ constants
    // among the ad names.
    static constexpr const char* af_purchase = "af_purchase";
    static constexpr const char* af_app_opened = "af_app_opened";
    // --- the publisher's scheme
    static constexpr const char* W_PAGE_VIEW = "w_page_view";
    static constexpr const char* W_GUIDE = "w_guide";
    static constexpr const char* W_CHECK_IN = "w_check_in";
    // The value splits the word, "w_sign_up", as W_LOGOUT does with "w_log_out"; lower-casing the
    // identifier does not give the value.
    static constexpr const char* W_SIGNUP = "w_sign_up";
    static constexpr const char* W_COIN_ACQUIRED = "w_coin_acquired";
    static constexpr const char* W_COIN_USED = "w_coin_used";
    static constexpr const char* W_LEVEL_UP = "w_level_up";
    static constexpr const char* W_TOOL_ACQUIRED = "w_tool_acquired";
    static constexpr const char* W_TOOL_UPDATE = "w_tool_update";
    static constexpr const char* W_TOOL_USED = "w_tool_used";
    static constexpr const char* W_TOOL_SOLD = "w_tool_sold";
    static constexpr const char* W_GAME_MATCH = "w_game_match";
    static constexpr const char* W_START_PLAY = "w_start_play";
    static constexpr const char* W_END_PLAY = "w_end_play";
    static constexpr const char* W_TASK = "w_task";
    static constexpr const char* W_ADSCENE_SHOW = "w_adscene_show";
    // The identifier begins with a lower-case w, unlike its neighbours, and C++ is case-sensitive:
    // W_ADREWARD_CLICK would not compile.
    static constexpr const char* w_ADREWARD_CLICK = "w_adreward_click";
    // Sent as plain "w_click", without the word "page" that W_PAGE_VIEW keeps in its value.
    static constexpr const char* W_PAGE_CLICK = "w_click";
    static constexpr const char* W_LOG_IN = "w_log_in";
    static constexpr const char* W_LOGOUT = "w_log_out";
    // In the share pair the value puts the verb first, "w_open_share" and "w_start_share", while
    // the identifiers put it last.
    static constexpr const char* W_SHARE_OPEN = "w_open_share";
    static constexpr const char* W_SHARE_START = "w_start_share";
    static constexpr const char* W_WITHDRAW = "w_withdraw";
    static constexpr const char* W_WITHDRAW_FAIL = "w_withdraw_fail";
    static constexpr const char* W_PURCHASE_REQUEST = "w_purchase_request";
    // A successful purchase has several names across this class: "PurchaseSuccess",
    // "w_purchase_success", "af_purchase" and "PURCHASE". They are different strings for different
    // schemes, so choose by the receiver.
    static constexpr const char* W_PURCHASE_SUCCESS = "w_purchase_success";
    static constexpr const char* W_PURCHASE_CANCEL = "w_purchase_cancel";
    static constexpr const char* W_PURCHASE_FAILED = "w_purchase_failed";
    static constexpr const char* W_RATE_STAR = "w_rate_star";
    static constexpr const char* W_OPEN_MARKET = "w_open_market_rate_page";
    // The one value in this group without the "w_" prefix, and with a singular "coin"; a filter on
    // "w_" passes it by.
    static constexpr const char* W_FIRST_GET_COINS = "first_get_coin";
    // "w_key_behavior1" ... "w_key_behavior11"
    static constexpr const char* W_KEY_BEHAVIOR_PREFIX = "w_key_behavior";
    // --- standard conversion names
    static constexpr const char* START_APP = "START_APP";
    // In this group the value repeats the identifier exactly, in capitals. PURCHASE and SHARE are
    // therefore whole names here, not stems of the longer purchase and share names above.
    static constexpr const char* PAGE_VIEW = "PAGE_VIEW";
    static constexpr const char* REGISTER = "REGISTER";
    static constexpr const char* VIEW_CONTENT = "VIEW_CONTENT";
    static constexpr const char* CONSULT = "CONSULT";
    static constexpr const char* ADD_TO_CART = "ADD_TO_CART";
    static constexpr const char* PURCHASE = "PURCHASE";
    static constexpr const char* SEARCH = "SEARCH";
    static constexpr const char* ADD_TO_WISHLIST = "ADD_TO_WISHLIST";
    static constexpr const char* INITIATE_CHECKOUT = "INITIATE_CHECKOUT";
    static constexpr const char* COMPLETE_ORDER = "COMPLETE_ORDER";
    static constexpr const char* DOWNLOAD_APP = "DOWNLOAD_APP";
    static constexpr const char* RATE = "RATE";
    static constexpr const char* RESERVATION = "RESERVATION";
    static constexpr const char* SHARE = "SHARE";
    static constexpr const char* APPLY = "APPLY";
    static constexpr const char* CLAIM_OFFER = "CLAIM_OFFER";
    static constexpr const char* NAVIGATE = "NAVIGATE";
    static constexpr const char* PRODUCT_RECOMMEND = "PRODUCT_RECOMMEND";

    // --- lists
    // The framework's numbering of ad networks (41 names); "unknown" at kUnknownPlatformIndex.
    [[nodiscard]] static const std::vector<std::string>& PLATFORMLIST();
    // The publisher SDK's numbering (40 names).
    [[nodiscard]] static const std::vector<std::string>& OrvkitPlatformList();
    // Language names by price ratio.
    [[nodiscard]] static const std::map<float, std::vector<std::string>>& countryRatioDic();
    // Must equal the position of "unknown" in PLATFORMLIST(): four rows of nine names fill 0 to
    // 35, "imobile" is 36 and "unknown" 37. Nothing checks this, so a name inserted earlier in the
    // list requires a new value here, while one appended at the end does not. In the publisher
    // SDK's list "unknown" is at 0, so this constant must not be used as an index there.
    static constexpr int kUnknownPlatformIndex = 37;
    // The framework's index of the publisher SDK's network index; "unknown" when past the end
    // or not in the framework's list.
    [[nodiscard]] static int GetPlatformIndexByOrvkitIndex(int index);
};

}  // namespace Halvern
