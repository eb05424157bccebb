/*
 * Gives each event a fixed integer and hands the same list of names to ENGINE_ENUM_NAMES. The
 * values run without gaps from 2000000 to 2000037. Each one is written out, so adding or removing
 * an entry does not shift the others. A new entry belongs in both the enum and the name list.
 */
#pragma once

#include "engine/base/EnumNames.h"

namespace Halvern {

// Bus keys of the platform and outside services, from 2000000 on.
enum class SDKEventID : int {
    // Lower bound of the range; the first event is one above it.
    SDKEventIDMin = 2000000,
    OnNoAdModeChange = 2000001,
    OnFBRefreshPlayerInfoEvent = 2000002,
    OnFBLoginEvent = 2000003,
    OnFBLogoutEvent = 2000004,
    OnFBRefreshSelfScoreEvent = 2000005,
    OnFBRefreshRankScoreEvent = 2000006,
    OnFBRefreshFriendEvent = 2000007,
    OnFBPostScoreEvent = 2000008,
    OnFBRetrievePhoto = 2000009,
    OnShareImageFinish = 2000010,
    OnPurchaseInitSuccess = 2000011,
    OnPurchaseInitFailed = 2000012,
    OnPurchaseSuccess = 2000013,
    OnPurchaseValidated = 2000014,
    OnPurchaseValidateTimeout = 2000015,
    OnPurchaseProgressing = 2000016,
    OnSubscriptionLoaded = 2000017,
    // The values 2000011 to 2000018 also include OnSubscriptionLoaded, so a range check does not
    // pick out purchase events alone.
    OnPurchaseFailed = 2000018,
    // Lies apart from the other OnFB entries, 2000002 to 2000009; a range check over those misses
    // it.
    OnFBRequestFinsh = 2000019,
    OnAppWallClosed = 2000020,
    OnInstanceIDGet = 2000021,
    OnCountryCodeGet = 2000022,
    OnCashoutTableSwitchFinish = 2000023,
    OnStrategyTableSwitchFinish = 2000024,
    OnSDKConfSuccFetched = 2000025,
    OnSDKConfFailFetched = 2000026,
    OnLibraABAllFetch = 2000027,
    OnMixViewViewClicked = 2000028,
    OnMixViewViewShowed = 2000029,
    OnPemissionCallBack = 2000030,
    OnWithDrawTaskSuccess = 2000031,
    OnWithDrawTaskfail = 2000032,
    OnGetRichoxUid = 2000033,
    OnAdECPM = 2000034,
    OnAdECPM_R = 2000035,
    OnAFStatusFetched = 2000036,
    // Highest value in use, so the next free one is 2000038.
    OnFirebaseRemoteFinish = 2000037,
};

// Follows the enum's order and exact spellings, OnFBRequestFinsh included, so a rename has to be
// made in both places.
ENGINE_ENUM_NAMES(SDKEventID, SDKEventIDMin, OnNoAdModeChange, OnFBRefreshPlayerInfoEvent, OnFBLoginEvent,
                  OnFBLogoutEvent, OnFBRefreshSelfScoreEvent, OnFBRefreshRankScoreEvent, OnFBRefreshFriendEvent,
                  OnFBPostScoreEvent, OnFBRetrievePhoto, OnShareImageFinish, OnPurchaseInitSuccess,
                  OnPurchaseInitFailed, OnPurchaseSuccess, OnPurchaseValidated, OnPurchaseValidateTimeout,
                  OnPurchaseProgressing, OnSubscriptionLoaded, OnPurchaseFailed, OnFBRequestFinsh, OnAppWallClosed,
                  OnInstanceIDGet, OnCountryCodeGet, OnCashoutTableSwitchFinish, OnStrategyTableSwitchFinish,
                  OnSDKConfSuccFetched, OnSDKConfFailFetched, OnLibraABAllFetch, OnMixViewViewClicked,
                  OnMixViewViewShowed, OnPemissionCallBack, OnWithDrawTaskSuccess, OnWithDrawTaskfail,
                  OnGetRichoxUid, OnAdECPM, OnAdECPM_R, OnAFStatusFetched, OnFirebaseRemoteFinish)

}  // namespace Halvern
