#include "framework/res/BaseRes.h"

namespace Halvern {

void BaseRes::OnReleaseRes() {
    // The engine shares assets through its cache: letting go of ours is the unload; the
    // cache drops the asset at its next sweep once nobody else holds it. Templates of
    // scene objects are never swept one by one either way.
    SetAsset(nullptr);
}

}  // namespace Halvern
