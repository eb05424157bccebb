#pragma once

#include "engine/scene/Ref.h"
#include "framework/ui/AbstractAnimPanel.h"

namespace Engine {
class Button;
class ComponentRegistry;
class Image;
class Text;
}  // namespace Engine

namespace Fenmark::Game {

// A small picture of a random reward (one of two pictures, an amount from 5 to 10); it only
// closes and grants nothing. Reached through panel ids given in data. Main thread.
class StarRewardsPanel : public Halvern::AbstractAnimPanel {
public:
    static void RegisterComponent(Engine::ComponentRegistry& registry);

    void OnClickClose();
    [[nodiscard]] int num() const { return num_; }
    [[nodiscard]] int type() const { return type_; }

protected:
    void OnUIInit() override;
    void OnPanelOpen(const Halvern::EventParam& args) override;
    void OnClose() override;
    void OnPanelHideComplete() override;

private:
    Engine::Ref<Engine::Button> m_BtnGet;
    Engine::Ref<Engine::Image> m_ImgRewards;
    Engine::Ref<Engine::Text> m_TxtRewardsNum;
    int num_ = 0;   // the amount shown
    int type_ = 0;  // 1: the force picture, 0: the other one
};

}  // namespace Fenmark::Game
