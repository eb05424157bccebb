/*
 * Holds the checks and texts that the homeland classes share, without state of its own. Nearly all
 * building rules start from the player's save: Homeland finds the records, Building picks one by
 * key, and the upgrade, time and harvest functions work on that record. A null at any of these
 * steps ends in a refusal, not a crash, so callers may ask before the save is loaded. The rest
 * formats text, finds icons and cancels timers.
 */
#include "game/meta/HomelandUiTools.h"

#include "engine/base/Format.h"
#include "engine/base/Value.h"
#include "engine/ui/Image.h"
#include "framework/res/AudioMgr.h"
#include "framework/core/Timer.h"
#include "framework/data/TDLanguageTable.h"
#include "framework/ui/AbstractPage.h"
#include "game/core/Define.h"
#include "game/save/GameData.h"
#include "game/save/HomelandData.h"
#include "game/save/HomelandDatas.h"
#include "game/save/PlayerInfoMgr.h"
#include "game/tables/TDHomelandConfigTable.h"
#include "game/tables/TDPropConfigTable.h"

#include <algorithm>

namespace Fenmark::Game {

HomelandDatas* HomelandUiTools::Homeland() {
    GameData* data = PlayerInfoMgr::data();
    // Points into the save data, so changes made through it reach the player's records directly;
    // the caller does not own it.
    return data ? &data->homelandDatas : nullptr;
}

HomelandData* HomelandUiTools::Building(std::string_view key) {
    HomelandDatas* homeland = Homeland();
    return homeland ? homeland->GetData(key) : nullptr;
}

bool HomelandUiTools::IsUpgrading(const HomelandData& building) { return building.state == HomelandData::kStateUpgrading; }

bool HomelandUiTools::IsLocked(const HomelandData& building) { return building.state == HomelandData::kStateLocked; }

int HomelandUiTools::TimeLeft(HomelandData& building) {
    if (!IsUpgrading(building)) return 0;
    // The record's own count can pass the end before the finish is handled: -3 is reported as 0.
    return std::max(0, building.GetLastBuildTime());
}

bool HomelandUiTools::HasUpgradeMaterial(HomelandData& building) {
    GameData* data = PlayerInfoMgr::data();
    const TDHomelandConfig* row = building.GetConf();
    return data != nullptr && row != nullptr && data->CheckProp(row->updateType(), building.GetUpgradeCount());
}

// The first failed check decides the answer, so the order matters to what the player is told. A
// building at its highest level whose material is also missing gives kNoMaterial, not
// kCannotUpgrade. Nothing is spent or changed here.
HomelandUiTools::StartCheck HomelandUiTools::CheckStart(std::string_view key) {
    HomelandDatas* homeland = Homeland();
    HomelandData* building = homeland ? homeland->GetData(key) : nullptr;
    if (building == nullptr || building->GetConf() == nullptr) return StartCheck::kNoBuilding;
    if (!HasUpgradeMaterial(*building)) return StartCheck::kNoMaterial;
    if (IsLocked(*building) || IsUpgrading(*building) || building->level >= building->GetConf()->maxLv() ||
        !homeland->CheckCanUpgrade(key)) {
        return StartCheck::kCannotUpgrade;
    }
    if (!homeland->CheckBuildList()) return StartCheck::kQueueFull;
    return StartCheck::kOk;
}

bool HomelandUiTools::SubBuildTime(std::string_view key, int seconds) {
    HomelandData* building = Building(key);
    // A building that is not upgrading is left untouched, so a late request cannot shorten an
    // upgrade that has already ended.
    if (building == nullptr || !IsUpgrading(*building)) return false;
    building->QuickenBuild(seconds);
    return true;
}

void HomelandUiTools::PlayHarvestSound(std::string_view key) {
    std::string_view sound;
    if (key == Define::HomelandType::MAIN_BUILD || key == Define::HomelandType::COIN_POOL) {
        sound = kCoinSound;
    } else if (key == Define::HomelandType::ORE_POOL || key == Define::HomelandType::BERYL_FACTORY ||
               key == Define::HomelandType::CRYSTAL_FACTORY) {
        sound = kOreSound;
    }
    // Other keys have no harvest sound and stay silent.
    if (sound.empty()) return;
    if (Halvern::AudioMgr* audio = Halvern::AudioMgr::S()) audio->PlaySound(std::string(sound));
}

bool HomelandUiTools::Harvest(std::string_view key) {
    HomelandData* building = Building(key);
    // GetProduce does the harvest itself, not just a query, so it must be called once per request.
    // The sound follows only when it succeeds.
    if (building == nullptr || !building->GetProduce()) {
        ShowMessage(kCollectError);
        return false;
    }
    PlayHarvestSound(key);
    return true;
}

// Takes the id by reference so that the caller's field is reset too. Only ids above 0 count as
// running; the field becomes -1 even when there is no timer service, which makes repeated calls
// harmless.
void HomelandUiTools::CancelTimer(int& timerId) {
    if (timerId > 0) {
        if (Halvern::Timer* timer = Halvern::Timer::S()) timer->Cancel(timerId);
    }
    timerId = -1;
}

std::string HomelandUiTools::Green(const std::string& value) { return Engine::Format("<color=#45ff4a>{0}</color>", value); }

std::string HomelandUiTools::Red(const std::string& value) { return Engine::Format("<color=#ff0000>{0}</color>", value); }

std::string HomelandUiTools::RedUpper(const std::string& value) { return Engine::Format("<color=#FF0000>{0}</color>", value); }

// Minutes are not carried into hours: 75 gives "1m 15s", 60 gives "1m 0s" and 3600 gives "60m 0s".
// Negative values show as "0s".
std::string HomelandUiTools::TimeLeftText(int seconds) {
    seconds = std::max(0, seconds);
    if (seconds >= 60) return Engine::Format("{0}m {1}s", seconds / 60, seconds % 60);
    return Engine::Format("{0}s", seconds);
}

std::string_view HomelandUiTools::ProduceIconName(const TDHomelandConfig& row) {
    int itemId = row.produce();
    // A storehouse makes nothing; it shows the item it holds.
    if (row.type() == Define::HomelandType::ORE_STOREHOUSE) itemId = Define::PropDefine::ID_OF_ORE;
    if (row.type() == Define::HomelandType::COIN_STOREHOUSE) itemId = Define::PropDefine::ID_OF_COIN;
    return ItemIconName(itemId);
}

std::string_view HomelandUiTools::ItemIconName(int itemId) {
    // Id 0 stands for no item and is not looked up; it gives an empty name, which SetSprite then
    // ignores.
    const TDPropConfig* item = itemId != 0 ? TDPropConfigTable::GetData(itemId) : nullptr;
    return item ? item->icon() : std::string_view();
}

void HomelandUiTools::SetSprite(Halvern::AbstractPage* page, Engine::Image* image, std::string_view name, bool nativeSize) {
    if (page == nullptr || image == nullptr || name.empty()) return;
    const Engine::Sprite sprite = page->FindSprite(name, false);
    // A sprite that is not found keeps the present image, and the size is changed only after a new
    // sprite was set.
    if (!sprite.IsValid()) return;
    image->SetSprite(sprite);
    if (nativeSize) image->SetNativeSize();
}

void HomelandUiTools::ShowMessage(const std::string& text) { GameData::ShowMessage(text); }

void HomelandUiTools::ShowLanguage(std::string_view key) { GameData::ShowMessage(Halvern::TDLanguageTable::Get(key)); }

bool HomelandUiTools::ReadBool(const Engine::Value& value) {
    bool flag = false;
    if (value.TryGet(flag)) return flag;
    // The text must match exactly: "True" is true, while "true" or "1" read as false.
    return value.ToString() == "True";
}

}  // namespace Fenmark::Game
