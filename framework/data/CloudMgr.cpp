/*
 * Downloads a table's text and passes it on only when it looks whole. GetCloudTextRes() builds the
 * address from the configuration and starts the request; the reply goes to OnAnswer(), which sorts
 * it into a logged failure, the success callback or the error callback. With no cloud address
 * configured nothing is sent, and neither callback runs.
 */
#include "framework/data/CloudMgr.h"

#include "engine/net/Http.h"
#include "engine/platform/Application.h"
#include "engine/scene/Ref.h"
#include "framework/data/AppConfig.h"
#include "framework/data/DataStreamReader.h"

#include <algorithm>
#include <exception>

namespace Halvern {

std::string CloudMgr::GetCloudUrl(std::string_view fileName) {
    return AppConfig::S().cloudUrl() + "/" + Engine::Application::GetIdentifier() + "/" + std::string(fileName);
}

std::string CloudMgr::FindCutText(std::string_view text) {
    if (text.empty()) return "the text is empty";
    // A table file's last line ends with a line end (a last line without one is never read),
    // so text that stops elsewhere was cut on its way.
    if (text.back() != '\n') return "the text stops inside a line";
    // Counts line ends, so with three header lines the text "a\nb\n" has 2 and is refused. A text
    // of just the header lines passes as a table without rows.
    const auto lines = std::count(text.begin(), text.end(), '\n');
    if (lines < DataStreamReader::SCHEME_ROW_LEN) return "the text ends inside the table's header lines";
    return {};
}

void CloudMgr::LogFailure(std::string_view message) { Log::e("{0}   :{1}", "CloudMgr", message); }

void CloudMgr::GetCloudTextRes(const std::string& fileName, OnGetCloudTextSuccess success, OnGetCloudError error) {
    if (AppConfig::S().cloudUrl().empty()) {
        LogFailure("no cloud address configured for " + fileName + "; the local table stays");
        return;
    }
    const std::string url = GetCloudUrl(fileName);
    Engine::Ref<CloudMgr> self(this);
    Engine::Http::Client().Get(url, kTimeoutSeconds,
                               [self, success = std::move(success), error = std::move(error)](const Engine::HttpResult& r) {
                                   if (!self) return;  // the manager went with its world
                                   OnAnswer(r, success, error);
                               });
}

void CloudMgr::OnAnswer(const Engine::HttpResult& result, const OnGetCloudTextSuccess& success,
                        const OnGetCloudError& error) {
    // The callbacks run inside this block, so an exception from a table's parser is logged here
    // and doesn't travel into the HTTP client.
    try {
        if (result.IsFailure()) {
            LogFailure(result.error.empty() ? "request to " + result.url + " failed" : result.error);
            return;
        }
        // Any other answer that isn't a failure goes to the error callback; a 204 without error
        // text arrives there as "204 >>> ".
        if (result.statusCode == 200 && result.error.empty()) {
            if (std::string cut = FindCutText(result.body); !cut.empty()) {
                LogFailure(cut + " (" + result.url + "); the local table stays");
                return;
            }
            if (!success.IsEmpty()) success(result.body);
            return;
        }
        const std::string text = std::to_string(result.statusCode) + " >>> " + result.error;
        Log::e("{0}", text);
        if (!error.IsEmpty()) error(text);
    } catch (const std::exception& e) {
        LogFailure(e.what());
    } catch (...) {
        LogFailure("unknown failure in a cloud table handler");
    }
}

}  // namespace Halvern
