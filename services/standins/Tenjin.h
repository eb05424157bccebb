#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

namespace Halvern {

// One Tenjin instance, for one API key: the connect (with the deferred deep link, or none)
// and custom events. A stand-in recording each call ("tenjin" in StandinRecorder, the key
// never written). Main thread.
class TenjinInstance {
public:
    void Connect(const std::optional<std::string>& deferredDeeplink);
    void SendEvent(const std::string& name);
    void SendEvent(const std::string& name, const std::string& value);
};

// The Tenjin SDK's entry: the instance of a key, made on first request and kept.
class Tenjin {
public:
    Tenjin() = delete;
    [[nodiscard]] static TenjinInstance* getInstance(const std::string& apiKey);
    // Forgets the instances (tests).
    static void ResetForTest();

private:
    static std::map<std::string, std::unique_ptr<TenjinInstance>>& Instances();
};

}  // namespace Halvern
