#pragma once

#include "engine/ui/Sprite.h"

#include <string>
#include <string_view>

namespace Engine {
class Image;
class Value;
}
namespace Halvern {
class AbstractPage;
}

namespace Fenmark::Game {

class HomelandData;
class HomelandDatas;
class TDHomelandConfig;

// The rules the homeland panel, its building items, its settings bar and its popups share:
// where the records are, whether an upgrade may start, the harvest with its sound, the
// colours and time texts. Stateless; main thread.
class HomelandUiTools {
public:
    static constexpr std::string_view kUpgradeSound = "【43】建筑升级";
    static constexpr std::string_view kCoinSound = "【44】收金币";
    static constexpr std::string_view kOreSound = "【45】收矿和水晶";
    static constexpr std::string_view kBuildStateSprite = "building_state";
    static constexpr const char* kCollectError = "Collected error!";
    static constexpr const char* kCannotUpgrade = "You can't upgrade this building!";
    static constexpr const char* kNoDiamond = "You don't have enough diamond!";
    static constexpr const char* kSystemError = "System Error!";
    static constexpr const char* kStartBuilding = "Start building!";
    static constexpr const char* kOverBuild = "{0} has been completed!";

    // Why an upgrade cannot start now; kOk when it can.
    enum class StartCheck { kOk, kNoBuilding, kNoMaterial, kCannotUpgrade, kQueueFull };

    // --- records (null before the save is loaded or for an unknown key)
    [[nodiscard]] static HomelandDatas* Homeland();
    [[nodiscard]] static HomelandData* Building(std::string_view key);
    [[nodiscard]] static bool IsUpgrading(const HomelandData& building);
    [[nodiscard]] static bool IsLocked(const HomelandData& building);
    // Seconds left of the running upgrade, never below 0 (0 when none runs).
    [[nodiscard]] static int TimeLeft(HomelandData& building);
    // The player holds the next upgrade's material.
    [[nodiscard]] static bool HasUpgradeMaterial(HomelandData& building);
    // Material first, then the building itself (unlocked, idle, below its highest level and
    // the main building's cap), then the queue: everything an upgrade needs before anything
    // is spent on it.
    [[nodiscard]] static StartCheck CheckStart(std::string_view key);
    // Takes seconds off the running upgrade of the building; false when none runs.
    static bool SubBuildTime(std::string_view key, int seconds);
    // Harvests into the wallet with the harvest's sound, or shows "Collected error!".
    static bool Harvest(std::string_view key);
    static void PlayHarvestSound(std::string_view key);

    // --- timers: cancels the real-time timer of that id when one runs; the id becomes -1
    static void CancelTimer(int& timerId);

    // --- drawing
    [[nodiscard]] static std::string Green(const std::string& value);
    [[nodiscard]] static std::string Red(const std::string& value);       // "#ff0000"
    [[nodiscard]] static std::string RedUpper(const std::string& value);  // "#FF0000"
    // "1m 15s" from a minute up, else "59s".
    [[nodiscard]] static std::string TimeLeftText(int seconds);
    // The produced item's icon name (a storehouse: the item it holds; "" for an unknown item).
    [[nodiscard]] static std::string_view ProduceIconName(const TDHomelandConfig& row);
    [[nodiscard]] static std::string_view ItemIconName(int itemId);
    // Sets a sprite of the page's sets; a missing name leaves the image as it is.
    static void SetSprite(Halvern::AbstractPage* page, Engine::Image* image, std::string_view name, bool nativeSize);
    static void ShowMessage(const std::string& text);
    static void ShowLanguage(std::string_view key);
    // An event's flag argument: a bool, or its text "True".
    [[nodiscard]] static bool ReadBool(const Engine::Value& value);
};

}  // namespace Fenmark::Game
