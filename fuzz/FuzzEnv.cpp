// SPDX-License-Identifier: MIT
#include "FuzzEnv.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string_view>

#include "engine/core/Director.h"
#include "engine/nodes/Scene.h"
#include "engine/platform/GLView.h"

#ifdef QB_FUZZING
#include <sanitizer/common_interface_defs.h>  // Required for: __sanitizer_report_error_summary()
#endif

namespace fuzz {

namespace fs = std::filesystem;

// Gives the fuzz targets a scratch folder per process, file helpers, a filter for input bytes, a
// one-frame renderer and the check that reports broken invariants. The file writer and the view
// setup report their own failures through check, which hands the message to an installed handler
// or else prints it and aborts. The scratch folder and the headless view are made on first use and
// then serve later inputs.
const std::string& scratchDir() {
    static const std::string dir = [] {
        const char* env = std::getenv("QB_FUZZ_SCRATCH");
        // A variable that is set but empty counts as unset.
        fs::path base = env && *env              ? fs::path(env)
                        : fs::exists("/dev/shm") ? fs::path("/dev/shm")
                                                 : fs::temp_directory_path();
        fs::path d = base / ("quibbet-fuzz-" + std::to_string(::getpid()));
        std::error_code error;
        // Process ids are reused, so a folder left by an earlier run is cleared before this one
        // starts.
        fs::remove_all(d, error);
        fs::create_directories(d, error);
        // Kept on the heap so it outlives the static destructors that run before atexit's.
        static const std::string* doomed = new std::string(d.string());
        std::atexit([] {
            std::error_code ignored;
            fs::remove_all(*doomed, ignored);
        });
        return d.string() + "/";
    }();
    return dir;
}

void writeFile(const std::string& path, const uint8_t* data, size_t size) {
    std::error_code error;
    // An error here is not reported by itself: the stream then cannot open the file, and the check
    // below catches that.
    fs::create_directories(fs::path(path).parent_path(), error);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    check(out.good(), "cannot write the scratch file " + path);
}

void removeFile(const std::string& path) {
    std::error_code ignored;
    fs::remove(path, ignored);
}

std::string sourceDir() { return std::string(QB_SOURCE_DIR) + "/"; }

namespace {
std::function<void(const std::string&)>& failureHandler() {
    static std::function<void(const std::string&)> handler;
    return handler;
}
}  // namespace

void check(bool ok, const std::string& what) {
    if (ok) return;
    // A handler that returns lets the caller carry on after the broken invariant, so code behind a
    // check must cope with its failure.
    if (failureHandler()) return failureHandler()(what);
    const std::string line = "fuzz invariant broken: " + what;
#ifdef QB_FUZZING
    // The fuzzer closes the game's stderr; the sanitizers' report stream is kept open.
    __sanitizer_report_error_summary(line.c_str());
#else
    std::fprintf(stderr, "%s\n", line.c_str());
#endif
    std::abort();
}

void setFailureHandler(std::function<void(const std::string& what)> handler) { failureHandler() = std::move(handler); }

bool namesSpecialFile(const uint8_t* data, size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    // The match may fall anywhere, so harmless text such as "mydev/x" is caught too.
    for (std::string_view folder : {"dev/", "proc/", "sys/"})
        if (text.find(folder) != std::string_view::npos) return true;
    return false;
}

namespace {
// Small, so a frame costs little per input; the design area is the game's.
void ensureHeadlessView(eng::Director* director) {
    if (director->getOpenGLView()) return;
    eng::GLViewOptions options = eng::GLView::getDefaultOptions();
    options.headless = true;
    // About a quarter of the design size on each side, which leaves a sixteenth of the pixels.
    options.frameWidth = 334;
    options.frameHeight = 188;
    eng::GLView::setDefaultOptions(options);
    eng::GLView* view = eng::GLView::create("quibbet-fuzz");
    check(view != nullptr, "no headless view");
    // Reached when an installed handler has returned from the check.
    if (!view) return;
    view->setDesignResolutionSize(1334, 750, eng::ResolutionPolicy::SHOW_ALL);
    director->setOpenGLView(view);
}
}  // namespace

void drawOneFrame(eng::Node* node) {
    eng::Director* director = eng::Director::getInstance();
    ensureHeadlessView(director);
    eng::Scene* scene = eng::Scene::create();
    scene->addChild(node);
    // The first call has to start the director; later calls replace the scene the previous one
    // left running.
    if (director->getRunningScene())
        director->replaceScene(scene);
    else
        director->runWithScene(scene);
    director->stepFrame(0);
    // The scene stays the running one until the next call, so the node is detached now. A caller
    // that needs the node afterwards must hold its own reference.
    scene->removeAllChildren();
}

}  // namespace fuzz
