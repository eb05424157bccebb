// balance_runner [--runs N] [--levels A-B] [--seed N] [--out FILE.md] [--package FILE.zip]
// Boots the game headless on a fresh save and lets the player bot play every chapter level
// (or the levels asked) N times, each run from its own seed, with the starting team (the team
// is put back after every run, so rewards that are heroes do not join it). Writes a Markdown
// table of win rate, stars, turns and game time per level, and an SVG chart of win rate and
// stars beside it (FILE.svg). Progress goes to stderr as it runs.
#include "cash/setup/CashSetup.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/backend/headless/HeadlessDriver.h"
#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "engine/base/StringUtil.h"
#include "engine/package/ApplicationPackage.h"
#include "engine/package/PackageResourceProvider.h"
#include "engine/platform/Application.h"
#include "engine/setup/EngineSetup.h"
#include "framework/core/RandomHelper.h"
#include "framework/ui/AbstractPanel.h"
#include "framework/ui/FrameworkComponents.h"
#include "framework/ui/UIMgr.h"
#include "game/boot/AutoPlayer.h"
#include "game/boot/GameComponents.h"
#include "game/boot/GameScenes.h"
#include "game/core/UIID.h"
#include "game/save/PlayerInfoMgr.h"
#include "game/tables/TDLevelConfigTable.h"
#include "guide/setup/GuideSetup.h"
#include "services/setup/ServicesSetup.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

namespace {

using Fenmark::Game::AutoPlayer;

struct Options {
    int runs = 100;
    int firstLevel = 0;  // 0: every chapter level
    int lastLevel = 0;
    int seed = 1;
    std::string out = "docs/balance.md";
};

struct LevelStats {
    int level = 0;
    int chapter = 0;
    int runs = 0;
    int wins = 0;
    int failures = 0;  // runs the bot could not finish (counted as losses)
    double stars = 0;  // sums over the runs
    double turns = 0;
    double seconds = 0;
};

constexpr const char* kUsage =
    "usage: balance_runner [--runs N] [--levels A-B] [--seed N] [--out FILE.md] [--package FILE.zip]\n";

bool ReadOptions(int argc, char** argv, Options& options) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg.starts_with("--package=") || arg.starts_with("--data-dir=")) continue;
        if (i + 1 >= argc) return false;
        const std::string_view value = argv[++i];
        if (arg == "--runs") {
            if (!Engine::TryParseInt(value, options.runs) || options.runs <= 0) return false;
        } else if (arg == "--seed") {
            if (!Engine::TryParseInt(value, options.seed)) return false;
        } else if (arg == "--out") {
            options.out = value;
        } else if (arg == "--levels") {
            const std::size_t dash = value.find('-');
            const std::string_view first = value.substr(0, dash);
            const std::string_view last = dash == std::string_view::npos ? first : value.substr(dash + 1);
            if (!Engine::TryParseInt(first, options.firstLevel) || !Engine::TryParseInt(last, options.lastLevel) ||
                options.firstLevel <= 0 || options.lastLevel < options.firstLevel) {
                return false;
            }
        } else if (arg != "--package" && arg != "--data-dir") {
            return false;
        }
    }
    return true;
}

bool IsHomeScreenUp() {
    const Halvern::UIMgr* ui = Halvern::UIMgr::Find();
    const Halvern::AbstractPanel* panel = ui ? ui->FindPanel(Fenmark::Game::UIID::MainPanel) : nullptr;
    return panel && panel->hasOpen();
}

// The team as the fresh save has it; put back after each run.
std::vector<int> TeamIds() {
    std::vector<int> ids;
    if (const Fenmark::Game::GameData* data = Fenmark::Game::PlayerInfoMgr::data()) {
        for (const auto& member : data->friendsDatas.fightList) ids.push_back(member.id);
    }
    return ids;
}

void RestoreTeam(const std::vector<int>& team) {
    Fenmark::Game::GameData* data = Fenmark::Game::PlayerInfoMgr::data();
    if (!data) return;
    for (int id : TeamIds()) {
        if (std::find(team.begin(), team.end(), id) == team.end()) data->friendsDatas.SetNotFight(id);
    }
    for (int id : team) data->friendsDatas.SetFight(id);
}

std::string Percent(double share) { return Engine::Format("{0:F0}%", share * 100.0); }

void WriteMarkdown(const Options& options, const std::vector<LevelStats>& stats, const std::string& svgName) {
    std::ofstream out(options.out);
    out << "# Balance\n\n"
        << "Written by `make balance` (tools/balance): the player bot plays each chapter level " << options.runs
        << " times with the starting team, each run from its own seed (from " << options.seed << "). "
        << "Turns are the bot's moves on the board; time is game time from the first turn to the end. "
        << "The bot picks a group with the board's own hint search and casts a hero's skill as soon as its energy is full.\n\n"
        << "![Win rate and stars per level](" << svgName << ")\n\n"
        << "| Level | Chapter | Runs | Win rate | Stars (avg) | Turns (avg) | Game time (avg s) |\n"
        << "|---:|---:|---:|---:|---:|---:|---:|\n";
    for (const LevelStats& s : stats) {
        const double n = s.runs > 0 ? s.runs : 1;
        out << "| " << s.level << " | " << s.chapter << " | " << s.runs << " | " << Percent(s.wins / n) << " | "
            << Engine::Format("{0:F2}", s.stars / n) << " | " << Engine::Format("{0:F1}", s.turns / n) << " | "
            << Engine::Format("{0:F1}", s.seconds / n) << " |\n";
    }
    int failures = 0;
    for (const LevelStats& s : stats) failures += s.failures;
    if (failures > 0) out << "\n" << failures << " runs did not finish and count as losses.\n";
}

void WriteSvg(const std::string& path, const std::vector<LevelStats>& stats) {
    const int barWidth = 14;
    const int gap = 4;
    const int left = 50;
    const int top = 30;
    const int height = 200;
    const int width = std::max(560, left + static_cast<int>(stats.size()) * (barWidth + gap) + 60);
    std::ofstream out(path);
    out << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << width << "\" height=\"" << (top + height + 50)
        << "\" font-family=\"sans-serif\" font-size=\"11\">\n"
        << "<rect width=\"100%\" height=\"100%\" fill=\"#FFFFFF\"/>\n"
        << "<text x=\"" << left << "\" y=\"18\" font-size=\"13\">Win rate (bars, left axis) and average stars (dots, right axis) per level</text>\n";
    for (int pct = 0; pct <= 100; pct += 25) {
        const int y = top + height - pct * height / 100;
        out << "<line x1=\"" << left << "\" x2=\"" << (width - 50) << "\" y1=\"" << y << "\" y2=\"" << y
            << "\" stroke=\"#DDDDDD\"/>\n<text x=\"" << (left - 6) << "\" y=\"" << (y + 4) << "\" text-anchor=\"end\">" << pct
            << "%</text>\n<text x=\"" << (width - 44) << "\" y=\"" << (y + 4) << "\">" << Engine::Format("{0:F2}", pct * 0.03)
            << "</text>\n";
    }
    std::string dots;
    for (std::size_t i = 0; i < stats.size(); ++i) {
        const LevelStats& s = stats[i];
        const double n = s.runs > 0 ? s.runs : 1;
        const int x = left + static_cast<int>(i) * (barWidth + gap) + gap;
        const int bar = static_cast<int>(s.wins / n * height + 0.5);
        const char* colour = s.chapter % 2 == 1 ? "#4A90D9" : "#6BBF59";
        out << "<rect x=\"" << x << "\" y=\"" << (top + height - bar) << "\" width=\"" << barWidth << "\" height=\"" << bar
            << "\" fill=\"" << colour << "\"><title>level " << s.level << ": " << Percent(s.wins / n) << "</title></rect>\n";
        const int starY = top + height - static_cast<int>(s.stars / n / 3.0 * height + 0.5);
        dots += Engine::Format("<circle cx=\"{0}\" cy=\"{1}\" r=\"3\" fill=\"#E0A020\"/>\n", x + barWidth / 2, starY);
        if (s.level % 5 == 0 || i == 0) {
            out << "<text x=\"" << (x + barWidth / 2) << "\" y=\"" << (top + height + 14) << "\" text-anchor=\"middle\">" << s.level
                << "</text>\n";
        }
    }
    out << dots << "<text x=\"" << left << "\" y=\"" << (top + height + 34) << "\">level (bar colour alternates by chapter)</text>\n</svg>\n";
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    if (!ReadOptions(argc, argv, options)) {
        std::fputs(kUsage, stderr);
        return 2;
    }
    // Its own fresh save, never the player's.
    const std::filesystem::path dataDir =
        std::filesystem::temp_directory_path() / ("fenmark-balance-" + std::to_string(std::chrono::steady_clock::now().time_since_epoch().count()));
    std::filesystem::create_directories(dataDir);
    setenv("FENMARK_DATA_DIR", dataDir.string().c_str(), 1);
    Engine::Application::Initialize(argc, argv);
    Engine::ApplicationPackage::Initialize(argc, argv);
    if (!Engine::PackageResourceProvider::UseApplicationPackage()) {
        std::fputs("balance_runner: no application package (build it with the game)\n", stderr);
        return 1;
    }
    Engine::RegisterAllEngineComponents(Engine::ComponentRegistry::Get());
    Halvern::RegisterFrameworkComponents(Engine::ComponentRegistry::Get());
    Fenmark::Game::RegisterGameComponents(Engine::ComponentRegistry::Get());
    Fenmark::Game::InstallGuideLayer();
    Fenmark::Game::InstallServicesLayer();
    Fenmark::Game::InstallCashLayer();

    Engine::HeadlessDriver driver;
    Fenmark::Game::GameScenes::RegisterAll();
    if (!Fenmark::Game::GameScenes::LoadFirstScene() || !driver.RunUntil(IsHomeScreenUp, 2400)) {
        std::fputs("balance_runner: the game did not reach its home screen\n", stderr);
        return 1;
    }
    // Thousands of fights: only exceptions are worth a line (after the boot, which sets the level).
    Engine::Log::SetLevel(Engine::Log::RankOf(Engine::LogKind::kException));
    const std::vector<int> team = TeamIds();
    std::vector<LevelStats> stats;
    for (const auto* row : Fenmark::Game::TDLevelConfigTable::FindAll([](const auto& r) { return r.chapter() > 0; })) {
        if (options.firstLevel > 0 && (row->iD() < options.firstLevel || row->iD() > options.lastLevel)) continue;
        stats.push_back({row->iD(), row->chapter()});
    }
    const auto start = std::chrono::steady_clock::now();
    int played = 0;
    for (LevelStats& s : stats) {
        for (int run = 0; run < options.runs; ++run) {
            RestoreTeam(team);
            AutoPlayer bot(s.level);
            bool isSeeded = false;
            const bool isDone = driver.RunUntil([&] {
                bot.Tick();
                if (!isSeeded && bot.phase() == AutoPlayer::Phase::kBattle) {
                    Halvern::RandomHelper::seed = options.seed + run;
                    isSeeded = true;
                }
                return bot.isFinished();
            }, 60 * 60 * 40);
            ++played;
            ++s.runs;
            if (!isDone || bot.phase() == AutoPlayer::Phase::kFailed) {
                ++s.failures;
                std::fprintf(stderr, "\nlevel %d run %d: %s\n", s.level, run, isDone ? bot.problem().c_str() : "no end");
                if (!isDone) return 1;  // the game is stuck: nothing after it can be trusted
                continue;
            }
            s.wins += bot.result().isWin;
            s.stars += bot.result().stars;
            s.turns += bot.result().turns;
            s.seconds += bot.result().gameSeconds;
            std::fprintf(stderr, "\rlevel %d: run %d/%d, %d won   ", s.level, run + 1, options.runs, s.wins);
        }
        std::fprintf(stderr, "\rlevel %d: %d of %d won, %.2f stars on average\n", s.level, s.wins, s.runs, s.stars / s.runs);
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    const double levelsPerSecond = seconds > 0 ? played / seconds : 0;
    const std::filesystem::path md(options.out);
    std::filesystem::path svg = md;
    svg.replace_extension(".svg");
    if (md.has_parent_path()) std::filesystem::create_directories(md.parent_path());
    WriteMarkdown(options, stats, svg.filename().string());
    WriteSvg(svg.string(), stats);
    std::printf("balance: %d runs in %.1f s (%.1f levels a second); wrote %s and %s\n", played, seconds, levelsPerSecond,
                md.string().c_str(), svg.string().c_str());
    driver.Quit();
    std::filesystem::remove_all(dataDir);
    return 0;
}
