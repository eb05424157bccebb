#pragma once

#include "framework/data/DataClassHandler.h"
#include "framework/data/IDataClass.h"
#include "framework/data/JsonFieldTable.h"

#include <string>
#include <string_view>

namespace Fenmark::Game {

// The cash-reward service's user id of this player, kept between runs so a restart signs
// the same user in again. Main thread.
class RichOXSaveData : public Halvern::IDataClass {
public:
    static constexpr std::string_view kSaveTypeName = "Fenmark.Game.RichOXSaveData";

    std::string userId;
    std::string countryCode;  // reserved: the country lives only in memory

    RichOXSaveData();
    void InitWithEmptyData() override;
    void OnDataLoadFinish() override {}

    void SetUserId(const std::string& id);
    void SetCountryCode(const std::string& code);

    static const Halvern::JsonFieldTable<RichOXSaveData>& JsonFields();
};

// Loads the record once and writes it when dirty every 180 s, on going to the background
// and on quit. Made by the cash-reward manager only when the service is switched on.
class RichOXSaveDataHandler : public Halvern::DataClassHandler<RichOXSaveData> {
public:
    RichOXSaveDataHandler();
};

}  // namespace Fenmark::Game
