/*
 * Hands each caller its own EmbedSDKAndroidClient, owned through the IEmbedSDKClient interface.
 */
#include "services/embed/ClientFactory.h"

#include "services/embed/EmbedSDKAndroidClient.h"

namespace Halvern {

std::unique_ptr<IEmbedSDKClient> ClientFactory::GetEmbedSDKClient() { return std::make_unique<EmbedSDKAndroidClient>(); }

}  // namespace Halvern
