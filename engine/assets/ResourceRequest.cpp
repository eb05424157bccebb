/*
 * Finishes a request and tells its listeners, each exactly once, whether they came before or after
 * the end.
 */
#include "engine/assets/ResourceRequest.h"

#include "engine/scene/World.h"

#include <exception>

namespace Engine {
namespace {

void RunGuarded(const ResourceRequest::CompletedListener& listener, ResourceRequest& request) {
    try {
        listener(request);
    } catch (...) {
        World::LogException(std::current_exception(), "ResourceRequest completion of '" + request.GetPath() + "'");
    }
}

}  // namespace

void ResourceRequest::AddCompletedListener(CompletedListener listener) {
    if (!listener) return;
    if (m_IsDone) {
        RunGuarded(listener, *this);
        return;
    }
    m_Listeners.push_back(std::move(listener));
}

void ResourceRequest::Complete(std::shared_ptr<const Asset> asset) {
    m_Asset = std::move(asset);
    m_Progress = 1.f;
    m_IsDone = true;
    // The request is already marked done and its list emptied before the first call, so a listener
    // added from inside a listener runs at once and leaves this loop undisturbed.
    std::vector<CompletedListener> listeners;
    listeners.swap(m_Listeners);
    for (const CompletedListener& listener : listeners) RunGuarded(listener, *this);
}

}  // namespace Engine
