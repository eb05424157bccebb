// Packs data/ into the application package:
//   fm_package_builder <data folder> <package.zip> [<more folders laid out like data/>...]
#include "tools/package/PackageBuilder.h"

#include <cstdio>
#include <string>
#include <vector>

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s <data folder> <package.zip> [<folder>...]\n", argv[0]);
        return 2;
    }
    std::vector<std::string> folders{argv[1]};
    for (int i = 3; i < argc; ++i) folders.emplace_back(argv[i]);
    std::string error;
    if (!Tools::PackageBuilder::Build(folders, argv[2], error)) {
        std::fprintf(stderr, "fm_package_builder: %s\n", error.c_str());
        return 1;
    }
    return 0;
}
