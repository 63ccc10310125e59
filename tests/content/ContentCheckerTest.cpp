// SPDX-License-Identifier: MIT
// The checker program as the test suite and the pipeline run it: on the packaged content,
// and on copies of it with one fault each.
#include "ContentTree.h"
#include "LevelCheck.h"
#include "PictureEdit.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <cstdio>
#include <functional>

namespace check::test {
namespace {

// Runs the checker as a separate program and judges it by its exit code and what it prints.
// runChecker starts it through the shell and collects the output into a CheckerRun. One test runs
// it on the packaged content; the other makes a new linked tree for each fault, applies that fault
// alone and expects exit code 1 with a message that names it. The code stays -1 when the pipe
// cannot be opened.
struct CheckerRun {
    int exitCode = -1;
    std::string output;
};

CheckerRun runChecker(const std::string& root) {
    std::string command =
        std::string(CONTENT_CHECKER) + " --manifest '" + ContentTree::manifest() + "' '" + root + "' 2>&1";
    CheckerRun run;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return run;
    char buf[4096];
    // Reads to the end before closing: a checker still writing to a closed pipe could be stopped
    // by a signal and lose its exit code.
    for (size_t n; (n = fread(buf, 1, sizeof buf, pipe)) > 0;) run.output.append(buf, n);
    int status = pclose(pipe);
    // Only a program that ended by itself has an exit code. One killed by a signal gives -1, which
    // matches neither the 0 nor the 1 the tests expect.
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

const std::string kDir = "res/chapterimg/land_02_07";

TEST(ContentChecker, PassesOnThePackagedContent) {
    CheckerRun run = runChecker(ContentTree::sourceRoot());
    EXPECT_EQ(run.exitCode, 0) << run.output;
    // The counts are part of the expected text, so adding or removing a set or a chapter means
    // changing this line.
    EXPECT_NE(run.output.find("content check passed: 18 sets, 360 chapters, every named asset present"),
              std::string::npos)
        << run.output;
}

struct Fault {
    const char* what;
    std::function<void(const ContentTree&)> apply;
    const char* expected;
};

TEST(ContentChecker, FailsWithAClearMessageOnABrokenCopy) {
    const Fault faults[] = {
        {"a broken point file", [](const ContentTree& t) { t.write(kDir + "_2.txt", "310,200,64,64\n310,200\n"); },
         "land_02_07_2.txt: line 2 \"310,200\" is not X,Y,W,H"},
        {"a missing picture", [](const ContentTree& t) { t.remove(kDir + "_00.jpg"); },
         "land_02_07_00.jpg: base picture missing"},
        {"a copy changed outside its rectangles",
         [](const ContentTree& t) {
             Picture p;
             std::string error;
             loadPicture(t.path(kDir + "_02.jpg"), p, error);
             // Both copies of a level keep their places apart, so copy 1's first
             // difference lies outside every rectangle of copy 2.
             Report ignored;
             std::vector<PointRect> other;
             readPointFile(t.path(kDir + "_1.txt"), "", other, ignored);
             // A point's x and y are the middle of its rectangle. Going back 20 each way centres
             // the 40 pixel square on it: for 310,200 it runs from 290,180 to 330,220.
             invertSquare(p, other[0].x - 20, other[0].y - 20, 40);
             t.write(kDir + "_02.jpg", encodeJpeg(p));
         },
         "land_02_07_02.jpg: differs from the base outside its differences"},
    };
    for (const Fault& f : faults) {
        ContentTree tree;
        tree.linkPackagedRes();
        f.apply(tree);
        CheckerRun run = runChecker(tree.root());
        EXPECT_EQ(run.exitCode, 1) << f.what << "\n" << run.output;
        EXPECT_NE(run.output.find(f.expected), std::string::npos) << f.what << "\n" << run.output;
        EXPECT_NE(run.output.find("content check FAILED"), std::string::npos) << f.what;
    }
}

}  // namespace
}  // namespace check::test
