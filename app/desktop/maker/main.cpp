// SPDX-License-Identifier: MIT
// quibbet-make-level DATA_DIR PHOTO: the game's photo level maker as a program of its own.
// The game runs it for --make-level and for a dropped photo (PhotoMaker.h), so OpenCV and
// the libraries it pulls in never load into the game, and a photo, which is outside input,
// is decoded in a process that holds nothing of the game's.
// On success it prints the level's name and its folder, a line each, and exits 0; when the
// photo gives no level it prints why on stderr and exits 1.
#include <cstdio>

#include "PhotoLevel.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fputs("usage: quibbet-make-level DATA_DIR PHOTO (the game runs it: quibbet --make-level PHOTO)\n", stderr);
        return 2;
    }
    const photolevel::MakeResult made = photolevel::makeLevel(argv[2], argv[1]);
    if (!made.ok) {
        std::fprintf(stderr, "quibbet-make-level: %s\n", made.error.c_str());
        return 1;
    }
    std::printf("%s\n%s\n", made.name.c_str(), made.folder.c_str());
    return std::fflush(stdout) == 0 ? 0 : 1;
}
