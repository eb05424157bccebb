/*
 * Gives skill items to a board one at a time and checks three things: what they change, what they
 * cost and how often they report back. With no fly hook set, an item acts within the call, so a
 * table of cases can check the board straight afterwards. The projectile test sets a hook that
 * holds every landing, which separates launch, landing and report. Items that place something at
 * random are checked by counting letters or covers, since the cells differ from run to run.
 */
#include "tests/game/board/BoardFixture.h"

#include "game/board/kit/BoardFx.h"

#include <algorithm>
#include <functional>

namespace Fenmark::Game::BoardTesting {
namespace {

// Skill items on a fixture board, with the board's effects recorded and, where a test says so,
// its projectiles held until the test lands them.
class BoardItemTest : public BoardTest {
protected:
    void SetUp() override {
        BoardTest::SetUp();
        Tessan::Core::BoardFx::SetPlayer([this](const std::string& name, Engine::Vector3) { m_Effects.push_back(name); });
    }
    void TearDown() override {
        // The hook and the player are set through static calls and hold references into the test,
        // so both are removed before the base fixture is torn down.
        SceneGameCtrller::SetFlyEffectHook({});
        Tessan::Core::BoardFx::SetPlayer({});
        BoardTest::TearDown();
    }
    void Item(int type, const std::string& param, const std::string& triggerEff = "") {
        // Reports are counted rather than flagged, so that a second one would show.
        m_Ctrl->AllocateMatchItem(type, param, nullptr, triggerEff, [this] { ++m_Done; });
    }
    [[nodiscard]] int CountLetter(char letter) const {
        int n = 0;
        for (const std::string& row : Rows()) n += static_cast<int>(std::count(row.begin(), row.end(), letter));
        return n;
    }
    [[nodiscard]] int IcedCells() const {
        int n = 0;
        for (int i = 0; i < m_Ctrl->level().CellCount(); ++i) n += m_Ctrl->GetBlocker(i) ? 1 : 0;
        return n;
    }
    [[nodiscard]] static std::string Letters(const std::vector<std::string>& rows) {
        std::string all;
        for (const std::string& row : rows) all += row;
        std::sort(all.begin(), all.end());
        return all;
    }

    int m_Done = 0;
    std::vector<std::string> m_Effects;
};

TEST_F(BoardItemTest, EachItemActsOnTheBoardAndReportsOnce) {
    // No two neighbours are equal here, so the mixed board has no group of its own.
    const std::vector<std::string> mixed = {"12345", "23451", "34512", "45123"};
    struct Case {
        const char* what;
        std::vector<std::string> rows;
        std::vector<std::string> ice;
        int type;
        std::string param;
        std::function<void()> check;
    };
    // Each check runs right after the item and before the board settles, so cells that an item
    // cleared still read '.'.
    const Case cases[] = {
        {"a horizontal bomb", mixed, {}, 10001, "2", [this] { EXPECT_EQ(CountLetter('H'), 1); }},
        {"a vertical bomb", mixed, {}, 10002, "2", [this] { EXPECT_EQ(CountLetter('V'), 1); }},
        {"a cross bomb", mixed, {}, 10003, "2", [this] { EXPECT_EQ(CountLetter('X'), 1); }},
        {"a dynamite", mixed, {}, 10004, "1|1", [this] { EXPECT_EQ(CountLetter('D'), 1); }},
        {"a colour bomb", mixed, {}, 10005, "", [this] { EXPECT_EQ(CountLetter('O'), 1); }},
        {"a booster on a board of iced blocks keeps the ice", {"11", "11"}, {"**", "**"}, 10001, "1",
         [this] {
             EXPECT_EQ(CountLetter('H'), 1);
             EXPECT_EQ(IcedCells(), 4);
         }},
        {"three stones", mixed, {}, 10006, "3",
         [this] {
             // The number of stones may come out below the number asked for, so a range is
             // accepted. The ice case is stricter: two covers at the start plus three new ones
             // must give exactly five.
             EXPECT_GE(CountLetter('S'), 1);
             EXPECT_LE(CountLetter('S'), 3);
         }},
        {"two balls", mixed, {}, 10007, "2",
         [this] {
             EXPECT_GE(CountLetter('o'), 1);
             EXPECT_LE(CountLetter('o'), 2);
         }},
        {"ice never picks an iced cell", mixed, {"**...", ".....", ".....", "....."}, 10008, "3",
         [this] { EXPECT_EQ(IcedCells(), 5); }},
        {"a count that is no number drops nothing", mixed, {}, 10008, "three",
         [this] { EXPECT_EQ(IcedCells(), 0); }},
        {"the erase takes the earliest largest group and spends a move", {"11122", "13322", "44455"}, {}, 10009, "",
         [this] {
             // The 1s and the 2s both form groups of four; the 1s begin at cell 0 and win the tie.
             // Their four cells are still empty because nothing has fallen yet.
             EXPECT_EQ(Rows(), (std::vector<std::string>{"...22", ".3322", "44455"}));
             EXPECT_EQ(m_Ctrl->currentLimit(), 19);
         }},
        {"an erase where every group is iced takes nothing but still spends a move", {"11", "22"}, {"**", "**"}, 10009,
         "",
         [this] {
             EXPECT_EQ(Rows(), (std::vector<std::string>{"11", "22"}));
             EXPECT_EQ(m_Ctrl->currentLimit(), 19);
             EXPECT_GT(m_Ctrl->busyCount(), 0);  // the settle pass runs
         }},
        {"the reshuffle keeps every tile", mixed, {}, 10010, "",
         [this, mixed] { EXPECT_EQ(Letters(Rows()), Letters(mixed)); }},
        {"a repaint of one row around the cell", {"11111", "11111", "11111"}, {}, 10011, "1|0|2",
         [this] {
             // The parameter reads dx 1, dy 0, type 2: one cell to each side, no other row, and
             // colour '3', since the types count from zero. In an inner column that paints three
             // cells, in an edge column two.
             EXPECT_GE(CountLetter('3'), 2);
             EXPECT_LE(CountLetter('3'), 3);
             // A sum of 15 covers the whole 5 by 3 board, so no cell took a third letter.
             EXPECT_EQ(CountLetter('1') + CountLetter('3'), 15);
         }},
        {"a malformed repaint changes nothing", {"11111", "11111"}, {}, 10011, "1|x",
         [this] {
             EXPECT_EQ(CountLetter('1'), 10);
             EXPECT_TRUE(Log().Contains(Engine::LogKind::kWarning, "repaint \"1|x\" is not dx|dy|type"));
         }},
        {"a type outside the items", mixed, {}, 10012, "1",
         [this, mixed] {
             EXPECT_EQ(Rows(), mixed);
             EXPECT_TRUE(Log().Contains(Engine::LogKind::kWarning, "skill item 10012 is not one the board knows"));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Start(c.rows, c.ice);
        Settle();
        m_Done = 0;
        // Cleared after the start, so that a warning found by the check comes from the item.
        Log().Clear();
        Item(c.type, c.param, "Vortex");
        // The report also comes for input the board turns down, such as "1|x" or type 10012, so a
        // caster can rely on hearing back.
        EXPECT_EQ(m_Done, 1);
        c.check();
        Settle();
        // The settle pass that follows must not report a second time.
        EXPECT_EQ(m_Done, 1);
    }
}

TEST_F(BoardItemTest, ProjectilesActWhenTheyLandAndTheCasterHearsOnceForManyStones) {
    std::vector<std::function<void()>> flying;
    // The hook keeps each landing callback and returns true, which leaves the item's effect
    // waiting until the test runs the callback.
    SceneGameCtrller::SetFlyEffectHook([&flying](const std::string& name, Engine::Vector3, Engine::Vector3,
                                                 std::function<void()> arrive) {
        EXPECT_EQ(name, "ChangeElementTrail");
        flying.push_back(std::move(arrive));
        return true;
    });
    Start({"12345", "23451", "34512", "45123"});
    Settle();
    Item(10001, "2");
    EXPECT_EQ(m_Done, 0);  // a booster reports when it has landed
    ASSERT_EQ(flying.size(), 1u);
    EXPECT_EQ(CountLetter('H'), 0);
    flying[0]();
    EXPECT_EQ(CountLetter('H'), 1);
    EXPECT_EQ(m_Done, 1);
    EXPECT_NE(std::find(m_Effects.begin(), m_Effects.end(), "ChangeElementAppear"), m_Effects.end());

    // The booster's callback has already run; if it stayed in the list, the four launches below
    // would count as five.
    flying.clear();
    m_Done = 0;
    Item(10006, "4");
    EXPECT_EQ(m_Done, 1);  // stones report once all are launched
    EXPECT_EQ(flying.size(), 4u);
    for (auto& land : flying) land();
    EXPECT_GE(CountLetter('S'), 1);
    EXPECT_EQ(m_Done, 1);
}

TEST_F(BoardItemTest, AnIceCoverOnAnIcedCellKeepsTheOldCover) {
    Start({"12", "34"}, {"*.", ".."});
    // The pointer is kept to tell the old cover from a new one on the same cell. The active check
    // then rules out a cover that was put away but is still listed.
    Engine::GameObject* cover = m_Ctrl->GetBlocker(0);
    ASSERT_NE(cover, nullptr);
    m_Ctrl->CreateIceBlockerItem(0);
    EXPECT_EQ(m_Ctrl->GetBlocker(0), cover);
    EXPECT_TRUE(cover->IsActiveSelf());
    m_Ctrl->CreateIceBlockerItem(1);
    EXPECT_NE(m_Ctrl->GetBlocker(1), nullptr);
    EXPECT_EQ(IcedCells(), 2);
}

}  // namespace
}  // namespace Fenmark::Game::BoardTesting
