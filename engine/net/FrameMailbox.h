#pragma once

#include <functional>
#include <mutex>
#include <vector>

namespace Engine {

// Hands work from worker threads to the main thread: any thread posts, and the world runs
// everything posted, in arrival order, at the start of each frame (before the start pass),
// each piece in its own guard. A world reset drops what is still waiting (it belongs to the
// world that went) and then calls onReset. Owned by one client; main thread for the rest.
class FrameMailbox {
public:
    explicit FrameMailbox(std::function<void()> onReset = {});
    ~FrameMailbox();
    FrameMailbox(const FrameMailbox&) = delete;
    FrameMailbox& operator=(const FrameMailbox&) = delete;

    // --- any thread
    void Post(std::function<void()> work);

    // --- main thread
    // Runs what has been posted so far (the frame hook calls it; tools without frames may too).
    void Drain();

private:
    void InstallHook();
    void OnWorldReset();

    std::mutex m_Lock;
    std::vector<std::function<void()>> m_Waiting;  // guarded by m_Lock
    std::function<void()> m_OnReset;
    int m_HookToken = 0;
    int m_ResetToken = 0;
};

}  // namespace Engine
