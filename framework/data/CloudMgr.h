#pragma once

#include "engine/base/Delegate.h"
#include "framework/core/TComponentSingleton.h"

#include <string>
#include <string_view>

namespace Engine {
struct HttpResult;
}

namespace Halvern {

// The downloaded text of a cloud table; the table's own handler parses it.
using OnGetCloudTextSuccess = Engine::Delegate<void(const std::string&)>;
// The error text of an answer that was not a good one.
using OnGetCloudError = Engine::Delegate<void(const std::string&)>;

// Fetches cloud copies of tables (the language table, the cash-out and strategy tables) as
// text and hands them to the table's callbacks on the main thread. A text reaches the
// success callback only when it is a whole table file: not empty, its three header lines
// there, and a line end after its last line, so a cut or empty download leaves the table
// that was read locally in place. Main thread.
class CloudMgr : public TComponentSingleton<CloudMgr> {
public:
    static constexpr double kTimeoutSeconds = 15.0;

    // One GET of the cloud address of fileName, no retry; returns at once. Later, on the
    // main thread, at most one of the callbacks runs: success with a whole table text from
    // a 200 answer without error text; error with "<status> >>> <error text>" for any other
    // answer below 400. A failure (network, time-out, status 400 and above, a cut or empty
    // text) runs neither and is logged as "CloudMgr   :" + its message.
    void GetCloudTextRes(const std::string& fileName, OnGetCloudTextSuccess success, OnGetCloudError error);

    // The cloud base address + "/" + the bundle identifier + "/" + fileName.
    [[nodiscard]] static std::string GetCloudUrl(std::string_view fileName);
    // Why a downloaded table text is not whole; empty when it is.
    [[nodiscard]] static std::string FindCutText(std::string_view text);

private:
    static void OnAnswer(const Engine::HttpResult& result, const OnGetCloudTextSuccess& success,
                         const OnGetCloudError& error);
    static void LogFailure(std::string_view message);
};

}  // namespace Halvern
