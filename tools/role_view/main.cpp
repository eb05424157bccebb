// Shows battle roles as a fight has them: monsters in their slots, heroes facing them, each
// monster with its info bar, and the world panel's pop-ups, buff icons, warning mark and
// focus ring after one scripted exchange of hits. In a window, or rendered to a PNG.
//   role_view --tables <folder with config/*.txt> [--resources <folder>] [--png out.png]
//             [--size WxH] [--frames N] [--package <package.zip>]
// The role tables are read straight from the folder (the test fixtures carry a full cast); the
// resources come from the application package (with the drawn art) unless a folder is given.
#include "engine/assets/Resources.h"
#include "engine/backend/sdl/SdlDriver.h"
#include "engine/base/StringUtil.h"
#include "engine/render/Camera.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "framework/data/ProjectPathConfig.h"
#include "framework/ui/UIDataTable.h"
#include "framework/ui/UIMgr.h"
#include "game/core/UIID.h"
#include "game/roles/MonsterBase.h"
#include "game/roles/RoleBuffInfo.h"
#include "game/roles/RoleDmgPac.h"
#include "game/roles/RoleEvents.h"
#include "game/roles/WorldUIPanel.h"
#include "tests/game/roles/RoleTestSupport.h"
#include "tools/common/ViewerStart.h"

#include <cstdio>
#include <memory>
#include <string>
#include <string_view>

using namespace Engine;
using namespace Fenmark::Game;

namespace {

struct Options {
    std::string tables;
    std::string resources;
    std::string pngPath;
    int width = 540;
    int height = 960;
    int frames = 24;
    bool isValid = true;
};

Options ReadOptions(int argc, char** argv) {
    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        const bool hasValue = i + 1 < argc;
        if (arg == "--tables" && hasValue) {
            options.tables = argv[++i];
        } else if (arg == "--resources" && hasValue) {
            options.resources = argv[++i];
        } else if (arg == "--package" && hasValue) {
            ++i;  // read by ApplicationPackage::Initialize
        } else if (arg == "--png" && hasValue) {
            options.pngPath = argv[++i];
        } else if (arg == "--frames" && hasValue) {
            options.isValid = TryParseInt(argv[++i], options.frames) && options.frames >= 1 && options.frames <= 6000;
        } else if (arg == "--size" && hasValue) {
            const std::string_view text = argv[++i];
            const size_t x = text.find('x');
            options.isValid = x != std::string_view::npos && TryParseInt(text.substr(0, x), options.width) &&
                              TryParseInt(text.substr(x + 1), options.height) && options.width > 0 &&
                              options.height > 0 && options.width <= 8192 && options.height <= 8192;
        } else {
            options.isValid = false;
        }
    }
    if (options.tables.empty()) options.isValid = false;
    return options;
}

void Hit(RoleBase& target, float value, RoleAttrType type, bool isCrit) {
    auto pac = std::make_shared<RoleDmgPac>();
    pac->dmgVal = value;
    pac->dmgType = type;
    pac->isCrit = isCrit;
    RoleEvents::Send(EventID::OnRoleNormalDmg, {target.entityID(), Value(pac), Value()});
}

void AddBuff(RoleBase& target, int type) {
    auto buff = std::make_shared<RoleBuffInfo>(type, 10, false, 2, "", 1);
    RoleEvents::Send(EventID::OnBuffAdd2Role, {target.entityID(), Value(buff)});
}

}  // namespace

int main(int argc, char** argv) {
    Tools::ViewerStart::InitApplication(argc, argv);
    const Options options = ReadOptions(argc, argv);
    if (!options.isValid) {
        std::fprintf(stderr, "usage: role_view --tables <folder> [--resources <folder>] [--png out.png] [--size WxH] "
                             "[--frames N] [--package <package.zip>]\n");
        return 2;
    }
    const Tools::ViewerStart start("role_view");
    if (!start.UseResources(options.resources)) return 1;
    Tools::ViewerStart::RegisterComponents();
    if (!Testing::LoadRoleTables(options.tables)) {
        std::fprintf(stderr, "role_view: the role tables under %s/config did not all load\n", options.tables.c_str());
        return 1;
    }
    const std::unique_ptr<SdlDriver> driver = start.OpenDriver("role_view", options.width, options.height, options.pngPath);
    if (!driver) return 1;

    GameObject* cameraObject = GameObject::Create("Main Camera");
    cameraObject->SetTag(Camera::kMainCameraTag);
    cameraObject->GetTransform()->SetPosition({0.f, 1.f, -10.f});
    Camera* camera = cameraObject->AddComponent<Camera>();
    camera->SetOrthographicSize(4.8f);
    camera->SetBackgroundColor({0.14f, 0.2f, 0.16f, 1.f});

    Halvern::ProjectPathConfig::Reset();
    Halvern::PanelData::SetPrefixPath("Resources/UI/Panels/{0}");
    Halvern::UIDataTable::AddPanelData(UIID::WorldUIPanel, &typeid(WorldUIPanel), "GamePanel/WorldUIPanel/WorldUIPanel",
                                       true, 1);
    Halvern::UIMgr::S()->OpenPanel(UIID::WorldUIPanel);
    driver->Step();

    Testing::TestRoleBattle battle;
    RoleBattle::Install(&battle);
    World::Get().AddFrameHook(FramePhase::kEarly, [] { EntityMgr::S().Tick(Time::GetDeltaTime()); });

    auto boar = EntityBase::New<MonsterBase>(TDMonsterConfigTable::GetData(1004));
    auto slime = EntityBase::New<MonsterBase>(TDMonsterConfigTable::GetData(1003));
    auto oak = EntityBase::New<MonsterBase>(TDMonsterConfigTable::GetData(1010));
    auto hero = EntityBase::New<FriendBase>(TDFriendConfigTable::GetData(1), 1, 1);
    auto heroine = EntityBase::New<FriendBase>(TDFriendConfigTable::GetData(2), 1, 1);
    battle.monsters = {boar, slime, oak};
    battle.friends = {hero, heroine};
    driver->Step();
    oak->SetPos({1.4f, 2.4f, 0.f});
    boar->SetPos({1.2f, 0.2f, 0.f});
    slime->SetPos({0.5f, 1.1f, 0.f});
    hero->SetPos({-1.6f, 0.3f, 0.f});
    heroine->SetPos({-1.1f, 1.8f, 0.f});
    for (MonsterBase* monster : {boar.get(), slime.get(), oak.get()}) monster->SetBodyShow(true);
    driver->Step();

    // One exchange: the slime takes a strong hit, the boar a critical one and two buffs, the
    // oak gets its skill ready and the player's focus.
    Hit(*slime, -120.f, RoleAttrType::Water, false);
    Hit(*boar, -260.f, RoleAttrType::None, true);
    AddBuff(*boar, 7);
    AddBuff(*boar, 10);
    oak->baseData()->SetSkillCache(3102, {});
    oak->baseData()->SetEnergy(3);
    RoleEvents::Send(EventID::OnMonsterBattleWarning, {oak->entityID(), true});
    if (WorldUIPanel* panel = WorldUIPanel::S.Get()) panel->SetFocusPos(oak->baseData()->GetBodyCenter());
    Hit(*hero, 8.f, RoleAttrType::None, false);

    if (options.pngPath.empty()) return driver->Run();
    if (!Tools::ViewerStart::SavePng(*driver, options.frames, options.pngPath)) return 1;
    std::printf("role_view: -> %s (%d x %d)\n", options.pngPath.c_str(), options.width, options.height);
    EntityMgr::S().DestroyAll();
    RoleBattle::Uninstall(&battle);
    return 0;
}
