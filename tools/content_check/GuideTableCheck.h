#pragma once

namespace Tools {

class ContentContext;

// The guide tables against what the game can build from them: every trigger, command and
// runtime parameter a cell names is a class the guide's registries hold (the framework's and
// the game's guide module's lists); every "#n" names a common parameter of its row (one
// before it, inside the CommonParam cell); every panel, scene and enumeration member a cell
// names exists, and every component operation a ComponentFuncCall names is registered;
// the words are language keys; the steps of a guide rise in file order.
class GuideTableCheck {
public:
    static void Check(ContentContext& context);
};

}  // namespace Tools
