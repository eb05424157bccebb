// Checks the drawings under data/art against the sprite sets that show them:
//   fm_art_check <data folder> [--prune <art output folder>]
// With --prune it also removes the built PNGs whose drawing is gone.
#include "tools/art/ArtChecker.h"

#include <cstdio>
#include <string>
#include <string_view>

int main(int argc, char** argv) {
    const bool isPruning = argc == 4 && std::string_view(argv[2]) == "--prune";
    if (argc != 2 && !isPruning) {
        std::fprintf(stderr, "usage: %s <data folder> [--prune <art output folder>]\n", argv[0]);
        return 2;
    }
    const Tools::ArtChecker::Report report = Tools::ArtChecker::Check(argv[1]);
    for (const std::string& error : report.errors) std::fprintf(stderr, "fm_art_check: %s\n", error.c_str());
    if (!report.IsClean()) {
        std::fprintf(stderr, "fm_art_check: %zu problem(s) in %d drawing(s)\n", report.errors.size(), report.drawingCount);
        return 1;
    }
    if (isPruning) {
        const int removed = Tools::ArtChecker::PruneStale(argv[1], argv[3]);
        if (removed > 0) std::printf("fm_art_check: removed %d PNG(s) whose drawing is gone\n", removed);
    }
    return 0;
}
