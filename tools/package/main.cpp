// Packs data/ into the application package: fm_package_builder <data folder> <package.zip>
#include "tools/package/PackageBuilder.h"

#include <cstdio>
#include <string>

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s <data folder> <package.zip>\n", argv[0]);
        return 2;
    }
    std::string error;
    if (!Tools::PackageBuilder::Build(argv[1], argv[2], error)) {
        std::fprintf(stderr, "fm_package_builder: %s\n", error.c_str());
        return 1;
    }
    return 0;
}
