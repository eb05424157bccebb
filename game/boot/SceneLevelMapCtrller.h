#pragma once

#include "engine/base/Value.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Sprite.h"
#include "framework/core/OnEvent.h"
#include "game/boot/ISceneCtrller.h"

#include <memory>
#include <vector>

namespace Engine {
class ComponentRegistry;
class RectTransform;
class Transform;
}  // namespace Engine

namespace Halvern {
class ResLoader;
}

namespace Fenmark::Game {

class ChapterButtonCtrller;
class ChapterMapCtrller;
class LevelMapUIAnimBase;

// The level map's controller, placed in the level-map scene: builds the chapter strip from
// the save's progress and scrolls it to the current chapter, opens a chapter's map (the
// template "Chapter<id>") while the strip slides away, and brings the strip back when the
// map closes. Introduces itself to the level map's logic when it wakes; everything it built
// goes when it is disabled. Main thread.
class SceneLevelMapCtrller : public Engine::Behaviour, public ISceneCtrller {
public:
    static constexpr const char* kLoaderName = "SceneLevelMapLoader";
    static constexpr const char* kChapterAssetPrefix = "Chapter";
    static constexpr float kFocusSeconds = 0.3f;

    void FocusCurrentChap();
    void OnChapterChoose(int key, const Halvern::EventParam& args);
    void OnChapterCloseBegin(int key, const Halvern::EventParam& args);
    void OnChapterCloseEnd(int key, const Halvern::EventParam& args);

    // --- what the buttons read
    [[nodiscard]] int currentChapter() const { return m_CurrentChapter; }
    [[nodiscard]] const Engine::Sprite& sprYellowStar() const { return m_SprYellowStar; }
    [[nodiscard]] const Engine::Sprite& sprGreyStar() const { return m_SprGreyStar; }
    [[nodiscard]] const Engine::Sprite& sprLevelBtnCurrent() const { return m_SprLevelBtnCurrent; }
    [[nodiscard]] const Engine::Sprite& sprLevelBtnPassed() const { return m_SprLevelBtnPassed; }
    [[nodiscard]] const Engine::Sprite& sprChapterCurrent() const { return m_SprChapterCurrent; }
    [[nodiscard]] const Engine::Sprite& sprChapterPassed() const { return m_SprChapterPassed; }
    [[nodiscard]] const Engine::Sprite& sprChapterLocked() const { return m_SprChapterLocked; }

    // --- state (tests, the guide)
    [[nodiscard]] const std::vector<Engine::Ref<ChapterButtonCtrller>>& chapterBtns() const { return m_ChapterBtns; }
    [[nodiscard]] ChapterMapCtrller* curChapter() const { return m_CurChapter.Get(); }
    [[nodiscard]] Engine::RectTransform* chapterRoot() const;
    [[nodiscard]] LevelMapUIAnimBase* animMap() const { return m_AnimMap.Get(); }
    [[nodiscard]] bool hasLoader() const { return m_Loader != nullptr; }

    // A transform as an event argument (the guide's answers carry the button's transform).
    [[nodiscard]] static Engine::Value TransformArg(const Engine::Transform* transform);

    static void RegisterComponent(Engine::ComponentRegistry& registry);

    SceneLevelMapCtrller();
    ~SceneLevelMapCtrller() override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void BuildStrip();
    void TearDown();

    Engine::Ref<Engine::Transform> m_TrsMapRoot;      // from the scene: parent of an open chapter map
    Engine::Ref<Engine::Transform> m_TrsChapterRoot;  // the strip of chapter buttons (a rect)
    Engine::Sprite m_SprYellowStar;
    Engine::Sprite m_SprGreyStar;
    Engine::Sprite m_SprLevelBtnCurrent;
    Engine::Sprite m_SprLevelBtnPassed;
    Engine::Sprite m_SprChapterCurrent;
    Engine::Sprite m_SprChapterPassed;
    Engine::Sprite m_SprChapterLocked;
    Engine::Ref<LevelMapUIAnimBase> m_AnimMap;  // the strip's view

    std::vector<Engine::Ref<ChapterButtonCtrller>> m_ChapterBtns;  // by chapter id
    float m_FirstChapPosX = 0.0f;
    std::unique_ptr<Halvern::ResLoader> m_Loader;
    Engine::Ref<ChapterMapCtrller> m_CurChapter;
    int m_CurrentChapter = 1;
    bool m_IsListening = false;
    Halvern::OnEvent m_OnChoose{this, &SceneLevelMapCtrller::OnChapterChoose};
    Halvern::OnEvent m_OnCloseBegin{this, &SceneLevelMapCtrller::OnChapterCloseBegin};
    Halvern::OnEvent m_OnCloseEnd{this, &SceneLevelMapCtrller::OnChapterCloseEnd};
};

}  // namespace Fenmark::Game
