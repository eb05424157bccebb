/*
 * Each call is written to the recorder first, and only then may the recorder throw for that
 * method, so a call that is made to fail still leaves its entry. Instances sit in one process-wide
 * map, one to a key, and callers get raw pointers to what the map owns.
 */
#include "services/standins/Tenjin.h"

#include "services/standins/StandinRecorder.h"

namespace Halvern {

namespace {
constexpr const char* kService = "tenjin";
}  // namespace

void TenjinInstance::Connect(const std::optional<std::string>& deferredDeeplink) {
    StandinRecorder::Record(kService, "Connect", deferredDeeplink ? *deferredDeeplink : "null");
    StandinRecorder::ThrowIfFailing(kService, "Connect");
}

void TenjinInstance::SendEvent(const std::string& name) {
    StandinRecorder::Record(kService, "SendEvent", name);
    StandinRecorder::ThrowIfFailing(kService, "SendEvent");
}

void TenjinInstance::SendEvent(const std::string& name, const std::string& value) {
    StandinRecorder::Record(kService, "SendEvent", name + ", " + value);
    StandinRecorder::ThrowIfFailing(kService, "SendEvent");
}

TenjinInstance* Tenjin::getInstance(const std::string& apiKey) {
    StandinRecorder::Record(kService, "getInstance");
    std::unique_ptr<TenjinInstance>& slot = Instances()[apiKey];
    if (!slot) slot = std::make_unique<TenjinInstance>();
    return slot.get();
}

// Destroys the instances, so a pointer obtained from getInstance before this must not be used
// after it.
void Tenjin::ResetForTest() { Instances().clear(); }

std::map<std::string, std::unique_ptr<TenjinInstance>>& Tenjin::Instances() {
    static auto* s_Instances = new std::map<std::string, std::unique_ptr<TenjinInstance>>();
    return *s_Instances;
}

}  // namespace Halvern
