// The board side of skills that act on it: boosters, stones, balls and ice dropped by
// projectiles from the caster, the largest group erased, a reshuffle and a repaint.
#include "game/board/SceneGameCtrller.h"

#include "engine/base/Log.h"
#include "engine/base/StringUtil.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "framework/core/RandomHelper.h"
#include "game/board/kit/Block.h"
#include "game/board/kit/BoardFx.h"
#include "game/board/kit/Booster.h"
#include "game/board/kit/GamePools.h"
#include "game/board/kit/ObjectPool.h"
#include "game/board/kit/PooledObject.h"

#include <algorithm>
#include <memory>

namespace Fenmark::Game {

using namespace Tessan::Game::Common;
using Tessan::Core::BoardFx;
using Tessan::Core::GamePools;
using Tessan::Core::ObjectPool;

namespace {

const char* const kTrailEffect = "ChangeElementTrail";
const char* const kAppearEffect = "ChangeElementAppear";
const char* const kPlayerItemSound = "【21】玩家释放下方元素";
const char* const kMonsterItemSound = "【40】怪物释放下方元素";
constexpr int kEraseLookLimit = 99;  // occupied cells the erase looks at

// One slot serves every controller. It starts empty, and CreateFlyEffect then lands its items at
// once.
SceneGameCtrller::FlyHook& FlyEffectHook() {
    static SceneGameCtrller::FlyHook hook;
    return hook;
}

// The item parameter as a count; 0 when it is not a number.
int CountOf(const std::string& text) {
    int value = 0;
    // Negative counts become 0, so the drop loop simply does not run: "-3" gives 0 and " 4 " gives
    // 4.
    return Engine::TryParseInt(Engine::Trim(text), value) ? std::max(0, value) : 0;
}

// dx, dy and a block type from "dx|dy|type"; false when malformed.
bool ParseRepaint(const std::string& args, int& dx, int& dy, BlockType& type) {
    const std::vector<std::string> parts = Engine::Split(args, '|');
    int t = -1;
    // The range check on t comes before the cast, so no value outside the enum's accepted span
    // becomes a BlockType. Parts after the third are ignored. On failure dx and dy may already be
    // overwritten, while type is untouched.
    if (parts.size() < 3 || !Engine::TryParseInt(parts[0], dx) || !Engine::TryParseInt(parts[1], dy) ||
        !Engine::TryParseInt(parts[2], t) || dx < 0 || dy < 0 || t < 0 || t > static_cast<int>(BlockType::Collectable)) {
        return false;
    }
    type = static_cast<BlockType>(t);
    return true;
}

}  // namespace

void SceneGameCtrller::SetFlyEffectHook(FlyHook hook) { FlyEffectHook() = std::move(hook); }

void SceneGameCtrller::AllocateMatchItem(int type, const std::string& itemParamStr, Engine::Transform* caster,
                                         const std::string& triggerEff, std::function<void()> done) {
    // The cast is reported once whatever the request does.
    auto report = [called = std::make_shared<bool>(false), done = std::move(done)] {
        // Copies of this lambda travel in the projectile callbacks and share one flag through the
        // pointer. It is set before done runs, so a nested call cannot report again.
        if (*called) return;
        *called = true;
        if (done) done();
    };
    const Engine::Vector3 from = caster ? caster->GetPosition() : Engine::Vector3::Zero();
    GamePools* pools = m_GamePools.Get();
    // The default case below relies on this range check: after cases 10001 to 10010, only 10011
    // can reach it.
    if (type < kFirstItemType || type > kLastItemType || !pools || !m_SceneInfo) {
        Engine::Log::w("SceneGameCtrller: skill item {0} is not one the board knows; the cast ends without it", type);
        report();
        return;
    }
    // A projectile can land after the board is destroyed. The callbacks look the board up through
    // this reference and skip the board work if it is gone, while those that carry report still
    // call it.
    const Engine::Ref<SceneGameCtrller> self(this);
    switch (type) {
        case 10001: case 10002: case 10003: case 10004: case 10005: {
            ObjectPool* pool = type == 10001   ? pools->horizontalBombPool.Get()
                               : type == 10002 ? pools->verticalBombPool.Get()
                               : type == 10003 ? pools->crossBombPool.Get()
                               : type == 10004 ? pools->dynamitePool.Get()
                                               : pools->colorBombPool.Get();
            const int cell = GetRandomBlockTileIndex(false);
            if (cell < 0 || !pool) {
                Engine::Log::w("SceneGameCtrller: skill item {0} finds no cell (or no booster pool); the cast ends", type);
                report();
                return;
            }
            // The cell is fixed at launch, but the tile replaced is the one lying there on
            // landing. It must leave before CreateBooster fills the slot, because
            // ReturnBlockFromIndex empties that slot. The strings are captured by copy since the
            // parameters are references that may not outlive the flight.
            CreateFlyEffect(kTrailEffect, from, GetTilePos(cell), [self, cell, pool, itemParamStr, triggerEff, report] {
                if (SceneGameCtrller* board = self.Get()) {
                    board->ReturnBlockFromIndex(cell);
                    if (Engine::GameObject* booster = pool->GetObject()) board->CreateBooster(booster, cell, itemParamStr, triggerEff);
                }
                report();
            }, kAppearEffect);
            BoardFx::PlaySound(kPlayerItemSound);
            return;
        }
        case 10006: case 10007: case 10008: {
            const bool isIce = type == 10008;
            // For ice this also yields the ball pool, but the ice branch returns before using it;
            // CreateIceBlockerItem takes its cover from icePool.
            ObjectPool* pool = type == 10006 ? pools->stonePool.Get() : pools->ballPool.Get();
            const int count = CountOf(itemParamStr);
            for (int i = 0; i < count; ++i) {
                // Each pick is independent, and tiles change only on landing, so items in flight
                // can share a cell. A second stone or ball then replaces the first, and a second
                // cover is skipped, so count is an upper limit on what remains.
                const int cell = GetRandomBlockTileIndex(isIce);
                if (cell < 0) continue;
                CreateFlyEffect(kTrailEffect, from, GetTilePos(cell), [self, cell, pool, isIce] {
                    SceneGameCtrller* board = self.Get();
                    if (!board) return;
                    // Ice lies over the tile instead of replacing it, so the grid slot is left
                    // alone.
                    if (isIce) {
                        board->CreateIceBlockerItem(cell);
                        return;
                    }
                    board->ReturnBlockFromIndex(cell);
                    Engine::GameObject* item = pool ? pool->GetObject() : nullptr;
                    if (auto* tile = item ? item->GetComponent<TileEntity>() : nullptr) tile->Spawn();
                    board->CreateSkillMatchItem(item, cell);
                }, type == 10006 ? std::string() : std::string(kAppearEffect));
            }
            // Reported once the items are launched, not when they land, unlike the booster,
            // reshuffle and repaint cases. A count of 0 comes through here too, so the cast still
            // ends.
            report();
            BoardFx::PlaySound(kMonsterItemSound);
            return;
        }
        // The erase runs within this call, so the report can follow directly; the settling it
        // starts goes on afterwards.
        case 10009:
            DestoryErase();
            report();
            return;
        case 10010: {
            const Engine::Vector3 anchor = m_LevelLocation ? m_LevelLocation->GetPosition() : Engine::Vector3::Zero();
            // The target is the board's anchor, so no cell is needed. The report comes when the
            // reshuffle has started, about 0.3 s before DoAfterReorder unlocks touches.
            CreateFlyEffect(kTrailEffect, from, anchor, [self, report] {
                if (SceneGameCtrller* board = self.Get()) board->ReorderBlockEntities();
                report();
            }, triggerEff);
            BoardFx::PlaySound(kMonsterItemSound);
            return;
        }
        default: {  // 10011, the repaint
            int dx = 0;
            int dy = 0;
            BlockType repaint = BlockType::Block1;
            const int cell = GetRandomBlockTileIndex(false);
            // Checked before launch so that a malformed request sends no projectile. The parsed
            // values are dropped here; ChangeBlockType parses the string again, as it can also be
            // called directly.
            if (!ParseRepaint(itemParamStr, dx, dy, repaint) || cell < 0) {
                Engine::Log::w("SceneGameCtrller: repaint \"{0}\" is not dx|dy|type (or finds no cell); the cast ends",
                               itemParamStr);
                report();
                return;
            }
            CreateFlyEffect(kTrailEffect, from, GetTilePos(cell), [self, cell, itemParamStr, triggerEff, report] {
                if (SceneGameCtrller* board = self.Get()) board->ChangeBlockType(cell, itemParamStr, triggerEff);
                report();
            }, kAppearEffect);
            BoardFx::PlaySound(kPlayerItemSound);
            return;
        }
    }
}

int SceneGameCtrller::GetRandomBlockTileIndex(bool checkCover) const {
    std::vector<int> candidates;
    for (int i = 0; i < m_Level.CellCount(); ++i) {
        Engine::GameObject* object = TileAt(i);
        if (!object || !object->GetComponent<Block>()) continue;
        if (checkCover && HasCover(i)) continue;
        candidates.push_back(i);
    }
    // Must precede the draw, which would otherwise get an empty range and index an empty list.
    if (candidates.empty()) return -1;
    return candidates[static_cast<std::size_t>(Halvern::RandomHelper::Range(0, static_cast<int>(candidates.size())))];
}

Engine::Vector3 SceneGameCtrller::GetTilePos(int index) const {
    Engine::GameObject* object = TileAt(index);
    // Takes the object's current position rather than CellPosition, so a tile still moving is
    // targeted where it is at launch.
    return object ? object->GetTransform()->GetPosition() : Engine::Vector3::Zero();
}

void SceneGameCtrller::CreateFlyEffect(const std::string& eff, Engine::Vector3 source, Engine::Vector3 target,
                                       std::function<void()> callback, const std::string& hitEff) {
    const Engine::Ref<SceneGameCtrller> self(this);
    // The callback runs first and does not depend on the board, so a cast is reported even when
    // the board is gone; only the hit effect needs it.
    auto arrive = [self, target, hitEff, callback = std::move(callback)] {
        if (callback) callback();
        if (SceneGameCtrller* board = self.Get()) board->CreateHitEffect(hitEff, target);
    };
    // Without a projectile (no effect, no player, none in its pool) the item lands now.
    const FlyHook& fly = FlyEffectHook();
    // A hook that returns true takes over the duty to call arrive. One that returns false must not
    // call it, or the item would land twice: report guards against a repeat, but the tile changes
    // do not.
    if (!eff.empty() && fly && fly(eff, source, target, arrive)) return;
    arrive();
}

void SceneGameCtrller::ReturnBlockFromIndex(int index) {
    Engine::GameObject* object = TileAt(index);
    if (!object) return;
    // The object itself carries the pool it belongs to, so the caller need not know the tile's
    // kind. One without a pool is only switched off.
    const auto* pooled = object->GetComponent<Tessan::Core::PooledObject>();
    if (ObjectPool* pool = pooled ? pooled->pool.Get() : nullptr) {
        pool->ReturnObject(object);
    } else {
        object->SetActive(false);
    }
    // The pool may hand the object out again, so a reference left here could make one object
    // appear in two cells. An ice cover on the cell is not touched.
    m_SceneInfo->tileEntities[static_cast<std::size_t>(index)] = nullptr;
}

void SceneGameCtrller::CreateSkillMatchItem(Engine::GameObject* obj, int index) {
    if (!obj || index < 0 || index >= m_Level.CellCount()) return;
    obj->GetTransform()->SetPosition(m_SceneInfo->CellPosition(index));
    SetSortingOrder(obj, SortingOrderOfRow(m_Level.PositionOf(index).y));
    // Overwrites the slot without returning what was there, so the caller has to empty it first,
    // as the landing callback does with ReturnBlockFromIndex.
    m_SceneInfo->tileEntities[static_cast<std::size_t>(index)] = obj;
    // A stone or ball in place of a colour block can split or shrink the groups around it, so they
    // are checked again.
    CheckRelatedBlockCombine();
}

void SceneGameCtrller::CreateIceBlockerItem(int index) {
    if (index < 0 || index >= static_cast<int>(m_Blockers.size()) || HasCover(index)) return;
    GamePools* pools = m_GamePools.Get();
    ObjectPool* icePool = pools ? pools->icePool.Get() : nullptr;
    Engine::GameObject* cover = icePool ? icePool->GetObject() : nullptr;
    if (!cover) return;
    cover->GetTransform()->SetPosition(m_SceneInfo->CellPosition(index));
    // Tiles get at most height + 5, in row 0, so 100 keeps the cover above its tile on boards up
    // to 94 rows high.
    SetSortingOrder(cover, 100);
    m_Blockers[static_cast<std::size_t>(index)] = cover;
}

// Floods from the colour blocks in cell order, keeps the largest group with at least one member
// free of ice, breaks it and settles the board. The search is finished before anything breaks, so
// the sizes compared all come from the same grid.
void SceneGameCtrller::DestoryErase() {
    TileList best;
    int looked = 0;
    for (int i = 0; i < m_Level.CellCount() && looked < kEraseLookLimit; ++i) {
        Engine::GameObject* object = TileAt(i);
        if (!object) continue;
        // Empty cells do not count towards the limit. A full 9 by 9 board is searched whole (81
        // cells), while a full 10 by 10 one stops after 99.
        ++looked;
        Block* block = object->GetComponent<Block>();
        if (!IsColorBlock(block)) continue;
        // A fresh list each time, because GetMatchesBlock adds nothing for a lone block and an old
        // group would pass for its own.
        TileList group;
        GetMatchesBlock(block, group, false);
        const bool isTouchable =
            std::any_of(group.begin(), group.end(), [this](const auto& member) { return !HasCover(IndexOf(member.Get())); });
        // Each member of a group finds that same group again. The strict comparison ignores these
        // repeats and leaves ties to the group met first.
        if (isTouchable && group.size() > best.size()) best = group;
    }
    DropLitGroup();
    for (const Engine::Ref<Engine::GameObject>& member : best) {
        Engine::GameObject* object = member.Get();
        const int index = IndexOf(object);
        // Looked up anew for each member, since breaking the earlier ones changes the grid; a
        // member no longer on it is passed over.
        if (!object || index < 0) continue;
        DestroyConnectedObstacles(index);
        DestroyTileEntity(object->GetComponent<TileEntity>(), index);
    }
    // The move is spent and the settle pass started even when no group was found.
    if (m_Level.limitType == LimitType::Moves) SpendMove();
    ApplyGravityAsync();
}

bool SceneGameCtrller::ChangeBlockType(int index, const std::string& args, const std::string& triggerEff) {
    int dx = 0;
    int dy = 0;
    BlockType type = BlockType::Block1;
    if (!ParseRepaint(args, dx, dy, type)) {
        Engine::Log::w("SceneGameCtrller: repaint \"{0}\" is not dx|dy|type; nothing changes", args);
        return false;
    }
    GamePools* pools = m_GamePools.Get();
    if (!pools || index < 0 || index >= m_Level.CellCount()) return false;
    const TileDef at = m_Level.PositionOf(index);
    std::vector<int> cells;
    for (int c = at.x - dx; c <= at.x + dx; ++c) {
        for (int w = at.y - dy; w <= at.y + dy; ++w) {
            // Clips the rectangle at the board's edges: with dx and dy of 1, a centre at (0, 0)
            // keeps 4 of 9 cells.
            if (!m_Level.IsValid(c, w)) continue;
            const int cell = m_Level.IndexOf(c, w);
            // The centre gets no special treatment: if it holds a stone or a ball, it stays while
            // the colour blocks around it change.
            if (IsColorBlock(BlockAt(cell))) cells.push_back(cell);
        }
    }
    // The lit group may include tiles that are about to go back to their pools.
    DropLitGroup();
    BlockTile repaint;
    repaint.type = type;
    for (int cell : cells) {
        const Engine::Vector3 place = m_SceneInfo->CellPosition(cell);
        BoardFx::PlayPosEffect(triggerEff, place);
        // Empties the slot before a replacement is requested, so if GetTileEntity yields none, the
        // cell stays empty and the loop moves on.
        ReturnBlockFromIndex(cell);
        TileEntity* tile = pools->GetTileEntity(m_Level, LevelTileEntry(repaint));
        if (!tile) continue;
        tile->Spawn();
        Engine::GameObject* object = tile->GetGameObject();
        object->GetTransform()->SetPosition(place);
        SetSortingOrder(object, SortingOrderOfRow(m_Level.PositionOf(cell).y));
        m_SceneInfo->tileEntities[static_cast<std::size_t>(cell)] = object;
    }
    // True means the request was well formed and was carried out, even if the area held no colour
    // block.
    return true;
}

}  // namespace Fenmark::Game
