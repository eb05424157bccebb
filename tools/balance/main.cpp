// balance_runner [--runs N] [--levels A-B] [--seed N] [--teams starting|earned|both] [--out FILE.md] [--package FILE.zip]
// Boots the game headless on a fresh save and lets the player bot play every chapter level
// (or the levels asked) N times per team rule, each run from its own seed: with the starting
// team (the fresh save as it is), and with the team a player would have earned from the
// levels before (see BalanceRun for the rule). The save is put back before every run, so a
// run depends only on its level, team rule and seed. Writes a Markdown table of win rate,
// stars, turns and game time per level and team, and an SVG chart of win rate and stars
// beside it (FILE.svg). Progress goes to stderr as it runs.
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
#include "framework/data/AppConfig.h"
#include "framework/ui/AbstractPanel.h"
#include "framework/ui/FrameworkComponents.h"
#include "framework/ui/UIMgr.h"
#include "game/boot/BalanceRun.h"
#include "game/boot/GameComponents.h"
#include "game/boot/GameScenes.h"
#include "game/core/UIID.h"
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

using Fenmark::Game::BalanceRun;

// The defaults stand for whatever the command line leaves out. The order of teams is also the
// order of the runs, of the table's columns and of the chart's bars.
struct Options {
    int runs = 100;
    int firstLevel = 0;  // 0: every chapter level
    int lastLevel = 0;
    int seed = 1;
    std::vector<BalanceRun::Team> teams = {BalanceRun::Team::kStarting, BalanceRun::Team::kEarned};
    std::string out = "docs/balance.md";
};

// One team rule's runs of a level; sums over the runs.
struct RuleStats {
    // Raised for each run before its outcome is looked at, so failed runs are included and it is
    // the divisor for all the averages.
    int runs = 0;
    int wins = 0;
    int failures = 0;  // runs the bot could not finish (counted as losses)
    // This and the next two sums take only the runs that did not fail. A failed run therefore
    // weighs on the averages as zero stars, zero turns and zero seconds.
    double stars = 0;
    double turns = 0;
    double seconds = 0;
    std::string team;  // what the save held for the runs
};

// Filled by position from a braced list in main, so a new or moved field has to be matched there.
struct LevelStats {
    int level = 0;
    int chapter = 0;
    bool isBoss = false;  // the chapter's last level
    std::vector<RuleStats> rules;  // in the order of Options::teams
};

constexpr const char* kUsage =
    "usage: balance_runner [--runs N] [--levels A-B] [--seed N] [--teams starting|earned|both] [--out FILE.md] "
    "[--package FILE.zip]\n";

// Fills options from the command line and returns false on the first argument it cannot take; main
// then prints the usage and exits with 2. On false, options may be half filled and must not be
// used.
bool ReadOptions(int argc, char** argv, Options& options) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        // The joined forms carry their value in the same argument, so they are skipped before the
        // step below takes the next argument as a value. main hands the same argv to the
        // Initialize calls.
        if (arg.starts_with("--package=") || arg.starts_with("--data-dir=")) continue;
        // Everything that gets here takes a value, so an option left without one at the end of the
        // line is an error.
        if (i + 1 >= argc) return false;
        const std::string_view value = argv[++i];
        if (arg == "--runs") {
            // At least one run is required, because the summary line in main divides by the number
            // of runs without a check.
            if (!Engine::TryParseInt(value, options.runs) || options.runs <= 0) return false;
        } else if (arg == "--seed") {
            if (!Engine::TryParseInt(value, options.seed)) return false;
        } else if (arg == "--teams") {
            if (value == "starting") {
                options.teams = {BalanceRun::Team::kStarting};
            } else if (value == "earned") {
                options.teams = {BalanceRun::Team::kEarned};
            } else if (value != "both") {
                return false;
            }
        } else if (arg == "--out") {
            options.out = value;
        } else if (arg == "--levels") {
            // Without a dash, substr up to npos takes the whole value and first serves as last
            // too: "12" gives levels 12 to 12, "3-7" gives 3 to 7. A range starting at 0 is
            // refused, since 0 in firstLevel means that no range was asked.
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

// The condition the driver waits on during the boot. It is asked before the UI manager or the
// panel exists, so either one missing just means not yet.
bool IsHomeScreenUp() {
    const Halvern::UIMgr* ui = Halvern::UIMgr::Find();
    const Halvern::AbstractPanel* panel = ui ? ui->FindPanel(Fenmark::Game::UIID::MainPanel) : nullptr;
    return panel && panel->hasOpen();
}

// Takes a share from 0 to 1 and shows it without decimals: 0.73 gives "73%".
std::string Percent(double share) { return Engine::Format("{0:F0}%", share * 100.0); }

std::string TeamsText(const Options& options) {
    std::string text;
    for (std::size_t i = 0; i < options.teams.size(); ++i) {
        text += (i == 0 ? "" : " and ");
        text += options.teams[i] == BalanceRun::Team::kEarned ? "the earned team" : "the starting team";
    }
    return text;
}

// Writes the report as one table row per level. The header, the alignment row and the data rows
// are built separately and must agree on the columns: two fixed, four per team, and one more for
// the earned team's description. With both teams that is 2 + 8 + 1 = 11.
void WriteMarkdown(const Options& options, const std::vector<LevelStats>& stats, const std::string& svgName) {
    std::ofstream out(options.out);
    out << "# Balance\n\n"
        << "Written by `make balance` (tools/balance): the player bot plays each chapter level " << options.runs
        << " times with " << TeamsText(options) << ", each run from its own seed (from " << options.seed
        << "; the same seed plays the same fight). "
        << "Turns are the bot's moves on the board; time is game time from the first turn to the end. "
        << "The bot picks a group with the board's own hint search and casts a hero's skill as soon as its energy is full.\n\n"
        << "The starting team is the fresh save's. The earned team is what a player has by the level: the fresh "
           "save's stock plus the three-star first-win rewards of every chapter level before it; the experience "
           "raises the player's level, each summon stone (and each summon's price in gems) brings the next hero in "
           "hero table order not yet owned (it joins the team when its element is free), and the coins buy hero "
           "levels, always for the lowest team member, while they pay for the next one (no break-throughs). "
           "The save is put back before every run.\n\n"
        << "![Win rate and stars per level](" << svgName << ")\n\n"
        << "| Level | Chapter |";
    for (BalanceRun::Team team : options.teams) {
        const std::string name = BalanceRun::TeamName(team);
        out << " Win rate (" << name << ") | Stars (" << name << ") | Turns (" << name << ") | Game time s (" << name << ") |";
    }
    const bool hasEarned = std::find(options.teams.begin(), options.teams.end(), BalanceRun::Team::kEarned) != options.teams.end();
    if (hasEarned) out << " Earned team |";
    out << "\n|---:|---:|";
    // Four alignment cells per team, matching win rate, stars, turns and game time in the header
    // above.
    for (std::size_t i = 0; i < options.teams.size(); ++i) out << "---:|---:|---:|---:|";
    if (hasEarned) out << "---|";
    out << "\n";
    int failures = 0;
    for (const LevelStats& s : stats) {
        out << "| " << s.level << (s.isBoss ? " (boss)" : "") << " | " << s.chapter << " |";
        std::string earned;
        for (std::size_t i = 0; i < s.rules.size(); ++i) {
            const RuleStats& r = s.rules[i];
            // A double, so that dividing the integer win count keeps its fraction; 1 stands in for
            // zero runs to avoid dividing by zero.
            const double n = r.runs > 0 ? r.runs : 1;
            out << " " << Percent(r.wins / n) << " | " << Engine::Format("{0:F2}", r.stars / n) << " | "
                << Engine::Format("{0:F1}", r.turns / n) << " | " << Engine::Format("{0:F1}", r.seconds / n) << " |";
            // rules[i] belongs to teams[i] because main adds the rules in that order. The text is
            // held back until the team columns are done, as its column comes last.
            if (options.teams[i] == BalanceRun::Team::kEarned) earned = r.team;
            failures += r.failures;
        }
        if (hasEarned) out << " " << earned << " |";
        out << "\n";
    }
    // The total covers all levels and teams in the table, and the line appears only when there is
    // something to report.
    if (failures > 0) out << "\n" << failures << " runs did not finish and count as losses.\n";
}

// Bars of each team rule side by side per level (win rate), dots for the average stars.
void WriteSvg(const std::string& path, const Options& options, const std::vector<LevelStats>& stats) {
    // Each level gets a slot of one bar per team plus a gap: with two teams, 2 * 7 + 5 = 19
    // pixels. Forty levels then need 50 + 760 + 60 = 870 pixels of width, while twenty need 490
    // and get the minimum of 560.
    const int rules = static_cast<int>(options.teams.size());
    const int barWidth = 7;
    const int gap = 5;
    const int slot = rules * barWidth + gap;
    const int left = 50;
    const int top = 44;
    const int height = 200;
    const int width = std::max(560, left + static_cast<int>(stats.size()) * slot + 60);
    // The legend and the bars both pick from these by team index modulo 2, which keeps a team's
    // colour the same in both places.
    const char* colours[] = {"#4A90D9", "#6BBF59"};
    const char* dotColours[] = {"#E0A020", "#B0402A"};
    std::ofstream out(path);
    out << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << width << "\" height=\"" << (top + height + 50)
        << "\" font-family=\"sans-serif\" font-size=\"11\">\n"
        << "<rect width=\"100%\" height=\"100%\" fill=\"#FFFFFF\"/>\n"
        << "<text x=\"" << left << "\" y=\"18\" font-size=\"13\">Win rate (bars, left axis) and average stars (dots, right axis) per level</text>\n";
    for (int i = 0; i < rules; ++i) {
        const int x = left + i * 190;
        out << "<rect x=\"" << x << "\" y=\"26\" width=\"10\" height=\"10\" fill=\"" << colours[i % 2] << "\"/><circle cx=\""
            << (x + 22) << "\" cy=\"31\" r=\"3\" fill=\"" << dotColours[i % 2] << "\"/><text x=\"" << (x + 30)
            << "\" y=\"35\">" << BalanceRun::TeamName(options.teams[static_cast<std::size_t>(i)]) << " team</text>\n";
    }
    // Both axes share these lines: the left label is the percentage and the right one the stars at
    // the same height, so 100% sits level with 3.00 and 25% with 0.75. Multiplying by height
    // before dividing by 100 keeps the integer result right: 25 * 200 / 100 is 50, which puts that
    // line at y 194.
    for (int pct = 0; pct <= 100; pct += 25) {
        const int y = top + height - pct * height / 100;
        out << "<line x1=\"" << left << "\" x2=\"" << (width - 50) << "\" y1=\"" << y << "\" y2=\"" << y
            << "\" stroke=\"#DDDDDD\"/>\n<text x=\"" << (left - 6) << "\" y=\"" << (y + 4) << "\" text-anchor=\"end\">" << pct
            << "%</text>\n<text x=\"" << (width - 44) << "\" y=\"" << (y + 4) << "\">" << Engine::Format("{0:F2}", pct * 0.03)
            << "</text>\n";
    }
    // The dots are collected here and written after the loop, because SVG paints in document order
    // and a later bar would otherwise cover them.
    std::string dots;
    for (std::size_t i = 0; i < stats.size(); ++i) {
        const LevelStats& s = stats[i];
        // The first level's bars start at x 55 and, with two teams, the second's at 74. The ground
        // of even chapters starts half a gap earlier and is one slot wide, so neighbouring levels
        // join without a seam; it is written before the level's bars to lie behind them.
        const int x0 = left + static_cast<int>(i) * slot + gap;
        if (s.chapter % 2 == 0) {
            out << "<rect x=\"" << (x0 - gap / 2) << "\" y=\"" << top << "\" width=\"" << slot << "\" height=\"" << height
                << "\" fill=\"#F2F2F2\"/>\n";
        }
        for (std::size_t k = 0; k < s.rules.size(); ++k) {
            const RuleStats& r = s.rules[k];
            const double n = r.runs > 0 ? r.runs : 1;
            const int x = x0 + static_cast<int>(k) * barWidth;
            // Adding 0.5 before the cast rounds to the nearest pixel: one win in three gives
            // 66.67, so a bar of 67. SVG's y grows downwards, so the bar's top is the base line at
            // 244 minus its height, here 177.
            const int bar = static_cast<int>(r.wins / n * height + 0.5);
            out << "<rect x=\"" << x << "\" y=\"" << (top + height - bar) << "\" width=\"" << barWidth << "\" height=\"" << bar
                << "\" fill=\"" << colours[k % 2] << "\"><title>level " << s.level << ", "
                << BalanceRun::TeamName(options.teams[k]) << " team: " << Percent(r.wins / n) << "</title></rect>\n";
            // Three stars fill the full height, matching the right axis: an average of 2.25 gives
            // 150 pixels and y 94.
            const int starY = top + height - static_cast<int>(r.stars / n / 3.0 * height + 0.5);
            dots += Engine::Format("<circle cx=\"{0}\" cy=\"{1}\" r=\"2.5\" fill=\"{2}\"/>\n", x + barWidth / 2, starY,
                                   dotColours[k % 2]);
        }
        // The first level shown and every level number divisible by five get a label, which keeps
        // the numbers from crowding the narrow slots.
        if (s.level % 5 == 0 || i == 0) {
            out << "<text x=\"" << (x0 + rules * barWidth / 2) << "\" y=\"" << (top + height + 14) << "\" text-anchor=\"middle\">"
                << s.level << "</text>\n";
        }
    }
    out << dots << "<text x=\"" << left << "\" y=\"" << (top + height + 34)
        << "\">level (chapter 2 on a grey ground)</text>\n</svg>\n";
}

}  // namespace

// Boots the game, collects the levels, plays them all and only then writes the two files, so a run
// that stops early leaves no new report. Returns 2 for a bad command line and 1 when the game
// cannot start or gets stuck.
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
    // Set before the engine and the game start, so that they see it from the beginning; the last
    // argument replaces a value already in the environment.
    setenv("FENMARK_DATA_DIR", dataDir.string().c_str(), 1);
    Engine::Application::Initialize(argc, argv);
    Engine::ApplicationPackage::Initialize(argc, argv);
    if (!Engine::PackageResourceProvider::UseApplicationPackage()) {
        std::fputs("balance_runner: no application package (build it with the game)\n", stderr);
        return 1;
    }
    // Component types are registered from the engine up to the game, all before the first scene is
    // loaded.
    Engine::RegisterAllEngineComponents(Engine::ComponentRegistry::Get());
    Halvern::RegisterFrameworkComponents(Engine::ComponentRegistry::Get());
    Fenmark::Game::RegisterGameComponents(Engine::ComponentRegistry::Get());
    Fenmark::Game::InstallGuideLayer();
    Fenmark::Game::InstallServicesLayer();
    Fenmark::Game::InstallCashLayer();
    // The levels are measured without the tutorial, which the bot would follow instead.
    Halvern::AppConfig::S().SetIsGuideActive(false);

    Engine::HeadlessDriver driver;
    Fenmark::Game::GameScenes::RegisterAll();
    // The limit ends a boot that never shows the home screen with an error instead of an endless
    // wait. If the first scene does not load, the driver is not run at all.
    if (!Fenmark::Game::GameScenes::LoadFirstScene() || !driver.RunUntil(IsHomeScreenUp, 2400)) {
        std::fputs("balance_runner: the game did not reach its home screen\n", stderr);
        return 1;
    }
    // Thousands of fights: only exceptions are worth a line (after the boot, which sets the level).
    Engine::Log::SetLevel(Engine::Log::RankOf(Engine::LogKind::kException));
    // Must be made after the boot and before the first run: made later, it would remember a save
    // already changed by play.
    BalanceRun balance;  // remembers the fresh save
    std::vector<LevelStats> stats;
    for (const auto* row : Fenmark::Game::TDLevelConfigTable::FindAll([](const auto& r) { return r.chapter() > 0; })) {
        // With --levels 3-7 only ids 3 to 7 stay. A range that matches no chapter level is no
        // error: the table then has its header and no rows.
        if (options.firstLevel > 0 && (row->iD() < options.firstLevel || row->iD() > options.lastLevel)) continue;
        // A level closes its chapter when the next id is absent or belongs to another chapter. The
        // look-up uses the whole table rather than the levels asked for, so cutting a range short
        // does not turn its last level into a boss.
        const auto* next = Fenmark::Game::TDLevelConfigTable::GetData(row->iD() + 1);
        stats.push_back({row->iD(), row->chapter(), !next || next->chapter() != row->chapter(), {}});
    }
    const auto start = std::chrono::steady_clock::now();
    int played = 0;
    for (LevelStats& s : stats) {
        for (BalanceRun::Team team : options.teams) {
            // Added in the order of options.teams, which both writers rely on when they pair
            // rules[i] with teams[i]. The reference holds through the runs because the vector
            // grows again only for the next team.
            RuleStats& r = s.rules.emplace_back();
            for (int run = 0; run < options.runs; ++run) {
                // Needed before every run, since the fight before may have changed the save.
                const BalanceRun::TeamState state = balance.Prepare(s.level, team);
                r.team = state.Describe();
                // Every level and team goes through the same seeds: --seed 1 with 100 runs uses 1
                // to 100. Two teams on a level are thus compared on equal seeds, and a single run
                // can be repeated with --runs 1 and its own seed.
                const BalanceRun::Outcome outcome = BalanceRun::Play(driver, s.level, options.seed + run);
                ++played;
                ++r.runs;
                // A failed run has already been counted above, so skipping the sums makes it a
                // loss. If it also did not finish, the program stops here.
                if (outcome.isFailed) {
                    ++r.failures;
                    std::fprintf(stderr, "\nlevel %d run %d: %s\n", s.level, run, outcome.problem.c_str());
                    if (!outcome.isFinished) return 1;  // the game is stuck: nothing after it can be trusted
                    continue;
                }
                r.wins += outcome.result.isWin;
                r.stars += outcome.result.stars;
                r.turns += outcome.result.turns;
                r.seconds += outcome.result.gameSeconds;
                // The carriage return rewrites one line of the terminal, and the trailing spaces
                // cover what a longer text left behind. The failure message starts with a line
                // break so as not to land on top of it.
                std::fprintf(stderr, "\rlevel %d, %s team: run %d/%d, %d won   ", s.level, BalanceRun::TeamName(team), run + 1,
                             options.runs, r.wins);
            }
            std::fprintf(stderr, "\rlevel %d, %s team: %d of %d won, %.2f stars on average (%s)\n", s.level,
                         BalanceRun::TeamName(team), r.wins, r.runs, r.stars / r.runs, r.team.c_str());
        }
    }
    // The time covers preparing the saves as well as the fights, and played includes failed runs.
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    const double levelsPerSecond = seconds > 0 ? played / seconds : 0;
    const std::filesystem::path md(options.out);
    std::filesystem::path svg = md;
    // docs/balance.md gets docs/balance.svg beside it.
    svg.replace_extension(".svg");
    // A bare file name has an empty parent path, which is no folder to create.
    if (md.has_parent_path()) std::filesystem::create_directories(md.parent_path());
    // Only the chart's file name goes into the link, because it is resolved from the Markdown
    // file's own folder.
    WriteMarkdown(options, stats, svg.filename().string());
    WriteSvg(svg.string(), options, stats);
    std::printf("balance: %d runs in %.1f s (%.1f levels a second); wrote %s and %s\n", played, seconds, levelsPerSecond,
                md.string().c_str(), svg.string().c_str());
    // The driver is told to quit before the folder holding the save is deleted.
    driver.Quit();
    std::filesystem::remove_all(dataDir);
    return 0;
}
