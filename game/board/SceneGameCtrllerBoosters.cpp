// The board controller's touched boosters: one booster fires, its area breaks 0.3 s later,
// and the boosters it hit fire one after another, depth first.
#include "game/board/SceneGameCtrller.h"

#include "engine/scene/GameObject.h"
#include "framework/core/EventSystem.h"
#include "game/board/kit/Block.h"
#include "game/board/kit/Booster.h"
#include "game/board/kit/GamePools.h"
#include "game/core/EventID.h"
#include "game/core/Enum_TaskType.h"

#include <algorithm>

namespace Fenmark::Game {

using namespace Tessan::Game::Common;

// What one touched booster's chain collects while it runs.
struct SceneGameCtrller::BoosterChain {
    TileList blocks;        // every non-booster object hit, in the order hit
    TileList usedBoosters;  // every booster that has fired
    std::shared_ptr<ClearedBlocks> report = std::make_shared<ClearedBlocks>();
};

void SceneGameCtrller::DestroyBooster(TileEntity* booster) {
    if (!booster) return;
    StartCoroutine(BoosterTask(Engine::Ref<Engine::GameObject>(booster->GetGameObject())));
}

Engine::Coroutine SceneGameCtrller::BoosterTask(Engine::Ref<Engine::GameObject> booster) {
    BusyMark busy(m_Busy);
    BoosterChain chain;
    co_await DestroyBoosterRecursive(booster, &chain);
    ApplyGravityAsync();
    Halvern::EventSystem::S().Send(EventID::OnCtrlLockChange, Halvern::EventParam{true});
    SendClearSuccess(chain.report, true);
    m_WaitDestroy = false;
}

Engine::Coroutine SceneGameCtrller::DestroyBoosterRecursive(Engine::Ref<Engine::GameObject> booster, BoosterChain* chain) {
    Engine::GameObject* object = booster.Get();
    if (!object) co_return;
    if (std::find(chain->usedBoosters.begin(), chain->usedBoosters.end(), object) != chain->usedBoosters.end()) co_return;
    chain->usedBoosters.push_back(booster);
    auto* component = object->GetComponent<Booster>();
    const int index = IndexOf(object);
    if (!component || index < 0) co_return;  // no longer on the board
    const TileList hits = component->Resolve(*m_SceneInfo, index);
    if (Tessan::Core::GamePools* pools = m_GamePools.Get()) component->ShowFx(*pools, *m_SceneInfo, index);

    co_await Engine::WaitForSeconds(kBoosterStepSeconds);

    TileList next;
    for (const auto& hit : hits) {
        Engine::GameObject* hitObject = hit.Get();
        if (!hitObject) continue;
        if (hitObject->GetComponent<Booster>()) {
            if (std::find(next.begin(), next.end(), hitObject) == next.end()) next.push_back(hit);
            continue;
        }
        if (std::find(chain->blocks.begin(), chain->blocks.end(), hitObject) != chain->blocks.end()) continue;
        chain->blocks.push_back(hit);
        if (const auto* block = hitObject->GetComponent<Block>()) {
            chain->report->blocks.push_back({block->type, hitObject->GetTransform()->GetPosition()});
        }
    }
    Halvern::EventSystem::S().Send(EventID::OnClickBoosterSuccess);
    Halvern::EventSystem::S().Send(EventID::OnTaskTrigger, Halvern::EventParam{Enum_TaskType::CheckUseBomb, 1});

    DropLitGroup();
    std::erase(next, booster);
    DestroyTileObject(object);
    // Objects an earlier booster of the chain broke are off the grid by now and passed over.
    for (const auto& hit : TileList(chain->blocks)) DestroyTileObject(hit.Get());
    for (const auto& other : next) co_await DestroyBoosterRecursive(other, chain);
}

}  // namespace Fenmark::Game
