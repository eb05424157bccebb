/*
 * Records app-event calls under "facebook", the service name FacebookSDK.cpp also uses, and holds
 * the flag that FacebookSDK::IsInitialized reads. Logging does not look at that flag, so events
 * sent before Init are recorded too.
 */
#include "services/standins/FacebookAppEvents.h"

#include "engine/base/Format.h"
#include "services/standins/StandinRecorder.h"

#include <atomic>

namespace Halvern {

namespace {
constexpr const char* kService = "facebook";
std::atomic<bool> s_IsInitialized{false};
std::atomic<bool> s_InitCompletes{true};
}  // namespace

bool FacebookAppEvents::IsInitialized() { return s_IsInitialized.load(); }

void FacebookAppEvents::Init() {
    StandinRecorder::Record(kService, "Init");
    StandinRecorder::ThrowIfFailing(kService, "Init");
    // Reached only if the failure check did not throw. When completion is scripted off the flag is
    // left alone, so an SDK that is already initialised stays so.
    if (s_InitCompletes.load()) s_IsInitialized = true;
}

void FacebookAppEvents::LogAppEvent(const std::string& name, float valueToSum, const ValueDic& parameters) {
    // Recorded ahead of the failure check, so the event shows up even when the call throws.
    StandinRecorder::Record(kService, "LogAppEvent", Engine::Format("{0}, {1}, {2}", name, valueToSum, DicText(parameters)));
    StandinRecorder::ThrowIfFailing(kService, "LogAppEvent");
}

void FacebookAppEvents::LogPurchase(float amount, const std::string& currency, const ValueDic& parameters) {
    StandinRecorder::Record(kService, "LogPurchase", Engine::Format("{0}, {1}, {2}", amount, currency, DicText(parameters)));
    StandinRecorder::ThrowIfFailing(kService, "LogPurchase");
}

void FacebookAppEvents::SetInitCompletes(bool completes) { s_InitCompletes = completes; }

void FacebookAppEvents::ResetForTest() {
    s_IsInitialized = false;
    s_InitCompletes = true;
}

}  // namespace Halvern
