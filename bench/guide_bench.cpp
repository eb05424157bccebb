// Guide speed targets: the start of tracking over 50 guides and 500 steps (under 2 ms), and
// the work of a frame in which the player presses while a forced tap and the highlight mask
// run (under 20 us): the forced tap's hit test through its node's raycaster and the mask's
// material fed from its target's rectangle.
#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/FolderResourceProvider.h"
#include "engine/assets/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/setup/EngineSetup.h"
#include "framework/ui/FrameworkComponents.h"
#include "framework/ui/UIMgr.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "framework/data/DataRecord.h"
#include "framework/data/IDataRecord.h"
#include "framework/data/TDTableMetaData.h"
#include "guide/core/ButtonHackCommand.h"
#include "guide/core/GuideArgs.h"
#include "guide/core/GuideMgr.h"
#include "guide/core/IUINodeFinder.h"
#include "guide/tables/TDGuideStepTable.h"
#include "guide/tables/TDGuideTable.h"
#include "guide/ui/GuideHighlightMask.h"
#include "engine/render/Material.h"

#include <benchmark/benchmark.h>

#include <map>
#include <memory>
#include <string>

namespace {

using namespace Halvern;

// The key-value record in memory: the bench measures the guide, not the preferences file.
class MemoryRecord : public IDataRecord {
public:
    void Init() override {}
    void Reset() override { m_Cells.clear(); }
    void Save() override {}
    [[nodiscard]] bool GetBool(std::string_view key, bool fallback) const override {
        const auto it = m_Cells.find(std::string(key));
        return it == m_Cells.end() ? fallback : it->second == "1";
    }
    [[nodiscard]] std::string GetString(std::string_view key, std::string_view fallback) const override {
        const auto it = m_Cells.find(std::string(key));
        return it == m_Cells.end() ? std::string(fallback) : it->second;
    }
    [[nodiscard]] float GetFloat(std::string_view key, float fallback) const override {
        const auto it = m_Cells.find(std::string(key));
        return it == m_Cells.end() ? fallback : std::stof(it->second);
    }
    [[nodiscard]] int GetInt(std::string_view key, int fallback) const override {
        const auto it = m_Cells.find(std::string(key));
        return it == m_Cells.end() ? fallback : std::stoi(it->second);
    }
    void SetString(std::string_view key, std::string_view value) override { m_Cells[std::string(key)] = value; }
    void SetBool(std::string_view key, bool value) override { m_Cells[std::string(key)] = value ? "1" : "0"; }
    void SetFloat(std::string_view key, float value) override { m_Cells[std::string(key)] = std::to_string(value); }
    void SetInt(std::string_view key, int value) override { m_Cells[std::string(key)] = std::to_string(value); }
    void AddInt(std::string_view key, int offset) override { SetInt(key, GetInt(key, 0) + offset); }

private:
    std::map<std::string, std::string> m_Cells;
};

// 50 guides of 10 steps. The even guides start at once (their steps wait for an event);
// the odd ones wait for an event, the last ten for the guide before them.
void LoadTables() {
    std::string guides = "Guides\t\t\t\t\nint\tstring\tstring\tint\tstring\nId\tTrigger\tCommonParam\tRequireGuideId\tJumpTrigger\n";
    std::string steps = "Steps\t\t\t\t\t\t\nint\tint\tstring\tstring\tstring\tint\tbool\n"
                        "Id\tGuideID\tTrigger\tCommand\tCommonParam\tRequireStepId\tKeyFrame\n";
    for (int g = 1; g <= 50; ++g) {
        const std::string trigger = g % 2 == 0 ? "EmptyTrigger" : "EventTrigger:Halvern.EngineEventID,OnShare2Social";
        guides += std::to_string(g) + "\t" + trigger + "\t\t" + std::to_string(g > 40 ? g - 1 : 0) +
                  "\tEventTrigger:Halvern.EngineEventID,OnShare2Social\n";
        for (int s = 1; s <= 10; ++s) {
            const int id = g * 100 + s;
            steps += std::to_string(id) + "\t" + std::to_string(g) +
                     "\tEventTrigger:Fenmark.Game.EventID,OnLevelBegin;UINodeVisibleTrigger:#0\t"
                     "DelayCommand:1\tUINodeFinder:MainPanel,Box/Ok\t" +
                     std::to_string(s > 1 ? id - 1 : 0) + "\t" + (s % 3 == 0 ? "true" : "false") + "\n";
        }
    }
    const TableBytes guideBytes(guides.begin(), guides.end());
    const TableBytes stepBytes(steps.begin(), steps.end());
    if (!TDGuideTable::Parse(&guideBytes) || !TDGuideStepTable::Parse(&stepBytes)) std::abort();
}

void BM_GuideTrackingStart(benchmark::State& state) {
    Engine::World::Get().Reset();
    LoadTables();
    for (auto _ : state) {
        state.PauseTiming();
        DataRecord::SetInstance(std::make_unique<MemoryRecord>());
        GuideMgr* mgr = GuideMgr::S();
        state.ResumeTiming();
        mgr->StartGuideTrack();
        benchmark::DoNotOptimize(mgr->trackingGuides().size());
        state.PauseTiming();
        Engine::Object::DestroyImmediate(mgr->GetGameObject());
        state.ResumeTiming();
    }
    Engine::World::Get().Reset();
}
BENCHMARK(BM_GuideTrackingStart)->Unit(benchmark::kMicrosecond);

// A finder that always answers one node.
class FixedFinder : public IRuntimeParam, public IUINodeFinder {
public:
    explicit FixedFinder(Engine::Transform* node) : m_Node(node) {}
    void SetParam(const GuideArgs&) override {}
    [[nodiscard]] Engine::Transform* FindNode(bool) override { return m_Node; }

private:
    Engine::Transform* m_Node;
};

Engine::RectTransform* MakeRect(const std::string& name, Engine::Transform* parent, Engine::Vector2 position,
                                Engine::Vector2 size) {
    Engine::GameObject* go = Engine::GameObject::CreateWith<Engine::RectTransform>(name, parent);
    auto* rect = static_cast<Engine::RectTransform*>(go->GetTransform());
    rect->SetAnchoredPosition(position);
    rect->SetSizeDelta(size);
    return rect;
}

// A screen of 10 rows of 8 buttons with labels, the forced tap on one of them and the mask
// over it; each iteration is the press frame's guide work.
void BM_ForcedPressFrameWithTheMask(benchmark::State& state) {
    Engine::World::Get().Reset();
    // The UI manager over the shipped UI root, whose camera the mask projects through.
    Engine::Resources::SetProvider(std::make_shared<Engine::FolderResourceProvider>(std::string(FM_SOURCE_DIR) + "/data/Resources"));
    Engine::RegisterAllEngineComponents(Engine::ComponentRegistry::Get());
    RegisterFrameworkComponents(Engine::ComponentRegistry::Get());
    if (!UIMgr::S() || !UIMgr::S()->uiRoot()) std::abort();
    Engine::GameObject* root = Engine::GameObject::CreateWith<Engine::RectTransform>("Panel");
    root->AddComponent<Engine::Canvas>();
    root->AddComponent<Engine::GraphicRaycaster>();
    Engine::RectTransform* target = nullptr;
    for (int r = 0; r < 10; ++r) {
        for (int c = 0; c < 8; ++c) {
            Engine::RectTransform* button = MakeRect("Button", root->GetTransform(),
                                                     {static_cast<float>(c * 130 - 455), static_cast<float>(r * 180 - 810)},
                                                     {120, 160});
            button->GetGameObject()->AddComponent<Engine::Image>();
            MakeRect("Label", button, {0, 0}, {100, 40})->GetGameObject()->AddComponent<Engine::Image>();
            if (r == 5 && c == 4) target = button;
        }
    }
    Engine::GameObject* maskObject = Engine::GameObject::CreateWith<Engine::RectTransform>("Mask", root->GetTransform());
    maskObject->AddComponent<Engine::RawImage>();
    auto* mask = maskObject->AddComponent<GuideHighlightMask>();
    mask->SetShape(GuideHighlightMask::Shape::CircleSquare);
    mask->SetTarget(target);
    mask->SetMaterialInstance(std::make_shared<Engine::Material>("Halvern/GuideHighlightMask"));
    Engine::Canvas::ForceUpdateCanvases();

    ButtonHackCommand command;
    command.SetParam(GuideArgs(std::in_place, GuideParams{GuideArg::Of(std::make_shared<FixedFinder>(target))}));
    command.Start();
    const int part = static_cast<int>(state.range(0));  // 0 both, 1 the hit test, 2 the mask
    for (auto _ : state) {
        if (part != 2) benchmark::DoNotOptimize(command.CheckIsTouchInTarget());
        if (part != 1) mask->Apply();
    }
    command.Finish(true);
    Engine::World::Get().Reset();
    Engine::Resources::SetProvider(nullptr);
}
BENCHMARK(BM_ForcedPressFrameWithTheMask)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
