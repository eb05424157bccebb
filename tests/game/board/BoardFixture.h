#pragma once

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/FolderResourceProvider.h"
#include "engine/assets/Instantiator.h"
#include "engine/assets/LayeredResourceProvider.h"
#include "engine/assets/Resources.h"
#include "engine/assets/Template.h"
#include "engine/backend/headless/HeadlessInput.h"
#include "engine/render/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "framework/core/EventSystem.h"
#include "framework/core/RandomHelper.h"
#include "framework/data/ProjectPathConfig.h"
#include "framework/ui/FrameworkComponents.h"
#include "framework/ui/UIDataTable.h"
#include "framework/ui/UIMgr.h"
#include "game/board/InputMgr.h"
#include "game/board/SceneGameCtrller.h"
#include "game/board/kit/Block.h"
#include "game/board/kit/Booster.h"
#include "game/board/kit/GamePools.h"
#include "game/board/kit/LevelReader.h"
#include "game/core/EventID.h"
#include "game/board/BoardComponents.h"
#include "tests/support/EngineTest.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Fenmark::Game::BoardTesting {

using namespace Tessan::Game::Common;

// The source tree's folders: the shipped resources and this folder's fixtures.
inline std::string SourceData() {
    return (std::filesystem::path(__FILE__).parent_path() / "../../../data").lexically_normal().string();
}
inline std::string FixtureFolder() { return (std::filesystem::path(__FILE__).parent_path() / "fixtures").string(); }

// A board of the game written as text, one string per row from the top:
//   1-5 the colours   r a random colour   _ a hole   S a stone   o a ball   c a collectable
//   H V D O X the horizontal bomb, vertical bomb, dynamite, colour bomb and cross bomb
// Cells marked '*' in the optional ice rows start iced.
inline Level MakeLevel(const std::vector<std::string>& rows, const std::vector<std::string>& ice = {},
                       LimitType limitType = LimitType::Moves, int limit = 20) {
    Level level;
    level.height = static_cast<int>(rows.size());
    level.width = rows.empty() ? 0 : static_cast<int>(rows.front().size());
    level.limitType = limitType;
    level.limit = limit;
    level.availableColors = {ColorBlockType::ColorBlock1, ColorBlockType::ColorBlock2, ColorBlockType::ColorBlock3,
                             ColorBlockType::ColorBlock4, ColorBlockType::ColorBlock5};
    for (std::size_t y = 0; y < rows.size(); ++y) {
        for (std::size_t x = 0; x < rows[y].size(); ++x) {
            const char c = rows[y][x];
            const bool isIced = y < ice.size() && x < ice[y].size() && ice[y][x] == '*';
            const BlockerType cover = isIced ? BlockerType::Ice : BlockerType::None;
            auto booster = [cover](BoosterType type) {
                BoosterTile tile;
                tile.type = type;
                tile.blockerType = cover;
                return LevelTileEntry(tile);
            };
            BlockTile tile;
            tile.blockerType = cover;
            switch (c) {
                case 'H': level.tiles.push_back(booster(BoosterType::HorizontalBomb)); continue;
                case 'V': level.tiles.push_back(booster(BoosterType::VerticalBomb)); continue;
                case 'D': level.tiles.push_back(booster(BoosterType::Dynamite)); continue;
                case 'O': level.tiles.push_back(booster(BoosterType::ColorBomb)); continue;
                case 'X': level.tiles.push_back(booster(BoosterType::CrossBomb)); continue;
                case 'r': tile.type = BlockType::RandomBlock; break;
                case '_': tile.type = BlockType::Empty; break;
                case 'S': tile.type = BlockType::Stone; break;
                case 'o': tile.type = BlockType::Ball; break;
                case 'c': tile.type = BlockType::Collectable; break;
                default: tile.type = static_cast<BlockType>(c - '1'); break;
            }
            level.tiles.push_back(tile);
        }
    }
    return level;
}

// The letter MakeLevel writes for a tile, '.' for an empty cell.
inline char LetterOf(const Engine::GameObject* object) {
    if (!object) return '.';
    if (const auto* booster = object->GetComponent<Booster>()) return "HVDOX"[static_cast<int>(booster->type)];
    const auto* block = object->GetComponent<Block>();
    if (!block) return '?';
    switch (block->type) {
        case BlockType::Empty: return '_';
        case BlockType::Stone: return 'S';
        case BlockType::Ball: return 'o';
        case BlockType::Collectable: return 'c';
        case BlockType::RandomBlock: return 'r';
        default: return static_cast<char>('1' + static_cast<int>(block->type));
    }
}

// The headless engine with the shipped board (data/Resources/Board/Board) in front of a
// main camera, the level files of the fixtures and of the test over the shipped resources,
// the board's events recorded, and a stand-in of the battle's scene glue that passes
// OnCtrlLockChange to the board. RandomHelper starts from a fixed seed.
class BoardTest : public Engine::Testing::EngineTest {
protected:
    static constexpr int kSeed = 20240611;

    void SetUp() override {
        EngineTest::SetUp();
        m_Written = DataFolder() + "/Resources";
        std::filesystem::create_directories(m_Written);
        Engine::Resources::SetProvider(std::make_shared<Engine::LayeredResourceProvider>(
            std::vector<std::shared_ptr<const Engine::ResourceProvider>>{
                std::make_shared<Engine::FolderResourceProvider>(m_Written),
                std::make_shared<Engine::FolderResourceProvider>(FixtureFolder()),
                std::make_shared<Engine::FolderResourceProvider>(SourceData() + "/Resources")}));
        Engine::ComponentRegistry& registry = Engine::ComponentRegistry::Get();
        Halvern::RegisterFrameworkComponents(registry);
        RegisterBoardComponents(registry);
        Halvern::RandomHelper::seed = kSeed;

        Engine::GameObject* cameraObject = Engine::GameObject::Create("Main Camera");
        cameraObject->SetTag(Engine::Camera::kMainCameraTag);
        cameraObject->GetTransform()->SetPosition({0.f, 0.f, -10.f});
        cameraObject->AddComponent<Engine::Camera>()->SetOrthographicSize(9.6f);

        InputMgr::S().Init();
        auto tmpl = Engine::Resources::Load<Engine::Template>("Board/Board");
        ASSERT_TRUE(tmpl) << DescribeLog();
        m_Board = Engine::Instantiator::Instantiate(*tmpl);
        ASSERT_NE(m_Board, nullptr);
        m_Ctrl = m_Board->GetComponent<SceneGameCtrller>();
        ASSERT_NE(m_Ctrl, nullptr);

        for (EventID id : {EventID::OnClearSuccess, EventID::OnCtrlLockChange, EventID::OnStartLevel,
                           EventID::OnFindBooster, EventID::OnClickBoosterSuccess, EventID::OnTaskTrigger,
                           EventID::OnSuggestedMatch, EventID::OnSuggestedBooster, EventID::OnPickMonster}) {
            Halvern::EventSystem::S().Register(id, Halvern::OnEvent(this, &BoardTest::OnEvent));
        }
    }

    void TearDown() override {
        for (EventID id : {EventID::OnClearSuccess, EventID::OnCtrlLockChange, EventID::OnStartLevel,
                           EventID::OnFindBooster, EventID::OnClickBoosterSuccess, EventID::OnTaskTrigger,
                           EventID::OnSuggestedMatch, EventID::OnSuggestedBooster, EventID::OnPickMonster}) {
            Halvern::EventSystem::S().UnRegister(id, Halvern::OnEvent(this, &BoardTest::OnEvent));
        }
        InputMgr::S().DeInit();
        EngineTest::TearDown();
        Halvern::UIDataTable::ResetForTest();
        Halvern::ProjectPathConfig::Reset();
        Engine::Resources::SetProvider(nullptr);
    }

    // --- what the board sent
    struct Sent {
        EventID id;
        Halvern::EventParam args;
        float time;  // game seconds since the test began
    };
    void OnEvent(int key, const Halvern::EventParam& args) {
        const auto id = static_cast<EventID>(key);
        m_Sent.push_back({id, args, m_Clock});
        // The battle scene glue passes the board's lock on to it.
        if (id == EventID::OnCtrlLockChange && !args.empty()) m_Ctrl->SetLockState(args[0].Get<bool>());
    }
    [[nodiscard]] std::vector<Sent> SentOf(EventID id) const {
        std::vector<Sent> out;
        for (const Sent& s : m_Sent) {
            if (s.id == id) out.push_back(s);
        }
        return out;
    }
    // Argument 0 of a clear report: the blocks as values.
    [[nodiscard]] static std::shared_ptr<const ClearedBlocks> ReportOf(const Sent& sent) {
        return sent.args.empty() ? nullptr : sent.args[0].GetShared<const ClearedBlocks>();
    }

    // --- frames with a clock of the test's own
    void Advance(float seconds, float frame = 1.f / 60.f) {
        while (seconds > 1e-6f) {
            const float dt = std::min(frame, seconds);
            Step(dt);
            m_Clock += dt;
            seconds -= dt;
        }
    }
    // Steps until no settle pass, chain or reshuffle runs (and the last moves have ended).
    void Settle(float limit = 10.f) {
        float waited = 0.f;
        while (waited < limit && m_Ctrl->busyCount() > 0) {
            Advance(1.f / 60.f);
            waited += 1.f / 60.f;
        }
        Advance(0.5f);
    }

    // --- the board
    void Start(const std::vector<std::string>& rows, const std::vector<std::string>& ice = {},
               LimitType limitType = LimitType::Moves, int limit = 20) {
        m_Ctrl->StartLevelWith(MakeLevel(rows, ice, limitType, limit));
    }
    [[nodiscard]] GameSceneInfo& Scene() const { return *m_Ctrl->sceneInfo(); }
    [[nodiscard]] int Index(int x, int y) const { return m_Ctrl->level().IndexOf(x, y); }
    [[nodiscard]] Engine::GameObject* At(int x, int y) const { return Scene().TileAt(Index(x, y)); }
    [[nodiscard]] Block* BlockAt(int x, int y) const {
        Engine::GameObject* object = At(x, y);
        return object ? object->GetComponent<Block>() : nullptr;
    }
    // The board as MakeLevel's letters, one string per row.
    [[nodiscard]] std::vector<std::string> Rows() const {
        std::vector<std::string> rows;
        const Level& level = m_Ctrl->level();
        for (int y = 0; y < level.height; ++y) {
            std::string row;
            for (int x = 0; x < level.width; ++x) row += LetterOf(At(x, y));
            rows.push_back(row);
        }
        return rows;
    }
    [[nodiscard]] std::string AnimatorState(int x, int y) const {
        Engine::GameObject* object = At(x, y);
        auto* animator = object ? object->GetComponent<Engine::Animator>() : nullptr;
        return animator ? animator->GetCurrentStateInfo(0).name : "";
    }
    [[nodiscard]] Engine::Vector2 ScreenOf(int x, int y) const {
        const Engine::Vector3 world = Scene().CellPosition(Index(x, y));
        return Engine::Camera::GetMain()->WorldToScreenPoint(world).XY();
    }

    // --- touches through the gestures, as a finger gives them
    void Press(int x, int y) { Engine::HeadlessInput(Driver()).Press(ScreenOf(x, y)); m_Clock += 1.f / 60.f; }
    void Release(int x, int y) { Engine::HeadlessInput(Driver()).Release(ScreenOf(x, y)); m_Clock += 1.f / 60.f; }
    void Tap(int x, int y) {
        Press(x, y);
        Release(x, y);
    }
    void Unlock() { Halvern::EventSystem::S().Send(EventID::OnCtrlLockChange, Halvern::EventParam{false}); }

    // Every line logged so far, for failure messages.
    [[nodiscard]] std::string DescribeLog() {
        std::string text;
        for (const auto& line : Log().Lines()) text += line.text + "\n";
        return text;
    }

    // --- files of the test's own, over the fixtures
    void Write(const std::string& file, const std::string& text) const {
        const std::filesystem::path path = std::filesystem::path(m_Written) / file;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
    }

    Engine::GameObject* m_Board = nullptr;
    SceneGameCtrller* m_Ctrl = nullptr;
    std::vector<Sent> m_Sent;
    float m_Clock = 0.f;
    std::string m_Written;
};

}  // namespace Fenmark::Game::BoardTesting
