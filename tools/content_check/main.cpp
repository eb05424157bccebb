// Checks the game's content: every table the game reads at start-up, read through the game's
// own table classes, every reference a row or a template makes (heroes, monsters, skills,
// models, animations, bullets, effects, items, levels, chapters, board files, sprites, sounds,
// text keys), the board files' format and the names the game's code asks for. Prints one line
// per fault ("<table>, row <key>, column <column>: <what>" or "<file>: <what>") and exits 1
// when there is any; notes are printed and do not fail. The build runs it over data/ after
// every change there; so does the test suite.
//
//   content_check <data folder>
//   content_check --config <tables> --resources <Resources> [--bundles <bundles>]

#include "engine/base/Log.h"
#include "tools/content_check/ContentCheck.h"

#include <cstdio>
#include <string>
#include <string_view>

int main(int argc, char** argv) {
    Tools::ContentCheck::Folders folders;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        const bool hasValue = i + 1 < argc;
        if (arg == "--config" && hasValue) {
            folders.config = argv[++i];
        } else if (arg == "--resources" && hasValue) {
            folders.resources = argv[++i];
        } else if (arg == "--bundles" && hasValue) {
            folders.bundles = argv[++i];
        } else if (!arg.starts_with("--") && folders.config.empty()) {
            folders = Tools::ContentCheck::Of(std::string(arg));
        } else {
            folders = {};
            break;
        }
    }
    if (folders.config.empty() || folders.resources.empty()) {
        std::fprintf(stderr, "usage: content_check <data folder> | --config <dir> --resources <dir> [--bundles <dir>]\n");
        return 2;
    }
    // The readers' own log lines come back as faults; they are not echoed twice.
    Engine::LogSink::SetEcho(false);
    const Tools::ContentProblems problems = Tools::ContentCheck::Run(folders);
    for (const std::string& note : problems.notes()) std::printf("note: %s\n", note.c_str());
    for (const std::string& fault : problems.faults()) std::fprintf(stderr, "%s\n", fault.c_str());
    if (!problems.faults().empty()) {
        std::fprintf(stderr, "content_check: %zu fault(s) in %s\n", problems.faults().size(), folders.config.c_str());
        return 1;
    }
    std::printf("content_check: the content under %s is whole\n", folders.config.c_str());
    return 0;
}
