#include "services/standins/StandinRecorder.h"

#include "engine/base/Exceptions.h"

#include <algorithm>
#include <mutex>
#include <set>

namespace Halvern {

namespace {

// A long desktop session keeps the newest calls only.
constexpr size_t kMaxCalls = 20000;

struct State {
    std::mutex lock;
    std::vector<StandinRecorder::Call> calls;
    std::set<std::string, std::less<>> failing;  // "service.method"
};

State& Shared() {
    // Never deleted, so calls made while other statics are being destroyed still find it.
    static auto* s_State = new State();
    return *s_State;
}

std::string FailKey(std::string_view service, std::string_view method) {
    return std::string(service) + "." + std::string(method);
}

}  // namespace

void StandinRecorder::Record(std::string_view service, std::string_view method, std::string args) {
    State& s = Shared();
    std::lock_guard<std::mutex> guard(s.lock);
    // At 20000 calls the oldest 10000 go in one block, so the costly shift happens once per 10000
    // calls rather than on each one.
    if (s.calls.size() >= kMaxCalls) s.calls.erase(s.calls.begin(), s.calls.begin() + kMaxCalls / 2);
    s.calls.push_back(Call{std::string(service), std::string(method), std::move(args)});
}

std::vector<StandinRecorder::Call> StandinRecorder::Calls() {
    State& s = Shared();
    std::lock_guard<std::mutex> guard(s.lock);
    return s.calls;
}

std::vector<StandinRecorder::Call> StandinRecorder::CallsOf(std::string_view service, std::string_view method) {
    std::vector<Call> out;
    // Calls() returns a copy, so moving its entries out leaves the shared list intact.
    for (Call& c : Calls()) {
        if (c.service == service && (method.empty() || c.method == method)) out.push_back(std::move(c));
    }
    return out;
}

std::vector<std::string> StandinRecorder::Lines(std::string_view service) {
    std::vector<std::string> out;
    for (const Call& c : Calls()) {
        if (service.empty() || c.service == service) out.push_back(c.ToString());
    }
    return out;
}

void StandinRecorder::SetFailing(std::string_view service, std::string_view method, bool isFailing) {
    State& s = Shared();
    std::lock_guard<std::mutex> guard(s.lock);
    if (isFailing) {
        s.failing.insert(FailKey(service, method));
    } else {
        s.failing.erase(FailKey(service, method));
    }
}

void StandinRecorder::ThrowIfFailing(std::string_view service, std::string_view method) {
    State& s = Shared();
    bool isFailing = false;
    {
        std::lock_guard<std::mutex> guard(s.lock);
        isFailing = s.failing.contains(FailKey(service, method));
    }
    // Thrown after the lock is released; the flag stays set, so later calls fail too until
    // SetFailing or Reset clears it.
    if (isFailing) throw Engine::Exception(FailKey(service, method) + " failed");
}

void StandinRecorder::Reset() {
    State& s = Shared();
    std::lock_guard<std::mutex> guard(s.lock);
    s.calls.clear();
    s.failing.clear();
}

}  // namespace Halvern
