// UI speed targets: a raycast through a 2,000-node UI (under 50 us) and the layout of
// a 500-node panel (under 0.3 ms). Raycasts walk a list kept from the last change of
// the tree's shape; the second raycast benchmark pays for a rebuild every time, the
// cost of the first raycast of a frame in which a panel opened or closed.
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIEventSystem.h"
#include "engine/ui/VerticalLayoutGroup.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

using namespace Engine;

RectTransform* MakeRect(const std::string& name, Transform* parent, Vector2 position, Vector2 size) {
    GameObject* go = GameObject::CreateWith<RectTransform>(name, parent);
    auto* rect = static_cast<RectTransform*>(go->GetTransform());
    rect->SetAnchoredPosition(position);
    rect->SetSizeDelta(size);
    return rect;
}

// 20 stacked panels, each its own canvas with a raycaster and 100 nodes in four
// levels (panel, 9 rows, 45 cells, 45 icons), like a crowded menu screen.
int BuildPanels(int panels = 20) {
    World::Get().Reset();
    int nodes = 0;
    GameObject* root = GameObject::CreateWith<RectTransform>("UIRoot");
    root->AddComponent<Canvas>();
    for (int p = 0; p < panels; ++p) {
        RectTransform* panel = MakeRect("Panel", root->GetTransform(), {static_cast<float>(p * 7 - 70), 0}, {1000, 1800});
        auto* canvas = panel->GetGameObject()->AddComponent<Canvas>();
        canvas->SetOverrideSorting(true);
        canvas->SetSortingOrder(p * 10);
        panel->GetGameObject()->AddComponent<GraphicRaycaster>();
        ++nodes;
        for (int r = 0; r < 9; ++r) {
            RectTransform* row = MakeRect("Row", panel, {0, static_cast<float>(r * 180 - 720)}, {900, 160});
            row->GetGameObject()->AddComponent<Image>();
            ++nodes;
            for (int c = 0; c < 5; ++c) {
                RectTransform* cell = MakeRect("Cell", row, {static_cast<float>(c * 170 - 340), 0}, {150, 150});
                cell->GetGameObject()->AddComponent<Image>()->SetRaycastTarget(c % 2 == 0);
                MakeRect("Icon", cell, {0, 10}, {80, 80})->GetGameObject()->AddComponent<Image>();
                nodes += 2;
            }
        }
    }
    GameObject::Create("EventSystem")->AddComponent<UIEventSystem>();
    Canvas::ForceUpdateCanvases();
    return nodes;
}

void BM_RaycastThrough2000Nodes(benchmark::State& state) {
    const int nodes = BuildPanels(static_cast<int>(state.range(0)));
    std::vector<RaycastResult> hits;
    const Vector2 points[] = {{540, 960}, {300, 400}, {800, 1500}, {20, 20}};
    size_t i = 0;
    for (auto _ : state) {
        UIEventSystem::RaycastAll(points[i++ & 3], hits);
        benchmark::DoNotOptimize(hits.data());
    }
    state.counters["nodes"] = nodes;
    World::Get().Reset();
}
BENCHMARK(BM_RaycastThrough2000Nodes)->Arg(20)->Arg(2)->Unit(benchmark::kMicrosecond);

void BM_RaycastAfterAShapeChange(benchmark::State& state) {
    const int nodes = BuildPanels();
    GameObject* toggled = GameObject::Find("Icon");
    std::vector<RaycastResult> hits;
    bool isActive = true;
    for (auto _ : state) {
        isActive = !isActive;
        toggled->SetActive(isActive);
        UIEventSystem::RaycastAll({540, 960}, hits);
        benchmark::DoNotOptimize(hits.data());
    }
    state.counters["nodes"] = nodes;
    World::Get().Reset();
}
BENCHMARK(BM_RaycastAfterAShapeChange)->Unit(benchmark::kMicrosecond);

// A vertical list of 100 rows, each a horizontal group of four sized cells: 501 nodes.
void BM_LayoutOf500NodePanel(benchmark::State& state) {
    World::Get().Reset();
    RectTransform* panel = MakeRect("Panel", nullptr, {}, {1000, 8000});
    auto* column = panel->GetGameObject()->AddComponent<VerticalLayoutGroup>();
    column->SetSpacing(4);
    column->SetChildForceExpandHeight(false);
    for (int r = 0; r < 100; ++r) {
        RectTransform* row = MakeRect("Row", panel, {}, {});
        auto* line = row->GetGameObject()->AddComponent<HorizontalLayoutGroup>();
        line->SetSpacing(6);
        row->GetGameObject()->AddComponent<LayoutElement>()->SetPreferredHeight(60);
        for (int c = 0; c < 4; ++c) {
            RectTransform* cell = MakeRect("Cell", row, {}, {});
            auto* element = cell->GetGameObject()->AddComponent<LayoutElement>();
            element->SetPreferredWidth(100.f + 10.f * c);
            element->SetFlexibleWidth(c == 3 ? 1.f : -1.f);
        }
    }
    bool wide = false;
    for (auto _ : state) {
        // Alternate the width so that every row and cell really moves each time.
        panel->SetSizeDelta({wide ? 1000.f : 900.f, 8000.f});
        wide = !wide;
        LayoutRebuilder::ForceRebuildLayoutImmediate(panel);
        benchmark::ClobberMemory();
    }
    World::Get().Reset();
}
BENCHMARK(BM_LayoutOf500NodePanel)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
