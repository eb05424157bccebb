/*
 * Checks what a role puts on screen: the loaded model with its parent, tag and collider, the
 * anchor points for effects, and the monster's info bar. Models and bars are there only after a
 * frame has run, so each test builds its roles and calls Frame() before looking. Results are read
 * from the role's data and from what the test battle and the recording UI have noted.
 */
#include "game/roles/RoleRenderCompo.h"

#include "engine/input/BoxCollider2D.h"
#include "engine/render/SkeletonAnimation.h"
#include "engine/scene/Transform.h"
#include "game/core/Define.h"
#include "game/roles/MonsterRenderCompo.h"
#include "game/roles/RoleBuffInfo.h"
#include "game/roles/RoleEvents.h"
#include "tests/game/roles/RoleTest.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace Fenmark::Game::Testing {
namespace {

class RoleRenderCompoTest : public RoleTest {};

TEST_F(RoleRenderCompoTest, ModelsLoadParkedAndMonstersGetATaggedTouchAreaAndTheirSmoke) {
    auto boar = NewMonster(1004);
    auto hero = NewFriend(1);
    Frame();
    Engine::GameObject* body = boar->baseData()->objModel();
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(body->GetName(), "Role_Monster_" + std::to_string(boar->entityID()));
    EXPECT_EQ(body->GetTransform()->GetParent(), Battle().trsMonsterRoot());
    // The model waits at this far-off point until a position is set; the next test moves it with
    // SetPos.
    EXPECT_EQ(body->GetTransform()->GetLocalPosition(), Engine::Vector3(5000.f, 5000.f, 5000.f));
    EXPECT_EQ(body->GetTag(), "Monster");
    const auto* collider = body->GetComponent<Engine::BoxCollider2D>();
    ASSERT_NE(collider, nullptr);
    const Engine::Vector3 bounds = boar->baseData()->GetBoundsSize();
    EXPECT_GT(bounds.y, 0.f);
    EXPECT_FLOAT_EQ(collider->GetSize().y, bounds.y);
    // The offset of half the height makes the box reach from the feet, where the model has its
    // origin, up to the top of its bounds.
    EXPECT_FLOAT_EQ(collider->GetOffset().y, bounds.y * 0.5f);
    ASSERT_FALSE(Battle().played.empty());
    // The boar was built first, so its smoke is the first effect in the list.
    EXPECT_EQ(Battle().played[0].name, "EnemySmokeG3_Lv2");
    EXPECT_TRUE(Battle().endless.contains("EnemySmokeG3_Lv2"));

    Engine::GameObject* heroBody = hero->baseData()->objModel();
    ASSERT_NE(heroBody, nullptr);
    EXPECT_EQ(heroBody->GetName(), "Role_Friend_" + std::to_string(hero->entityID()));
    EXPECT_EQ(heroBody->GetTransform()->GetParent(), Battle().trsFriendRoot());
    EXPECT_TRUE(hero->baseData()->animBody()->IsMirrored());  // heroes face the monsters
    EXPECT_EQ(heroBody->GetComponent<Engine::BoxCollider2D>(), nullptr);
}

// The feet are the model's position, and the other anchors add to it: with feet at y = 1 and a
// height of h, the head is at 1 + h and the body centre at 1 + h / 2. Effect names are matched
// with their case, so "Head" and the empty name both end at the feet.
TEST_F(RoleRenderCompoTest, AnchorsFollowTheModelAndNamesAreExact) {
    auto boar = NewMonster(1004);
    Frame();
    boar->SetPos({2.f, 1.f, 0.f});
    Frame();
    RoleData& data = *boar->baseData();
    const Engine::Vector3 feet = data.GetFeetPos();
    EXPECT_EQ(feet, Engine::Vector3(2.f, 1.f, 0.f));
    const float height = data.GetBoundsSize().y;
    EXPECT_NEAR(data.GetHeadPos().y, 1.f + height, 1e-4f);
    EXPECT_NEAR(data.GetBodyCenter().y, 1.f + height * 0.5f, 1e-4f);
    struct Case {
        const char* name;
        Engine::Vector3 expected;
    };
    const Case cases[] = {{"head", data.GetHeadPos()}, {"body", data.GetBodyCenter()}, {"feet", feet},
                          {"global", data.GetTotalHitPos()}, {"Head", feet}, {"", feet}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Engine::Vector3 at = data.GetRoleEffPos(c.name);
        EXPECT_NEAR(at.x, c.expected.x, 1e-4f);
        EXPECT_NEAR(at.y, c.expected.y, 1e-4f);
    }
    Engine::Transform* hurtBone = data.animBody()->FindBone("hit_point");
    ASSERT_NE(hurtBone, nullptr);
    // The hit position may lie up to 0.2 sideways and 0.35 up or down from the bone, so several
    // calls are checked against those limits, with a little slack for float rounding.
    for (int i = 0; i < 20; ++i) {
        const Engine::Vector3 hit = data.GetHitPos();
        EXPECT_LE(std::fabs(hit.x - hurtBone->GetPosition().x), 0.2f + 1e-4f);
        EXPECT_LE(std::fabs(hit.y - hurtBone->GetPosition().y), 0.35f + 1e-4f);
    }
    // Without a model every anchor that needs one falls back to zero.
    auto player = NewPlayer(100);
    EXPECT_EQ(player->baseData()->GetHeadPos(), Engine::Vector3());
    EXPECT_EQ(player->baseData()->GetFeetPos(), Engine::Vector3());
}

// The bars arrive in the order the monsters were built, slime first. The energy bar is shown only
// for the boar, as it has a skill to fill it for, and actPre holds the countdown as text.
TEST_F(RoleRenderCompoTest, TheMonsterBarShowsTheCountdownAndSkillMarkAndGoesAtOnceWithTheMonster) {
    auto slime = NewMonster(1001);  // no skill: hp only
    auto boar = NewMonster(1004);   // a skill: hp and energy
    Frame();
    ASSERT_EQ(WorldUI().roleInfos.size(), 2u);
    EXPECT_EQ(WorldUI().roleInfos[0].entityId, slime->entityID());
    EXPECT_TRUE(WorldUI().roleInfos[0].showHp);
    EXPECT_FALSE(WorldUI().roleInfos[0].showMp);
    EXPECT_EQ(WorldUI().roleInfos[0].actPre, "2");
    EXPECT_TRUE(WorldUI().roleInfos[1].showMp);
    EXPECT_EQ(WorldUI().roleInfos[1].actPre, "3");
    slime->baseData()->atkLeftRound = -4;  // never below 0 on the bar
    EntityBase::DestorySelf(slime.get());
    Frame();
    EXPECT_EQ(WorldUI().hiddenInfos, 1);
    // A ready skill raises the mark at the height of the body size (2 here).
    RoleEvents::Send(EventID::OnMonsterBattleWarning, {boar->entityID(), true});
    ASSERT_EQ(WorldUI().warningHeights.size(), 1u);
    // The table counts from 0 and body sizes from 1, so size 2 reads entry 1.
    EXPECT_FLOAT_EQ(WorldUI().warningHeights[0], Define::BODY_HEIGHT[1]);
    // The test still holds the slime, so its id can be read, but a destroyed monster no longer
    // listens and no second mark appears.
    RoleEvents::Send(EventID::OnMonsterBattleWarning, {slime->entityID(), true});  // gone: hears nothing
    EXPECT_EQ(WorldUI().warningHeights.size(), 1u);
}

}  // namespace
}  // namespace Fenmark::Game::Testing
