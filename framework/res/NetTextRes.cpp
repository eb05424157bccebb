/*
 * Keeps a server's answer as a string that rawAsset hands out as a value, and clears it when the
 * pooled object is reset.
 */
#include "framework/res/NetTextRes.h"

#include "engine/base/StringUtil.h"
#include "framework/core/ObjectPool.h"

namespace Halvern {

std::unique_ptr<NetTextRes> NetTextRes::Allocate(const std::string& name) {
    std::unique_ptr<NetTextRes> res = ObjectPool<NetTextRes>::S().Allocate();
    if (res) res->InitName(name, PREFIX_KEY);
    return res;
}

Engine::Value NetTextRes::rawAsset() const { return m_RawAsset ? Engine::Value(*m_RawAsset) : Engine::Value(); }

// Accepts an empty body too: m_RawAsset then holds an empty string, which rawAsset returns as a
// string and not as null.
bool NetTextRes::OnResponse(const std::string& body) {
    // Broken sequences become U+FFFD, so everything past this point holds valid UTF-8.
    m_RawAsset = Engine::IsValidUtf8(body) ? body : Engine::EncodeUtf8(Engine::DecodeUtf8(body));
    return true;
}

void NetTextRes::OnCacheReset() {
    AbstractNetRes::OnCacheReset();
    m_RawAsset.reset();
}

void NetTextRes::Recycle2Cache(std::unique_ptr<IRes> self) { RecycleTo<NetTextRes>(std::move(self)); }

}  // namespace Halvern
