#pragma once

#include "game/roles/BaseComponent.h"

namespace Halvern {
class ResLoader;
}

namespace Fenmark::Game {

// The base of the battle's, the roles' and the skills' render and bullet components: the
// resource loader their assets come through. The loader is borrowed (roles get the battle's
// shared loader, which outlives them) and never released here. Main thread only.
class EntityRenderCompo : public BaseComponent {
public:
    explicit EntityRenderCompo(Halvern::ResLoader* loader) : m_Loader(loader) {}

    void OnDestory() override {}

    [[nodiscard]] Halvern::ResLoader* loader() const { return m_Loader; }

protected:
    Halvern::ResLoader* m_Loader;  // borrowed; may be null (no battle loader)
};

}  // namespace Fenmark::Game
