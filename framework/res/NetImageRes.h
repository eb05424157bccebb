#pragma once

#include "framework/res/AbstractNetRes.h"

#include <memory>
#include <string>
#include <string_view>

namespace Halvern {

// A picture on a web server, named "NetImage:" + its URL. Its asset is a DownloadedTexture
// (the bytes and the size from the file's header); an answer that is not a PNG or JPEG file
// fails the load. Pooled (20 kept); owned by ResMgr; main thread only.
class NetImageRes final : public AbstractNetRes {
public:
    static constexpr std::string_view PREFIX_KEY = "NetImage:";
    static constexpr int kMaxCacheCount = 20;

    [[nodiscard]] static std::unique_ptr<NetImageRes> Allocate(const std::string& name);
    void Recycle2Cache(std::unique_ptr<IRes> self) override;

protected:
    bool OnResponse(const std::string& body) override;
    [[nodiscard]] std::string_view kindName() const override { return "NetImageRes"; }
    void OnReleaseRes() override;
};

}  // namespace Halvern
