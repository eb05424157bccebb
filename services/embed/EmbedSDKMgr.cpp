/*
 * Replaces any earlier client with a new one, then starts it.
 */
#include "services/embed/EmbedSDKMgr.h"

namespace Halvern {

void EmbedSDKMgr::Init(const EmbedSDKConfig& config) {
    m_Client = std::make_unique<EmbedSDKClient>();
    m_Client->Init(config);
}

}  // namespace Halvern
