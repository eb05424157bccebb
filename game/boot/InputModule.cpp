#include "game/boot/InputModule.h"

#include "engine/base/Value.h"
#include "engine/input/Input.h"
#include "framework/core/EventSystem.h"
#include "framework/core/Log.h"
#include "framework/ui/KeyCodeTracker.h"
#include "framework/ui/KeyboardInputter.h"
#include "framework/ui/UIMgr.h"
#include "game/battle/BattleMgr.h"
#include "game/battle/BattleStateEnum.h"
#include "game/core/DeveloperSwitch.h"
#include "game/core/EventID.h"
#include "game/core/UIID.h"
#include "game/roles/RoleBase.h"
#include "game/roles/RoleBuffInfo.h"
#include "game/roles/RoleEvents.h"
#include "game/roles/RoleRuntimeData.h"

#include <string>

namespace Fenmark::Game {
namespace {

// F1 and F2: the board makes a line-clearing item with a hero of the running battle as its
// caster, as the hero's skill would; outside a battle there is no hero and nothing happens.
void GenerateItem(int itemType, const char* extra) {
    BattleMgr* battle = BattleMgr::Find();
    const std::shared_ptr<RoleBase> hero = battle ? battle->GetRanFriend() : nullptr;
    if (!hero) return;
    Halvern::EventSystem::S().Send(EventID::OnSkillGenItem, {Engine::Value(itemType), Engine::Value(std::string("3")),
                                                            RoleEvents::RoleArg(hero.get()), Engine::Value(std::string(extra))});
}

void OpenHint(const Halvern::EventParam& args) {
    if (Halvern::UIMgr* ui = Halvern::UIMgr::S()) ui->OpenTopPanel(UIID::BattleHintPanel, nullptr, args);
}

void OnF1() { InputModule::RunKeyCommand(Engine::KeyCode::kF1); }
void OnF2() { InputModule::RunKeyCommand(Engine::KeyCode::kF2); }
void OnF3() { InputModule::RunKeyCommand(Engine::KeyCode::kF3); }
void OnF4() { InputModule::RunKeyCommand(Engine::KeyCode::kF4); }
void OnF5() { InputModule::RunKeyCommand(Engine::KeyCode::kF5); }
void OnF6() { InputModule::RunKeyCommand(Engine::KeyCode::kF6); }

}  // namespace

InputModule::InputModule() = default;
InputModule::~InputModule() = default;

void InputModule::OnComAwake() {
    // An unprocessed back press shows nothing.
    m_KeyCodeTracker = std::make_unique<Halvern::KeyCodeTracker>();
    m_KeyCodeTracker->SetDefaultProcessListener(nullptr);
    m_KeyboardInputter = std::make_unique<Halvern::KeyboardInputter>();
    // Each command is the monitor's end action: once per press, on the first frame the key is up.
    m_KeyboardInputter->RegisterKeyCodeMonitor(Engine::KeyCode::kF1, nullptr, &OnF1, nullptr);
    m_KeyboardInputter->RegisterKeyCodeMonitor(Engine::KeyCode::kF2, nullptr, &OnF2, nullptr);
    m_KeyboardInputter->RegisterKeyCodeMonitor(Engine::KeyCode::kF3, nullptr, &OnF3, nullptr);
    m_KeyboardInputter->RegisterKeyCodeMonitor(Engine::KeyCode::kF4, nullptr, &OnF4, nullptr);
    m_KeyboardInputter->RegisterKeyCodeMonitor(Engine::KeyCode::kF5, nullptr, &OnF5, nullptr);
    m_KeyboardInputter->RegisterKeyCodeMonitor(Engine::KeyCode::kF6, nullptr, &OnF6, nullptr);
}

void InputModule::OnComLateUpdate(float /*dt*/) {
    if (m_KeyboardInputter) m_KeyboardInputter->AfterFrameUpdate();
    if (m_KeyCodeTracker) m_KeyCodeTracker->AfterFrameUpdate();
}

void InputModule::RunKeyCommand(Engine::KeyCode key) {
    if (!DeveloperSwitch::IsOn()) return;
    switch (key) {
        case Engine::KeyCode::kF1: GenerateItem(10001, "HorizontalRemoveLV2"); break;
        case Engine::KeyCode::kF2: GenerateItem(10002, "VerticalRemoveLV2"); break;
        case Engine::KeyCode::kF3:
            OpenHint({Engine::Value(static_cast<int>(Enum_BattleHintType::HintEnter)), Engine::Value(1)});
            break;
        case Engine::KeyCode::kF4: OpenHint({Engine::Value(static_cast<int>(Enum_BattleHintType::HintBoss))}); break;
        // The buff listeners match a role by the entity id in the first entry; these carry none.
        case Engine::KeyCode::kF5: Halvern::EventSystem::S().Send(EventID::OnBuffAdd, {Engine::Value(), Engine::Value()}); break;
        case Engine::KeyCode::kF6: {
            auto buff = std::make_shared<RoleBuffInfo>(static_cast<int>(RuntimeDataTypeEnum::AddAtk), 1, false, 1, "", 1);
            Halvern::EventSystem::S().Send(EventID::OnBuffAdd, {Engine::Value(), Engine::Value(buff)});
            break;
        }
        default: break;
    }
}

void InputModule::OnSceneLoadResult(std::string_view sceneName, bool isLoaded) {
    Halvern::Log::i("SceneLoad:" + std::string(sceneName) + " " + (isLoaded ? "True" : "False"));
}

}  // namespace Fenmark::Game
