#pragma once

#include "engine/assets/TemplateValue.h"

#include <string>
#include <typeinfo>
#include <vector>

namespace Engine {

class Object;

// One thing wrong with a template or descriptor. Errors refuse it; warnings keep
// it with a default in place of the bad value.
struct TemplateProblem {
    bool isError = true;
    std::string text;  // "Box/Title: Text.fontSize: expected a number, got a text"
};

// Hands template values to the field readers (FieldTraits): resolves references
// and collects problems under the place being read ("Box/Title: Text.fontSize").
// Two uses: checking a template while it loads (references are only checked,
// nothing is written to a live object) and filling the components of a new
// instance. Main thread only; lives for one load or one instantiation.
class FieldReader {
public:
    virtual ~FieldReader() = default;

    // --- references
    [[nodiscard]] virtual bool IsChecking() const = 0;
    // The object a reference names in the new instance (game object, transform or
    // component); nullptr while checking.
    [[nodiscard]] virtual Object* Resolve(const TemplateReference& ref) const = 0;
    // While checking: whether the reference can fill a field of the given type
    // (kind of target; for components the registered class when the field's class
    // is registered too). Fails with a message when it cannot.
    bool CheckTarget(const TemplateReference& ref, const std::type_info& fieldType, bool wantsGameObject,
                     bool wantsTransform);

    // --- problems; both return false so readers can `return reader.Fail(...)`
    bool Fail(std::string message);
    bool Warn(std::string message);
    // Prefix of the following problems ("Box/Title: Text.fontSize").
    void SetPlace(std::string place) { m_Place = std::move(place); }
    [[nodiscard]] const std::string& GetPlace() const { return m_Place; }
    [[nodiscard]] const std::vector<TemplateProblem>& GetProblems() const { return m_Problems; }
    [[nodiscard]] bool HasErrors() const;
    void TakeProblems(std::vector<TemplateProblem>& out);

private:
    std::string m_Place;
    std::vector<TemplateProblem> m_Problems;
};

}  // namespace Engine
