// The board controller's settling: falls, refill, collectables, broken covers and balls,
// and the prediction marks of large groups.
#include "game/board/SceneGameCtrller.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "framework/core/RandomHelper.h"
#include "game/board/kit/Block.h"
#include "game/board/kit/GamePools.h"
#include "game/board/kit/ObjectPool.h"
#include "game/board/kit/PooledObject.h"
#include "game/board/kit/TileEntity.h"

namespace Fenmark::Game {

using namespace Tessan::Game::Common;
using Tessan::Core::GamePools;
using Tessan::Core::ObjectPool;

void SceneGameCtrller::ApplyGravityAsync() { StartCoroutine(SettlePass()); }

// One settling pass, spread over time: drop the lit group, wait, let the tiles fall and refill,
// wait again, then look at the result. BusyMark is a local of the coroutine, so it lives through
// both waits until the pass ends. CheckForCollectables may start another pass, which settles the
// cells it has just emptied.
Engine::Coroutine SceneGameCtrller::SettlePass() {
    BusyMark busy(m_Busy);
    m_SuggestedMatch = false;
    m_AccTime = 0.f;
    DropLitGroup();
    co_await Engine::WaitForSeconds(kSettleFallDelay);
    ApplyGravity();
    co_await Engine::WaitForSeconds(kSettleCheckDelay);
    // Collectables go first: this takes them out of the grid, so the marks are worked out from the
    // blocks that remain.
    CheckForCollectables();
    CheckRelatedBlockCombine();
}

// Works column by column, with row 0 at the top: sort the cells into kinds, drop what can fall,
// then fill what is left empty. The grid gets its final layout at once, while MoveTo carries the
// objects to their cells, so code that reads the grid afterwards sees tiles where they will land.
void SceneGameCtrller::ApplyGravity() {
    // The loops index the grid without further checks, so it must hold exactly one entry for each
    // cell of the level.
    if (!m_SceneInfo || m_SceneInfo->tileEntities.size() != static_cast<std::size_t>(m_Level.CellCount())) return;
    DropLitGroup();  // the tiles move: a lit group is stale
    TileList& grid = m_SceneInfo->tileEntities;
    const float stepY = m_BlockHeight + m_VerticalSpacing;
    // What each cell of a column holds as the falls see it, looked up once per cell.
    enum class Kind : char { kEmpty, kFixed, kStone, kFalls };
    // One buffer serves all columns; the first loop overwrites every row of it before it is read.
    std::vector<Kind> kinds(static_cast<std::size_t>(m_Level.height));
    for (int x = 0; x < m_Level.width; ++x) {
        for (int y = 0; y < m_Level.height; ++y) {
            Engine::GameObject* object = TileAt(m_Level.IndexOf(x, y));
            const TileEntity* tile = object ? object->GetComponent<TileEntity>() : nullptr;
            Kind& kind = kinds[static_cast<std::size_t>(y)];
            kind = !object ? Kind::kEmpty : IsStoneBlock(tile) ? Kind::kStone : IsEmptyBlock(tile) ? Kind::kFixed : Kind::kFalls;
        }
        // Falls, from the bottom row up, so the objects below have settled already: each
        // object goes to the lowest empty cell below it before the first stone, past holes.
        for (int y = m_Level.height - 1; y >= 0; --y) {
            if (kinds[static_cast<std::size_t>(y)] != Kind::kFalls) continue;
            // The last empty cell seen wins. In a column that reads block, empty, hole, empty,
            // stone from the top, the block in row 0 passes the hole and lands in row 3, and the
            // stone in row 4 ends the search.
            int lowestEmpty = -1;
            for (int below = y + 1; below < m_Level.height; ++below) {
                const Kind kind = kinds[static_cast<std::size_t>(below)];
                if (kind == Kind::kStone) break;
                if (kind == Kind::kEmpty) lowestEmpty = below;
            }
            if (lowestEmpty < 0) continue;
            const int target = m_Level.IndexOf(x, lowestEmpty);
            Engine::GameObject* object = TileAt(m_Level.IndexOf(x, y));
            grid[static_cast<std::size_t>(target)] = object;
            grid[static_cast<std::size_t>(m_Level.IndexOf(x, y))] = nullptr;
            // The kinds must follow the grid: the rows above and the refill read them to find
            // empty cells. In the example, row 3 now counts as filled and row 0 as empty.
            kinds[static_cast<std::size_t>(lowestEmpty)] = Kind::kFalls;
            kinds[static_cast<std::size_t>(y)] = Kind::kEmpty;
            MoveTo(object, m_SceneInfo->CellPosition(target), m_BlockFallSpeed, true);
        }
        // Refill: new blocks stacked above the column fall into its empty cells down to the first stone.
        int missing = 0;
        // Empty cells under a stone are not counted, as a new block from above could not reach
        // them.
        for (int y = 0; y < m_Level.height && kinds[static_cast<std::size_t>(y)] != Kind::kStone; ++y) {
            if (kinds[static_cast<std::size_t>(y)] == Kind::kEmpty) ++missing;
        }
        if (missing == 0) continue;
        const Engine::Vector3 top = m_SceneInfo->CellPosition(m_Level.IndexOf(x, 0));
        for (int y = 0; y < m_Level.height && kinds[static_cast<std::size_t>(y)] != Kind::kStone; ++y) {
            const int index = m_Level.IndexOf(x, y);
            if (kinds[static_cast<std::size_t>(y)] != Kind::kEmpty) {
                // A tile that stayed or fell here takes the sorting order of the row it now stands
                // in.
                SetSortingOrder(TileAt(index), SortingOrderOfRow(y));
                continue;
            }
            Engine::GameObject* fresh = CreateNewBlock();
            // With no new block the cell stays null, and a later pass counts it as empty again.
            if (!fresh) continue;
            // Keeps the block transparent until it has fallen below world Y = 0.
            if (auto* block = fresh->GetComponent<Block>()) block->SetCheckPosition(true);
            // The start height shrinks as missing counts down, which keeps the new blocks in
            // order. With rows 0 and 1 empty, the block for row 0 starts two steps above the top
            // cell and the one for row 1 starts one step above it.
            fresh->GetTransform()->SetPosition({top.x, top.y + stepY * static_cast<float>(missing), 0.f});
            SetSortingOrder(fresh, SortingOrderOfRow(y));
            MoveTo(fresh, m_SceneInfo->CellPosition(index), m_BlockFallSpeed, true);
            grid[static_cast<std::size_t>(index)] = fresh;
            --missing;
        }
    }
}

// Asks the pools for a random block, or for a collectable while fewer than m_NeededCollectables
// have been generated and the roll is below the level's chance. With a chance of 10, rolls 0 to 9
// give a collectable. Returns null without pools or a tile.
Engine::GameObject* SceneGameCtrller::CreateNewBlock() {
    GamePools* pools = m_GamePools.Get();
    if (!pools) return nullptr;
    const int roll = Halvern::RandomHelper::Range(0, 100);
    BlockTile cell;
    cell.type = BlockType::RandomBlock;
    if (m_GeneratedCollectables < m_NeededCollectables && roll < m_Level.collectableChance) {
        cell.type = BlockType::Collectable;
        ++m_GeneratedCollectables;
    }
    TileEntity* tile = pools->GetTileEntity(m_Level, cell);
    return tile ? CreateBlock(tile->GetGameObject()) : nullptr;
}

// Collects in two steps: first finds each column's lowest tile and empties its cell if that is a
// collectable, then counts, bursts and returns the collected objects. At most one is taken per
// column in a call; one lying above it waits for the next pass.
void SceneGameCtrller::CheckForCollectables() {
    if (!m_SceneInfo) return;
    std::vector<Engine::Ref<TileEntity>> collected;
    for (int x = 0; x < m_Level.width; ++x) {
        for (int y = m_Level.height - 1; y >= 0; --y) {
            const int index = m_Level.IndexOf(x, y);
            Engine::GameObject* object = TileAt(index);
            if (!object) continue;
            const TileEntity* tile = object->GetComponent<TileEntity>();
            // Holes and empty cells do not end the search, so a collectable resting just above a
            // hole in the last row still counts as the bottom one.
            if (IsEmptyBlock(tile)) continue;
            const auto* block = dynamic_cast<const Block*>(tile);
            if (block && block->type == BlockType::Collectable) {
                collected.emplace_back(object->GetComponent<TileEntity>());
                // The cell is cleared before the object goes back to its pool, so the grid does
                // not keep pointing at a returned object.
                m_SceneInfo->tileEntities[static_cast<std::size_t>(index)] = nullptr;
            }
            break;  // the column's bottom object, whatever it is, ends its search
        }
    }
    GamePools* pools = m_GamePools.Get();
    for (const auto& entity : collected) {
        TileEntity* tile = entity.Get();
        if (!tile) continue;
        ++m_GameState.collectedBlocks[BlockType::Collectable];
        Engine::GameObject* object = tile->GetGameObject();
        // The burst is placed while the object still stands in its cell, before it explodes and is
        // returned.
        if (Engine::GameObject* burst = pools ? pools->GetParticles(tile) : nullptr) {
            PlayBurst(burst, object->GetTransform()->GetPosition());
        }
        tile->Explode();
        const auto* pooled = object->GetComponent<Tessan::Core::PooledObject>();
        if (ObjectPool* pool = pooled ? pooled->pool.Get() : nullptr) pool->ReturnObject(object);
    }
    // The emptied cells need a new fall and refill. A pass that collects nothing starts no other,
    // which ends the chain.
    if (!collected.empty()) ApplyGravityAsync();
}

// Splits the board into groups of one type and gives all blocks of a group the same mark, or hides
// it when the group is too small. Cells already reached by a flood are skipped, so each group is
// handled once, from its lowest index.
void SceneGameCtrller::CheckRelatedBlockCombine() {
    if (!m_SceneInfo) return;
    // Every cell's block is looked up once: the floods below ask for each cell several times.
    const int count = m_Level.CellCount();
    std::vector<Block*> blocks(static_cast<std::size_t>(count), nullptr);
    for (int i = 0; i < count; ++i) blocks[static_cast<std::size_t>(i)] = BlockAt(i);
    std::vector<char> processed(static_cast<std::size_t>(count), 0);
    std::vector<int> group;
    for (int i = 0; i < count; ++i) {
        Block* block = blocks[static_cast<std::size_t>(i)];
        if (processed[static_cast<std::size_t>(i)] || !block) continue;
        group.clear();
        const BlockType type = block->type;
        const bool hasGroup = FloodGroup(
            m_Level, i,
            [&blocks, type](int cell) {
                const Block* other = blocks[static_cast<std::size_t>(cell)];
                return other && other->type == type;
            },
            group);
        processed[static_cast<std::size_t>(i)] = 1;
        if (!hasGroup) {
            block->HideCombinePrediction();
            continue;
        }
        for (const int at : group) processed[static_cast<std::size_t>(at)] = 1;
        const int size = static_cast<int>(group.size());
        // The mark is the index passed to AddonSprite: 0 for Horizontal, 1 for Vertical, 2 for
        // Cross. It stays -1 for a group below kBoosterGroupSize.
        int mark = -1;
        BlockCombineType combine = BlockCombineType::None;
        if (size >= kCrossGroupSize) {
            mark = 2;
            combine = BlockCombineType::Cross;
        } else if (size >= kBoosterGroupSize) {
            // A line group turns the other way each time the marks are read again.
            const BlockCombineType shown = block->combineType;
            if (shown == BlockCombineType::Vertical) {
                combine = BlockCombineType::Horizontal;
            } else if (shown == BlockCombineType::Horizontal) {
                combine = BlockCombineType::Vertical;
            } else {
                combine = static_cast<BlockCombineType>(Halvern::RandomHelper::Range(1, 3));
            }
            mark = static_cast<int>(combine) - 1;
        }
        const Engine::Sprite sprite = mark < 0 ? Engine::Sprite{} : AddonSprite(mark);
        for (const int at : group) {
            Block* member = blocks[static_cast<std::size_t>(at)];
            if (mark < 0) {
                member->HideCombinePrediction();
            } else {
                member->ShowCombinePrediction(sprite, combine);
            }
        }
    }
}

// Returns the cell's cover to its pool, counts it and plays a burst. Without a cover nothing is
// counted. The object may be null: the burst then plays at the cell's own position.
void SceneGameCtrller::DestroyIce(Engine::GameObject* object, int index) {
    Engine::GameObject* cover = GetBlocker(index);
    if (!cover) return;
    const auto* pooled = cover->GetComponent<Tessan::Core::PooledObject>();
    if (ObjectPool* pool = pooled ? pooled->pool.Get() : nullptr) pool->ReturnObject(cover);
    ++m_GameState.collectedBlockers[BlockerType::Ice];
    m_Blockers[static_cast<std::size_t>(index)] = nullptr;
    GamePools* pools = m_GamePools.Get();
    ObjectPool* burstPool = pools ? pools->iceParticlesPool.Get() : nullptr;
    if (Engine::GameObject* burst = burstPool ? burstPool->GetObject() : nullptr) {
        PlayBurst(burst, object ? object->GetTransform()->GetPosition() : m_SceneInfo->CellPosition(index));
    }
}

// Breaks the balls next to the given cell; other neighbours are left alone. An index off the board
// is ignored.
void SceneGameCtrller::DestroyConnectedObstacles(int index) {
    if (index < 0 || index >= m_Level.CellCount()) return;
    const TileDef at = m_Level.PositionOf(index);
    for (const TileDef step : kNeighbourSteps) {
        const int x = at.x + step.x;
        const int y = at.y + step.y;
        // Checked as column and row before an index is formed, since a step past the edge could
        // otherwise yield the index of an unrelated cell.
        if (!m_Level.IsValid(x, y)) continue;
        const int neighbour = m_Level.IndexOf(x, y);
        Block* block = BlockAt(neighbour);
        if (block && block->type == BlockType::Ball) DestroyTileEntity(block, neighbour);
    }
}

}  // namespace Fenmark::Game
