/*
 * Runs one match board from level start through touches, clears and boosters to the move or time
 * limit. The level entry points meet in StartLevelWith, which checks the level before
 * ResetLevelData lays out tiles, positions and covers. A touch start collects the lit group in
 * m_BlockToDestory; a release on one of its tiles passes it to DestroyBlock. Tiles, positions and
 * covers are parallel lists indexed by cell, so a slot is set to null, not erased. Tweens and
 * coroutines act after the call that started them has returned, so their later steps test again
 * what they touch.
 */
#include "game/board/SceneGameCtrller.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/base/Log.h"
#include "engine/input/Gesture.h"
#include "engine/input/TouchGestures.h"
#include "engine/render/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TransformTweens.h"
#include "framework/core/EventSystem.h"
#include "game/board/InputMgr.h"
#include "game/board/kit/Block.h"
#include "game/board/kit/BoardFx.h"
#include "game/board/kit/Booster.h"
#include "game/board/kit/FileUtils.h"
#include "game/board/kit/GamePools.h"
#include "game/board/kit/LevelReader.h"
#include "game/board/kit/ObjectPool.h"
#include "game/board/kit/PooledObject.h"
#include "game/board/kit/TileEntity.h"
#include "game/board/kit/TileParticles.h"
#include "game/core/EventID.h"
#include "game/tables/TDLevelConfigTable.h"

#include <algorithm>

namespace Fenmark::Game {

using namespace Tessan::Game::Common;
using Tessan::Core::GamePools;
using Tessan::Core::ObjectPool;
using Tessan::Core::PooledObject;

namespace {

// One hook shared by all controllers. As a function-local static it is built on first use, so it
// can be set before any board exists.
std::function<void(Engine::Vector2)>& ForbiddenMarkHook() {
    static std::function<void(Engine::Vector2)> hook;
    return hook;
}

}  // namespace

void SceneGameCtrller::RegisterComponent(Engine::ComponentRegistry& registry) {
    // The strings are the names the fields are registered under, separate from the member names: a
    // member can be renamed freely, but a changed string no longer matches templates that use the
    // old one.
    registry.Add<SceneGameCtrller>()
        .Field("gamePools", &SceneGameCtrller::m_GamePools)
        .Field("blockFallSpeed", &SceneGameCtrller::m_BlockFallSpeed)
        .Field("horizontalSpacing", &SceneGameCtrller::m_HorizontalSpacing)
        .Field("verticalSpacing", &SceneGameCtrller::m_VerticalSpacing)
        .Field("levelLocation", &SceneGameCtrller::m_LevelLocation)
        .Field("mainHpLocation", &SceneGameCtrller::m_MainHpLocation)
        .Field("blockAddonSprites", &SceneGameCtrller::m_BlockAddonSprites);
}

// Passing an empty function turns the mark off, since TouchStart tests the hook before calling it.
void SceneGameCtrller::SetForbiddenMarkHook(std::function<void(Engine::Vector2)> hook) {
    ForbiddenMarkHook() = std::move(hook);
}

// --- lifecycle

void SceneGameCtrller::Awake() {
    // The battle scene glue picks the controller up from the scene flow when it is built;
    // until then the battle and the tools reach it directly.
    m_SceneInfo = std::make_unique<GameSceneInfo>();
}

void SceneGameCtrller::OnEnable() {
    // The camera is remembered because the main camera may be another one by the time OnDisable
    // runs; the one added here is the one that has to be removed.
    m_PickingCamera = Engine::Camera::GetMain();
    if (Engine::Camera* camera = m_PickingCamera.Get()) Engine::TouchGestures::AddCamera(camera, false);
    InputMgr::S().AddTouchObserver(this);
}

void SceneGameCtrller::OnDisable() {
    if (Engine::Camera* camera = m_PickingCamera.Get()) Engine::TouchGestures::RemoveCamera(camera);
    m_PickingCamera = nullptr;
    InputMgr::S().RemoveTouchObserver(this);
}

void SceneGameCtrller::OnDestroy() {
    if (GamePools* pools = m_GamePools.Get()) pools->ResetAll();
    m_BlockToDestory.clear();
    m_Blockers.clear();
    if (m_SceneInfo) {
        m_SceneInfo->tileEntities.clear();
        m_SceneInfo->tilePositions.clear();
    }
}

// --- level start

bool SceneGameCtrller::StartLevel(const TDLevelConfig& levelConfig) {
    // The file is found by the config's id: id 12 loads "Levels/12".
    return StartLevelFromFile("Levels/" + std::to_string(levelConfig.configId()), levelConfig.monsterArray());
}

bool SceneGameCtrller::StartLevelFromFile(std::string_view path, std::string_view monsterText) {
    std::optional<Level> loaded = Tessan::Core::FileUtils::LoadJsonFile<Level>(path);
    if (!loaded) {
        ClearBoard();  // the error is logged; an earlier level's tiles do not stay behind
        return false;
    }
    return StartLevelWith(std::move(*loaded), monsterText);
}

bool SceneGameCtrller::StartLevelWith(Level levelRecord, std::string_view monsterText) {
    // A level built in code gets the same check as a level file: a wrong cell count or a
    // missing palette would otherwise index past the grid or draw from nothing.
    std::string error;
    if (!Tessan::Core::LevelReader::Check(levelRecord, error)) {
        LOG_E("SceneGameCtrller {0}: level {1} refused: {2}", GetName(), levelRecord.id, error);
        ClearBoard();
        return false;
    }
    m_MainCamera = Engine::Camera::GetMain();
    // The scene info and m_Level have to be in place before ResetLevelData, which reads the grid
    // size from the level and fills the lists of the scene info.
    m_SceneInfo = std::make_unique<GameSceneInfo>();
    m_SceneInfo->levelLocation = m_LevelLocation;
    m_Level = std::move(levelRecord);
    m_SceneInfo->level = m_Level;
    m_GameState.Reset(monsterText);
    ResetLevelData();
    return true;
}

// Builds the board for m_Level in a fixed order: old work stopped, tiles taken from the pools,
// cells centred, listeners told, covers laid, and the board opened for touches last.
void SceneGameCtrller::ResetLevelData() {
    StopAllCoroutines();  // no settle pass or chain of an earlier level acts on this one
    // A new counter instead of setting the old one to zero: whoever still holds a copy of the old
    // pointer then changes a number this level no longer reads.
    m_Busy = std::make_shared<int>(0);
    m_BlockToDestory.clear();
    m_SuggestedMatchBlocks.clear();
    m_SuggestedMatch = false;
    m_AccTime = 0.f;
    m_WaitDestroy = false;
    m_GameStarted = false;
    m_GameFinished = false;
    // Has to be zero before AllocateBaseGrid, which counts the collectables it places.
    m_GeneratedCollectables = 0;
    m_NeededCollectables = m_Level.NeededCollectables();

    AllocateBaseGrid();

    const float stepX = kCellSize + m_HorizontalSpacing;
    const float stepY = kCellSize + m_VerticalSpacing;
    m_SceneInfo->tilePositions.clear();
    m_TotalHeight = stepY * static_cast<float>(m_Level.height - 1);
    const float anchorY = m_LevelLocation ? m_LevelLocation->GetPosition().y : 0.f;
    // Centres the grid on x = 0 and on the height of the level location. With 3 columns the shift
    // is -stepX, so the columns lie at -stepX, 0 and stepX; with 3 rows m_TotalHeight is 2 *
    // stepY, so the rows lie at stepY, 0 and -stepY around the anchor.
    const Engine::Vector3 shift{-stepX * static_cast<float>(m_Level.width - 1) / 2.f, m_TotalHeight / 2.f + anchorY, 0.f};
    for (int i = 0; i < m_Level.CellCount(); ++i) {
        const TileDef cell = m_Level.PositionOf(i);
        const Engine::Vector3 place =
            Engine::Vector3{static_cast<float>(cell.x) * stepX, -static_cast<float>(cell.y) * stepY, 0.f} + shift;
        // Only the tile is optional. The position is stored for an empty cell too, which keeps
        // tilePositions in step with the cell index.
        if (Engine::GameObject* object = TileAt(i)) object->GetTransform()->SetPosition(place);
        m_SceneInfo->tilePositions.push_back({place.x, place.y});
    }

    const Engine::Vector3 hpPosition = m_MainHpLocation ? m_MainHpLocation->GetPosition() : Engine::Vector3{};
    // Sent once the tiles stand in their places, but before the covers are laid and while
    // m_GameStarted is still false. Without an HP location the listeners get the origin.
    Halvern::EventSystem::S().Send(EventID::OnStartLevel, Halvern::EventParam{hpPosition});

    // Comes after the position loop, because covers are placed by the scene info's cell positions.
    AllocateBlocker();
    CheckRelatedBlockCombine();

    m_GameStarted = true;
    m_GameLock = false;
    m_TouchLock = false;
    m_CurrentLimit = m_Level.limit;
}

// Fills tileEntities row by row, one slot for each cell. The positions set here are not yet
// centred; ResetLevelData moves the tiles to their final places.
void SceneGameCtrller::AllocateBaseGrid() {
    GamePools* pools = m_GamePools.Get();
    m_SceneInfo->tileEntities.clear();
    CHECK_OR_RETURN_VOID(pools != nullptr, "SceneGameCtrller {0}: no pools; the board stays empty", GetName());
    // The previous level's objects are reset before new ones are drawn, so both levels can use the
    // same pooled copies.
    pools->ResetAll();
    const float stepX = kCellSize + m_HorizontalSpacing;
    const float stepY = kCellSize + m_VerticalSpacing;
    m_BlockWidth = kCellSize;
    m_BlockHeight = kCellSize;
    m_SceneInfo->tileEntities.reserve(static_cast<std::size_t>(m_Level.CellCount()));
    for (int y = 0; y < m_Level.height; ++y) {
        for (int x = 0; x < m_Level.width; ++x) {
            const LevelTileEntry& cell = m_Level.tiles[static_cast<std::size_t>(m_Level.IndexOf(x, y))];
            TileEntity* tile = pools->GetTileEntity(m_Level, cell);
            Engine::GameObject* object = tile ? CreateBlock(tile->GetGameObject()) : nullptr;
            // Pushed even when null: skipping an empty cell would move each later tile to a wrong
            // index.
            m_SceneInfo->tileEntities.emplace_back(object);
            if (!object) continue;
            object->GetTransform()->SetPosition(
                {static_cast<float>(x) * stepX, -static_cast<float>(y) * stepY, 0.f});
            SetSortingOrder(object, SortingOrderOfRow(y));
            const Block* block = dynamic_cast<const Block*>(tile);
            if (block && block->type == BlockType::Collectable) ++m_GeneratedCollectables;
        }
    }
}

// Builds the cover list parallel to the cells, with null for a cell that has no ice or when the
// ice pool has nothing to give. GetBlocker can therefore look up a cover by cell index alone.
void SceneGameCtrller::AllocateBlocker() {
    m_Blockers.clear();
    GamePools* pools = m_GamePools.Get();
    ObjectPool* icePool = pools ? pools->icePool.Get() : nullptr;
    for (int i = 0; i < m_Level.CellCount(); ++i) {
        Engine::GameObject* cover = nullptr;
        if (AsLevelTile(m_Level.tiles[static_cast<std::size_t>(i)]).blockerType == BlockerType::Ice && icePool) {
            cover = icePool->GetObject();
            if (cover) {
                cover->GetTransform()->SetPosition(m_SceneInfo->CellPosition(i));
                SetSortingOrder(cover, 10);
            }
        }
        m_Blockers.emplace_back(cover);
    }
}

// Runs the tile's Spawn on a copy that has just left its pool. An object without a TileEntity is
// passed through unchanged, and null stays null.
Engine::GameObject* SceneGameCtrller::CreateBlock(Engine::GameObject* object) {
    if (!object) return nullptr;
    if (TileEntity* tile = object->GetComponent<TileEntity>()) tile->Spawn();
    return object;
}

// Leaves an empty board with a default level and an empty scene info, so nothing refers to the
// earlier level after a failed load or a refused one. The scene info is replaced, not set to null.
void SceneGameCtrller::ClearBoard() {
    StopAllCoroutines();
    if (GamePools* pools = m_GamePools.Get()) pools->ResetAll();
    m_SceneInfo = std::make_unique<GameSceneInfo>();
    m_Level = Level{};
    m_Blockers.clear();
    m_BlockToDestory.clear();
    m_SuggestedMatchBlocks.clear();
    m_SuggestedMatch = false;
    m_GameStarted = false;
}

// --- locks

void SceneGameCtrller::SetLockState(bool isLocked) {
    m_GameLock = isLocked;
    // While locked, TouchUp returns before it resets the group's animation, so a group lit at the
    // moment of locking has to be dropped here or it would stay lit.
    if (isLocked) DropLitGroup();
}

// The trigger goes out before the list is emptied, as the list is the only record of which tiles
// are lit.
void SceneGameCtrller::DropLitGroup() {
    if (m_BlockToDestory.empty()) return;
    SendTrigger(m_BlockToDestory, "Reset");
    m_BlockToDestory.clear();
}

// --- touch

void SceneGameCtrller::On_TouchStart(const Engine::Gesture& gesture) {
    if (gesture.isOverGui || gesture.IsOverUIElement()) return;
    TouchStart(gesture.GetPickedObject(), gesture.position);
}

// Needs no test for the interface: if the touch began over it, no group was collected and TouchUp
// has nothing to do. The picked object may be null, which still puts out a lit group.
void SceneGameCtrller::On_TouchUp(const Engine::Gesture& gesture) { TouchUp(gesture.GetPickedObject()); }

// Any touch, even one that hits nothing, restarts the idle time and ends the suggestion animation.
// Blocks and monsters are then told apart by their tag.
void SceneGameCtrller::TouchStart(Engine::GameObject* picked, Engine::Vector2 screenPosition) {
    m_AccTime = 0.f;
    SendTrigger(m_SuggestedMatchBlocks, "Reset");
    if (!picked) return;
    if (picked->CompareTag("Block")) {
        const int index = IndexOf(picked);
        // Tested before the locks, so a covered tile stays silent even when the board is locked.
        if (index >= 0 && HasCover(index)) return;
        // A refused tap gives feedback but leaves m_BlockToDestory as it was, so a group lit
        // earlier is kept.
        if (m_WaitDestroy || m_TouchLock || m_GameLock) {
            Tessan::Core::BoardFx::PlaySoundSingleton("forbidden", true);
            if (ForbiddenMarkHook()) ForbiddenMarkHook()(screenPosition);
            return;
        }
        m_BlockToDestory.clear();
        TileEntity* tile = picked->GetComponent<TileEntity>();
        if (IsBoosterBlock(tile)) {
            // Set before the booster goes off, so that further taps on blocks are refused from
            // this moment. Unlike a colour group, a booster acts on the touch down and does not
            // wait for the release.
            m_WaitDestroy = true;
            DestroyBooster(tile);
        } else {
            GetRelatedBlock(tile);
        }
        return;
    }
    if (picked->CompareTag("Monster")) {
        Halvern::EventSystem::S().Send(EventID::OnPickMonster,
                                       Halvern::EventParam{Engine::Value::Box(Engine::Ref<Engine::GameObject>(picked))});
    }
}

// The group is cleared when the finger is lifted over any of its tiles, not just the one first
// touched. Lifting it elsewhere cancels: the tiles go dark and the list is emptied.
void SceneGameCtrller::TouchUp(Engine::GameObject* picked) {
    if (m_GameLock || m_BlockToDestory.empty()) return;
    // Done before DestroyBlock, while the tiles are still active; SendTrigger skips inactive
    // objects.
    HideRelatedBlock();
    const bool isOnGroup =
        picked && std::find(m_BlockToDestory.begin(), m_BlockToDestory.end(), picked) != m_BlockToDestory.end();
    if (isOnGroup) DestroyBlock(picked);
    m_BlockToDestory.clear();
}

// --- groups

void SceneGameCtrller::GetRelatedBlock(TileEntity* block) {
    m_BlockToDestory.clear();
    GetMatchesBlock(dynamic_cast<Block*>(block), m_BlockToDestory, true);
    if (m_BlockToDestory.empty()) return;
    SendTrigger(m_BlockToDestory, "SuggestedMatch");
    m_SuggestedMatch = true;
}

void SceneGameCtrller::HideRelatedBlock() { SendTrigger(m_BlockToDestory, "Reset"); }

// Appends the group around block to list and keeps what is already there. With showAnim, a block
// that has no equal neighbour plays "NoMatches" instead.
void SceneGameCtrller::GetMatchesBlock(Block* block, TileList& list, bool showAnim) {
    if (!block || !block->GetGameObject()) return;
    const int start = IndexOf(block->GetGameObject());
    if (start < 0) return;
    const BlockType type = block->type;
    // Empty cells and tiles without a Block component match nothing, so boosters end a group.
    auto isSameType = [this, type](int index) {
        const Block* other = BlockAt(index);
        return other && other->type == type;
    };
    std::vector<int> cells;
    for (const auto& member : list) {
        if (const int at = IndexOf(member.Get()); at >= 0) cells.push_back(at);
    }
    // Marks where the new cells begin. With 2 cells known and 3 found, cells holds 5 and entries 2
    // to 4 are appended. It counts cells and not list members, because members no longer on the
    // grid were left out above.
    const std::size_t listed = cells.size();
    if (!FloodGroup(m_Level, start, isSameType, cells)) {
        if (showAnim) SendTrigger(block->GetGameObject(), "NoMatches");
        return;
    }
    for (std::size_t i = listed; i < cells.size(); ++i) list.emplace_back(TileAt(cells[i]));
}

// Collects the connected cells that pass isSameType, start included. In a 3 by 1 row of A, A, B,
// starting at 0 finds cell 1 and yields 0, 1; starting at 2 finds no equal neighbour, returns
// false and leaves cells untouched.
bool SceneGameCtrller::FloodGroup(const Level& level, int start, const std::function<bool(int)>& isSameType,
                                  std::vector<int>& cells) {
    // Works on x and y instead of the index, so a step past a row's end gives -1. With width 3,
    // the cell to the right of index 2 would be x = 3, which is invalid, and not index 3 in the
    // next row.
    auto neighbour = [&level](int index, int step) {
        const TileDef at = level.PositionOf(index);
        const int x = at.x + kNeighbourSteps[step].x;
        const int y = at.y + kNeighbourSteps[step].y;
        return level.IsValid(x, y) ? level.IndexOf(x, y) : -1;
    };
    bool hasMatch = false;
    for (int step = 0; step < 4 && !hasMatch; ++step) {
        const int n = neighbour(start, step);
        hasMatch = n >= 0 && isSameType(n);
    }
    if (!hasMatch) return false;
    // The flood visits cells as a recursion over the neighbours in their fixed order would,
    // with its own stack, so a large board cannot run the program's stack out. Cells already
    // in the list are passed over.
    std::vector<char> isListed(static_cast<std::size_t>(level.CellCount()), 0);
    for (const int at : cells) isListed[static_cast<std::size_t>(at)] = 1;
    // Marks and lists a cell in one step and reports whether it was new. As only new cells are
    // pushed below, each is visited once and the loop must end.
    auto add = [&](int index) {
        if (isListed[static_cast<std::size_t>(index)]) return false;
        isListed[static_cast<std::size_t>(index)] = 1;
        cells.push_back(index);
        return true;
    };
    add(start);
    // A cell with the next direction to try; step 4 means that all four are done.
    struct Frame {
        int cell;
        int step;
    };
    std::vector<Frame> stack{{start, 0}};
    while (!stack.empty()) {
        Frame& top = stack.back();
        if (top.step == 4) {
            stack.pop_back();
            continue;
        }
        // The step is advanced before the push, because push_back may move the stack's storage and
        // leave top dangling. It also lets the cell resume at its next direction once the
        // neighbour is finished.
        const int n = neighbour(top.cell, top.step++);
        if (n >= 0 && isSameType(n) && add(n)) stack.push_back({n, 0});
    }
    return true;
}

// --- clears

void SceneGameCtrller::DestroyBlock(Engine::GameObject* clicked) {
    // A copy, so that the loop is not disturbed if m_BlockToDestory is emptied on the way, as
    // DropLitGroup does.
    const TileList clearList = m_BlockToDestory;
    if (!clicked || clearList.empty()) return;
    const Engine::Vector3 gather = clicked->GetTransform()->GetPosition();
    auto report = std::make_shared<ClearedBlocks>();
    for (const auto& member : clearList) {
        Engine::GameObject* object = member.Get();
        const int index = IndexOf(object);
        if (index < 0) continue;
        if (HasCover(index)) DestroyIce(object, index);
        DestroyConnectedObstacles(index);
        TileEntity* tile = object->GetComponent<TileEntity>();
        // The type is noted now, while the tile still shows it; a pooled tile may be another one
        // later. Every block is reported at the clicked tile's position, where the group gathers.
        if (const auto* block = dynamic_cast<const Block*>(tile)) report->blocks.push_back({block->type, gather});
        if (object == clicked) {
            // The tile has to leave its slot before the booster is put there. The full group size
            // decides the booster, even though the other tiles are still on their way.
            DestroyTileEntity(tile, index);
            SwitchDestroyBlockToBooster(clearList, index, static_cast<int>(clearList.size()));
            continue;
        }
        Engine::Ref<SceneGameCtrller> self(this);
        Engine::Ref<TileEntity> entity(tile);
        Engine::TransformTweens::Move(object->GetTransform(), gather, kGatherSeconds)
            .SetEase(Engine::Ease::kInOutSine)
            .OnComplete([self, entity, index] {
                // Runs kGatherSeconds later, when the controller or the tile may be gone. The
                // index was taken before the move and may be out of date, which DestroyTileEntity
                // allows for.
                if (self && entity) self->DestroyTileEntity(entity.Get(), index);
            });
    }
    // The whole group costs one move, whatever its size.
    if (m_Level.limitType == LimitType::Moves) SpendMove();
    Tessan::Core::BoardFx::PlaySound("eliminate");
    Halvern::EventSystem::S().Send(EventID::OnCtrlLockChange, Halvern::EventParam{true});
    ApplyGravityAsync();
    StartCoroutine(ReportClearLater(std::move(report)));
}

// The pointer is taken by value so that the coroutine itself keeps the report alive during the
// wait. A level start or ClearBoard stops the coroutines, and a report still waiting is then not
// sent.
Engine::Coroutine SceneGameCtrller::ReportClearLater(std::shared_ptr<const ClearedBlocks> blocks) {
    co_await Engine::WaitForSeconds(kClearReportDelay);
    SendClearSuccess(blocks, false);
}

// Argument 0 is the shared block list, argument 1 tells whether a booster made the clear.
void SceneGameCtrller::SendClearSuccess(const std::shared_ptr<const ClearedBlocks>& blocks, bool byBooster) {
    Halvern::EventSystem::S().Send(EventID::OnClearSuccess, Halvern::EventParam{Engine::Value(blocks), byBooster});
}

// Counts the tile, plays its burst, explodes it, frees its slot and gives it back, in that order:
// type and position must be read before the pool can hand the object out again. The check for an
// inactive object makes a second call for the same tile harmless to the counts.
void SceneGameCtrller::DestroyTileEntity(TileEntity* entity, int index) {
    if (index < 0 || !entity) return;
    Engine::GameObject* object = entity->GetGameObject();
    if (!object->IsActiveSelf()) return;  // already back in its pool
    if (const auto* block = dynamic_cast<const Block*>(entity)) ++m_GameState.collectedBlocks[block->type];
    if (GamePools* pools = m_GamePools.Get()) {
        if (Engine::GameObject* burst = pools->GetParticles(entity)) PlayBurst(burst, object->GetTransform()->GetPosition());
    }
    entity->Explode();
    // The slot is emptied only while it still holds this tile: a settle pass may have put
    // another one there since the tile was picked.
    if (m_SceneInfo && index < static_cast<int>(m_SceneInfo->tileEntities.size()) &&
        m_SceneInfo->tileEntities[static_cast<std::size_t>(index)].Get() == object) {
        m_SceneInfo->tileEntities[static_cast<std::size_t>(index)] = nullptr;
    }
    const PooledObject* pooled = object->GetComponent<PooledObject>();
    if (ObjectPool* pool = pooled ? pooled->pool.Get() : nullptr) {
        pool->ReturnObject(object);
    } else {
        LOG_W("SceneGameCtrller: {0} has no pool to go back to", object->GetName());
        object->SetActive(false);
    }
}

// Breaks the cover first and then the tile under it. An object that is not on the grid has index
// -1, for which DestroyTileEntity does nothing.
void SceneGameCtrller::DestroyTileObject(Engine::GameObject* object) {
    const int index = IndexOf(object);
    if (index >= 0 && HasCover(index)) DestroyIce(object, index);
    if (object) DestroyTileEntity(object->GetComponent<TileEntity>(), index);
}

// Picks a booster by group size. From kCrossGroupSize on it is a cross bomb whatever the
// direction; from kBoosterGroupSize on, the first tile's combineType chooses vertical or
// horizontal, and None gives no booster. Smaller groups get nothing.
void SceneGameCtrller::SwitchDestroyBlockToBooster(const TileList& list, int index, int count) {
    GamePools* pools = m_GamePools.Get();
    if (!pools || list.empty()) return;
    const Block* first = list.front() ? list.front()->GetComponent<Block>() : nullptr;
    const BlockCombineType combine = first ? first->combineType : BlockCombineType::None;
    ObjectPool* pool = nullptr;
    std::string effects;
    if (count >= kCrossGroupSize) {
        pool = pools->crossBombPool.Get();
        effects = "VerticalRemoveLV3|HorizontalRemoveLV3";
    } else if (count >= kBoosterGroupSize && combine == BlockCombineType::Vertical) {
        pool = pools->verticalBombPool.Get();
        effects = "VerticalRemoveLV3";
    } else if (count >= kBoosterGroupSize && combine == BlockCombineType::Horizontal) {
        pool = pools->horizontalBombPool.Get();
        effects = "HorizontalRemoveLV3";
    }
    if (!pool) return;
    if (Engine::GameObject* booster = pool->GetObject()) CreateBooster(booster, index, "6", effects);
}

// Puts a booster into the cell, replacing whatever the slot held, so the caller must have removed
// the old tile. It gets the sorting order of its row, as the tiles do in AllocateBaseGrid.
void SceneGameCtrller::CreateBooster(Engine::GameObject* booster, int index, const std::string& boosterParams,
                                     const std::string& effParams) {
    if (index < 0 || !booster || index >= m_Level.CellCount()) return;
    const Engine::Vector3 position = m_SceneInfo->CellPosition(index);
    booster->GetTransform()->SetPosition(position);
    m_SceneInfo->tileEntities[static_cast<std::size_t>(index)] = booster;
    SetSortingOrder(booster, SortingOrderOfRow(m_Level.PositionOf(index).y));
    if (auto* component = booster->GetComponent<Booster>()) component->SetBoosterConfig(boosterParams, effParams);
    CreateHitEffect("ChangeElementAppear", position);
    Halvern::EventSystem::S().Send(EventID::OnFindBooster);
}

void SceneGameCtrller::CreateHitEffect(const std::string& effName, Engine::Vector3 position) {
    if (effName.empty()) return;
    Tessan::Core::BoardFx::PlayPosEffect(effName, position);
}

// --- kit operations

void SceneGameCtrller::StartGame() {
    // Refills the limit and opens the board without rebuilding it; the tiles stay as they are.
    m_CurrentLimit = m_Level.limit;
    m_GameStarted = true;
    m_GameLock = false;
    m_TouchLock = false;
}

void SceneGameCtrller::PerformMove(bool updateLimits) {
    // Timed levels ignore moves, and updateLimits lets a caller make a move for free.
    if (m_Level.limitType == LimitType::Moves && updateLimits) SpendMove();
}

ObjectPool* SceneGameCtrller::GetBoosterPool(BoosterType type) const {
    const GamePools* pools = m_GamePools.Get();
    return pools ? pools->GetBoosterPool(type) : nullptr;
}

// The plain form: it places a pooled booster but sets no effect parameters or sorting order, and
// sends no OnFindBooster.
void SceneGameCtrller::CreateBooster(BoosterType type, int index) {
    ObjectPool* pool = GetBoosterPool(type);
    if (!pool || index < 0) return;
    Engine::GameObject* booster = pool->GetObject();
    if (!booster) return;
    const Engine::Vector3 position = m_SceneInfo->CellPosition(index);
    booster->GetTransform()->SetPosition(position);
    if (index < m_Level.CellCount()) m_SceneInfo->tileEntities[static_cast<std::size_t>(index)] = booster;
}

void SceneGameCtrller::AnimateLimitDown(int penalty) {
    // The countdown is stopped so that it does not lower the limit at the same time; LimitDownTask
    // starts it again when the penalty has been taken.
    if (m_Level.limitType == LimitType::Time) StopCoroutine(m_Countdown);
    StartCoroutine(LimitDownTask(penalty));
}

void SceneGameCtrller::StartCountdown() {
    // Stops a running countdown first, as two of them would take two seconds off for each one that
    // passes.
    StopCoroutine(m_Countdown);
    m_Countdown = StartCoroutine(CountdownTask());
}

Engine::Coroutine SceneGameCtrller::CountdownTask() {
    while (m_CurrentLimit > 0) {
        co_await Engine::WaitForSeconds(1.f);
        // Tested again after the wait, because the limit can reach 0 during that second and must
        // not go below it.
        if (m_CurrentLimit > 0) --m_CurrentLimit;
    }
}

Engine::Coroutine SceneGameCtrller::LimitDownTask(int penalty) {
    m_ApplyingPenalty = true;
    // The value to stop at. From 10 with a penalty of 3 it is 7 in a moves level and 8 in a timed
    // one, which gets one back; from 2 with a penalty of 5 it is held at 0.
    const int floor = std::max(0, m_CurrentLimit - penalty + (m_Level.limitType == LimitType::Time ? 1 : 0));
    while (m_CurrentLimit > floor) {
        co_await Engine::WaitForSeconds(0.1f);
        --m_CurrentLimit;
    }
    m_ApplyingPenalty = false;
    if (m_Level.limitType == LimitType::Time) StartCountdown();
}

// --- type tests and helpers

bool SceneGameCtrller::IsColorBlock(const TileEntity* entity) {
    const auto* block = dynamic_cast<const Block*>(entity);
    // Depends on the order of BlockType: the colours must stand before RandomBlock, and a type
    // inserted ahead of it counts as a colour.
    return block && static_cast<int>(block->type) < static_cast<int>(BlockType::RandomBlock);
}

bool SceneGameCtrller::IsBoosterBlock(const TileEntity* entity) { return dynamic_cast<const Booster*>(entity) != nullptr; }

bool SceneGameCtrller::IsEmptyBlock(const TileEntity* entity) {
    const auto* block = dynamic_cast<const Block*>(entity);
    return block && block->type == BlockType::Empty;
}

bool SceneGameCtrller::IsStoneBlock(const TileEntity* entity) {
    const auto* block = dynamic_cast<const Block*>(entity);
    return block && block->type == BlockType::Stone;
}

// Tests only that the position lies on the grid; the cell itself may be empty.
bool SceneGameCtrller::IsValidTileEntity(TileDef pos) const { return m_Level.IsValid(pos.x, pos.y); }

Engine::GameObject* SceneGameCtrller::GetBlocker(int index) const {
    if (index < 0 || index >= static_cast<int>(m_Blockers.size())) return nullptr;
    return m_Blockers[static_cast<std::size_t>(index)].Get();
}

int SceneGameCtrller::IndexOf(const Engine::GameObject* object) const {
    return m_SceneInfo ? m_SceneInfo->IndexOf(object) : -1;
}

Engine::GameObject* SceneGameCtrller::TileAt(int index) const { return m_SceneInfo ? m_SceneInfo->TileAt(index) : nullptr; }

// Null both for an empty cell and for a tile that is no Block, such as a booster.
SceneGameCtrller::Block* SceneGameCtrller::BlockAt(int index) const {
    Engine::GameObject* object = TileAt(index);
    return object ? object->GetComponent<Block>() : nullptr;
}

void SceneGameCtrller::SetSortingOrder(Engine::GameObject* object, int order) const {
    if (!object) return;
    if (auto* renderer = object->GetComponent<Engine::SpriteRenderer>()) renderer->SetSortingOrder(order);
}

// Stops at 0, so a move made with none left does not turn the limit negative.
void SceneGameCtrller::SpendMove() { m_CurrentLimit = std::max(0, m_CurrentLimit - 1); }

void SceneGameCtrller::SendTrigger(const TileList& list, std::string_view trigger) const {
    for (const auto& member : list) SendTrigger(member.Get(), trigger);
}

void SceneGameCtrller::SendTrigger(Engine::GameObject* object, std::string_view trigger) {
    // Lists may still name tiles that were switched off or destroyed since they were collected;
    // these are passed over.
    if (!object || !object->IsActiveInHierarchy()) return;
    if (auto* animator = object->GetComponent<Engine::Animator>()) animator->SetTrigger(trigger);
}

// The burst is moved before it plays, so its fragments start at the tile. One without
// TileParticles is only moved.
void SceneGameCtrller::PlayBurst(Engine::GameObject* burst, Engine::Vector3 position) const {
    burst->GetTransform()->SetPosition(position);
    const auto* particles = burst->GetComponent<Tessan::Game::UI::TileParticles>();
    if (Engine::ParticleSystem* fragments = particles ? particles->fragmentParticles.Get() : nullptr) {
        fragments->Play();
    }
}

// With landsWithFall the object speeds up on its way and plays "Falling" on arrival; otherwise it
// just moves.
void SceneGameCtrller::MoveTo(Engine::GameObject* object, Engine::Vector3 target, float seconds, bool landsWithFall) {
    Engine::Ref<Engine::GameObject> handle(object);
    Engine::Tween move = Engine::TransformTweens::Move(object->GetTransform(), target, seconds);
    if (!landsWithFall) return;
    move.SetEase(Engine::Ease::kInQuad).OnComplete([handle] {
        // The tile may have been cleared and switched off during the fall, so it is looked up
        // again before the landing animation.
        if (Engine::GameObject* landed = handle.Get(); landed && landed->IsActiveInHierarchy()) {
            SendTrigger(landed, "Falling");
        }
    });
}

Engine::Sprite SceneGameCtrller::AddonSprite(int entry) const {
    // An entry outside the list yields an empty sprite instead of reading past the end.
    if (entry < 0 || entry >= static_cast<int>(m_BlockAddonSprites.size())) return {};
    return m_BlockAddonSprites[static_cast<std::size_t>(entry)];
}

}  // namespace Fenmark::Game
