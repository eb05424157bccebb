/*
 * Forwards name, tag and transform queries to the owning game object; before one is set, the
 * getters answer with null, false or empty text and SetName does nothing.
 */
#include "engine/scene/Component.h"

#include "engine/scene/GameObject.h"

namespace Engine {
namespace {

// Static, because the getters return references that must outlive the call.
const std::string& EmptyText() {
    static const std::string empty;
    return empty;
}

}  // namespace

Transform* Component::GetTransform() const { return m_GameObject ? m_GameObject->GetTransform() : nullptr; }

const std::string& Component::GetName() const { return m_GameObject ? m_GameObject->GetName() : EmptyText(); }

void Component::SetName(std::string name) {
    if (m_GameObject) m_GameObject->SetName(std::move(name));
}

const std::string& Component::GetTag() const { return m_GameObject ? m_GameObject->GetTag() : EmptyText(); }

bool Component::CompareTag(std::string_view tag) const { return m_GameObject && m_GameObject->CompareTag(tag); }

}  // namespace Engine
