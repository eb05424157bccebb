#pragma once

#include "framework/core/AbstractSkill.h"
#include "framework/core/AbstractSkillSystem.h"
#include "framework/core/ISkillReleaseFilter.h"
#include "framework/core/ISkillReleaser.h"

#include <functional>
#include <string>
#include <vector>

namespace Halvern::Testing {

// Adds nothing, so tests run the base system's own behaviour.
class SkillSystemFake : public AbstractSkillSystem {};

// Records its hooks in a shared journal; an optional action runs in each update.
class SkillFake : public AbstractSkill {
public:
    SkillFake(std::string name, std::vector<std::string>* journal) : m_Name(std::move(name)), m_Journal(journal) {}
    ~SkillFake() override = default;

    // Receives the skill itself, so a test can act on it in the middle of an update.
    std::function<void(SkillFake&)> m_OnUpdate;  // run in each update, when set
    int m_UpdateCount = 0;

protected:
    void OnSkillUpdate(float) override {
        // Count and journal entry come before the action, so whatever the action records follows
        // its update.
        ++m_UpdateCount;
        m_Journal->push_back("update " + m_Name);
        if (m_OnUpdate) m_OnUpdate(*this);
    }
    void OnSkillRelease() override { m_Journal->push_back("release " + m_Name); }
    void OnSkillRemove() override { m_Journal->push_back("remove " + m_Name); }

private:
    std::string m_Name;
    std::vector<std::string>* m_Journal;  // borrowed from the test
};

class SkillReleaserFake : public ISkillReleaser {
public:
    explicit SkillReleaserFake(std::vector<std::string>* journal) : m_Journal(journal) {}
    void OnSkillRelease(ISkill*) override { m_Journal->push_back("releaser told release"); }
    void OnSkillRemove(ISkill*) override { m_Journal->push_back("releaser told remove"); }

private:
    std::vector<std::string>* m_Journal;
};

class SkillFilterFake : public ISkillReleaseFilter {
public:
    SkillFilterFake(std::string name, bool allow, std::vector<std::string>* journal)
        : m_Name(std::move(name)), m_Allow(allow), m_Journal(journal) {}
    // Equal for all fakes, so the sort value sets no order between them.
    int filterSort() const override { return 0; }
    bool CheckSkillReleaseAble(ISkill*, ISkillReleaser*) override {
        // Written before the answer, so a refusing filter leaves a trace too, and a filter that
        // was not asked leaves none.
        m_Journal->push_back("asked " + m_Name);
        return m_Allow;
    }

private:
    std::string m_Name;
    bool m_Allow;
    std::vector<std::string>* m_Journal;
};

}  // namespace Halvern::Testing
