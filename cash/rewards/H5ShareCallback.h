#pragma once

#include "cash/standins/RichOXStandin.h"

#include <functional>
#include <string>
#include <vector>

namespace Fenmark::Game {

// The share hook the game registers with the service's H5 module: web pages ask it for a
// share link and for sharing content. Called on the service's threads; it touches no game
// state, only the parameter table it is handed, the service and the log.
class H5ShareCallback : public IROXH5ShareHook {
public:
    using GenShareUrlAction = std::function<void(const std::string& host, ROXParams& paramsMap)>;
    using ShareContentAction =
        std::function<void(const std::string& title, const std::string& content, const std::vector<std::uint8_t>& bitmap)>;

    void RegisterGenShareUrlCallback(GenShareUrlAction action) { m_GenShareUrlAction = std::move(action); }
    void RegisterShareContentAction(ShareContentAction action) { m_ShareContentAction = std::move(action); }

    void GenShareUrl(const std::string& host, ROXParams& paramsMap) override {
        if (m_GenShareUrlAction) m_GenShareUrlAction(host, paramsMap);
    }
    void ShareContent(const std::string& title, const std::string& content,
                      const std::vector<std::uint8_t>& bitmap) override {
        if (m_ShareContentAction) m_ShareContentAction(title, content, bitmap);
    }

private:
    GenShareUrlAction m_GenShareUrlAction;
    ShareContentAction m_ShareContentAction;
};

// The share module's answer to a link asked for by a page: code 0 and the link, or the
// service's code and message.
class ROXH5ShareCallback : public IROXListener<std::string> {
public:
    std::function<void(int code, const std::string& text)> callback;

    void OnSuccess(std::string text) override {
        if (callback) callback(0, text);
    }
    void OnFailed(int code, std::string msg) override {
        if (callback) callback(code, msg);
    }
};

}  // namespace Fenmark::Game
