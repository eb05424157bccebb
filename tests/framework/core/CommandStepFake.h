#pragma once

#include "framework/core/CommandNode.h"

#include <memory>
#include <string>
#include <vector>

namespace Halvern::Testing {

// A step that records its start in a shared journal and finishes when the
// test says so (or at once, when made instant).
class CommandStepFake : public CommandNode {
public:
    CommandStepFake(std::string name, std::vector<std::string>* journal, bool instant = false)
        : m_Name(std::move(name)), m_Journal(journal), m_IsInstant(instant) {}

    void Start() override {
        ++m_StartCount;
        m_Journal->push_back("start " + m_Name);
        if (m_IsInstant) Finish();
    }
    void Finish() {
        m_Journal->push_back("finish " + m_Name);
        FinishCommand();
    }
    [[nodiscard]] int StartCount() const { return m_StartCount; }

private:
    std::string m_Name;
    std::vector<std::string>* m_Journal;  // borrowed from the test
    bool m_IsInstant;
    int m_StartCount = 0;
};

}  // namespace Halvern::Testing
