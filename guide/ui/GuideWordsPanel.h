#pragma once

#include "engine/scene/Ref.h"
#include "framework/ui/AbstractAnimPanel.h"

namespace Engine {
class GameObject;
class Image;
}  // namespace Engine

namespace Fenmark::Game {

// The guide's character words: a words box placed on one UI node and a hand that stands on
// a second node and, given a third, slides to it once a second for ever. Opened with the
// words command's list (close flag, text key, box node, box offset "x|y|z", hand node, hand
// goal node); the layout stops at the first entry that is missing or whose node is not found
// (logged), and what it showed stays. Closes itself when its hide animation ends. Main
// thread only.
class GuideWordsPanel : public Halvern::AbstractAnimPanel {
public:
    static void RegisterComponent(Engine::ComponentRegistry& registry);

    [[nodiscard]] Engine::GameObject* wordsBox() const { return m_ObjGuide.Get(); }
    [[nodiscard]] Engine::Image* handImage() const { return m_ImgGuideHand.Get(); }

protected:
    void OnPanelOpen(const Halvern::EventParam& args) override;
    void OnPanelHideComplete() override;

private:
    Engine::Ref<Engine::GameObject> m_ObjGuide;
    Engine::Ref<Engine::Image> m_ImgGuideHand;
};

}  // namespace Fenmark::Game
