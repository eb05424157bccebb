#include "tests/game/boot/BootFixture.h"

#include "engine/backend/headless/HeadlessInput.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/meta/ChooseFriendsPanel.h"
#include "game/meta/ViewChooseFriendGroup.h"
#include "game/meta/ViewChooseFriendItem.h"
#include "game/meta/ViewFightFriendItem.h"
#include "game/meta/ViewFightFriendItemGroup.h"
#include "game/save/FriendSaveData.h"
#include "game/save/FriendsSaveDatas.h"
#include "game/save/GameData.h"
#include "tests/engine/platform/TempFolder.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#ifdef FM_BUILD_PACKAGE

namespace Fenmark::Game::Testing {
namespace {

namespace fs = std::filesystem;

// The save tests' small game: 40 heroes, hero n of element (n - 1) % 5, so 8 per element
// (Wood: 2, 7, 12, ..., 37; Light: 3, 8, ...; Dark: 4, 9, ...).
fs::path SaveTablesFolder() { return fs::path(__FILE__).parent_path().parent_path() / "save" / "fixtures"; }

// The team screen of the booted game over the save tests' tables (or a hero table of the
// test's own before them), opened from the panel registry, driven by injected touches.
class ChooseFriendsPanelTest : public BootFixture {
protected:
    void SetUp() override {
        BootFixture::SetUp();
        UseTables({});
    }
    // The folder holds tables read before the save tests' ones (empty: none).
    void UseTables(const std::string& first) {
        (void)Halvern::FileMgr::ResetInstance();
        if (!first.empty()) Halvern::FileMgr::S().AddSearchPath(first);
        Halvern::FileMgr::S().AddSearchPath(SaveTablesFolder().string());
        Halvern::FileMgr::S().AddSearchPath(GameFixtureFolder());
    }
    // A hero table: the save tests' first row under each id, with the given elements.
    std::string WriteHeroTable(const std::vector<std::pair<int, int>>& idElements) {
        std::ifstream in(SaveTablesFolder() / "config" / "FriendConfig.txt");
        std::ostringstream out;
        std::string line;
        for (int i = 0; i < 3 && std::getline(in, line); ++i) out << line << '\n';
        EXPECT_TRUE(static_cast<bool>(std::getline(in, line)));
        std::size_t at = 0;
        for (int column = 0; column < 3; ++column) at = line.find('\t', at + 1);
        const std::string rest = line.substr(at);
        for (const auto& [id, element] : idElements) out << id << "\tHero " << id << '\t' << element << rest << '\n';
        const fs::path config = fs::path(m_Tables.Path()) / "config";
        fs::create_directories(config);
        std::ofstream(config / "FriendConfig.txt") << out.str();
        return m_Tables.Path();
    }

    // Boots to the home screen, grants the heroes and opens the screen from the registry;
    // runs until its slots and cards are made and the zooms have ended.
    ChooseFriendsPanel* Open(const std::vector<int>& grants) {
        ScriptReferrer(true, false);
        if (!BootToHome()) return nullptr;
        for (int id : grants) Heroes().AddNewFriend(id);
        Halvern::UIMgr::Find()->OpenPanel(UIID::ChooseFriendsPanel);
        const bool isBuilt = RunUntil([] {
            auto* panel = dynamic_cast<ChooseFriendsPanel*>(FindPanel(UIID::ChooseFriendsPanel));
            return panel && panel->hasOpen() && panel->fightFriendGroup()->items().size() == 5 &&
                   panel->chooseFriendGroup()->items().size() == panel->chooseFriendGroup()->sortedIds().size();
        }, 120);
        if (!isBuilt) return nullptr;
        Step(0.3f);
        return Panel();
    }
    static ChooseFriendsPanel* Panel() { return dynamic_cast<ChooseFriendsPanel*>(FindPanel(UIID::ChooseFriendsPanel)); }
    static FriendsSaveDatas& Heroes() { return PlayerInfoMgr::data()->friendsDatas; }
    Engine::HeadlessInput Input() { return Engine::HeadlessInput(Driver()); }
    // Taps a node and lets the zoom and marker tweens end.
    void TapAndSettle(const std::string& path) {
        ASSERT_TRUE(Input().Tap(path)) << path;
        Step(0.3f);
    }

    static ViewFightFriendItem* Slot(Enum_FriendType type) {
        for (const auto& slot : Panel()->fightFriendGroup()->items()) {
            if (slot.Get() && slot->type == type) return slot.Get();
        }
        return nullptr;
    }
    // The heroes the active cards show, in list order.
    static std::vector<int> ShownCards() {
        std::vector<int> ids;
        for (int i = 0;; ++i) {
            ViewChooseFriendItem* card = Panel()->chooseFriendGroup()->CardAt(i);
            if (!card) break;
            if (card->GetGameObject()->IsActiveSelf()) ids.push_back(card->friendId());
        }
        return ids;
    }
    static ViewChooseFriendItem* Card(int position) { return Panel()->chooseFriendGroup()->CardAt(position); }
    static bool IsActive(const std::string& name, Engine::Component* under) {
        Engine::Transform* found = under->GetTransform()->Find(name);
        return found && found->GetGameObject()->IsActiveSelf();
    }
    static std::vector<int> TeamIds() {
        std::vector<int> ids;
        for (const FriendSaveData& member : Heroes().fightList) ids.push_back(member.id);
        std::sort(ids.begin(), ids.end());
        return ids;
    }

    PlatformTest::TempFolder m_Tables;
};

TEST_F(ChooseFriendsPanelTest, OpensOnWoodWithTheTeamMemberFirstAndTheOwnedCount) {
    ChooseFriendsPanel* panel = Open({2, 7, 3});
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->selectType(), Enum_FriendType::Wood);
    const char* names[] = {"item_Wood", "item_Light", "item_Water", "item_Dark", "item_Fire"};
    const auto& slots = panel->fightFriendGroup()->items();
    for (std::size_t i = 0; i < slots.size(); ++i) {
        SCOPED_TRACE(names[i]);
        EXPECT_EQ(slots[i]->GetGameObject()->GetName(), names[i]);
        EXPECT_FLOAT_EQ(slots[i]->GetTransform()->GetLocalScale().x, i == 0 ? 1.f : ViewFightFriendItem::kZoomOutScale);
        EXPECT_EQ(slots[i]->isSelect, i == 0);
    }
    EXPECT_EQ(Slot(Enum_FriendType::Wood)->friendId(), 2);
    EXPECT_EQ(Slot(Enum_FriendType::Light)->friendId(), 3);
    EXPECT_EQ(Slot(Enum_FriendType::Water)->friendId(), 1);
    EXPECT_EQ(Slot(Enum_FriendType::Dark)->friendId(), -1);
    EXPECT_TRUE(IsActive("Lock", Slot(Enum_FriendType::Dark)));
    EXPECT_FALSE(IsActive("Unlock", Slot(Enum_FriendType::Dark)));
    EXPECT_EQ(ShownCards(), (std::vector<int>{2, 7, 12, 17, 22, 27, 32, 37}));
    EXPECT_EQ(Panel()->GetTransform()->Find("Content/Header/Owned/Count")->GetGameObject()->GetComponent<Engine::Text>()->GetText(),
              "4/40");
    EXPECT_TRUE(BootErrors().empty()) << BootErrors().front();
}

TEST_F(ChooseFriendsPanelTest, TouchingASlotSelectsItsElementAndTouchingTheSelectedOneDoesNothing) {
    ASSERT_NE(Open({2, 3}), nullptr);
    TapAndSettle("Slots/item_Light");
    EXPECT_EQ(Panel()->selectType(), Enum_FriendType::Light);
    EXPECT_EQ(ShownCards(), (std::vector<int>{3, 8, 13, 18, 23, 28, 33, 38}));
    EXPECT_FLOAT_EQ(Slot(Enum_FriendType::Light)->GetTransform()->GetLocalScale().x, 1.f);
    EXPECT_FLOAT_EQ(Slot(Enum_FriendType::Wood)->GetTransform()->GetLocalScale().x, ViewFightFriendItem::kZoomOutScale);
    EXPECT_TRUE(Slot(Enum_FriendType::Light)->isSelect);
    EXPECT_FALSE(Slot(Enum_FriendType::Wood)->isSelect);
    // The marker went over the Light slot.
    Engine::Transform* marker = Panel()->GetTransform()->Find("Content/Marker");
    EXPECT_NEAR(marker->GetPosition().x, Slot(Enum_FriendType::Light)->GetTransform()->GetPosition().x, 0.5f);

    TapAndSettle("Slots/item_Light");
    EXPECT_EQ(Panel()->selectType(), Enum_FriendType::Light);
    EXPECT_TRUE(Slot(Enum_FriendType::Light)->isSelect);

    // An element nobody owns: a locked slot, locked cards that a touch does not open.
    TapAndSettle("Slots/item_Dark");
    EXPECT_EQ(Panel()->selectType(), Enum_FriendType::Dark);
    EXPECT_EQ(ShownCards(), (std::vector<int>{4, 9, 14, 19, 24, 29, 34, 39}));
    ViewChooseFriendItem* locked = Card(0);
    EXPECT_TRUE(IsActive("Lock", locked));
    EXPECT_FALSE(locked->GetComponent<Engine::Button>()->IsInteractable());
    TapAndSettle("Viewport/Content/item_0");
    EXPECT_FALSE(locked->isButtonsShown());
}

TEST_F(ChooseFriendsPanelTest, AChosenHeroTakesItsElementsSlotAndTheCardsFront) {
    ASSERT_NE(Open({2, 7, 3}), nullptr);
    // A team member's card offers only the info button.
    TapAndSettle("Viewport/Content/item_0");
    EXPECT_TRUE(Card(0)->isButtonsShown());
    EXPECT_FALSE(IsActive("Buttons/BtnFight", Card(0)));
    EXPECT_TRUE(IsActive("Buttons/BtnDisplay", Card(0)));
    // Touching another card closes the first one's buttons and offers the join.
    TapAndSettle("Viewport/Content/item_1");
    EXPECT_FALSE(Card(0)->isButtonsShown());
    EXPECT_TRUE(IsActive("Buttons/BtnFight", Card(1)));
    EXPECT_EQ(Card(1)->friendId(), 7);

    TapAndSettle("Viewport/Content/item_1/Buttons/BtnFight");
    EXPECT_EQ(TeamIds(), (std::vector<int>{1, 3, 7}));
    EXPECT_TRUE(Heroes().GetFriendSaveData(7)->isFight);
    EXPECT_FALSE(Heroes().GetFriendSaveData(2)->isFight);
    EXPECT_EQ(Slot(Enum_FriendType::Wood)->friendId(), 7);
    EXPECT_EQ(ShownCards(), (std::vector<int>{7, 2, 12, 17, 22, 27, 32, 37}));
    EXPECT_TRUE(Card(0)->GetTransform()->Find("Unlock/Choose")->GetGameObject()->GetComponent<Engine::Image>()->IsEnabled());
    EXPECT_FALSE(Card(1)->GetTransform()->Find("Unlock/Choose")->GetGameObject()->GetComponent<Engine::Image>()->IsEnabled());
    EXPECT_FALSE(Card(0)->isButtonsShown());

    // The info button opens the hero's info panel.
    TapAndSettle("Viewport/Content/item_0");
    TapAndSettle("Viewport/Content/item_0/Buttons/BtnDisplay");
    EXPECT_TRUE(RunUntil([] { return IsPanelOpen(UIID::FriendsInfoPanel); }, 60));
    EXPECT_TRUE(BootErrors().empty()) << BootErrors().front();
}

TEST_F(ChooseFriendsPanelTest, TheMaskClosesTheCardButtonsAndClosingFinishesTheTweens) {
    ASSERT_NE(Open({2, 7}), nullptr);
    TapAndSettle("Viewport/Content/item_1");
    ASSERT_TRUE(Card(1)->isButtonsShown());
    Panel()->OnClickMaskClose();
    EXPECT_FALSE(Card(1)->isButtonsShown());
    ASSERT_TRUE(Input().Tap("Slots/item_Fire"));
    Halvern::UIMgr::Find()->ClosePanelAsUIID(UIID::ChooseFriendsPanel);
    StepFrames(3);
    EXPECT_FALSE(Engine::Tweens::IsTweening("ZoomInTween"));
    EXPECT_FALSE(Engine::Tweens::IsTweening("UpSelectTween"));
    EXPECT_EQ(FindPanel(UIID::ChooseFriendsPanel), nullptr);
}

// More heroes of one element than of Wood: the opening makes one card per Wood hero, and the
// larger element gets the missing cards when it is chosen, so every hero can be seen.
TEST_F(ChooseFriendsPanelTest, AnElementLargerThanWoodGetsACardForEveryHero) {
    UseTables(WriteHeroTable({{1, 0}, {2, 1}, {3, 1}, {4, 4}, {5, 4}, {6, 4}, {7, 4}, {8, 4}}));
    ASSERT_NE(Open({4, 8}), nullptr);
    EXPECT_EQ(ShownCards(), (std::vector<int>{2, 3}));
    TapAndSettle("Slots/item_Fire");
    EXPECT_EQ(ShownCards(), (std::vector<int>{4, 8, 5, 6, 7}));
    // The last of them can be chosen.
    TapAndSettle("Viewport/Content/item_1");
    TapAndSettle("Viewport/Content/item_1/Buttons/BtnFight");
    EXPECT_TRUE(Heroes().GetFriendSaveData(8)->isFight);
    EXPECT_FALSE(Heroes().GetFriendSaveData(4)->isFight);
    // Back to Wood: the surplus cards are hidden.
    TapAndSettle("Slots/item_Wood");
    EXPECT_EQ(ShownCards(), (std::vector<int>{2, 3}));
}

// The page as the player sees it: its banner below the top bar, an opaque backdrop over the
// map, a locked hero as one grey card of its element, and an empty slot's label clear of
// the element badge at its plate's left.
TEST_F(ChooseFriendsPanelTest, TheBannerClearsTheTopBarAndALockedHeroIsOneGreyCard) {
    ASSERT_NE(Open({2}), nullptr);
    Halvern::UIMgr::Find()->OpenPanel(UIID::TopBarPanel);
    ASSERT_TRUE(RunUntil([] { return IsPanelOpen(UIID::TopBarPanel); }, 120));
    Step(0.3f);
    const auto corners = [](Engine::Component* under, const std::string& path) {
        Engine::Transform* found = path.empty() ? under->GetTransform() : under->GetTransform()->Find(path);
        EXPECT_NE(found, nullptr) << path;
        auto* rect = found ? found->GetGameObject()->GetComponent<Engine::RectTransform>() : nullptr;
        return rect ? rect->GetWorldCorners() : std::array<Engine::Vector3, 4>{};
    };
    const auto bar = corners(FindPanel(UIID::TopBarPanel), "Bar");
    const auto banner = corners(Panel(), "Content/Header");
    EXPECT_LE(banner[1].y, bar[0].y + 0.5f) << "the banner's top runs under the top bar";
    EXPECT_GT(banner[1].y, bar[0].y - (banner[1].y - banner[0].y)) << "the banner left a gap under the top bar";
    EXPECT_FLOAT_EQ(Panel()->GetTransform()->Find("Bg")->GetGameObject()->GetComponent<Engine::Image>()->GetColor().a, 1.f);

    TapAndSettle("Slots/item_Dark");
    ViewChooseFriendItem* locked = Card(0);
    ASSERT_TRUE(IsActive("Lock", locked));
    Engine::Image* grey = locked->GetTransform()->Find("Lock/BgGrey")->GetGameObject()->GetComponent<Engine::Image>();
    ASSERT_NE(grey->GetSprite(), nullptr);
    EXPECT_NE(grey->GetSprite()->name.find("chooseFriend_bgGrey_dark"), std::string::npos) << grey->GetSprite()->name;
    // The only card-sized picture of the locked face, as wide as the face.
    const auto card = corners(locked, "Lock");
    const auto face = corners(locked, "Lock/BgGrey");
    EXPECT_NEAR(face[2].x - face[1].x, card[2].x - card[1].x, 1.f);
    EXPECT_NEAR(face[1].y - face[0].y, card[1].y - card[0].y, 0.05f * (card[1].y - card[0].y));
    for (Engine::Image* image : locked->GetTransform()->Find("Lock")->GetGameObject()->GetComponentsInChildren<Engine::Image>()) {
        if (image == grey) continue;
        const auto at = corners(image, "");
        EXPECT_LT(at[2].x - at[1].x, 0.8f * (card[2].x - card[1].x)) << image->GetGameObject()->GetName();
    }

    ViewFightFriendItem* slot = Slot(Enum_FriendType::Dark);
    ASSERT_TRUE(IsActive("Lock", slot));
    const auto plate = corners(slot, "Lock/LvPlate");
    const auto label = corners(slot, "Lock/LvPlate/Empty");
    const float badgeRight = plate[1].x + (plate[2].x - plate[1].x) * 38.f / 120.f;
    EXPECT_GE(label[1].x, badgeRight - 0.5f);
    EXPECT_LE(label[2].x, plate[2].x + 0.5f);
    EXPECT_TRUE(BootErrors().empty()) << BootErrors().front();
}

}  // namespace
}  // namespace Fenmark::Game::Testing

#endif  // FM_BUILD_PACKAGE
