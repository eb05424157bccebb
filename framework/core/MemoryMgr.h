#pragma once

#include "framework/core/TComponentSingleton.h"
#include "framework/core/TComponentSingletonAttribute.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace Halvern {

// A development read-out of the process's memory and the resource manager's counts,
// with an over-limit alarm. The game does not start it; nothing schedules the monitor.
// Main thread only.
class MemoryMgr : public TComponentSingleton<MemoryMgr> {
public:
    static constexpr std::string_view kAbsolutePath = SingletonPath::kMemoryMgr;  // "[App]/MemoryMgr"

    // Byte counts of the process; a test or a platform installs its own reader.
    struct MemoryFigures {
        std::int64_t totalReserved = 0;   // memory the process holds
        std::int64_t totalAllocated = 0;  // of that, in use
        std::int64_t heapSize = 0;        // the allocator's heap
        std::int64_t heapUsed = 0;        // of that, in use
    };
    using FiguresReader = std::function<MemoryFigures()>;
    // Live resource loaders, resources held by the resource manager, live bundles.
    using ResourceCounter = std::function<std::array<int, 3>()>;

    static void SetFiguresReader(FiguresReader reader);      // empty: the process's own figures
    static void SetResourceCounter(ResourceCounter counter);  // installed by the resource manager
    [[nodiscard]] static MemoryFigures ReadFigures();
    [[nodiscard]] static float ToMegabytes(std::int64_t bytes) { return static_cast<float>(bytes) * (1.0f / 1048576.0f); }

    // --- use
    void Init();
    // The two over-limit checks; each alarm is written once until its figure falls back.
    void MonitorMemorySize();
    // The three read-only lines an on-screen pass shows when m_DisplayOnGUI.
    [[nodiscard]] std::array<std::string, 3> GetGUILines() const;

    // --- settings
    bool m_DisplayOnGUI = true;
    float m_MaxMemoryUse = 170.0f;     // MB
    float m_MaxHeapMemoryUse = 50.0f;  // MB

    // --- alarm state (class-wide)
    static bool s_isFreeMemory;
    static bool s_isFreeMemory2;
    static bool s_isFreeHeapMemory;
    static bool s_isFreeHeapMemory2;
};

}  // namespace Halvern
