// SPDX-License-Identifier: MIT
#include "support/TestEnv.h"

#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>

#include "engine/audio/AudioEngine.h"
#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/base/Ref.h"
#include "engine/core/Director.h"
#include "engine/core/FileUtils.h"
#include "engine/input/EventDispatcher.h"
#include "engine/nodes/Scene.h"
#include "engine/platform/GLView.h"
#include "shell/LayerFactory.h"

namespace qbtest {

using namespace eng;

namespace {
// Drives a headless engine for tests: it sets up the view, resets the shared state, steps frames
// by hand, sends touches to the dispatcher and reads pixels back. It all works on the one director
// fetched here, so what a test leaves behind stays until resetDirector clears it. A view has to
// exist before a Frame can be read, which is why the SceneTest fixture calls ensureView before
// each test.
Director* director() { return Director::getInstance(); }
}  // namespace

std::string sourceDir() { return std::string(QB_SOURCE_DIR) + "/"; }

std::string scratchDir() {
    // The lambda runs on the first call alone, so later calls return the same folder without
    // emptying it again. The process id keeps test binaries that run side by side apart.
    static const std::string dir = [] {
        std::string d = std::string(QB_BINARY_DIR) + "/test-scratch/" + std::to_string(::getpid()) + "/";
        std::error_code error;
        std::filesystem::remove_all(d, error);
        // This call sets error afresh, so the check below sees its outcome and not that of the
        // removal.
        std::filesystem::create_directories(d, error);
        if (error) ADD_FAILURE() << "cannot make " << d << ": " << error.message();
        // Gone with the process; kept on the heap so it outlives the static destructors.
        static const std::string* doomed = new std::string(d);
        // atexit takes a plain function pointer, so the lambda cannot capture the path and reads
        // it through the static pointer.
        std::atexit([] {
            std::error_code ignored;
            std::filesystem::remove_all(*doomed, ignored);
        });
        return d;
    }();
    return dir;
}

void ensureView(float width, float height) {
    GLView* view = director()->getOpenGLView();
    // A headless view of the right size is kept, so calling this before each test does not build a
    // new one each time.
    if (view && view->isHeadless() && view->getFrameSize() == Size(width, height)) return;
    GLViewOptions options = GLView::getDefaultOptions();
    options.headless = true;
    options.frameWidth = int(width);
    options.frameHeight = int(height);
    GLView::setDefaultOptions(options);
    GLView* fresh = GLView::createWithRect("quibbet-test", Rect(0, 0, width, height));
    // ASSERT_NE returns from this function on failure, so the director keeps the view it had.
    ASSERT_NE(fresh, nullptr) << "no headless view";
    fresh->setDesignResolutionSize(width, height, ResolutionPolicy::SHOW_ALL);
    director()->setOpenGLView(fresh);
}

void resetDirector() {
    setLogSink({});
    // Sounds of the last test must not call back into its dead objects.
    AudioEngine::stopAll();
    sys::unpinClock();
    director()->reset();
    director()->setAnimationInterval(kFrameDt);
    FileUtils* fu = FileUtils::getInstance();
    fu->setDefaultResourceRootPath(sourceDir());
    fu->setSearchPaths({"res"});
    // Files a test saves land in the scratch folder of this process and go with it at exit.
    fu->setWritablePath(scratchDir() + "writable/");
    LayerFactory::install();  // as the game's start does
}

void runScene(Scene* scene) {
    if (director()->getRunningScene())
        director()->replaceScene(scene);
    else
        director()->runWithScene(scene);
    director()->stepFrame(0);
}

void stepFrames(int frames, float dt) {
    for (int i = 0; i < frames; ++i) director()->stepFrame(dt);
}

void touchDown(const Vec2& p, int id) { director()->getEventDispatcher()->dispatchTouchBegan(id, p); }
void touchMove(const Vec2& p, int id) { director()->getEventDispatcher()->dispatchTouchMoved(id, p); }
void touchUp(const Vec2& p, int id) { director()->getEventDispatcher()->dispatchTouchEnded(id, p); }
// No frame is stepped between down and up; a test that needs a held touch calls touchDown,
// stepFrames and touchUp itself.
void tap(const Vec2& p, int id) {
    touchDown(p, id);
    touchUp(p, id);
}

// The ASSERT macros of gtest cannot be used in a constructor, so a failure is recorded and
// followed by a plain return. The pixels are then left empty, which is how at() knows that there
// is nothing to look up.
Frame::Frame() {
    GLView* view = director()->getOpenGLView();
    if (!view) {
        ADD_FAILURE() << "no view: call ensureView first";
        return;
    }
    if (!view->readPixels(m_rgba, m_width, m_height)) {
        ADD_FAILURE() << "no frame to read";
        m_rgba.clear();
        m_width = m_height = 0;
        return;
    }
    const Size design = view->getDesignResolutionSize();
    m_designWidth = design.width;
    m_designHeight = design.height;
}

Color4B Frame::at(const Vec2& designPoint) const {
    if (m_rgba.empty()) return Color4B(0, 0, 0, 0);  // the constructor has failed the test
    // One design point per pixel in the test view; y up in design space.
    const int x = int(std::floor(designPoint.x * float(m_width) / m_designWidth));
    // Rows are stored from the top, so y is turned over: with 750 rows, design y 0 falls in row
    // 749 and y 749.5 in row 0.
    const int y = m_height - 1 - int(std::floor(designPoint.y * float(m_height) / m_designHeight));
    if (x < 0 || y < 0 || x >= m_width || y >= m_height) {
        ADD_FAILURE() << "point outside the frame";
        return Color4B(0, 0, 0, 0);
    }
    const uint8_t* p = &m_rgba[(size_t(y) * size_t(m_width) + size_t(x)) * 4];
    return Color4B(p[0], p[1], p[2], p[3]);
}

Frame drawnFrame() {
    director()->drawScene();
    return Frame();
}

Color4B pixelAt(const Vec2& designPoint) { return drawnFrame().at(designPoint); }

Color4B lastFramePixel(const Vec2& designPoint) { return Frame().at(designPoint); }

Rect worldBox(const Node* node) {
    const Size size = node->getContentSize();
    const Vec2 low = node->convertToWorldSpace(Vec2(0, 0));
    const Vec2 high = node->convertToWorldSpace(Vec2(size.width, size.height));
    return Rect(low, Size(high.x - low.x, high.y - low.y));
}

LogCapture::LogCapture() {
    // The sink holds this object's address, so the object must stay in place until its destructor
    // takes the sink out.
    setLogSink([this](const std::string& line) { m_lines.push_back(line); });
}

// Sets an empty sink, not the one that was there before, so captures cannot be nested.
LogCapture::~LogCapture() { setLogSink({}); }

bool LogCapture::contains(const std::string& part) const {
    for (const std::string& l : m_lines)
        if (l.find(part) != std::string::npos) return true;
    return false;
}

std::string LogCapture::text() const {
    std::string out;
    for (const std::string& l : m_lines) out += l + "\n";
    return out;
}

void SceneTest::SetUp() {
    // A fatal failure in ensureView ends that function alone, so the reset below still runs; gtest
    // then skips the test's body.
    ensureView();
    resetDirector();
}

void SceneTest::TearDown() { resetDirector(); }

}  // namespace qbtest
