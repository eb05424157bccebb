// Packs the bundle sources into asset bundles and their index:
//   fm_bundle_builder <data/bundles folder> <output folder>
#include "tools/bundle/BundleBuilder.h"

#include <cstdio>
#include <string>

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s <bundle sources> <output folder>\n", argv[0]);
        return 2;
    }
    std::string error;
    if (!Tools::BundleBuilder::Build(argv[1], argv[2], error)) {
        std::fprintf(stderr, "fm_bundle_builder: %s\n", error.c_str());
        return 1;
    }
    return 0;
}
