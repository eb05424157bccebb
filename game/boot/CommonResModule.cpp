#include "game/boot/CommonResModule.h"

#include "framework/data/TDConstTable.h"
#include "framework/res/ResHolder.h"
#include "framework/res/ResLoader.h"
#include "game/core/GameEnums.h"

namespace Fenmark::Game {

void CommonResModule::OnComAwake() {
    Halvern::ResHolder& holder = Halvern::ResHolder::S();
    // An empty sound name (no constant row) is refused by the holder and loads nothing.
    const std::string sound = Halvern::TDConstTable::QueryString(ConstType::SOUND_DEFAULT_BUTTON, "");
    if (!sound.empty()) holder.AddRes(sound);
    holder.loader().LoadSync();
}

}  // namespace Fenmark::Game
