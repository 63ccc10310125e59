// SPDX-License-Identifier: MIT
// artgen: draws the game's pictures, sprite sheets, layouts and particle files into an
// asset root. Everything is drawn from code with fixed seeds, so a rerun reproduces res/.
//
//   artgen <asset root>        (the repository root; files land under <root>/res/)
#include <cstdio>

#include "Art.h"
#include "Output.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: artgen <asset root>\n");
        return 2;
    }
    art::Output out(argv[1]);
    art::drawAll(out);
    if (out.failures() > 0) {
        std::fprintf(stderr, "artgen: %d file(s) could not be written\n", out.failures());
        return 1;
    }
    std::printf("artgen: %d files written\n", out.written());
    return 0;
}
