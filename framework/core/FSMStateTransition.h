#pragma once

#include <string>
#include <utility>

namespace Halvern {

// A named edge between two states. Kept as a record only: machines change state by
// explicit calls.
template <class T>
class FSMStateTransition {
public:
    FSMStateTransition(std::string sourceStateName, std::string targetStateName)
        : m_SourceStateName(std::move(sourceStateName)), m_TargetStateName(std::move(targetStateName)) {}

    [[nodiscard]] const std::string& sourceStateName() const { return m_SourceStateName; }
    [[nodiscard]] const std::string& targetStateName() const { return m_TargetStateName; }

private:
    std::string m_SourceStateName;
    std::string m_TargetStateName;
};

}  // namespace Halvern
