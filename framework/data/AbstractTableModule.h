#pragma once

#include "engine/scene/CoroutineHandle.h"
#include "framework/core/AbstractModule.h"
#include "framework/core/OnEvent.h"
#include "framework/core/Run.h"
#include "framework/data/TDTableMetaData.h"
#include "framework/data/TableReadReport.h"

#include <string>
#include <string_view>
#include <vector>

namespace Halvern {

// The application's table module base: when it wakes it reads the start-up tables on the
// worker (a per-frame task on its actor), and it reads the language table again whenever the
// language changes, then refreshes every translated text. A subclass fills
// TableConfig::preLoadTableArray() in InitPreLoadTableMetaData. Main thread only.
class AbstractTableModule : public AbstractModule {
public:
    [[nodiscard]] bool isTableLoadFinish() const { return m_IsTableLoadFinish; }
    // The report of this module's last finished batch (which tables failed).
    [[nodiscard]] const TableReadReport& lastReadReport() const { return m_LastReadReport; }

    // --- reloads
    // Reads the current language's table again (the key is not used: the language comes
    // from I18Mgr).
    void SwitchLanguage(std::string_view key);
    // Reads the tables again as a per-frame task on the actor, then calls the callback.
    void ReloadTable(std::vector<TDTableMetaData> tables, Run<> callback);
    // "{0}_{1}": "language" and "en" give "language_en".
    [[nodiscard]] static std::string FormatTableName(std::string_view rawName, std::string_view key);

protected:
    void OnComAwake() override;
    void OnComDestroy() override;
    virtual void OnTableLoadFinish() {}
    virtual void InitPreLoadTableMetaData() {}
    // For a subclass's own reads (it reports them finished itself).
    void SetTableLoadFinish(bool isFinish) { m_IsTableLoadFinish = isFinish; }
    // Starts a read as a per-frame task on the actor; it stops with the module.
    void StartTask(Engine::Coroutine task);

private:
    void HandleTableLoadFinish();
    void OnLanguageSwitch(int id, const EventParam& args);
    void OnLanguageSwitchLoadFinish();

    bool m_IsTableLoadFinish = false;
    TableReadReport m_LastReadReport;
    OnEvent m_LanguageListener{this, &AbstractTableModule::OnLanguageSwitch};
    std::vector<Engine::CoroutineHandle> m_Tasks;  // reads started on the actor; stopped with the module
};

}  // namespace Halvern
