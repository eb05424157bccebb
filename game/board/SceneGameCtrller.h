#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/scene/CoroutineHandle.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Sprite.h"
#include "game/board/ClearedBlocks.h"
#include "game/board/IInputObserver.h"
#include "game/board/kit/GameSceneInfo.h"
#include "game/board/kit/GameState.h"
#include "game/board/kit/Level.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {
class Camera;
class ComponentRegistry;
}  // namespace Engine

namespace Tessan::Core {
class GamePools;
class ObjectPool;
}  // namespace Tessan::Core

namespace Tessan::Game::Common {
class Block;
class Booster;
class TileEntity;
}  // namespace Tessan::Game::Common

namespace Fenmark::Game {

class TDLevelConfig;

// The block board of the battle scene: builds a level's grid from its level file, lights
// the same-colour group under the finger and clears it when the finger is lifted on it
// (a large group leaves a booster), fires touched boosters with their chains, settles the
// grid (falls, refill, collectables, prediction marks), hints after 5 idle seconds and
// reshuffles a board without moves. It tells the battle what was cleared through
// EventID::OnClearSuccess; the battle locks and unlocks it through the scene glue
// (SetLockState). Tiles come from and go back to the pools under `gamePools`. Owned by its
// object in the battle scene; main thread only.
class SceneGameCtrller : public Engine::Behaviour, public IInputObserver {
public:
    using Block = Tessan::Game::Common::Block;
    using Booster = Tessan::Game::Common::Booster;
    using TileEntity = Tessan::Game::Common::TileEntity;
    using TileList = Tessan::Game::Common::TileList;
    using Level = Tessan::Game::Common::Level;

    static constexpr float timeBetweenMatchSuggestions = 5.0f;  // idle seconds before a hint
    static constexpr float endGamePopupDelay = 0.75f;           // kept from the kit; unused
    static constexpr float kGatherSeconds = 0.2f;               // the group slides into the released block
    static constexpr float kClearReportDelay = 0.23f;           // from the release to OnClearSuccess
    static constexpr float kSettleFallDelay = 0.23f;            // from a settle pass's start to the fall
    static constexpr float kSettleCheckDelay = 0.5f;            // from the fall to the collectables and marks
    static constexpr float kBoosterStepSeconds = 0.3f;          // from a booster's effect to its area breaking
    static constexpr float kReshuffleMoveSeconds = 0.2f;
    static constexpr float kReshuffleSettleDelay = 0.3f;
    static constexpr float kRegenerateDelay = 2.f;
    static constexpr float kGuideBoosterDelay = 0.5f;           // real time
    static constexpr float kCellSize = 0.9f;                    // world units
    static constexpr int kBoosterGroupSize = 5;                 // a group of 5 or 6 leaves a line bomb
    static constexpr int kCrossGroupSize = 7;                   // 7 or more a cross bomb
    static constexpr const char* kNoMatchesText = "No matches now, regenerating...";

    static void RegisterComponent(Engine::ComponentRegistry& registry);

    // --- level start
    // Reads "Levels/<board id>" of the level row and builds its grid. False when the file
    // cannot be read (logged): the board stays empty and nothing else starts.
    bool StartLevel(const TDLevelConfig& levelConfig);
    // The same for a level file named by its resource path, with the row's monster text.
    bool StartLevelFromFile(std::string_view path, std::string_view monsterText = {});
    // The same for a level already read (tools, tests, benchmarks); refused like a file when
    // it fails the level check.
    bool StartLevelWith(Level levelRecord, std::string_view monsterText = {});
    void ResetLevelData();
    void AllocateBaseGrid();
    void AllocateBlocker();
    Engine::GameObject* CreateBlock(Engine::GameObject* object);

    // --- the battle's lock (through the scene glue)
    void SetLockState(bool isLocked);

    // --- touch (IInputObserver)
    void On_TouchStart(const Engine::Gesture& gesture) override;
    void On_TouchDown(const Engine::Gesture&) override {}
    void On_TouchUp(const Engine::Gesture& gesture) override;
    void On_Swipe(const Engine::Gesture&) override {}
    void On_Drag(const Engine::Gesture&, bool) override {}
    void On_LongTap(const Engine::Gesture&) override {}
    // The two touch steps by object, as the gestures call them (tools, tests).
    void TouchStart(Engine::GameObject* picked, Engine::Vector2 screenPosition = {});
    void TouchUp(Engine::GameObject* picked);

    // --- groups and clears
    void GetRelatedBlock(TileEntity* block);
    void HideRelatedBlock();
    // Fills list with the block's group, a depth-first flood over equal block types through
    // the four neighbours, the block first; leaves it as it was when no neighbour matches
    // (with showAnim the block shakes).
    void GetMatchesBlock(Block* block, TileList& list, bool showAnim);
    void DestroyBlock(Engine::GameObject* clicked);
    void DestroyTileEntity(TileEntity* entity, int index);
    void DestroyTileObject(Engine::GameObject* object);
    void SwitchDestroyBlockToBooster(const TileList& list, int index, int count);
    void CreateBooster(Engine::GameObject* booster, int index, const std::string& boosterParams,
                       const std::string& effParams);
    void CreateHitEffect(const std::string& effName, Engine::Vector3 position);

    // --- settling (falls, refill, collectables, covers, balls, marks)
    void ApplyGravityAsync();
    void ApplyGravity();
    Engine::GameObject* CreateNewBlock();
    void CheckForCollectables();
    void CheckRelatedBlockCombine();
    void DestroyIce(Engine::GameObject* object, int index);
    void DestroyConnectedObstacles(int index);

    // --- boosters
    void DestroyBooster(TileEntity* booster);

    // --- hints, reshuffle, guide
    void HighlightRandomMatch();
    void RegenerateLevel();
    void ReorderBlockEntities();
    void DoAfterReorder();
    void GuideRandomMatch();
    void GuideBooster();
    // The random group search the hint and the guide share: at most 99 probes, each on an
    // occupied cell, keeping a group that has a member the player can touch (not iced).
    // False, with list empty, when the probes found none or the board holds nothing.
    bool FindRandomMatch(TileList& list);

    // --- skill items (hero and monster skills acting on the board)
    using FlyHook = std::function<bool(const std::string& effName, Engine::Vector3 from, Engine::Vector3 to,
                                       std::function<void()> arrive)>;
    static constexpr int kFirstItemType = 10001;
    static constexpr int kLastItemType = 10011;
    // Runs one item request of a skill: boosters, stones, balls or ice dropped on random cells
    // by projectiles from the caster, the largest group erased, a reshuffle or a repaint.
    // done reports the cast back exactly once: at once (with a log line) for a type outside
    // 10001-10011, a malformed repaint or a board without a target cell.
    void AllocateMatchItem(int type, const std::string& itemParamStr, Engine::Transform* caster,
                           const std::string& triggerEff, std::function<void()> done);
    // A random cell holding a block (colours, holes, balls, stones, collectables; no booster),
    // with checkCover only among those without ice; -1 when there is none.
    [[nodiscard]] int GetRandomBlockTileIndex(bool checkCover) const;
    // The position of the object in the cell, zero when it is empty.
    [[nodiscard]] Engine::Vector3 GetTilePos(int index) const;
    // Flies the projectile effect from source to target and then calls callback and plays the
    // hit effect at the target; without the effect (or its player) that happens at once.
    void CreateFlyEffect(const std::string& eff, Engine::Vector3 source, Engine::Vector3 target,
                         std::function<void()> callback, const std::string& hitEff);
    // The cell's object back to its pool, with no burst and no tally (the caller fills the slot).
    void ReturnBlockFromIndex(int index);
    void CreateSkillMatchItem(Engine::GameObject* obj, int index);
    // An ice cover on the cell; a cell that has one keeps it (no second cover, none orphaned).
    void CreateIceBlockerItem(int index);
    void DestoryErase();
    // Repaints the colour blocks around the cell; false (logged, nothing changed) when args
    // is not "dx|dy|type" with a block type.
    bool ChangeBlockType(int index, const std::string& args, const std::string& triggerEff);
    // Installs the projectile player (set once by the battle scene; empty: items land at once).
    static void SetFlyEffectHook(FlyHook hook);

    // --- kit operations the game does not call
    void StartGame();
    void PerformMove(bool updateLimits);
    void CheckEndLevel() {}
    void CreateBackgroundTiles() {}
    [[nodiscard]] Tessan::Core::ObjectPool* GetBoosterPool(Tessan::Game::Common::BoosterType type) const;
    void CreateBooster(Tessan::Game::Common::BoosterType type, int index);
    void AnimateLimitDown(int penalty);
    void StartCountdown();

    // --- type tests
    [[nodiscard]] static bool IsColorBlock(const TileEntity* entity);
    [[nodiscard]] static bool IsBoosterBlock(const TileEntity* entity);
    [[nodiscard]] static bool IsEmptyBlock(const TileEntity* entity);
    [[nodiscard]] static bool IsStoneBlock(const TileEntity* entity);
    [[nodiscard]] bool IsValidTileEntity(Tessan::Game::Common::TileDef pos) const;

    // --- what the battle, the guide, tools and tests read
    [[nodiscard]] Tessan::Game::Common::GameSceneInfo* sceneInfo() const { return m_SceneInfo.get(); }
    [[nodiscard]] const Level& level() const { return m_Level; }
    [[nodiscard]] const Tessan::Game::Common::GameState& gameState() const { return m_GameState; }
    [[nodiscard]] Tessan::Core::GamePools* gamePools() const { return m_GamePools.Get(); }
    [[nodiscard]] Engine::GameObject* GetBlocker(int index) const;
    [[nodiscard]] const TileList& blockToDestroy() const { return m_BlockToDestory; }
    [[nodiscard]] const TileList& suggestedMatchBlocks() const { return m_SuggestedMatchBlocks; }
    [[nodiscard]] bool isGameLocked() const { return m_GameLock; }
    [[nodiscard]] bool isTouchLocked() const { return m_TouchLock; }
    [[nodiscard]] bool isWaitingDestroy() const { return m_WaitDestroy; }
    [[nodiscard]] bool isSuggestedMatch() const { return m_SuggestedMatch; }
    [[nodiscard]] bool isGameStarted() const { return m_GameStarted; }
    [[nodiscard]] float accTime() const { return m_AccTime; }
    [[nodiscard]] int currentLimit() const { return m_CurrentLimit; }
    [[nodiscard]] int generatedCollectables() const { return m_GeneratedCollectables; }
    [[nodiscard]] int neededCollectables() const { return m_NeededCollectables; }
    [[nodiscard]] float blockFallSpeed() const { return m_BlockFallSpeed; }
    [[nodiscard]] float totalHeight() const { return m_TotalHeight; }
    // Settle passes, booster chains and reshuffles now running (tools wait for a still board).
    [[nodiscard]] int busyCount() const { return *m_Busy; }

    // --- hooks the battle installs (a single slot each, set once)
    // Shows the forbidden mark where a touch on the locked board landed (screen position).
    static void SetForbiddenMarkHook(std::function<void(Engine::Vector2)> hook);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnDestroy() override;

private:
    struct BoosterChain;
    // Counts a running task in busyCount() while the task lives, however it ends.
    struct BusyMark {
        std::shared_ptr<int> count;
        explicit BusyMark(std::shared_ptr<int> shared) : count(std::move(shared)) { ++*count; }
        ~BusyMark() { --*count; }
        BusyMark(const BusyMark&) = delete;
        BusyMark& operator=(const BusyMark&) = delete;
    };

    // The group flood over cells: from start, a depth-first walk through the four neighbours
    // in their fixed order over the cells isSameType accepts, appending each cell once (cells
    // already listed are passed over). False, with cells unchanged, when no neighbour of start
    // is accepted.
    static bool FloodGroup(const Level& level, int start, const std::function<bool(int)>& isSameType,
                           std::vector<int>& cells);
    [[nodiscard]] int IndexOf(const Engine::GameObject* object) const;
    [[nodiscard]] Engine::GameObject* TileAt(int index) const;
    [[nodiscard]] Block* BlockAt(int index) const;
    [[nodiscard]] bool HasCover(int index) const { return GetBlocker(index) != nullptr; }
    [[nodiscard]] int SortingOrderOfRow(int y) const { return m_Level.height + 5 - y; }
    void SetSortingOrder(Engine::GameObject* object, int order) const;
    void SpendMove();
    void SendTrigger(const TileList& list, std::string_view trigger) const;
    static void SendTrigger(Engine::GameObject* object, std::string_view trigger);
    // Drops the group under the finger: a lock or a change of the board makes it stale.
    void DropLitGroup();
    void ClearBoard();
    void PlayBurst(Engine::GameObject* burst, Engine::Vector3 position) const;
    void MoveTo(Engine::GameObject* object, Engine::Vector3 target, float seconds, bool landsWithFall);
    [[nodiscard]] Engine::Sprite AddonSprite(int entry) const;
    void SendClearSuccess(const std::shared_ptr<const ClearedBlocks>& blocks, bool byBooster);

    // --- per-frame tasks
    Engine::Coroutine SettlePass();
    Engine::Coroutine ReportClearLater(std::shared_ptr<const ClearedBlocks> blocks);
    Engine::Coroutine BoosterTask(Engine::Ref<Engine::GameObject> booster);
    Engine::Coroutine DestroyBoosterRecursive(Engine::Ref<Engine::GameObject> booster, BoosterChain* chain);
    Engine::Coroutine RegenerateTask();
    Engine::Coroutine ReorderTask();
    Engine::Coroutine CountdownTask();
    Engine::Coroutine LimitDownTask(int penalty);

    // --- set in the scene
    Engine::Ref<Tessan::Core::GamePools> m_GamePools;      // gamePools
    float m_BlockFallSpeed = 0.2f;                          // blockFallSpeed: seconds of every fall and refill move
    float m_HorizontalSpacing = 0.f;                        // horizontalSpacing
    float m_VerticalSpacing = 0.f;                          // verticalSpacing
    Engine::Ref<Engine::Transform> m_LevelLocation;         // levelLocation: the board's anchor
    Engine::Ref<Engine::Transform> m_MainHpLocation;        // mainHpLocation: sent with OnStartLevel
    std::vector<Engine::Sprite> m_BlockAddonSprites;        // blockAddonSprites: horizontal, vertical, cross marks

    // --- the level
    bool m_GameLock = false;     // the battle's lock
    bool m_TouchLock = false;    // a reshuffle moves the tiles
    bool m_WaitDestroy = false;  // a touched booster resolves
    Level m_Level;
    std::vector<Engine::Ref<Engine::GameObject>> m_Blockers;  // blockers: each cell's ice cover or none
    Tessan::Game::Common::GameState m_GameState;
    bool m_GameStarted = false;
    bool m_GameFinished = false;
    float m_AccTime = 0.f;       // seconds since the last hint reset
    float m_BlockWidth = kCellSize;
    float m_BlockHeight = kCellSize;
    bool m_SuggestedMatch = false;     // a group is lit (a hint or the group under the finger)
    TileList m_SuggestedMatchBlocks;   // the hinted group
    int m_CurrentLimit = 0;
    int m_GeneratedCollectables = 0;
    int m_NeededCollectables = 0;
    Engine::Ref<Engine::Camera> m_MainCamera;
    TileList m_BlockToDestory;         // the group under the finger
    std::unique_ptr<Tessan::Game::Common::GameSceneInfo> m_SceneInfo;
    float m_TotalHeight = 0.f;
    std::shared_ptr<int> m_Busy = std::make_shared<int>(0);  // shared with the tasks, which may outlive a level
    Engine::CoroutineHandle m_Countdown;  // the running countdown of a timed level
    bool m_ApplyingPenalty = false;
    Engine::Ref<Engine::Camera> m_PickingCamera;  // registered with the gestures while enabled
};

}  // namespace Fenmark::Game
