#pragma once

#include <string>
#include <utility>

namespace Halvern {

// One start-up step (environment, tables, modules, login). The container runs OnBegin,
// then OnExecute once per frame until the step sets isFinish, then OnEnd. Progress is the
// step's own share done, 0 to 1.
class ExecuteNode {
public:
    virtual ~ExecuteNode() = default;

    [[nodiscard]] virtual float progress() const { return m_Progress; }
    virtual void SetProgress(float progress) { m_Progress = progress; }
    [[nodiscard]] virtual std::string tips() const { return m_Tips; }
    virtual void SetTips(std::string tips) { m_Tips = std::move(tips); }
    [[nodiscard]] bool isFinish() const { return m_IsFinish; }
    void SetIsFinish(bool isFinish) { m_IsFinish = isFinish; }

    virtual void OnBegin() {}
    virtual void OnExecute() {}
    virtual void OnEnd() {}

private:
    std::string m_Tips = "Default";  // shown while the step runs
    float m_Progress = 0.f;
    bool m_IsFinish = false;         // the container moves on once set
};

}  // namespace Halvern
