#pragma once

#include "engine/assets/Asset.h"

#include <functional>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

namespace Engine {

// An asynchronous built-in resource load (Resources::LoadAsync). It never finishes
// inside the call that started it: the asset arrives in the early phase of a later
// frame (one frame later unless Resources::SetAsyncLoadFrames says more), progress
// climbing from 0 to 1. Shared between Resources and whoever waits; main thread only.
class ResourceRequest {
public:
    using CompletedListener = std::function<void(ResourceRequest& request)>;

    [[nodiscard]] const std::string& GetPath() const { return m_Path; }
    [[nodiscard]] float GetProgress() const { return m_Progress; }
    [[nodiscard]] bool IsDone() const { return m_IsDone; }
    // The loaded asset once done; null while loading and when the load failed.
    [[nodiscard]] const std::shared_ptr<const Asset>& GetAsset() const { return m_Asset; }
    template <class T>
    [[nodiscard]] std::shared_ptr<const T> GetAsset() const {
        return std::dynamic_pointer_cast<const T>(m_Asset);
    }
    // Runs when the load is done, or at once when it already is. Each listener runs
    // inside a guard that logs what it throws.
    void AddCompletedListener(CompletedListener listener);

private:
    friend class Resources;
    ResourceRequest(std::string path, const std::type_info* type, int startFrame)
        : m_Path(std::move(path)), m_Type(type), m_StartFrame(startFrame) {}
    void Complete(std::shared_ptr<const Asset> asset);

    std::string m_Path;
    const std::type_info* m_Type;  // the asked kind; nullptr for any kind
    int m_StartFrame;              // frame count when it was started
    float m_Progress = 0.f;
    bool m_IsDone = false;
    std::shared_ptr<const Asset> m_Asset;
    std::vector<CompletedListener> m_Listeners;
};

}  // namespace Engine
