#pragma once

namespace Halvern {

// The shared change flag of one save file: every record of the file's tree points at the
// same recorder, so a change anywhere marks the whole file for writing. Main thread only.
class DataDirtyRecorder {
public:
    void SetIsDirty(bool isDirty) { m_IsDirty = isDirty; }
    [[nodiscard]] bool GetIsDirty() const { return m_IsDirty; }

private:
    bool m_IsDirty = false;
};

}  // namespace Halvern
