// Plays one level's block board on its own, without the battle: in a window, played by
// mouse (press on a block to light its group, release on it to clear it; press a booster
// to fire it), or rendered to a PNG without one.
//   board_view <level id> [--file level.txt] [--png out.png] [--size WxH] [--frames N]
//              [--hold X,Y] [--touch X,Y] [--seed N] [--resources <folder>] [--package <package.zip>]
// The level is "Levels/<level id>" of the resources, or a level file on disk (--file).
// --hold presses the cell at column X, row Y (from the top left) and keeps the finger down;
// --touch presses and releases it; either happens after the first frame, then N frames of
// 1/60 s run before the picture is taken. The board itself unlocks after each clear, as the
// battle would once its heroes have acted.
#include "engine/assets/Instantiator.h"
#include "engine/assets/Resources.h"
#include "engine/assets/Template.h"
#include "engine/backend/sdl/SdlDriver.h"
#include "engine/base/StringUtil.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "framework/core/EventSystem.h"
#include "framework/core/RandomHelper.h"
#include "game/board/InputMgr.h"
#include "game/board/SceneGameCtrller.h"
#include "game/board/kit/LevelReader.h"
#include "game/core/EventID.h"
#include "tools/common/ViewerStart.h"

#include <cstdio>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>

using namespace Engine;
using Fenmark::Game::EventID;
using Fenmark::Game::SceneGameCtrller;

namespace {

struct Cell {
    int x = -1;
    int y = -1;
};

struct Options {
    std::string levelId;
    std::string levelFile;
    std::string pngPath;
    std::string resourceFolder;
    int width = 540;
    int height = 960;
    int frames = 2;
    int seed = 0;  // 0: the clock's
    Cell hold;
    Cell touch;
    bool isValid = true;
};

bool ReadPair(std::string_view text, char separator, int& a, int& b) {
    const size_t at = text.find(separator);
    if (at == std::string_view::npos) return false;
    return TryParseInt(text.substr(0, at), a) && TryParseInt(text.substr(at + 1), b);
}

bool ReadCell(std::string_view text, Cell& cell) { return ReadPair(text, ',', cell.x, cell.y) && cell.x >= 0 && cell.y >= 0; }

Options ReadOptions(int argc, char** argv) {
    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        const bool hasValue = i + 1 < argc;
        if (arg == "--png" && hasValue) {
            options.pngPath = argv[++i];
        } else if (arg == "--file" && hasValue) {
            options.levelFile = argv[++i];
        } else if (arg == "--size" && hasValue) {
            options.isValid = ReadPair(argv[++i], 'x', options.width, options.height) && options.width > 0 &&
                              options.height > 0 && options.width <= 8192 && options.height <= 8192 && options.isValid;
        } else if (arg == "--frames" && hasValue) {
            options.isValid = TryParseInt(argv[++i], options.frames) && options.frames >= 1 && options.isValid;
        } else if (arg == "--seed" && hasValue) {
            options.isValid = TryParseInt(argv[++i], options.seed) && options.isValid;
        } else if (arg == "--hold" && hasValue) {
            options.isValid = ReadCell(argv[++i], options.hold) && options.isValid;
        } else if (arg == "--touch" && hasValue) {
            options.isValid = ReadCell(argv[++i], options.touch) && options.isValid;
        } else if (arg == "--resources" && hasValue) {
            options.resourceFolder = argv[++i];
        } else if ((arg == "--package" || arg == "--data-dir") && hasValue) {
            ++i;  // read by their owners
        } else if (!arg.empty() && arg[0] != '-' && options.levelId.empty()) {
            options.levelId = std::string(arg);
        } else {
            options.isValid = false;
        }
    }
    if (options.levelId.empty() == options.levelFile.empty()) options.isValid = false;  // one level, named once
    return options;
}

void MakeCamera() {
    GameObject* go = GameObject::Create("BoardViewCamera");
    go->SetTag(Camera::kMainCameraTag);
    go->GetTransform()->SetPosition({0.f, 0.f, -10.f});
    Camera* camera = go->AddComponent<Camera>();
    camera->SetOrthographicSize(9.6f);
    camera->SetBackgroundColor({0.13f, 0.10f, 0.16f, 1.f});
}

// Stands in for the battle: the board locks itself after a clear and waits to be told to
// go on; here it goes on at once.
class BattleStandIn {
public:
    explicit BattleStandIn(SceneGameCtrller* board) : m_Board(board) {
        Halvern::EventSystem::S().Register(EventID::OnCtrlLockChange, Halvern::OnEvent(this, &BattleStandIn::OnLock));
        Halvern::EventSystem::S().Register(EventID::OnClearSuccess, Halvern::OnEvent(this, &BattleStandIn::OnClear));
    }
    ~BattleStandIn() {
        Halvern::EventSystem::S().UnRegister(EventID::OnCtrlLockChange, Halvern::OnEvent(this, &BattleStandIn::OnLock));
        Halvern::EventSystem::S().UnRegister(EventID::OnClearSuccess, Halvern::OnEvent(this, &BattleStandIn::OnClear));
    }
    BattleStandIn(const BattleStandIn&) = delete;
    BattleStandIn& operator=(const BattleStandIn&) = delete;

private:
    void OnLock(int, const Halvern::EventParam& args) {
        if (!args.empty() && args[0].Get<bool>(false)) m_Board->SetLockState(true);
    }
    void OnClear(int, const Halvern::EventParam&) {
        if (SceneGameCtrller* board = m_Board.Get()) board->SetLockState(false);
    }
    Ref<SceneGameCtrller> m_Board;
};

SceneGameCtrller* MakeBoard() {
    std::shared_ptr<const Template> tmpl = Resources::Load<Template>("Board/Board");
    if (!tmpl) return nullptr;  // the load logged why
    GameObject* board = Instantiator::Instantiate(*tmpl);
    return board ? board->GetComponent<SceneGameCtrller>() : nullptr;
}

bool StartLevel(SceneGameCtrller& board, const Options& options) {
    if (options.levelFile.empty()) return board.StartLevelFromFile("Levels/" + options.levelId);
    std::ifstream in(options.levelFile, std::ios::binary);
    if (!in) {
        std::fprintf(stderr, "board_view: cannot read %s\n", options.levelFile.c_str());
        return false;
    }
    std::ostringstream text;
    text << in.rdbuf();
    Tessan::Game::Common::Level level;
    std::string error;
    if (!Tessan::Core::LevelReader::Parse(text.str(), level, error)) {
        std::fprintf(stderr, "board_view: %s: %s\n", options.levelFile.c_str(), error.c_str());
        return false;
    }
    return board.StartLevelWith(std::move(level));
}

GameObject* TileAt(const SceneGameCtrller& board, Cell cell) {
    const Tessan::Game::Common::Level& level = board.level();
    if (!level.IsValid(cell.x, cell.y)) {
        std::fprintf(stderr, "board_view: no cell %d,%d on a board of %d x %d\n", cell.x, cell.y, level.width,
                     level.height);
        return nullptr;
    }
    return board.sceneInfo()->TileAt(level.IndexOf(cell.x, cell.y));
}

}  // namespace

int main(int argc, char** argv) {
    Tools::ViewerStart::InitApplication(argc, argv);
    const Options options = ReadOptions(argc, argv);
    if (!options.isValid) {
        std::fprintf(stderr,
                     "usage: board_view <level id> | --file level.txt [--png out.png] [--size WxH] [--frames N]\n"
                     "                  [--hold X,Y] [--touch X,Y] [--seed N] [--resources <folder>]\n"
                     "                  [--package <package.zip>]\n");
        return 2;
    }
    const Tools::ViewerStart start("board_view");
    if (!start.UseResources(options.resourceFolder)) return 1;
    Tools::ViewerStart::RegisterComponents();
    if (options.seed != 0) Halvern::RandomHelper::seed = options.seed;
    const std::unique_ptr<SdlDriver> driver = start.OpenDriver(
        "board_view: " + (options.levelFile.empty() ? options.levelId : options.levelFile), options.width,
        options.height, options.pngPath);
    if (!driver) return 1;

    MakeCamera();  // before the board, which picks its touches through the main camera
    Fenmark::Game::InputMgr::S().Init();
    SceneGameCtrller* board = MakeBoard();
    if (!board || !StartLevel(*board, options)) {
        std::fprintf(stderr, "board_view: cannot start the level\n");
        return 1;
    }
    BattleStandIn battle(board);
    if (options.pngPath.empty()) return driver->Run();

    driver->Step();
    if (options.touch.x >= 0) {
        GameObject* tile = TileAt(*board, options.touch);
        if (!tile) return 1;
        board->TouchStart(tile);
        board->TouchUp(tile);
    }
    if (options.hold.x >= 0) {
        GameObject* tile = TileAt(*board, options.hold);
        if (!tile) return 1;
        board->TouchStart(tile);
    }
    if (!Tools::ViewerStart::SavePng(*driver, options.frames, options.pngPath)) return 1;
    std::printf("board_view: level %s -> %s (%d x %d)\n", board->level().id == 0 ? options.levelId.c_str()
                                                                                  : std::to_string(board->level().id).c_str(),
                options.pngPath.c_str(), options.width, options.height);
    return 0;
}
