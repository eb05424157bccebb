#pragma once

namespace Halvern {

// The argument of a back-key event: a panel that handles the key marks it processed, so
// the default back-key action does not run. One instance is reused for every press.
class KeyCodeEventInfo {
public:
    void Process() { m_IsProcess = true; }
    [[nodiscard]] bool IsProcess() const { return m_IsProcess; }
    void Reset() { m_IsProcess = false; }

private:
    bool m_IsProcess = false;
};

}  // namespace Halvern
