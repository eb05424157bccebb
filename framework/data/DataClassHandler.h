#pragma once

#include "framework/core/ERunner.h"
#include "framework/core/EngineEventID.h"
#include "framework/core/EventSystem.h"
#include "framework/core/Helper.h"
#include "framework/core/Log.h"
#include "framework/core/Run.h"
#include "framework/core/Timer.h"
#include "framework/data/DataDirtyRecorder.h"
#include "framework/data/IDataClass.h"
#include "framework/data/SaveFile.h"
#include "framework/data/SerializeHelper.h"

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

namespace Halvern {

// Loads, hands out and saves the one record of type T, kept in its own file under "cache/"
// (SaveFile: crash-safe writes, a backup of the last good file, damaged files moved aside).
// T derives IDataClass, has a parameterless constructor and a JSON field table. The file
// name is the decimal text of a stable hash of T's full name ("Fenmark.Game.GameData"; a
// type may name itself with `static constexpr std::string_view kSaveTypeName`), or that
// name itself with ENCRY off.
//
// All record state is class-wide, one set per T. A handler object owns the auto-save
// listeners: every 180 s of real time, on going to the background and on quit, the record
// is written when it is dirty. A handler subclass loads and switches auto-save on:
//
//   class PlayerInfoMgr : public DataClassHandler<GameData> {
//   public:
//       PlayerInfoMgr() { Load(); EnableAutoSave(); }
//   };
//
// Every record of the tree shares dataDirtyRecorder(): it is attached to the whole tree after
// each load and fresh start; sub-records that record code makes later are bound by that code
// (DataDirtyHandler::BindDirtyChild). Main thread only.
template <class T>
class DataClassHandler {
public:
    static constexpr float kAutoSaveSeconds = 180.0f;

    static inline bool ENCRY = true;  // encrypt the file; nothing in the game turns it off

    DataClassHandler(const DataClassHandler&) = delete;
    DataClassHandler& operator=(const DataClassHandler&) = delete;

    // --- record
    // Null before Load.
    [[nodiscard]] static T* data() { return m_Data.get(); }
    // Once: the file, else its backup, else a fresh record (InitWithEmptyData, marked dirty);
    // OnDataLoadFinish runs guarded after each. A file that cannot be read or whose record
    // fails its hook is moved aside (never overwritten) and the next candidate is tried.
    static void Load() {
        static_assert(std::is_base_of_v<IDataClass, T>, "a save record derives IDataClass");
        static_assert(JsonRecord<T>, "a save record declares its JSON field table");
        if (m_Data) return;
        const std::string& path = dataFilePath();
        const SaveFile::LoadResult result = SaveFile::Load(path, ENCRY, &UseLoadedText);
        m_IsWriteRefused = !result.isWritable;
        if (m_Data) {
            if (result.source == SaveFile::Source::kBackup) {
                Log::w("Save {0} restored from its backup.", path);
                m_Data->SetDataDirty();  // the file itself is gone or moved aside: write it again
            }
            return;
        }
        StartFresh();
    }
    // Writes the record when it is dirty or `force` is set; true when the file was written.
    // A failed write is logged and leaves the record dirty, so the next trigger tries again.
    static bool Save(bool force) {
        if (!m_Data) return false;
        if (!force && !m_Data->GetIsDataDirty()) return false;
        if (m_IsWriteRefused) {
            Log::e("Save {0} not written: a damaged save file there could not be moved aside.", dataFilePath());
            return false;
        }
        std::string text = SerializeHelper::ToJsonText(*m_Data);
        if (!SerializeHelper::EncodeFileText(text, ENCRY) || !SaveFile::Write(dataFilePath(), text)) return false;
        m_Data->ResetDataDirty();
        return true;
    }
    // A fresh record in place of the current one; the file changes at the next save.
    void ResetAsNew() { StartFresh(); }

    // --- auto-save
    void EnableAutoSave() { SetAutoSave(true); }
    void DisableAutoSave() { SetAutoSave(false); }
    [[nodiscard]] bool autoSave() const { return m_AutoSave; }
    void SetAutoSave(bool value) {
        if (value == m_AutoSave) return;
        m_AutoSave = value;
        if (value) {
            s_AutoSaveOwner = this;
            EventSystem::S().Register(EngineEventID::OnAfterApplicationPauseChange,
                                      OnEvent(this, &DataClassHandler::OnAutoSaveChecker));
            EventSystem::S().Register(EngineEventID::OnApplicationQuit, OnEvent(this, &DataClassHandler::OnApplicationQuit));
            // A timer that went with its world (tests, a reset) counts as none.
            if (m_AutoSaveTimer <= 0 || Timer::TimeItem::GetTimeItemByID(m_AutoSaveTimer) == nullptr) {
                Timer* timer = Timer::S();
                m_AutoSaveTimer =
                    timer ? timer->Post2Really(Halvern::Run<int>(this, &DataClassHandler::OnAutoSaveTimer), kAutoSaveSeconds, -1)
                          : 0;
            }
            return;
        }
        DataClassHandler* owner = s_AutoSaveOwner;
        s_AutoSaveOwner = nullptr;
        if (owner) {
            EventSystem::S().UnRegister(EngineEventID::OnAfterApplicationPauseChange,
                                        OnEvent(owner, &DataClassHandler::OnAutoSaveChecker));
            EventSystem::S().UnRegister(EngineEventID::OnApplicationQuit,
                                        OnEvent(owner, &DataClassHandler::OnApplicationQuit));
        }
        if (m_AutoSaveTimer > 0) {
            if (Timer* timer = Timer::S()) timer->Cancel(m_AutoSaveTimer);
            m_AutoSaveTimer = -1;
        }
    }

    // --- file
    // Counts only before the path is first worked out.
    static void SetFileNameKey(std::string key) { m_FileNameKey = std::move(key); }
    // The save folder + the base name (+ the file-name key); worked out once.
    [[nodiscard]] static const std::string& dataFilePath() {
        if (m_FileName.empty()) m_FileName = persistentDataPath4Recorder() + BaseName<T>() + m_FileNameKey;
        return m_FileName;
    }
    // The path another record type's file has (no key); nothing is stored.
    template <class U>
    [[nodiscard]] static std::string GetDataFilePathByType() {
        return persistentDataPath4Recorder() + BaseName<U>();
    }
    // "cache/" under the persistent data folder, created on first use.
    [[nodiscard]] static const std::string& persistentDataPath4Recorder() {
        if (m_PersistentDataPath4Recorder.empty()) m_PersistentDataPath4Recorder = SaveFile::CacheFolder();
        return m_PersistentDataPath4Recorder;
    }
    // The change flag shared by every record of T's file.
    [[nodiscard]] static const std::shared_ptr<DataDirtyRecorder>& dataDirtyRecorder() { return s_DataDirtyRecorder; }
    // Links every record of the tree to dataDirtyRecorder() again, after code replaced
    // records by value (a copy carries the link of its original, a new record none).
    static void AttachDirtyRecorder() {
        if (m_Data) T::JsonFields().Attach(*m_Data, s_DataDirtyRecorder);
    }

    // --- listeners
    void OnAutoSaveTimer(int /*count*/) { Save(false); }
    // The first argument is the pause flag: going to the background saves, coming back does not.
    void OnAutoSaveChecker(int /*key*/, const EventParam& args) {
        if (Helper::QueryBoolArgs(args, 0)) Save(false);
    }
    void OnApplicationQuit(int /*key*/, const EventParam& /*args*/) { Save(false); }

    // --- tests
    // Forgets the record, the paths, the key and the auto-save state, as in a new run.
    static void ResetForTest() {
        if (s_AutoSaveOwner) s_AutoSaveOwner->SetAutoSave(false);
        m_AutoSave = false;
        m_AutoSaveTimer = 0;
        m_Data.reset();
        m_FileName.clear();
        m_FileNameKey.clear();
        m_PersistentDataPath4Recorder.clear();
        m_IsWriteRefused = false;
        s_DataDirtyRecorder = std::make_shared<DataDirtyRecorder>();
        ENCRY = true;
    }

protected:
    DataClassHandler() = default;
    // The listeners go with the handler that registered them.
    ~DataClassHandler() {
        if (s_AutoSaveOwner == this) SetAutoSave(false);
    }

private:
    template <class U>
    static std::string BaseName() {
        if constexpr (requires { std::string_view(U::kSaveTypeName); }) {
            return SaveFile::RecordBaseName(U::kSaveTypeName, ENCRY);
        } else {
            return SaveFile::RecordBaseName(SaveFile::FullTypeName(typeid(U)), ENCRY);
        }
    }

    static bool RunLoadHook() {
        if (ERunner::Run(Halvern::Run<>([] { m_Data->OnDataLoadFinish(); }))) return true;
        Log::e("Save {0}: OnDataLoadFinish failed.", dataFilePath());
        return false;
    }

    // SaveFile hands over the decoded text of the file or of its backup.
    static bool UseLoadedText(std::string_view json) {
        auto record = std::make_unique<T>();
        std::string error;
        if (!SerializeHelper::FromJsonText(json, *record, error)) {
            SerializeHelper::LogReadFailure("Save file " + dataFilePath() + " does not hold a record: " + error);
            return false;
        }
        m_Data = std::move(record);
        AttachDirtyRecorder();
        m_Data->ResetDataDirty();
        if (!RunLoadHook()) {
            m_Data.reset();
            return false;
        }
        AttachDirtyRecorder();  // sub-records the hook made
        return true;
    }

    // A fresh record; when its hooks fail (logged) one more fresh record is tried, then kept.
    static void StartFresh() {
        for (int attempt = 0; attempt < 2; ++attempt) {
            m_Data = std::make_unique<T>();
            AttachDirtyRecorder();
            const bool ok = ERunner::Run(Halvern::Run<>([] {
                m_Data->InitWithEmptyData();
                AttachDirtyRecorder();
                m_Data->SetDataDirty();
                m_Data->OnDataLoadFinish();
                AttachDirtyRecorder();
            }));
            if (ok) return;
            Log::e("Save {0}: a fresh record failed to start.", dataFilePath());
        }
        m_Data->SetDataDirty();
    }

    static inline std::unique_ptr<T> m_Data;                 // the loaded record
    static inline std::string m_FileName;                    // full path, once worked out
    static inline bool m_AutoSave = false;
    static inline int m_AutoSaveTimer = 0;                   // 0: never posted, -1: cancelled
    static inline std::string m_FileNameKey;                 // optional suffix of the file name
    static inline std::string m_PersistentDataPath4Recorder;  // the save folder, once worked out
    static inline bool m_IsWriteRefused = false;             // a damaged file could not be moved aside
    static inline std::shared_ptr<DataDirtyRecorder> s_DataDirtyRecorder = std::make_shared<DataDirtyRecorder>();
    static inline DataClassHandler* s_AutoSaveOwner = nullptr;  // the handler whose listeners are registered
};

}  // namespace Halvern
