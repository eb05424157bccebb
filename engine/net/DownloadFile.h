#pragma once

#include "engine/net/HttpResult.h"

#include <string>

namespace Engine {

// Stores the bytes of a finished download: a whole answer with a 2xx status is written to a
// temporary file beside path and renamed over it; any other result leaves path untouched.
// A file that cannot be written turns the result into a failure. Stateless; any thread.
class DownloadFile {
public:
    DownloadFile() = delete;

    static void Store(const std::string& path, HttpResult& result);
};

}  // namespace Engine
