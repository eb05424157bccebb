/*
 * Holds the one process-wide services pointer; callers must handle null, which Installed returns
 * before any Install.
 */
#include "framework/res/IRemoteConfigServices.h"

namespace Halvern {

namespace {

IRemoteConfigServices* s_Services = nullptr;

}  // namespace

void IRemoteConfigServices::Install(IRemoteConfigServices* services) { s_Services = services; }

IRemoteConfigServices* IRemoteConfigServices::Installed() { return s_Services; }

}  // namespace Halvern
