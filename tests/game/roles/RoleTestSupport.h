#pragma once

#include "engine/assets/FolderResourceProvider.h"
#include "engine/assets/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "framework/core/EventSystem.h"
#include "framework/data/DataStreamReader.h"
#include "framework/res/ResLoader.h"
#include "game/roles/EntityBase.h"
#include "game/roles/EntityMgr.h"
#include "game/roles/FriendBase.h"
#include "game/roles/IRoleBattle.h"
#include "game/roles/IRoleWorldUI.h"
#include "game/roles/MonsterBase.h"
#include "game/roles/PlayerBase.h"
#include "game/roles/RoleData.h"
#include "game/tables/TDAnimationTable.h"
#include "game/tables/TDBuffIconTable.h"
#include "game/tables/TDBulletTable.h"
#include "game/tables/TDEffectConfigTable.h"
#include "game/tables/TDFriendConfigTable.h"
#include "game/tables/TDModelConfigTable.h"
#include "game/tables/TDMonsterConfigTable.h"
#include "game/tables/TDPlayerConfigTable.h"
#include "game/tables/TDSkillConfigTable.h"

#include <algorithm>
#include <filesystem>
#include <functional>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace Fenmark::Game::Testing {

// The role tables of the role tests (heroes 1-5, one per element; monsters of every element,
// a boss, a misfit row), next to these tests.
inline std::string RoleFixtureFolder() {
    return (std::filesystem::path(__FILE__).parent_path() / "fixtures").string();
}
// The built-in resources as authored: the role templates and model files of the cast.
inline std::string SourceResources() {
    return (std::filesystem::path(__FILE__).parent_path() / "../../../data/Resources").lexically_normal().string();
}

// Reads one table from <folder>/config/<name>.txt and puts it live. False when it is missing
// or does not parse.
template <class Table>
bool LoadTableFrom(const std::string& folder) {
    std::ifstream in(folder + "/config/" + std::string(Table::kTableName) + ".txt", std::ios::binary);
    if (!in) return false;
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const Halvern::TableBytes bytes(text.begin(), text.end());
    return Table::Parse(&bytes);
}

// Every table the roles read.
inline bool LoadRoleTables(const std::string& folder) {
    bool ok = true;
    ok = LoadTableFrom<TDFriendConfigTable>(folder) && ok;
    ok = LoadTableFrom<TDMonsterConfigTable>(folder) && ok;
    ok = LoadTableFrom<TDPlayerConfigTable>(folder) && ok;
    ok = LoadTableFrom<TDModelConfigTable>(folder) && ok;
    ok = LoadTableFrom<TDAnimationTable>(folder) && ok;
    ok = LoadTableFrom<TDEffectConfigTable>(folder) && ok;
    ok = LoadTableFrom<TDSkillConfigTable>(folder) && ok;
    ok = LoadTableFrom<TDBuffIconTable>(folder) && ok;
    ok = LoadTableFrom<TDBulletTable>(folder) && ok;
    return ok;
}

// A battle for the roles without the battle manager: its cast as the test sets it, roots
// for the models, the shared loader, and effects that are plain named objects (recorded, so a
// test can see what was played, kept endless, layered, ended or preloaded).
class TestRoleBattle : public IRoleBattle {
public:
    TestRoleBattle() : m_Loader(Halvern::ResLoader::Allocate("Battle")) {
        m_FriendRoot = Engine::GameObject::Create("FriendRoot");
        m_MonsterRoot = Engine::GameObject::Create("MonsterRoot");
        m_EffectRoot = Engine::GameObject::Create("EffectRoot");
    }
    ~TestRoleBattle() override { Halvern::ResLoader::Recycle2Cache(std::move(m_Loader)); }

    // --- the cast
    std::shared_ptr<RoleBase> player;
    RoleList friends;
    RoleList monsters;               // the living ones of the wave
    std::shared_ptr<RoleBase> focus;
    int ranFriendIndex = 0;          // the "random" hero GetRanFriend gives

    std::shared_ptr<RoleBase> GetPlayer() override { return player; }
    RoleList GetAllFriends() override { return friends; }
    RoleList GetCurProgressAliveMonsters() override { return monsters; }
    std::shared_ptr<RoleBase> focusingMonster() override { return focus; }
    std::shared_ptr<RoleBase> GetRanFriend() override {
        if (friends.empty()) return nullptr;
        return friends[static_cast<std::size_t>(ranFriendIndex) % friends.size()];
    }
    void RemoveRole(RoleBase* role) override {
        removed.push_back(role ? role->entityID() : -1);
        std::erase_if(monsters, [role](const std::shared_ptr<RoleBase>& m) { return m.get() == role; });
    }

    // --- scene
    Halvern::ResLoader* resLoader() override { return m_Loader.get(); }
    Engine::Transform* trsFriendRoot() override { return m_FriendRoot->GetTransform(); }
    Engine::Transform* trsMonsterRoot() override { return m_MonsterRoot->GetTransform(); }

    // --- effects
    struct Played {
        std::string name;
        Engine::Vector3 pos;
    };
    Engine::GameObject* PlayPosEffect(std::string_view effName, Engine::Vector3 pos) override {
        if (effName.empty()) return nullptr;
        played.push_back({std::string(effName), pos});
        Engine::GameObject* effect = Engine::GameObject::Create(std::string(effName), m_EffectRoot->GetTransform());
        effect->GetTransform()->SetPosition(pos);
        return effect;
    }
    void PreLoadWithPool(std::string_view effName) override { preloaded.insert(std::string(effName)); }
    void SetEffectEndless(Engine::GameObject* effect) override { endless.insert(effect->GetName()); }
    void SetEffectLayers(Engine::GameObject* effect, int layer) override { layers[effect->GetName()] = layer; }
    void EndEffect(Engine::GameObject* effect) override {
        ended.push_back(effect->GetName());
        effect->GetTransform()->SetParent(m_EffectRoot->GetTransform(), true);
        Engine::Object::Destroy(effect);
    }
    void ShakeCamera(float magnitude, float roughness, float fadeTime) override {
        (void)magnitude;
        (void)roughness;
        (void)fadeTime;
        ++shakes;
    }

    // --- timing and flights: delayed calls and bullets run as the test advances the clock
    void CallWithDelay(float seconds, std::function<void()> call) override {
        m_Delayed.push_back({m_Clock + seconds, std::move(call)});
    }
    bool FlyBullet(std::string_view effName, float speed, Engine::Vector3 start, Engine::Vector3 end, bool isParabola,
                   float parabolaHeight, std::shared_ptr<RoleBase> target, ReachCall onReach) override {
        (void)parabolaHeight;
        bullets.push_back({std::string(effName), speed, start, end, isParabola, target ? target->entityID() : -1});
        if (effName.empty() || isBulletMissing) return false;
        CallWithDelay(bulletSeconds, [end, target, onReach] { onReach(end, target); });
        return true;
    }
    // Moves the clock on and runs the calls that are due, in due order.
    void Advance(float seconds) {
        m_Clock += seconds;
        for (;;) {
            auto due = std::min_element(m_Delayed.begin(), m_Delayed.end(),
                                        [](const Delayed& a, const Delayed& b) { return a.at < b.at; });
            if (due == m_Delayed.end() || due->at > m_Clock) return;
            std::function<void()> call = std::move(due->call);
            m_Delayed.erase(due);
            if (call) call();
        }
    }
    [[nodiscard]] int pendingCalls() const { return static_cast<int>(m_Delayed.size()); }

    // --- monster skills and deaths
    bool CostPlayerSkillShield() override {
        if (skillShields <= 0) return false;
        --skillShields;
        return true;
    }
    void HandleRoleDeathExpolde(RoleBase* role) override { deathExplodes.push_back(role ? role->entityID() : -1); }

    struct Flight {
        std::string name;
        float speed = 0.f;
        Engine::Vector3 start;
        Engine::Vector3 end;
        bool isParabola = false;
        int targetId = -1;
    };
    std::vector<Flight> bullets;
    float bulletSeconds = 0.2f;    // every bullet's flight
    bool isBulletMissing = false;  // no bullet effect can be had: nothing flies
    int skillShields = 0;        // the player's skill-shield charges
    std::vector<int> deathExplodes;

    std::vector<Played> played;
    std::set<std::string> preloaded;
    std::set<std::string> endless;
    std::map<std::string, int> layers;
    std::vector<std::string> ended;
    std::vector<int> removed;
    int shakes = 0;

private:
    struct Delayed {
        float at = 0.f;
        std::function<void()> call;
    };
    std::vector<Delayed> m_Delayed;
    float m_Clock = 0.f;
    std::unique_ptr<Halvern::ResLoader> m_Loader;
    Engine::GameObject* m_FriendRoot;
    Engine::GameObject* m_MonsterRoot;
    Engine::GameObject* m_EffectRoot;
};

}  // namespace Fenmark::Game::Testing

namespace Fenmark::Game::Testing {

// The world panel as the roles reach it, recording every call (its elements are the panel's
// own classes, so it hands out none).
class RecordingWorldUI : public IRoleWorldUI {
public:
    struct RoleInfoCall {
        int entityId;
        bool showHp;
        bool showMp;
        std::string actPre;
    };
    struct PopUp {
        std::string text;  // the word, or the number as text
        int count = 0;
        int attrIndex = 0;
        bool isCrit = false;
        bool isNumber = false;
    };
    Engine::Ref<WorldUI_RoleInfo> AllocateRoleInfo(RoleData& data, bool showHp, bool showMp,
                                                   std::string_view actPreStr) override {
        roleInfos.push_back({data.owner() ? data.owner()->entityID() : -1, showHp, showMp, std::string(actPreStr)});
        return {};
    }
    void ShowRoleInfo(const Engine::Ref<WorldUI_RoleInfo>&, RoleData&, bool, bool, std::string_view) override {}
    void HideRoleInfo(const Engine::Ref<WorldUI_RoleInfo>&, bool) override { ++hiddenInfos; }
    Engine::Ref<WorldUI_VaryInfo> AllocateVaryInfo(Engine::Transform*, int count, int attrIndex, bool isCrit) override {
        popUps.push_back({std::to_string(count), count, attrIndex, isCrit, true});
        return {};
    }
    Engine::Ref<WorldUI_VaryInfo> AllocateVaryInfo(Engine::Transform*, std::string_view str) override {
        popUps.push_back({std::string(str)});
        return {};
    }
    Engine::Ref<WorldUI_WarningPoint> AllocateWarningPoint(Engine::Transform*, float deltaY) override {
        warningHeights.push_back(deltaY);
        return {};
    }
    void ShowWarning(const Engine::Ref<WorldUI_WarningPoint>&) override { ++warningShows; }
    void HideWarning(const Engine::Ref<WorldUI_WarningPoint>&, bool) override { ++warningHides; }

    std::vector<RoleInfoCall> roleInfos;
    std::vector<PopUp> popUps;
    std::vector<float> warningHeights;
    int warningShows = 0;
    int warningHides = 0;
    int hiddenInfos = 0;
};

}  // namespace Fenmark::Game::Testing

namespace Fenmark::Game::Testing {

// Records the events of the ids it is told to hear, with their arguments, until it goes.
class EventRecorder {
public:
    struct Heard {
        EventID id;
        Halvern::EventParam args;
    };
    EventRecorder() = default;
    EventRecorder(std::initializer_list<EventID> ids) {
        for (EventID id : ids) Listen(id);
    }
    EventRecorder(const EventRecorder&) = delete;
    EventRecorder& operator=(const EventRecorder&) = delete;
    ~EventRecorder() {
        for (EventID id : m_Ids) Halvern::EventSystem::S().UnRegister(id, Listener(id));
    }
    void Listen(EventID id) {
        m_Ids.push_back(id);
        Halvern::EventSystem::S().Register(id, Listener(id));
    }
    [[nodiscard]] int Count(EventID id) const {
        int n = 0;
        for (const Heard& h : heard) n += h.id == id ? 1 : 0;
        return n;
    }
    // The arguments of the last event of that id; empty when none came.
    [[nodiscard]] Halvern::EventParam Last(EventID id) const {
        for (auto it = heard.rbegin(); it != heard.rend(); ++it) {
            if (it->id == id) return it->args;
        }
        return {};
    }
    std::vector<Heard> heard;

private:
    Halvern::OnEvent Listener(EventID id) {
        return Halvern::OnEvent::FromLambda(Engine::DelegateKey(this, static_cast<int>(id)),
                                            [this](int key, const Halvern::EventParam& args) {
                                                heard.push_back({static_cast<EventID>(key), args});
                                            });
    }
    std::vector<EventID> m_Ids;
};

}  // namespace Fenmark::Game::Testing
