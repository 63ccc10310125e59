// SPDX-License-Identifier: MIT
// The browser host: the page's query read as the desktop program's flags, the content
// preloaded under /res (the level pictures fetched when a level needs them), the saves in
// the browser's storage under /data, flushed after every save, and the game run on the
// page's animation frames. The page's own script (web-host.js) mounts the storage and
// reads it back before main() runs.
#include <emscripten.h>

#include <cstdio>
#include <string>
#include <vector>

#include "BattleLaunch.h"
#include "DesktopApp.h"
#include "DesktopOptions.h"
#include "DesktopPaths.h"
#include "LaunchOptions.h"
#include "WebQuery.h"
#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/core/FileUtils.h"
#include "engine/nodes/Label.h"
#include "engine/platform/GLView.h"
#include "ui/LanguageFile.h"
#include "ui/UiLanguage.h"

namespace {

constexpr const char* kContentRoot = "/";
constexpr const char* kDataDir = "/data";                   // IDBFS, mounted by web-host.js
constexpr const char* kFontFile = "web/quibbet.ttf";        // the CJK font cut to the game's glyphs
constexpr const char* kOnDemandFolder = "res/chapterimg/";  // left out of the preload

// clang-format off
// The page's texts come back through a buffer of the caller's; a longer one is cut.
EM_JS(void, qbPageQuery, (char* buffer, int size), { stringToUTF8(location.search || "", buffer, size); });
EM_JS(int, qbViewportWidth, (), { return Math.round(window.innerWidth) | 0; });
EM_JS(int, qbViewportHeight, (), { return Math.round(window.innerHeight) | 0; });
EM_JS(void, qbBrowserLanguage, (char* buffer, int size), {
    stringToUTF8((navigator.language || "").replace("-", "_"), buffer, size);
});
EM_JS(void, qbShowError, (const char* message), { Module.qbShowError(UTF8ToString(message)); });
// clang-format on

std::string pageText(void (*read)(char*, int)) {
    char buffer[4096] = "";
    read(buffer, int(sizeof buffer));
    return buffer;
}

int refuse(const std::string& message) {
    std::fprintf(stderr, "quibbet: %s\n", message.c_str());
    qbShowError(message.c_str());
    return kExitUsage;
}

// The fetch writes into the in-memory files, which live on the page's main thread.
bool fetchOnDemand(const std::string& name, const std::string& path) {
    if (name.compare(0, std::char_traits<char>::length(kOnDemandFolder), kOnDemandFolder) != 0) return false;
    return MAIN_THREAD_EM_ASM_INT({ return Module.qbFetchContent(UTF8ToString($0), UTF8ToString($1)) ? 1 : 0; },
                                  name.c_str(), path.c_str()) != 0;
}

void applyOptions(const DesktopOptions& options) {
    eng::GLViewOptions view;
    view.frameWidth = options.windowWidth;
    view.frameHeight = options.windowHeight;
    eng::GLView::setDefaultOptions(view);
    if (options.clockPinned) eng::sys::pinClock(options.clockSeconds);
    applyLaunchOptions(options);
    UiLanguage language = UiLanguage::CHINESE;
    if (parseLanguageCode(options.lang, language)) overrideUiLanguage(language);
    const std::string browser = pageText(qbBrowserLanguage);
    if (languageOfLocale(nullptr, nullptr, browser.c_str(), language)) language_file::setFallback(language);
}

}  // namespace

int main() {
    std::vector<std::string> args = webQueryArgs(pageText(qbPageQuery));
    args.push_back(webWindowArg(qbViewportWidth(), qbViewportHeight()));
    ParsedArgs parsed = parseArgs(args);
    if (parsed.action != ParsedArgs::Action::RUN) return refuse(parsed.error);
    const DesktopOptions& options = parsed.options;
    eng::setLogThreshold(logThresholdFor(options.verbose, nullptr));

    eng::FileUtils* files = eng::FileUtils::getInstance();
    files->setDefaultResourceRootPath(kContentRoot);
    files->addSearchPath("res");
    files->setContentFetcher(fetchOnDemand);
    files->setWriteListener([](const std::string&) {
        // Saves may come from the load thread; the storage is the main thread's.
        MAIN_THREAD_ASYNC_EM_ASM({ Module.qbFlushSaves($0); }, 0);
    });
    if (std::string missing = missingContent(kContentRoot); !missing.empty())
        return refuse("the page's content lacks " + missing);
    if (std::string bad = BattleLaunch::checkStart(launchOptionsOf(options)); !bad.empty()) return refuse(bad);
    files->setWritablePath(kDataDir);
    eng::Label::setSystemFontFile(kFontFile);
    applyOptions(options);

    eng::GLView* view = eng::GLView::create("quibbet");
    if (!view) return refuse("cannot open the game's canvas");
    eng::Director::getInstance()->setOpenGLView(view);
    static DesktopApp app;  // outlives main(): the page runs the loop after main returns
    static eng::RunOptions run;
    // Escape on the main menu ends the game, as on the desktop; the page says so.
    run.onEnd = [](int) {
        qbShowError("The game has ended. Reload the page to play again. / 游戏已结束，刷新页面即可再玩。");
    };
    return app.run(run);
}
