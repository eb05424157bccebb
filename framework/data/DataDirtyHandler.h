#pragma once

#include "framework/data/DataDirtyRecorder.h"

#include <memory>

namespace Halvern {

// Base of every saved record and sub-record: marks its file's recorder when it changes.
// The recorder is not part of the saved text. A record without a recorder never counts as
// dirty. Copies share the recorder of their original. Main thread only.
class DataDirtyHandler {
public:
    // --- recorder
    void SetDirtyRecorder(std::shared_ptr<DataDirtyRecorder> recorder) { m_Recorder = std::move(recorder); }
    [[nodiscard]] const std::shared_ptr<DataDirtyRecorder>& GetDirtyRecorder() const { return m_Recorder; }

    // --- change flag (nothing, or false, without a recorder)
    void SetDataDirty() const {
        if (m_Recorder) m_Recorder->SetIsDirty(true);
    }
    [[nodiscard]] bool GetIsDataDirty() const { return m_Recorder && m_Recorder->GetIsDirty(); }
    void ResetDataDirty() const {
        if (m_Recorder) m_Recorder->SetIsDirty(false);
    }

protected:
    // Links a sub-record that record code has just made to this record's file.
    void BindDirtyChild(DataDirtyHandler& child) const { child.m_Recorder = m_Recorder; }

    std::shared_ptr<DataDirtyRecorder> m_Recorder;  // null until attached
};

}  // namespace Halvern
