// SPDX-License-Identifier: MIT
// The desktop program: parses the flags, checks content, saves and targets, sets up files,
// view and audio, then hands over to the game's start-up hooks and returns the run loop's
// exit code.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "BattleLaunch.h"
#include "BuildSettings.h"
#include "DesktopApp.h"
#include "DesktopOptions.h"
#include "DesktopPaths.h"
#include "InputScript.h"
#include "LaunchOptions.h"
#include "PhotoDrop.h"
#include "PhotoMaker.h"
#include "data/FolderLevels.h"
#include "data/XmlCache.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/core/FileUtils.h"
#include "engine/platform/Application.h"
#include "engine/platform/GLView.h"
#include "ui/LanguageFile.h"
#include "ui/UiLanguage.h"

namespace {

constexpr int kFallbackFrames = 160;  // 5 s of game time

int usageError(const std::string& message) {
    std::fprintf(stderr, "quibbet: %s\nTry 'quibbet --help' for the options.\n", message.c_str());
    return kExitUsage;
}

int cannotRun(const std::string& message) {
    std::fprintf(stderr, "quibbet: %s\n", message.c_str());
    return kExitCannotRun;
}

std::string executablePath() {
    std::error_code ec;
    std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::string() : exe.string();
}

void applyViewOptions(const DesktopOptions& options) {
    eng::GLViewOptions view;
    view.headless = options.headless;
    view.fullscreen = options.fullscreen;
    view.frameWidth = options.windowWidth;
    view.frameHeight = options.windowHeight;
    view.renderer = options.renderer;
    eng::GLView::setDefaultOptions(view);
    if (options.headless) eng::AudioEngine::setBackend(eng::AudioEngine::Backend::SILENT);
}

// Made here rather than by the start-up hooks so the program knows whether it got a window.
// Without a display and without --frames, a short headless run stands in for the game.
bool createView(const DesktopOptions& options, eng::RunOptions& run) {
    eng::GLView* view = eng::GLView::create("quibbet");
    if (!view) {
        std::fprintf(stderr, "quibbet: cannot open a window or an offscreen view\n");
        return false;
    }
    eng::Director::getInstance()->setOpenGLView(view);
    if (view->isHeadless() && !options.headless) {
        eng::AudioEngine::setBackend(eng::AudioEngine::Backend::SILENT);
        run.fastSteps = true;
        if (run.frames < 0) {
            run.frames = kFallbackFrames;
            eng::warn("quibbet: no display, so %d frames run headless and the program ends", kFallbackFrames);
        }
    }
    return true;
}

// A set and level the content does not hold would open nothing: read the tables now
// (the game's own load starts later, on its thread) and say what there is. --start mine
// learns here which level is the newest.
std::string checkStart(DesktopOptions& options, const std::string& dataDir) {
    if (options.start != StartMode::SET) return "";
    XmlCache tables;
    tables.loadTables();
    folder_levels::addTo(tables, dataDir);
    if (options.startNewest) {
        options.startLevel = folder_levels::newestLevel(tables, folder_levels::kMine);
        if (options.startLevel < 0)
            return "--start mine: no level made from a photo in '" + dataDir +
                   "' yet; make one with --make-level PHOTO";
    }
    return BattleLaunch::checkStart(tables, options.startSet, options.startLevel);
}

// --make-level: no window, no content needed; the data directory only when the level is whole.
int makeLevel(const std::string& photo, const std::string& dataDir) {
    const photo_maker::Made made = photo_maker::make(photo, dataDir);
    if (!made.ok) return cannotRun(made.error);
    std::printf("quibbet: made level %s in %s (play it with --start mine)\n", made.name.c_str(), made.folder.c_str());
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    ParsedArgs parsed = parseArgs(std::vector<std::string>(argv + 1, argv + argc));
    switch (parsed.action) {
        case ParsedArgs::Action::FAIL: return usageError(parsed.error);
        case ParsedArgs::Action::HELP: std::fputs(usageText().c_str(), stdout); return 0;
        case ParsedArgs::Action::VERSION: std::fputs(versionText(build_settings::kVersion).c_str(), stdout); return 0;
        case ParsedArgs::Action::RUN: break;
    }
    std::string rendererError;
    if (!resolveRenderer(parsed.options, std::getenv("QUIBBET_RENDERER"), rendererError))
        return usageError(rendererError);
    DesktopOptions& options = parsed.options;
    eng::setLogThreshold(logThresholdFor(options.verbose, std::getenv("QUIBBET_LOG")));
    std::string dataDir = options.dataDir.empty() ? defaultDataDir(std::getenv("QUIBBET_DATA_DIR"),
                                                                   std::getenv("XDG_DATA_HOME"), std::getenv("HOME"))
                                                  : options.dataDir;
    if (dataDir.empty())
        return usageError("no HOME, XDG_DATA_HOME or QUIBBET_DATA_DIR; give a data directory with --data-dir DIR");
    if (!options.makeLevel.empty()) return makeLevel(options.makeLevel, dataDir);

    // An installed program first looks beside itself, so a source tree left on the
    // machine does not shadow the content it was installed with.
    std::string root =
        findAssetRoot(options.assets, {installedDataDirBeside(executablePath()), QB_SOURCE_DIR, QB_INSTALL_DATA_DIR});
    if (root.empty()) {
        if (!options.assets.empty()) return cannotRun("no res/ folder under --assets '" + options.assets + "'");
        return cannotRun("cannot find the game's content (res/); give its root with --assets DIR");
    }
    if (std::string missing = missingContent(root); !missing.empty())
        return cannotRun("the content under '" + root + "' lacks " + missing);
    // Every check before the first side effect: a bad script leaves no data directory behind.
    std::string error;
    InputScript script;
    if (!options.inputFile.empty() && !script.load(options.inputFile, error)) return usageError(error);
    if (!options.screenshot.empty() && !canWriteFile(options.screenshot, error)) return cannotRun(error);

    // The resource root goes first: "res" is taken relative to it (the start-up hooks add
    // it again, which changes nothing).
    eng::FileUtils* files = eng::FileUtils::getInstance();
    files->setDefaultResourceRootPath(root);
    files->addSearchPath("res");
    if (std::string bad = checkStart(options, dataDir); !bad.empty()) return usageError(bad);
    if (!ensureDirectory(dataDir, error) || !isWritableDirectory(dataDir, error)) return cannotRun(error);
    files->setWritablePath(dataDir);
    applyViewOptions(options);
    if (options.clockPinned) eng::sys::pinClock(options.clockSeconds);
    applyLaunchOptions(options);
    UiLanguage language = UiLanguage::CHINESE;
    if (parseLanguageCode(options.lang, language)) overrideUiLanguage(language);
    if (languageOfLocale(std::getenv("LC_ALL"), std::getenv("LC_MESSAGES"), std::getenv("LANG"), language))
        language_file::setFallback(language);

    eng::RunOptions run;
    run.frames = int(options.frames);
    run.fastSteps = stepsBackToBack(options);
    run.screenshot = options.screenshot;
    if (!script.events().empty()) {
        run.beforeFrame = [&script](long frame) {
            script.feed(frame, *eng::Director::getInstance()->getEventDispatcher());
        };
    }
    if (!createView(options, run)) return 1;
    photo_drop::install(dataDir);
    DesktopApp app;
    int code = app.run(run);
    // The content load thread also writes the save files: let it finish, however short the run.
    XmlCache::instance()->joinThread();
    return code;
}
