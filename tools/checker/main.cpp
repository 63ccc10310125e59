// SPDX-License-Identifier: MIT
// content_checker: checks a content tree and prints every problem it finds.
//
//   content_checker [--manifest FILE] [--jobs N] [--stats] ROOT
//
// ROOT is the asset root (the folder that holds res/). Exits 0 when the content is sound,
// 1 when something is wrong, 2 on bad arguments.
#include "ContentChecker.h"

#include <cstdio>
#include <cstdlib>
#include <string>

int main(int argc, char** argv) {
    check::CheckOptions options;
    bool stats = false;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        if (a == "--manifest" && i + 1 < argc)
            options.manifest = argv[++i];
        else if (a == "--jobs" && i + 1 < argc)
            options.jobs = std::atoi(argv[++i]);
        else if (a == "--stats")
            stats = true;
        else if (!a.empty() && a[0] != '-' && options.root.empty())
            options.root = a;
        else {
            std::fprintf(stderr, "usage: content_checker [--manifest FILE] [--jobs N] [--stats] ROOT\n");
            return 2;
        }
    }
    if (options.root.empty()) {
        std::fprintf(stderr, "usage: content_checker [--manifest FILE] [--jobs N] [--stats] ROOT\n");
        return 2;
    }
    check::CheckSummary summary;
    check::Report report = check::checkContent(options, summary);
    for (const std::string& p : report.problems()) std::printf("%s\n", p.c_str());
    if (stats)
        std::printf("weakest difference: %.1f%% of its pixels change clearly; loudest noise outside: %.2f\n",
                    summary.stats.weakestChange * 100, summary.stats.loudestNoise);
    if (!report.ok()) {
        std::printf("content check FAILED: %zu problems in %s\n", report.problems().size(), options.root.c_str());
        return 1;
    }
    std::printf("content check passed: %d sets, %d chapters%s\n", summary.sets, summary.chapters,
                options.manifest.empty() ? " (no asset manifest given)" : ", every named asset present");
    return 0;
}
