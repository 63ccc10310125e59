// SPDX-License-Identifier: MIT
// The GLView on SDL: a resizable window with a renderer, or (headless) SDL's software
// renderer drawing into an offscreen surface.
//
// [SECTION] options
// [SECTION] creation
// [SECTION] design resolution and frames
// [SECTION] events
// [SECTION] read-back and screenshots

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_opengl.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#ifdef __unix__
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>
#endif
#include <vector>

#include "engine/base/FileData.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/input/EventDispatcher.h"
#include "engine/platform/Application.h"
#include "engine/platform/GLView.h"
#include "engine/platform/Letterbox.h"
#include "engine/platform/RendererChoice.h"
#include "engine/platform/sdl/SdlRenderer.h"

namespace eng {

struct GLView::Impl {
    SDL_Window* window = nullptr;
    SDL_Surface* offscreen = nullptr;  // headless target
    SDL_Renderer* sdl = nullptr;
    std::unique_ptr<SdlRenderer> renderer;
    bool videoStarted = false;
    bool eventsStarted = false;
    bool closed = false;
    bool mouseDown = false;
    std::map<SDL_FingerID, int> fingers;  // SDL finger -> touch id (mouse is 0)
    int nextFingerId = 1;
    int windowedW = 0, windowedH = 0;  // the window's size and place before it went fullscreen
    int windowedX = 0, windowedY = 0;
    Letterbox box;  // the design area in the output, updated every frame
    // A window's back buffer is gone after presenting; a requested capture is taken before.
    bool captureNextFrame = false;
    // The window's pixels are not what the last frame drew (new, exposed, resized).
    bool redraw = true;
    bool optimised = true;
    uint64_t presented = 0;
    std::vector<uint8_t> captured;
    int capturedW = 0, capturedH = 0;

    ~Impl() {
        renderer.reset();
        if (sdl) SDL_DestroyRenderer(sdl);
        if (window) SDL_DestroyWindow(window);
        if (offscreen) SDL_FreeSurface(offscreen);
        if (videoStarted) SDL_QuitSubSystem(SDL_INIT_VIDEO);
        if (eventsStarted) SDL_QuitSubSystem(SDL_INIT_EVENTS);
    }
};

// ---------------------------------------------------------------------------------------
// [SECTION] options

namespace {
GLContextAttrs s_attrs;
GLViewOptions s_options;
}  // namespace

void GLView::setGLContextAttrs(const GLContextAttrs& attrs) { s_attrs = attrs; }
GLContextAttrs GLView::getGLContextAttrs() { return s_attrs; }
void GLView::setDefaultOptions(const GLViewOptions& options) { s_options = options; }
const GLViewOptions& GLView::getDefaultOptions() { return s_options; }

namespace {
GLView::FileDropHandler& dropHandler() {
    static GLView::FileDropHandler handler;
    return handler;
}
}  // namespace

void GLView::setFileDropHandler(FileDropHandler handler) { dropHandler() = std::move(handler); }

// ---------------------------------------------------------------------------------------
// [SECTION] creation

namespace {
// What runs a GL renderer, as the driver names it; empty for any other renderer.
std::string glRendererOf(SDL_Renderer* sdl) {
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(sdl, &info) != 0 || std::strncmp(info.name, "opengl", 6) != 0) return "";
    // SDL leaves the renderer's context current once it is made.
    using GetString = const GLubyte*(APIENTRY*)(GLenum);
    auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const GLubyte* name = getString && SDL_GL_GetCurrentContext() ? getString(GL_RENDERER) : nullptr;
    return name ? reinterpret_cast<const char*>(name) : "";
}

// SDL's software renderer by index: with a driver index of -1 SDL_RENDER_DRIVER would win.
SDL_Renderer* createSoftwareRenderer(SDL_Window* window) {
    for (int i = 0; i < SDL_GetNumRenderDrivers(); ++i) {
        SDL_RendererInfo info;
        if (SDL_GetRenderDriverInfo(i, &info) == 0 && std::strcmp(info.name, "software") == 0)
            return SDL_CreateRenderer(window, i, SDL_RENDERER_SOFTWARE);
    }
    return nullptr;
}

// The driver and GL renderer string of SDL's accelerated renderer on a hidden window of its
// own (video started); false when it cannot be made.
bool probeAccelerated(std::string& driver, std::string& gl) {
    SDL_Window* probe = SDL_CreateWindow("", 0, 0, 1, 1, SDL_WINDOW_HIDDEN);
    SDL_Renderer* sdl = probe ? SDL_CreateRenderer(probe, -1, SDL_RENDERER_ACCELERATED) : nullptr;
    SDL_RendererInfo info;
    const bool ok = sdl && SDL_GetRendererInfo(sdl, &info) == 0;
    if (ok) {
        driver = info.name;
        gl = glRendererOf(sdl);
    }
    if (sdl) SDL_DestroyRenderer(sdl);
    if (probe) SDL_DestroyWindow(probe);
    return ok;
}

#ifdef __unix__
// The probe runs in a child process: a software rasteriser, once loaded, stays resident
// (its libraries are never unloaded) and would double the memory of a program that then
// does not use it. The child has not touched the display yet, so it opens its own.
bool probeAcceleratedApart(std::string& driver, std::string& gl) {
    int fds[2];
    if (pipe(fds) != 0) return false;
    const pid_t child = fork();
    if (child == 0) {
        close(fds[0]);
        std::string d, g;
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0 && probeAccelerated(d, g)) {
            const std::string line = d + "\n" + g;
            ssize_t ignored = write(fds[1], line.data(), line.size());
            (void)ignored;
        }
        _exit(0);  // nothing of the parent's is flushed or torn down twice
    }
    close(fds[1]);
    std::string got;
    if (child > 0) {
        // A driver that hangs must not hang the game: what has not come in 10 s counts as none.
        pollfd wait{fds[0], POLLIN, 0};
        char buffer[512];
        while (poll(&wait, 1, 10000) == 1) {
            const ssize_t n = read(fds[0], buffer, sizeof buffer);
            if (n <= 0) break;
            got.append(buffer, size_t(n));
        }
        kill(child, SIGKILL);  // a no-op once it has ended
        waitpid(child, nullptr, 0);
    }
    close(fds[0]);
    const size_t newline = got.find('\n');
    if (newline == std::string::npos) return false;
    driver = got.substr(0, newline);
    gl = got.substr(newline + 1);
    return true;
}
#endif

// Whether SDL's accelerated renderer should draw the window.
bool acceleratedIsCheap(RendererMode mode) {
    if (mode != RendererMode::AUTO) return mode == RendererMode::ACCELERATED;
    std::string driver, gl;
#ifdef __unix__
    // Apart only before this process opens the display: a child would share its connection.
    const bool known = SDL_WasInit(SDL_INIT_VIDEO) ? probeAccelerated(driver, gl) : probeAcceleratedApart(driver, gl);
#else
    const bool known = probeAccelerated(driver, gl);
#endif
    if (!known) return true;  // what cannot be asked is left to SDL
    const bool cheap = keepsAcceleratedRenderer(mode, driver, gl);
    if (!cheap)
        log("GLView: '%s' on '%s' runs on the CPU; SDL's software renderer is cheaper", driver.c_str(), gl.c_str());
    return cheap;
}

SDL_Renderer* createRenderer(SDL_Window* window, bool accelerated) {
    // The software renderer draws straight into the window's framebuffer, which keeps its
    // pixels, rather than into a GL texture drawn whole at each present. The environment's
    // SDL_FRAMEBUFFER_ACCELERATION still wins over this.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    SDL_Renderer* sdl = accelerated ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED) : nullptr;
    if (!sdl) sdl = createSoftwareRenderer(window);
    SDL_RendererInfo info;
    if (sdl && SDL_GetRendererInfo(sdl, &info) == 0) log("GLView: drawing with SDL's '%s' renderer", info.name);
    return sdl;
}

bool openWindow(GLView::Impl& impl, const std::string& name, int w, int h, bool fullscreen) {
    const char* driver = SDL_getenv("SDL_VIDEODRIVER");
    if (driver && std::strcmp(driver, "dummy") == 0) return false;  // asked for no display
    const bool accelerated = acceleratedIsCheap(s_options.renderer);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return false;
    impl.videoStarted = true;
    // Without a display SDL may pick a driver that shows nothing; that is headless too.
    const char* current = SDL_GetCurrentVideoDriver();
    if (!current || std::strcmp(current, "offscreen") == 0 || std::strcmp(current, "dummy") == 0) {
        SDL_SetError("no display");
        return false;
    }
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    impl.window = SDL_CreateWindow(name.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h, flags);
    if (!impl.window) return false;
    impl.windowedW = w;
    impl.windowedH = h;
    impl.sdl = createRenderer(impl.window, accelerated);
    return impl.sdl != nullptr;
}

void closeWindow(GLView::Impl& impl) {
    if (impl.sdl) SDL_DestroyRenderer(impl.sdl);
    if (impl.window) SDL_DestroyWindow(impl.window);
    if (impl.videoStarted) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    impl.sdl = nullptr;
    impl.window = nullptr;
    impl.videoStarted = false;
}

constexpr Uint32 kOffscreenFormat = SDL_PIXELFORMAT_RGB888;

// Drawing into a surface needs no video driver, only the event queue; leaving video alone
// lets a later view in the same process still open a real window.
bool openOffscreen(GLView::Impl& impl, int w, int h) {
    if (SDL_InitSubSystem(SDL_INIT_EVENTS) != 0) return false;
    impl.eventsStarted = true;
    // The format of a window on a 24-bit X display, so that the headless view (the tests, the
    // benchmarks) draws with the same blitters of SDL's as a desktop window does.
    impl.offscreen = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, kOffscreenFormat);
    if (!impl.offscreen) return false;
    impl.sdl = SDL_CreateSoftwareRenderer(impl.offscreen);
    return impl.sdl != nullptr;
}
}  // namespace

GLView* GLView::create(const std::string& name) {
    return createWithRect(name, Rect(0, 0, float(s_options.frameWidth), float(s_options.frameHeight)));
}

GLView* GLView::createWithRect(const std::string& name, const Rect& rect) {
    const int w = std::max(1, int(std::lround(rect.size.width)));
    const int h = std::max(1, int(std::lround(rect.size.height)));
    auto* view = new GLView();
    view->m_name = name;
    view->m_impl = std::make_unique<Impl>();
    Impl& impl = *view->m_impl;
    bool ok = false;
    if (!s_options.headless) {
        ok = openWindow(impl, name, w, h, s_options.fullscreen);
        if (!ok) {
            eng::log("%s: no display could be opened (%s); running headless", name.c_str(), SDL_GetError());
            closeWindow(impl);
        }
    }
    if (!ok) {
        view->m_headless = true;
        ok = openOffscreen(impl, w, h);
    }
    if (!ok) {
        warn("GLView: cannot create a view: %s", SDL_GetError());
        delete view;
        return nullptr;
    }
    int outW = w, outH = h;
    if (impl.window) SDL_GetWindowSize(impl.window, &outW, &outH);
    view->m_frameSize = Size(float(outW), float(outH));
    impl.renderer = std::make_unique<SdlRenderer>(impl.sdl);
    // Smooth scaling on screen; the offscreen view keeps texels sharp, as tests read pixels.
    impl.renderer->setSmoothScaling(impl.window != nullptr);
    impl.renderer->setTargetFormat(impl.window ? SDL_GetWindowPixelFormat(impl.window)
                                               : impl.offscreen->format->format);
    view->setDesignResolutionSize(float(outW), float(outH), ResolutionPolicy::SHOW_ALL);
    view->autorelease();
    return view;
}

GLView::~GLView() = default;

// ---------------------------------------------------------------------------------------
// [SECTION] design resolution and frames

namespace {
// No SDL logical size: SDL would then map mouse events itself, and round the design size.
// The output size is asked each time, so a resize or fullscreen switch is followed at once.
void placeDesign(GLView::Impl& impl, const Size& design) {
    int outW = 0, outH = 0;
    SDL_GetRendererOutputSize(impl.sdl, &outW, &outH);
    impl.box = fitDesign(design, float(outW), float(outH));
    impl.renderer->setDesignPlacement(design.height, impl.box, outW, outH);
}
}  // namespace

// Every policy letterboxes: the design area keeps its aspect inside the frame.
void GLView::setDesignResolutionSize(float width, float height, ResolutionPolicy) {
    if (width <= 0 || height <= 0) {
        log("GLView: ignoring design size %gx%g", double(width), double(height));
        return;
    }
    m_designSize = Size(width, height);
    placeDesign(*m_impl, m_designSize);
    m_impl->redraw = true;
}

Renderer* GLView::getRenderer() const { return m_impl->renderer.get(); }

// The clear, if the frame needs one, comes when the frame is drawn.
void GLView::beginFrame() {
    placeDesign(*m_impl, m_designSize);
    m_impl->renderer->beginFrame();
}

void GLView::setOptimisedDrawing(bool on) {
    m_impl->optimised = on;
    m_impl->redraw = true;
}

void GLView::redrawNextFrame() { m_impl->redraw = true; }

bool GLView::isOptimisedDrawing() const { return m_impl->optimised; }

uint64_t GLView::getPresentedFrames() const { return m_impl->presented; }

uint64_t GLView::getDrawnPixels() const { return m_impl->renderer->drawnPixels(); }

const std::vector<PixelBox>& GLView::getDrawnAreas() const { return m_impl->renderer->drawnAreas(); }

namespace {
bool readRenderer(SDL_Renderer* sdl, std::vector<uint8_t>& rgba, int& w, int& h) {
    if (SDL_GetRendererOutputSize(sdl, &w, &h) != 0 || w <= 0 || h <= 0) return false;
    rgba.assign(size_t(w) * size_t(h) * 4, 0);
    // The viewport is the whole output, so this reads the bars too.
    const bool ok = SDL_RenderReadPixels(sdl, nullptr, SDL_PIXELFORMAT_RGBA32, rgba.data(), w * 4) == 0;
    if (!ok) warn("GLView: cannot read the frame back: %s", SDL_GetError());
    return ok;
}

// SDL's software renderer presents a window by copying its framebuffer to the screen; a
// frame drawn only in part needs only those parts copied.
void present(GLView::Impl& impl) {
    const std::vector<PixelBox>& areas = impl.renderer->drawnAreas();
    int outW = 0, outH = 0;
    SDL_GetRendererOutputSize(impl.sdl, &outW, &outH);
    const bool whole = areas.size() == 1 && areas[0].contains(PixelBox{0, 0, outW, outH});
    if (impl.window && impl.renderer->keepsPixels() && !whole) {
        std::vector<SDL_Rect> rects;
        for (const PixelBox& a : areas) rects.push_back(SDL_Rect{a.x0, a.y0, a.x1 - a.x0, a.y1 - a.y0});
        if (SDL_RenderFlush(impl.sdl) == 0 &&
            SDL_UpdateWindowSurfaceRects(impl.window, rects.data(), int(rects.size())) == 0)
            return;
    }
    SDL_RenderPresent(impl.sdl);
}
}  // namespace

// A frame that draws what the last one drew is not drawn again, nor presented: the window
// (or the offscreen surface) still shows it.
void GLView::endFrame() {
    Impl& impl = *m_impl;
    const bool changed = impl.renderer->finishFrame(impl.optimised);
    const bool force = impl.redraw || impl.captureNextFrame || !impl.optimised;
    if (!changed && !force) return;
    impl.redraw = false;
    if (!impl.renderer->drawFrame(force)) return;
    ++impl.presented;
    if (m_impl->captureNextFrame && !m_headless) {
        m_impl->captureNextFrame = false;
        if (!readRenderer(m_impl->sdl, m_impl->captured, m_impl->capturedW, m_impl->capturedH))
            m_impl->captured.clear();
    }
    present(impl);
}

// ---------------------------------------------------------------------------------------
// [SECTION] events

// Window points -> output pixels (they differ on a high-density screen) -> design space.
// The letterbox is computed afresh: events of a resize arrive before the next frame.
Vec2 GLView::windowToDesign(float x, float y) const {
    int outW = 0, outH = 0;
    SDL_GetRendererOutputSize(m_impl->sdl, &outW, &outH);
    int winW = outW, winH = outH;
    if (m_impl->window) SDL_GetWindowSize(m_impl->window, &winW, &winH);
    if (outW <= 0 || outH <= 0 || winW <= 0 || winH <= 0) return Vec2(x, y);
    const Letterbox box = fitDesign(m_designSize, float(outW), float(outH));
    return outputToDesign(box, m_designSize, x * float(outW) / float(winW), y * float(outH) / float(winH));
}

Vec2 GLView::fingerToDesign(float x, float y) const {
    int outW = 0, outH = 0;
    SDL_GetRendererOutputSize(m_impl->sdl, &outW, &outH);
    const Letterbox box = fitDesign(m_designSize, float(outW), float(outH));
    return outputToDesign(box, m_designSize, x * float(outW), y * float(outH));
}

void GLView::setFullscreen(bool on) {
    Impl& impl = *m_impl;
    if (!impl.window || on == isFullscreen()) return;
    SDL_Rect screen{};
    if (on) {
        SDL_GetWindowSize(impl.window, &impl.windowedW, &impl.windowedH);
        SDL_GetWindowPosition(impl.window, &impl.windowedX, &impl.windowedY);
        // Without a window manager nothing grows the window for fullscreen, yet SDL then draws
        // for the screen's size and the window shows a corner of it: the window takes the
        // screen's place and size itself first (a window manager does the same after).
        if (SDL_GetDisplayBounds(SDL_GetWindowDisplayIndex(impl.window), &screen) == 0) {
            SDL_SetWindowPosition(impl.window, screen.x, screen.y);
            SDL_SetWindowSize(impl.window, screen.w, screen.h);
        }
    }
    if (SDL_SetWindowFullscreen(impl.window, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
        warn("GLView: cannot switch fullscreen: %s", SDL_GetError());
        if (on && screen.w > 0) {
            SDL_SetWindowSize(impl.window, impl.windowedW, impl.windowedH);
            SDL_SetWindowPosition(impl.window, impl.windowedX, impl.windowedY);
        }
        return;
    }
    // Without a window manager SDL keeps the screen's size after fullscreen: the window gets
    // back its own size and place.
    if (!on && impl.windowedW > 0 && impl.windowedH > 0) {
        SDL_SetWindowSize(impl.window, impl.windowedW, impl.windowedH);
        SDL_SetWindowPosition(impl.window, impl.windowedX, impl.windowedY);
    }
}

bool GLView::isFullscreen() const {
    return m_impl->window && (SDL_GetWindowFlags(m_impl->window) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
}

namespace {
KeyCode keyOf(SDL_Keycode key) {
    switch (key) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK: return KeyCode::BACK;
        case SDLK_F11: return KeyCode::F11;
        case SDLK_m: return KeyCode::M;
        case SDLK_l: return KeyCode::L;
        default: return KeyCode::UNKNOWN;
    }
}

// Every finger is a touch of its own, so two players' taps and a held finger never get in
// each other's way; the mouse is touch 0.
void handleFinger(GLView& view, GLView::Impl& impl, const SDL_TouchFingerEvent& f, Uint32 type) {
    EventDispatcher* dispatcher = Director::getInstance()->getEventDispatcher();
    const Vec2 p = view.fingerToDesign(f.x, f.y);
    if (type == SDL_FINGERDOWN) {
        const int id = impl.nextFingerId++;
        impl.fingers[f.fingerId] = id;
        dispatcher->dispatchTouchBegan(id, p);
        return;
    }
    auto it = impl.fingers.find(f.fingerId);
    if (it == impl.fingers.end()) return;
    const int id = it->second;
    if (type == SDL_FINGERMOTION) {
        dispatcher->dispatchTouchMoved(id, p);
        return;
    }
    impl.fingers.erase(it);
    dispatcher->dispatchTouchEnded(id, p);
}

void handleEvent(GLView& view, GLView::Impl& impl, const SDL_Event& e, bool& minimized) {
    EventDispatcher* dispatcher = Director::getInstance()->getEventDispatcher();
    switch (e.type) {
        case SDL_QUIT: impl.closed = true; break;
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_CLOSE) {
                impl.closed = true;
            } else if (e.window.event == SDL_WINDOWEVENT_MINIMIZED) {
                if (!minimized) {
                    minimized = true;
                    if (Application* app = Application::getInstance()) app->enterBackground();
                }
            } else if (e.window.event == SDL_WINDOWEVENT_RESTORED || e.window.event == SDL_WINDOWEVENT_SHOWN ||
                       e.window.event == SDL_WINDOWEVENT_MAXIMIZED) {
                if (minimized) {
                    minimized = false;
                    if (Application* app = Application::getInstance()) app->enterForeground();
                }
            }
            break;
        case SDL_MOUSEBUTTONDOWN:
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
            impl.mouseDown = true;
            dispatcher->dispatchTouchBegan(0, view.windowToDesign(float(e.button.x), float(e.button.y)));
            break;
        case SDL_MOUSEMOTION:
            if (e.motion.which == SDL_TOUCH_MOUSEID || !impl.mouseDown) break;
            dispatcher->dispatchTouchMoved(0, view.windowToDesign(float(e.motion.x), float(e.motion.y)));
            break;
        case SDL_MOUSEBUTTONUP:
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT || !impl.mouseDown) break;
            impl.mouseDown = false;
            dispatcher->dispatchTouchEnded(0, view.windowToDesign(float(e.button.x), float(e.button.y)));
            break;
        case SDL_MOUSEWHEEL: {
            if (e.wheel.which == SDL_TOUCH_MOUSEID || e.wheel.preciseY == 0) break;
            const float turn = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -e.wheel.preciseY : e.wheel.preciseY;
            dispatcher->dispatchMouseScroll(view.windowToDesign(e.wheel.mouseX, e.wheel.mouseY), turn);
            break;
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: handleFinger(view, impl, e.tfinger, e.type); break;
        case SDL_DROPFILE: {
            // SDL hands over the text; it is ours to free, whatever the handler does.
            std::unique_ptr<char, decltype(&SDL_free)> file(e.drop.file, &SDL_free);
            if (file && dropHandler()) dropHandler()(file.get());
            break;
        }
        case SDL_KEYDOWN: {
            if (e.key.repeat) break;
            const KeyCode key = keyOf(e.key.keysym.sym);
            if (key == KeyCode::UNKNOWN) break;
            if (key == KeyCode::F11) view.setFullscreen(!view.isFullscreen());
            dispatcher->dispatchKeyPressed(key);
            break;
        }
        default: break;
    }
}
}  // namespace

// What the window shows may be gone: the next frame is drawn whether or not it changed.
void GLView::noteWindowChange(const SDL_Event& e) {
    if (e.type != SDL_WINDOWEVENT) return;
    switch (e.window.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            m_frameSize = Size(float(e.window.data1), float(e.window.data2));
            m_impl->redraw = true;
            if (m_onFrameSize) m_onFrameSize(m_frameSize);
            break;
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_RESIZED: m_impl->redraw = true; break;
        default: break;
    }
}

bool GLView::pollEvents() {
    RefPtr<GLView> keep(this);
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        handleEvent(*this, *m_impl, e, m_minimized);
        noteWindowChange(e);
    }
    return !m_impl->closed;
}

bool GLView::waitEvents(int timeoutMs) {
    if (timeoutMs > 0) {
        SDL_Event e;
        if (SDL_WaitEventTimeout(&e, timeoutMs) == 1) {
            handleEvent(*this, *m_impl, e, m_minimized);
            noteWindowChange(e);
        }
    }
    return pollEvents();
}

// ---------------------------------------------------------------------------------------
// [SECTION] read-back and screenshots

bool GLView::readPixels(std::vector<uint8_t>& rgba, int& width, int& height) const {
    if (m_headless) {
        // The surface still holds the last frame drawn.
        SDL_Surface* s = m_impl->offscreen;
        width = s->w;
        height = s->h;
        rgba.resize(size_t(width) * size_t(height) * 4);
        return SDL_ConvertPixels(width, height, s->format->format, s->pixels, s->pitch, SDL_PIXELFORMAT_RGBA32,
                                 rgba.data(), width * 4) == 0;
    }
    m_impl->captureNextFrame = true;
    Director::getInstance()->drawScene();
    if (m_impl->captured.empty()) return false;
    rgba = m_impl->captured;
    width = m_impl->capturedW;
    height = m_impl->capturedH;
    return true;
}

namespace {
// The PNG is made in memory and then written with every write checked: SDL_image's own file
// writing let a full disk pass as a screenshot written. Deflate never grows the pixels by
// more than a few bytes per block, so the buffer is made large enough once.
bool encodePng(SDL_Surface* surface, std::vector<uint8_t>& png) {
    const size_t raw = size_t(surface->h) * (size_t(surface->w) * 4 + 1);
    png.resize(raw + raw / 64 + 65536);
    SDL_RWops* rw = SDL_RWFromMem(png.data(), int(std::min(png.size(), size_t(INT32_MAX))));
    if (!rw) return false;
    const bool ok = IMG_SavePNG_RW(surface, rw, 0) == 0;
    const Sint64 size = SDL_RWtell(rw);
    SDL_RWclose(rw);
    png.resize(ok && size > 0 ? size_t(size) : 0);
    return !png.empty();
}
}  // namespace

bool GLView::saveScreenshot(const std::string& path) const {
    std::vector<uint8_t> rgba;
    int w = 0, h = 0;
    if (!readPixels(rgba, w, h)) return false;
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(rgba.data(), w, h, 32, w * 4, SDL_PIXELFORMAT_RGBA32);
    if (!s) {
        warn("GLView: cannot make the screenshot surface: %s", SDL_GetError());
        return false;
    }
    std::vector<uint8_t> png;
    const bool encoded = encodePng(s, png);
    SDL_FreeSurface(s);
    if (!encoded) {
        warn("GLView: cannot make the screenshot: %s", IMG_GetError());
        return false;
    }
    std::string error;
    if (!writeFile(path, png, error)) {
        warn("GLView: cannot write screenshot '%s': %s", path.c_str(), error.c_str());
        return false;
    }
    return true;
}

}  // namespace eng
