#pragma once

namespace Halvern {

// The load states of a resource, kept as a short on every resource. kDisposing is declared
// for the stored form only; no operation enters it.
class eResState {
public:
    eResState() = delete;

    static constexpr short kWaiting = 0;    // not loaded: initial, after a failed load, after a release
    static constexpr short kLoading = 1;    // a load is under way
    static constexpr short kReady = 2;      // loaded; the asset is available
    static constexpr short kDisposing = 4;

    [[nodiscard]] static constexpr bool isReady(short state) { return state == kReady; }
};

}  // namespace Halvern
