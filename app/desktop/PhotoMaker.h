// SPDX-License-Identifier: MIT
// A level from a photo is made by the program quibbet-make-level (maker/main.cpp), run as a
// child: the game itself never loads OpenCV (some 150 libraries and 25 MB resident), and a
// hostile photo is decoded in a process of its own.
#pragma once

#include <string>

namespace photo_maker {

struct Made {
    bool ok = false;
    std::string error;   // when not ok: what is wrong with the photo, or with the maker
    std::string name;    // the level's name, e.g. "photo_0003"
    std::string folder;  // where its files are
};

constexpr const char* kMakerName = "quibbet-make-level";

// Where the maker is for a program at `executable`: beside it (the build tree), else in
// libexec/quibbet of the tree it is installed in, else at the path the build installs it
// to. Empty when none of them is an executable file.
std::string findMaker(const std::string& executable);

// The maker to run: set by a test; else findMaker() for the running program.
void setMakerPath(const std::string& path);

// Runs the maker on `photo` for levels in dataDir and waits for it (about a second).
Made make(const std::string& photo, const std::string& dataDir);

}  // namespace photo_maker
