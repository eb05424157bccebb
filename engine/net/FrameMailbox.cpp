#include "engine/net/FrameMailbox.h"

#include "engine/scene/World.h"

#include <exception>

namespace Engine {

FrameMailbox::FrameMailbox(std::function<void()> onReset) : m_OnReset(std::move(onReset)) {
    InstallHook();
    // A reset drops every frame hook; the mailbox keeps serving the fresh world.
    m_ResetToken = World::AddResetListener([this] { OnWorldReset(); });
}

FrameMailbox::~FrameMailbox() {
    World::RemoveResetListener(m_ResetToken);
    World::Get().RemoveFrameHook(m_HookToken);
}

void FrameMailbox::InstallHook() { m_HookToken = World::Get().AddFrameHook(FramePhase::kEarly, [this] { Drain(); }); }

void FrameMailbox::OnWorldReset() {
    {
        std::lock_guard<std::mutex> lock(m_Lock);
        m_Waiting.clear();
    }
    InstallHook();
    if (m_OnReset) m_OnReset();
}

void FrameMailbox::Post(std::function<void()> work) {
    std::lock_guard<std::mutex> lock(m_Lock);
    m_Waiting.push_back(std::move(work));
}

void FrameMailbox::Drain() {
    std::vector<std::function<void()>> ready;
    {
        std::lock_guard<std::mutex> lock(m_Lock);
        ready.swap(m_Waiting);
    }
    for (auto& work : ready) {
        // One failing callback must not keep the others' answers from their owners.
        try {
            work();
        } catch (...) {
            World::LogException(std::current_exception(), "HTTP callback");
        }
    }
}

}  // namespace Engine
