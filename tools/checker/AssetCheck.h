// SPDX-License-Identifier: MIT
#pragma once
// Checks the manifest of named assets (tools/checker/required_assets.txt):
//
//   file <path>                  exists; pictures decode, sheets and layouts parse
//   frame <sheet plist> <name>   the sheet has the frame, inside its texture
//   node <layout> <a/b/c>        the layout has that node path under its root node
//   attr <layout> <a/b/c> <n=v>  that node's attribute n reads exactly v
//   timeline <layout>            the layout carries a timeline whose tracks name real nodes
//   sound <path>                 exists and reads as MP3 or WAV
//
// Paths are under the asset root. Every layout it names is also searched for pictures and
// sheet frames that do not exist.
#include "Report.h"

#include <string>

namespace check {

void checkAssets(const std::string& root, const std::string& manifestPath, Report& report);

// Reads the start of a sound file; false (with the reason) when it is neither MP3 nor WAV.
bool soundReadable(const std::string& bytes, std::string& error);

}  // namespace check
