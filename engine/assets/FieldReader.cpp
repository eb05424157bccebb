/*
 * Decides whether a template reference can fill a field of a given type, and gathers the problems
 * met while values are read. A failed check goes through Fail, which stores the message under the
 * current place and returns false, so the caller can return that result directly. Problems pile up
 * until TakeProblems hands them over.
 */
#include "engine/assets/FieldReader.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/base/TypeName.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

#include <algorithm>

namespace Engine {

bool FieldReader::CheckTarget(const TemplateReference& ref, const std::type_info& fieldType, bool wantsGameObject,
                              bool wantsTransform) {
    using Target = TemplateReference::Target;
    const std::string quoted = "'" + ref.text + "'";
    if (wantsGameObject) {
        if (ref.target == Target::kGameObject) return true;
        return Fail(quoted + " names a component; the field takes a game object (write the path without ':Type')");
    }
    if (wantsTransform) {
        if (ref.target == Target::kTransform) return true;
        return Fail(quoted + " does not name a transform; the field takes one (write 'path:Transform')");
    }
    // An Object field takes every kind of target, so this test must precede the refusal of game
    // objects below.
    if (fieldType == typeid(Object)) return true;
    if (ref.target == Target::kGameObject) {
        return Fail(quoted + " names a game object; the field takes a " + TypeName(fieldType) +
                    " (write 'path:" + TypeName(fieldType) + "')");
    }
    // Passes transforms too, which the next test would refuse.
    if (fieldType == typeid(Component)) return true;
    if (ref.target == Target::kTransform) {
        return Fail(quoted + " names a transform; the field takes a " + TypeName(fieldType));
    }
    // A field of an unregistered base class is checked when the instance is made.
    const ComponentType* wanted = ComponentRegistry::Get().Find(fieldType);
    // The test needs both types; if either is unknown, the reference passes here.
    if (wanted && ref.componentType && !ref.componentType->IsA(*wanted)) {
        return Fail(quoted + " is a " + ref.componentType->GetName() + "; the field takes a " + wanted->GetName());
    }
    return true;
}

bool FieldReader::Fail(std::string message) {
    m_Problems.push_back({true, m_Place.empty() ? std::move(message) : m_Place + ": " + message});
    return false;
}

bool FieldReader::Warn(std::string message) {
    m_Problems.push_back({false, m_Place.empty() ? std::move(message) : m_Place + ": " + message});
    return false;
}

bool FieldReader::HasErrors() const {
    return std::any_of(m_Problems.begin(), m_Problems.end(), [](const TemplateProblem& p) { return p.isError; });
}

// Appends to what out already holds. HasErrors is false afterwards, so ask it first.
void FieldReader::TakeProblems(std::vector<TemplateProblem>& out) {
    out.insert(out.end(), m_Problems.begin(), m_Problems.end());
    m_Problems.clear();
}

}  // namespace Engine
