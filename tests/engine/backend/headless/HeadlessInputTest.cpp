#include "engine/backend/headless/HeadlessInput.h"

#include "engine/input/TouchGestures.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "tests/support/EngineTest.h"

#include <gtest/gtest.h>

namespace Engine::Testing {
namespace {

// A panel like the game's: a scaled root canvas, a dialog box with an OK button
// and a name field, and a scroll list.
class HeadlessInputTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        GameObject* root = GameObject::CreateWith<RectTransform>("UIRoot");
        root->AddComponent<Canvas>();
        root->AddComponent<GraphicRaycaster>();
        auto* scaler = root->AddComponent<CanvasScaler>();
        scaler->SetUIScaleMode(CanvasScaler::ScaleMode::kScaleWithScreenSize);
        scaler->SetReferenceResolution({540, 960});  // the 1080 x 1920 screen shows it at scale 2
        GameObject* box = MakeImage("Box", root, {0, 200}, {400, 300});
        GameObject* ok = MakeImage("Ok", box, {100, -100}, {120, 60});
        ok->AddComponent<Button>()->onClick.AddListener(Delegate<void()>::FromLambda(1, [this] { ++m_Clicks; }));
        m_Field = MakeImage("Name", box, {0, 50}, {300, 50})->AddComponent<InputField>();
        GameObject* list = MakeImage("List", root, {0, -250}, {400, 300});
        list->AddComponent<RectMask2D>();  // the tall content shows (and takes touches) only inside
        m_Content = static_cast<RectTransform*>(MakeImage("Content", list, {}, {400, 900})->GetTransform());
        m_Scroll = list->AddComponent<ScrollRect>();
        m_Scroll->SetContent(m_Content);
        m_Scroll->SetHorizontal(false);
        m_Scroll->SetInertia(false);
    }

    static GameObject* MakeImage(const char* name, GameObject* parent, Vector2 position, Vector2 size) {
        GameObject* go = GameObject::CreateWith<RectTransform>(name, parent->GetTransform());
        auto* rect = static_cast<RectTransform*>(go->GetTransform());
        rect->SetAnchoredPosition(position);
        rect->SetSizeDelta(size);
        go->AddComponent<Image>();
        return go;
    }

    int m_Clicks = 0;
    InputField* m_Field = nullptr;
    ScrollRect* m_Scroll = nullptr;
    RectTransform* m_Content = nullptr;
};

TEST_F(HeadlessInputTest, TapFindsANodeByPathAndClicksItsCentre) {
    HeadlessInput input(Driver());
    Vector2 centre;
    ASSERT_TRUE(HeadlessInput::TryGetScreenCentre("Box/Ok", centre));
    EXPECT_EQ(centre, (Vector2{540 + 200, 960 + 400 - 200}));  // canvas units times 2 from the screen centre
    EXPECT_TRUE(input.Tap("UIRoot/Box/Ok"));
    EXPECT_TRUE(input.Tap("Ok"));
    EXPECT_EQ(m_Clicks, 2);
}

TEST_F(HeadlessInputTest, TappingAMissingOrHiddenNodeFailsWithAnError) {
    HeadlessInput input(Driver());
    EXPECT_FALSE(input.Tap("Box/Cancel"));
    EXPECT_TRUE(Log().Contains(LogKind::kError, "no active UI node on a canvas at 'Box/Cancel'"));
    GameObject::Find("Box/Ok")->SetActive(false);
    EXPECT_FALSE(input.Tap("Box/Ok"));
    EXPECT_EQ(m_Clicks, 0);
}

TEST_F(HeadlessInputTest, SwipeDragsAListAndTypingFillsTheFocusedField) {
    HeadlessInput input(Driver());
    Vector2 centre;
    ASSERT_TRUE(HeadlessInput::TryGetScreenCentre("List", centre));
    input.Swipe(centre, centre + Vector2{0, 220}, 11);
    // The drag starts at the first step (20 px on screen) and the rest moves the content: 200 px = 100 units.
    EXPECT_FLOAT_EQ(m_Content->GetAnchoredPosition().y, 100.f);

    ASSERT_TRUE(input.Tap("Box/Name"));
    input.Type("Mira");
    EXPECT_EQ(m_Field->GetText(), "Mira");
    input.Type("\n");
    EXPECT_FALSE(m_Field->IsFocused());
}


// Records, from its own update, the frames in which the back key went down.
class BackKeyProbe : public Behaviour {
public:
    std::vector<int> downFrames;

protected:
    void Update() override {
        if (Input::GetKeyDown(KeyCode::kEscape)) downFrames.push_back(Time::GetFrameCount());
    }
};

// The touch gestures and key state of the game's own input see headless taps and keys too,
// not only the UI.
TEST_F(HeadlessInputTest, TapsReachTheTouchGesturesAndKeysAreDownForOneFrame) {
    HeadlessInput input(Driver());
    std::vector<Vector2> starts;
    std::vector<bool> overUI;
    TouchGestures::OnTouchStart.Add(Delegate<void(const Gesture&)>::FromLambda(7, [&](const Gesture& g) {
        starts.push_back(g.position);
        overUI.push_back(g.isOverGui);
    }));
    input.TapAt({20, 20});  // outside every UI node
    EXPECT_TRUE(input.Tap("Ok"));
    TouchGestures::OnTouchStart.Clear();
    ASSERT_EQ(starts.size(), 2u);
    EXPECT_EQ(starts[0], (Vector2{20, 20}));
    EXPECT_FALSE(overUI[0]);
    EXPECT_TRUE(overUI[1]);

    auto* probe = GameObject::Create("Probe")->AddComponent<BackKeyProbe>();
    Step();
    const int before = Time::GetFrameCount();
    input.PressKey(KeyCode::kEscape);
    Step();
    EXPECT_EQ(probe->downFrames, (std::vector<int>{before + 1}));
}

}  // namespace
}  // namespace Engine::Testing
