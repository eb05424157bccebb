/*
 * Takes a picture resource from the object pool, turns the server's answer into a decoded texture
 * that becomes its asset, and gives the object back to the pool on recycling.
 */
#include "framework/res/NetImageRes.h"

#include "framework/core/Log.h"
#include "framework/core/ObjectPool.h"
#include "framework/res/DownloadedTexture.h"

#include <cstdint>
#include <span>

namespace Halvern {

std::unique_ptr<NetImageRes> NetImageRes::Allocate(const std::string& name) {
    std::unique_ptr<NetImageRes> res = ObjectPool<NetImageRes>::S().Allocate();
    if (res) res->InitName(name, PREFIX_KEY);
    return res;
}

bool NetImageRes::OnResponse(const std::string& body) {
    const auto* data = reinterpret_cast<const std::uint8_t*>(body.data());
    std::shared_ptr<const DownloadedTexture> texture =
        DownloadedTexture::Decode(name(), std::span<const std::uint8_t>(data, body.size()));
    // The test comes before SetAsset, so a body that does not decode leaves the asset untouched
    // and only the false result reports the failure.
    if (!texture) {
        Log::e("NetImageRes: the answer from {0} is not a picture ({1} bytes)", url(), static_cast<std::int64_t>(body.size()));
        return false;
    }
    SetAsset(std::move(texture));
    return true;
}

void NetImageRes::OnReleaseRes() { SetAsset(nullptr); }

void NetImageRes::Recycle2Cache(std::unique_ptr<IRes> self) { RecycleTo<NetImageRes>(std::move(self)); }

}  // namespace Halvern
