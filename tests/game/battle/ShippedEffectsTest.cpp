/*
 * Plays the battle effects named in the data tables, from the real data folder, and checks that
 * they start, log no error and go back to the pool. Column reads the tables, PlayedNames gathers
 * the names, and SetUp packs the effect files into a bundle that the effect control loads through
 * a gameplay loader. The data is found relative to the source file, so an edit to a table or an
 * effect file can change the outcome without any change here.
 */
#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/FolderResourceProvider.h"
#include "engine/assets/Resources.h"
#include "engine/effects/EffectPool.h"
#include "engine/render/TrailRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/setup/EngineSetup.h"
#include "game/battle/BattleEffectComponents.h"
#include "game/battle/Bullet.h"
#include "game/battle/EffectControl.h"
#include "game/battle/ParticleCtrller.h"
#include "tests/framework/res/ResTestFixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace Fenmark::Game::Testing {
namespace {

// Climbs three folders from this source file to the root and enters data. lexically_normal only
// edits the path text, so a missing folder shows up later, when something in it is opened.
std::string SourceData() {
    return (std::filesystem::path(__FILE__).parent_path() / "../../../data").lexically_normal().string();
}

// The cells of the named columns of a shipped table (data/assets/config/<table>.txt).
std::vector<std::string> Column(const std::string& table, const std::string& column) {
    std::ifstream in(SourceData() + "/assets/config/" + table + ".txt", std::ios::binary);
    EXPECT_TRUE(in) << table;
    std::vector<std::vector<std::string>> rows;
    for (std::string line; std::getline(in, line);) {
        std::vector<std::string> cells;
        std::stringstream cellsOf(line);
        // getline yields no cell after a trailing tab, so a row can be shorter than the header;
        // hence the index check in the loop below.
        for (std::string cell; std::getline(cellsOf, cell, '\t');) cells.push_back(cell);
        rows.push_back(cells);
    }
    std::vector<std::string> out;
    // The third line holds the column names and the data starts on the fourth. A file that could
    // not be opened leaves no rows and ends here, with the failure already recorded above.
    if (rows.size() < 3) return out;
    const std::vector<std::string>& names = rows[2];
    const auto at = std::find(names.begin(), names.end(), column);
    EXPECT_NE(at, names.end()) << table << "." << column;
    const auto index = static_cast<std::size_t>(at - names.begin());
    for (std::size_t r = 3; r < rows.size(); ++r) {
        if (index < rows[r].size() && !rows[r][index].empty()) out.push_back(rows[r][index]);
    }
    return out;
}

// Every effect name the shipped tables play: attacks, hits and powers, flying bullets, skill
// casts, hits and buffs ("name#anchor", several joined by "|", "-" for none), monster smoke and
// the battle's own.
std::set<std::string> PlayedNames() {
    std::set<std::string> names;
    for (const char* column : {"AtkEff", "AtkHitEffect", "PreAtkEff"}) {
        for (const std::string& name : Column("EffectConfig", column)) names.insert(name);
    }
    for (const std::string& name : Column("bullet", "FlyEff")) names.insert(name);
    for (const char* column : {"CastPreEff", "CastEff", "HitEff", "BuffEff"}) {
        for (const std::string& cell : Column("SkillConfig", column)) {
            std::stringstream parts(cell);
            for (std::string part; std::getline(parts, part, '|');) {
                // A cell "A#Head|-|B" splits into A, - and B, of which A and B are kept. Without a
                // '#', find returns npos and substr keeps the whole part.
                part = part.substr(0, part.find('#'));
                if (!part.empty() && part != "-") names.insert(part);
            }
        }
    }
    for (int lv = 1; lv <= 4; ++lv) names.insert("EnemySmokeG3_Lv" + std::to_string(lv));
    // The battle's own: a cursed monster's death, the change of element, the player's shields.
    for (const char* name : {"CurseExplosion", "Vortex", "PhysicalShieldAppear", "PhysicalShieldEnd", "MagicalShieldAppear",
                             "MagicalShieldEnd"}) {
        names.insert(name);
    }
    return names;
}

// The shipped battle effect bundle in an application package, the particle descriptors as
// built-in resources, and the effect control on a gameplay loader, as a fight starts.
class ShippedEffectsTest : public ResTesting::ResTest {
protected:
    void SetUp() override {
        ResTest::SetUp();
        ResTesting::TestBundle bundle{"battle/effects.ab", {}, {}};
        for (const auto& file : std::filesystem::directory_iterator(SourceData() + "/bundles/battle/effects")) {
            bundle.files.emplace_back(file.path().filename().string(), ReadFile(file.path().string()));
        }
        ASSERT_FALSE(bundle.files.empty());
        std::vector<PackageTest::ZipEntry> entries;
        AddBundlesToPackage(entries, "battle", {bundle});
        WritePackage(entries);
        ReloadIndex();
        Engine::Resources::SetProvider(std::make_shared<Engine::FolderResourceProvider>(SourceData() + "/Resources"));
        Engine::RegisterAllEngineComponents(Engine::ComponentRegistry::Get());
        RegisterBattleEffectComponents(Engine::ComponentRegistry::Get());
        EffectControl::S()->InitEffectControl(&NewLoader("GameplayMgr"));
        // Cleared last, so the error count in the tests covers the playing and not the setup.
        Log().Clear();
    }
};

TEST_F(ShippedEffectsTest, EveryEffectTheTablesNamePlaysForAWhileAndEnds) {
    const std::set<std::string> names = PlayedNames();
    // Guards against tables that yield few or no names, with which the loop below would pass while
    // checking very little.
    ASSERT_GT(names.size(), 40u);
    EffectControl& effects = *EffectControl::S();
    std::vector<ParticleCtrller*> played;
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        ParticleCtrller* effect = effects.PlayPosEffect(name, {0.f, 1.f, 0.f}, true);
        ASSERT_NE(effect, nullptr);
        EXPECT_GT(effect->maxTime(), 0.f);
        played.push_back(effect);
    }
    EXPECT_EQ(Log().Count(Engine::LogKind::kError), 0);
    StepFrames(600);  // ten seconds
    for (const ParticleCtrller* effect : played) EXPECT_TRUE(Engine::EffectPool::IsDespawned(effect->GetGameObject()));
}

TEST_F(ShippedEffectsTest, ThePowerOrbsFlyWithATrail) {
    std::vector<Bullet*> orbs;
    for (const std::string& name : Column("bullet", "FlyEff")) {
        if (name.find("Power") == std::string::npos) continue;
        SCOPED_TRACE(name);
        Bullet* orb = EffectControl::S()->PlayBulletEff(name, 12.f, {0.f, 0.f, 0.f}, {6.f, 2.f, 0.f}, false, 0.f);
        ASSERT_NE(orb, nullptr);
        ASSERT_NE(orb->trailRenderer(), nullptr);
        // A trail time of 1 / speed keeps the trail about one unit long: 12 units a second x 1/12
        // s.
        EXPECT_FLOAT_EQ(orb->trailRenderer()->GetTime(), 1.f / 12.f);
        EXPECT_TRUE(orb->IsFlying());
        orbs.push_back(orb);
    }
    ASSERT_FALSE(orbs.empty());
    // The path is sqrt(36 + 4), about 6.32 units, which takes 0.53 s or about 32 frames; 60 frames
    // leave room for the orb to go back.
    StepFrames(60);  // 6.3 units at 12 a second
    for (const Bullet* orb : orbs) EXPECT_TRUE(Engine::EffectPool::IsDespawned(orb->GetGameObject()));
}

}  // namespace
}  // namespace Fenmark::Game::Testing
