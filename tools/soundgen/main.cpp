// SPDX-License-Identifier: MIT
// soundgen: synthesises the game's twelve sounds as WAV files into a folder, with
// fixed seeds so a rerun gives the same samples.
//
//   soundgen <output folder>
// Writes <name>.wav for every sound; tools/make_content.sh encodes all but nofind to MP3.
#include <cstdio>
#include <string>

#include "Songs.h"
#include "Wav.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: soundgen <output folder>\n");
        return 2;
    }
    const std::string dir = std::string(argv[1]) + "/";
    struct Item {
        const char* name;
        snd::Buffer buffer;
        int rate;
    };
    Item items[] = {
        {"welcom_bg", snd::menuLoop(), 44100},       {"battle_bg_1", snd::battleLoop(1), 44100},
        {"battle_bg_2", snd::battleLoop(2), 44100},  {"battle_bg_3", snd::battleLoop(3), 44100},
        {"battle_bg_4", snd::battleLoop(4), 44100},  {"button", snd::buttonClick(), 44100},
        {"find", snd::findChime(), 44100},           {"nofind", snd::missBuzz(), 22050},  // stays a WAV: keep it small
        {"open_master", snd::curtainSweep(), 44100}, {"battle_win", snd::winJingle(), 44100},
        {"fail", snd::failJingle(), 44100},          {"challege_battle_win", snd::challengeEnd(), 44100},
    };
    int failures = 0;
    for (const Item& it : items) {
        if (!snd::writeWav(dir + it.name + ".wav", it.buffer.samples(), it.rate)) ++failures;
        std::printf("soundgen: %-20s %6.2f s\n", it.name, it.buffer.seconds());
    }
    return failures ? 1 : 0;
}
