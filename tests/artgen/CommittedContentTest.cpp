// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "Art.h"
#include "Output.h"
#include "support/TestEnv.h"

namespace {

namespace fs = std::filesystem;

std::string readAll(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// The layouts, sheet descriptions and particle files under res/ are exactly what artgen
// writes today: a change to the generator that was not followed by tools/make_content.sh
// shows up here. (Pictures are left out: their bytes may differ with the Cairo version.)
TEST(CommittedContentTest, TextFilesInResMatchWhatArtgenWrites) {
    const fs::path fresh = qbtest::scratchDir() + "artgen-run";
    art::Output out(fresh.string());
    art::drawAll(out);
    ASSERT_EQ(out.failures(), 0);
    int compared = 0;
    for (const auto& e : fs::recursive_directory_iterator(fresh)) {
        const std::string ext = e.path().extension().string();
        if (ext != ".csb" && ext != ".plist") continue;
        const fs::path relative = fs::relative(e.path(), fresh);
        const fs::path committed = fs::path(qbtest::sourceDir()) / relative;
        ASSERT_TRUE(fs::exists(committed)) << relative << " is not committed";
        EXPECT_EQ(readAll(e.path()), readAll(committed)) << relative << " differs: rerun tools/make_content.sh";
        ++compared;
    }
    EXPECT_GE(compared, 12);  // five dialog layouts, the gift box, three sheets, three emitters
}

}  // namespace
