// SPDX-License-Identifier: MIT
// Every file under fuzz/corpus/<target>/ and fuzz/regressions/<target>/ goes through its
// target once; a broken invariant fails the test with the file's name.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "FuzzEnv.h"
#include "FuzzTargets.h"

namespace {

namespace fs = std::filesystem;

// Gathers a target's committed files and replays them through it in one parameterised test. The
// paths are sorted because directory iteration has no set order, so failures are listed the same
// way on each run. Dot files are skipped, and so is a directory that does not exist, since a
// target may have only one of the two kinds.
std::vector<fs::path> inputsOf(const std::string& target) {
    std::vector<fs::path> files;
    for (const char* kind : {"corpus", "regressions"}) {
        const fs::path dir = fs::path(QB_FUZZ_DIR) / kind / target;
        if (!fs::is_directory(dir)) continue;
        for (const auto& entry : fs::directory_iterator(dir))
            if (entry.is_regular_file() && entry.path().filename().string()[0] != '.') files.push_back(entry.path());
    }
    std::sort(files.begin(), files.end());
    return files;
}

class FuzzReplay : public ::testing::TestWithParam<fuzz::Target> {};

TEST_P(FuzzReplay, EveryCommittedInputKeepsTheInvariants) {
    const fuzz::Target target = GetParam();
    const std::vector<fs::path> files = inputsOf(target.name);
    // Without this check a misnamed directory would leave the loop nothing to do and the test
    // would pass.
    ASSERT_FALSE(files.empty()) << "no committed inputs for " << target.name;
    for (const fs::path& file : files) {
        std::ifstream in(file, std::ios::binary);
        const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        // Set again for each file so that the message names the input being run.
        fuzz::setFailureHandler([&file](const std::string& what) { ADD_FAILURE() << file.string() << ": " << what; });
        target.run(bytes.data(), bytes.size());
    }
    // The last handler refers to an element of the local vector, so it must not outlive this test.
    fuzz::setFailureHandler({});
}

INSTANTIATE_TEST_SUITE_P(Targets, FuzzReplay, ::testing::ValuesIn(fuzz::kTargets),
                         [](const ::testing::TestParamInfo<fuzz::Target>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
