/*
 * Builds a demo scene in two stages. The static Build makes the event system, the camera, a row of
 * blocks and the panel, then attaches a DemoScene to the panel's root. After that the instance
 * runs on callbacks: Start looks up the panel's parts by path and keeps them as Refs, Update moves
 * them from the clock, and the button's listener counts taps. Each Ref is asked again at every
 * use, so a part that isn't there only loses its own effect.
 */
#include "app/DemoScene.h"

#include "engine/assets/AudioClip.h"
#include "engine/assets/Instantiator.h"
#include "engine/assets/Resources.h"
#include "engine/assets/Template.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/Log.h"
#include "engine/input/Input.h"
#include "engine/platform/Application.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIEventSystem.h"

#include <cmath>
#include <string>

using namespace Engine;

namespace {

template <class T>
T* FindComponent(const std::string& path) {
    // Null when nothing is at the path, so callers have to test the result or keep it in a Ref.
    GameObject* go = GameObject::Find(path);
    return go ? go->GetComponent<T>() : nullptr;
}

}  // namespace

bool DemoScene::Build(const std::string& templatePath) {
    // Loaded before anything is created, so a wrong path leaves no half-built scene behind.
    std::shared_ptr<const Template> panel = Resources::Load<Template>(templatePath);
    if (!panel) return false;  // the load logged why
    GameObject::Create("EventSystem")->AddComponent<UIEventSystem>();
    BuildWorld();
    GameObject* root = Instantiator::Instantiate(*panel);
    if (!root) return false;
    // Added once the panel exists, because Start finds its parts below it. Those paths begin with
    // "DemoPanel", so a template whose root has another name shows without movement or tap count.
    root->AddComponent<DemoScene>();
    return true;
}

void DemoScene::BuildWorld() {
    GameObject* cameraObject = GameObject::Create("Main Camera");
    cameraObject->SetTag(Camera::kMainCameraTag);
    cameraObject->GetTransform()->SetPosition({0.f, 0.f, -10.f});
    Camera* camera = cameraObject->AddComponent<Camera>();
    // The size is half the view's height: 2 x 9.6 x 100 = 1920.
    camera->SetOrthographicSize(9.6f);  // the panel's 1920 units tall: 100 of them a world unit
    camera->SetBackgroundColor({0.09f, 0.11f, 0.16f, 1.f});

    // A row of board blocks under the panel, drawn from their sprite descriptions.
    const Color colors[] = {{0.92f, 0.34f, 0.34f}, {0.44f, 0.81f, 0.59f}, {0.34f, 0.6f, 0.95f},
                            {0.95f, 0.79f, 0.3f}, {0.73f, 0.47f, 0.92f}};
    const char* labels[] = {"R", "G", "B", "Y", "P"};
    // The count has to match the lengths of both arrays above.
    for (int i = 0; i < 5; ++i) {
        GameObject* block = GameObject::Create(std::string("Block") + labels[i]);
        // The x positions run -3.6, -1.8, 0, 1.8, 3.6, centred on the camera; y -7.2 is 2.4 above
        // the view's lower edge at -9.6.
        block->GetTransform()->SetPosition({-3.6f + 1.8f * static_cast<float>(i), -7.2f, 0.f});
        auto* renderer = block->AddComponent<SpriteRenderer>();
        Sprite sprite;
        sprite.name = std::string("block_") + labels[i];
        sprite.size = {150.f, 150.f};
        sprite.shape = SpriteShape::kRound;
        sprite.border = {30.f, 30.f, 30.f, 30.f};
        sprite.color = colors[i];
        sprite.label = labels[i];
        renderer->SetSprite(sprite);
        renderer->SetSortingOrder(i);
    }
}

void DemoScene::Start() {
    m_Bar = FindComponent<Image>("DemoPanel/Box/BarBack/Bar");
    m_Dial = FindComponent<Image>("DemoPanel/Box/Dial");
    m_Counter = FindComponent<Text>("DemoPanel/Counter");
    if (Button* ok = FindComponent<Button>("DemoPanel/Ok")) ok->onClick.AddListener(this, &DemoScene::OnOk);
    // The sound is optional: without the clip m_Click stays empty and taps are counted silently.
    if (std::shared_ptr<const AudioClip> click = Resources::Load<AudioClip>("Sounds/click")) {
        AudioSource* source = GetGameObject()->AddComponent<AudioSource>();
        source->SetPlayOnAwake(false);
        source->SetClip(click);
        m_Click = source;
    }
}

void DemoScene::Update() {
    const float t = Time::GetTime();
    // Maps the sine's -1..1 onto a fill of 0..1; it starts half full and repeats about every 4.2
    // seconds.
    if (Image* bar = m_Bar.Get()) bar->SetFillAmount(0.5f + 0.5f * std::sin(t * 1.5f));
    // Fills from 0 towards 1 in four seconds, then drops back: at t = 5, 1.25 wraps to 0.25.
    if (Image* dial = m_Dial.Get()) dial->SetFillAmount(std::fmod(t * 0.25f, 1.f));
    if (Input::GetKeyDown(KeyCode::kEscape)) Application::Quit();
}

void DemoScene::OnOk() {
    ++m_TapCount;
    if (Text* counter = m_Counter.Get()) counter->SetText("Taps: " + std::to_string(m_TapCount));
    if (AudioSource* click = m_Click.Get()) click->Play();
}
