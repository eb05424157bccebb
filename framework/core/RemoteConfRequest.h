#pragma once

#include <map>
#include <string>

namespace Halvern {

// One GET of the remote key-value service, as built for a fetch.
struct RemoteConfRequest {
    static constexpr double kTimeoutSeconds = 15.0;
    static constexpr int kRetries = 3;
    static constexpr double kRetryDelaySeconds = 5.0;

    std::string url;  // baseUrl + "/v1/kv/{app}/{channel}/{key}", each value escaped as one path segment
    std::map<std::string, std::string> headers;
    std::string contentType = "application/json";
    double timeoutSeconds = kTimeoutSeconds;
    int retries = kRetries;
    double retryDelaySeconds = kRetryDelaySeconds;
};

}  // namespace Halvern
