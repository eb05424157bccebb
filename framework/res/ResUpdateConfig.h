#pragma once

#include <string>

namespace Halvern {

// Base addresses of the downloaded files: the configuration server (config files) and the
// resource server (bundle indexes and bundles, and whole-package archives). Settings: empty
// until the game or a test assigns them. Main thread only.
class ResUpdateConfig {
public:
    ResUpdateConfig() = delete;

    static std::string CONFIG_WEB_URL;  // configuration server, without the trailing '/'
    static std::string RES_WEB_URL;     // prefix of index and bundle addresses
    static std::string ZIP_WEB_URL;     // prefix of package archive addresses
};

}  // namespace Halvern
