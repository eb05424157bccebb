/*
 * Takes the factory's client once, at construction, for the wrapper's whole life.
 */
#include "services/embed/EmbedSDKClient.h"

#include "services/embed/ClientFactory.h"

namespace Halvern {

EmbedSDKClient::EmbedSDKClient() : mClient(ClientFactory::GetEmbedSDKClient()) {}

}  // namespace Halvern
