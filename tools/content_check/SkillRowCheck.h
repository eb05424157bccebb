#pragma once

namespace Fenmark::Game {
class TDSkillConfig;
}

namespace Tools {

class ContentContext;

// Holds a skill row to what the skill effects understand: every handler name is one the
// skill-effect handlers build, with a data entry of that handler's syntax; every target type
// is one of the eight names; a board-item skill names an item the board places; bullets, hit
// effects, sounds, caster and buff effects and mount points exist.
//
// The handler vocabulary is written down here until the skill-effect handlers land; then the
// name check should ask their analyser (a name it cannot build is the same fault).
class SkillRowCheck {
public:
    static void Check(const Fenmark::Game::TDSkillConfig& row, ContentContext& context);

    // The buff type (a RuntimeDataTypeEnum value) that a handler with a round count adds, or -1.
    [[nodiscard]] static int BuffTypeOf(const char* handler);
};

}  // namespace Tools
