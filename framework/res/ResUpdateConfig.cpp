/*
 * Holds the one definition of each address that includers share.
 */
#include "framework/res/ResUpdateConfig.h"

namespace Halvern {

std::string ResUpdateConfig::CONFIG_WEB_URL;
std::string ResUpdateConfig::RES_WEB_URL;
std::string ResUpdateConfig::ZIP_WEB_URL;

}  // namespace Halvern
