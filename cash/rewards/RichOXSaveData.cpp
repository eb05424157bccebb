/*
 * Holds the cash-reward user record and hooks it to the framework's saving. The setters store a
 * value and then mark the record dirty; a direct write to a field leaves it unmarked.
 */
#include "cash/rewards/RichOXSaveData.h"

namespace Fenmark::Game {

RichOXSaveData::RichOXSaveData() { SetDirtyRecorder(Halvern::DataClassHandler<RichOXSaveData>::dataDirtyRecorder()); }

void RichOXSaveData::InitWithEmptyData() {
    userId.clear();
    countryCode.clear();
    SetDataDirty();
}

void RichOXSaveData::SetUserId(const std::string& id) {
    userId = id;
    SetDataDirty();
}

void RichOXSaveData::SetCountryCode(const std::string& code) {
    countryCode = code;
    SetDataDirty();
}

const Halvern::JsonFieldTable<RichOXSaveData>& RichOXSaveData::JsonFields() {
    static const Halvern::JsonFieldTable<RichOXSaveData> table{
        HALVERN_JSON_FIELD(RichOXSaveData, userId),
        HALVERN_JSON_FIELD(RichOXSaveData, countryCode),
    };
    return table;
}

RichOXSaveDataHandler::RichOXSaveDataHandler() {
    // The stored record is read before auto-save starts, so automatic writes begin from the loaded
    // values.
    Load();
    EnableAutoSave();
}

}  // namespace Fenmark::Game
