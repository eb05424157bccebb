#pragma once

#include "framework/core/Run.h"
#include "framework/res/IDownloadTask.h"

#include <string>

namespace Halvern {

// Bytes received so far and the whole length (unknown: 0).
using OnDownloadProgress = Run<int, int>;
// Why the transfer failed (may be empty when the task asked for quiet errors).
using OnDownloadError = Run<std::string>;
// The file written, the bytes received and the whole length.
using OnDownloadFinished = Run<std::string, int, int>;
// The whole length, once known.
using OnDownloadBegin = Run<int>;

// Fetches one file into local storage at a time. Main thread only.
class IHttpDownloader {
public:
    virtual ~IHttpDownloader() = default;

    // Starts the transfer; false (logged) when it cannot start. Exactly one of onError and
    // onFinished is called later for a transfer that started.
    virtual bool AddDownloadTask(const std::string& uri, const std::string& localPath, int fileSize,
                                 OnDownloadProgress onProgress, OnDownloadError onError, OnDownloadFinished onFinished,
                                 OnDownloadBegin onBegin, OnDownloadValidCheck checker, bool logError) = 0;
};

}  // namespace Halvern
