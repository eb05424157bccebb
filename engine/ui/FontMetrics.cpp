/*
 * Keeps one process-wide text measurer and its version number, falling back to the built-in table
 * while no provider is installed.
 */
#include "engine/ui/FontMetrics.h"

#include "engine/ui/DejaVuSansMetrics.h"

namespace Engine {
namespace {

struct ProviderState {
    std::shared_ptr<const IFontMetrics> provider;
    int version = 1;
};

ProviderState& State() {
    static ProviderState state;
    return state;
}

const DejaVuSansMetrics& BuiltIn() {
    static const DejaVuSansMetrics metrics;
    return metrics;
}

}  // namespace

const IFontMetrics& FontMetrics::Get() {
    const ProviderState& state = State();
    return state.provider ? *state.provider : BuiltIn();
}

// References from Get must not be kept across this call, since the replaced provider may be
// destroyed here.
void FontMetrics::SetProvider(std::shared_ptr<const IFontMetrics> provider) {
    ProviderState& state = State();
    state.provider = std::move(provider);
    ++state.version;
}

int FontMetrics::GetVersion() { return State().version; }

}  // namespace Engine
