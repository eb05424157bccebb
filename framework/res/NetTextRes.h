#pragma once

#include "framework/res/AbstractNetRes.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace Halvern {

// A short text on a web server, named "NetText:" + its URL. It has no asset: the answer,
// as UTF-8 text, is its rawAsset (a string value; null until loaded). Pooled; owned by
// ResMgr; main thread only.
class NetTextRes final : public AbstractNetRes {
public:
    static constexpr std::string_view PREFIX_KEY = "NetText:";

    [[nodiscard]] static std::unique_ptr<NetTextRes> Allocate(const std::string& name);
    [[nodiscard]] Engine::Value rawAsset() const override;
    void Recycle2Cache(std::unique_ptr<IRes> self) override;
    void OnCacheReset() override;

protected:
    bool OnResponse(const std::string& body) override;
    [[nodiscard]] std::string_view kindName() const override { return "NetTextRes"; }
    void OnReleaseRes() override { m_RawAsset.reset(); }

private:
    std::optional<std::string> m_RawAsset;  // the text, while loaded
};

}  // namespace Halvern
