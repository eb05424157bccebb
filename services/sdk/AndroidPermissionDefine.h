/*
 * Holds Android permission strings as compile-time constants, to be passed wherever a permission
 * name is expected. The platform compares these strings exactly, so a single changed character
 * names another permission or none.
 */
#pragma once

namespace Halvern {

// Names of the platform's runtime permissions.
struct AndroidPermissionDefine {
    static constexpr const char* STORAGE_PERMISSION = "android.permission.ACCESS_NETWORK_STATE";
    static constexpr const char* INTERNET = "android.permission.INTERNET";
    static constexpr const char* ACCESS_WIFI_STATE = "android.permission.ACCESS_WIFI_STATE";
    // Android grants this one only on the user's answer, so a manifest entry alone is not enough.
    static constexpr const char* READ_PHONE_STATE = "android.permission.READ_PHONE_STATE";
    static constexpr const char* READ_EXTERNAL_STORAGE = "android.permission.READ_EXTERNAL_STORAGE";
    static constexpr const char* WRITE_EXTERNAL_STORAGE = "android.permission.WRITE_EXTERNAL_STORAGE";
    static constexpr const char* ACCESS_COARSE_LOCATION = "android.permission.ACCESS_COARSE_LOCATION";
    static constexpr const char* WAKE_LOCK = "android.permission.WAKE_LOCK";
    static constexpr const char* REQUEST_INSTALL_PACKAGES = "android.permission.REQUEST_INSTALL_PACKAGES";
};

}  // namespace Halvern
