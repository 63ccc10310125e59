// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/base/Types.h"
#include "engine/nodes/DrawList.h"
#include "engine/platform/RendererChoice.h"

union SDL_Event;

namespace eng {

class Renderer;

struct GLContextAttrs {
    int redBits = 8, greenBits = 8, blueBits = 8, alphaBits = 8, depthBits = 24, stencilBits = 8;
};

enum class ResolutionPolicy { SHOW_ALL, EXACT_FIT, NO_BORDER, FIXED_HEIGHT, FIXED_WIDTH };

// How the desktop program wants its view; read when a view is created.
struct GLViewOptions {
    bool headless = false;  // no window: SDL's software renderer draws into a surface
    bool fullscreen = false;
    int frameWidth = 1334, frameHeight = 750;
    RendererMode renderer = RendererMode::AUTO;  // what a window draws with
};

// The window (or offscreen surface) with its renderer. The design area is scaled to fit the
// output and centred, so a resized or fullscreen window keeps its aspect with black bars.
// Keys: Escape (and a phone's back key) go to the dispatcher as KeyCode::BACK, M and L as
// KeyCode::M and KeyCode::L; F11 switches fullscreen here and is passed on as well.
class GLView : public Ref {
public:
    static void setGLContextAttrs(const GLContextAttrs& attrs);
    static GLContextAttrs getGLContextAttrs();
    static void setDefaultOptions(const GLViewOptions& options);
    static const GLViewOptions& getDefaultOptions();

    // Null when neither a window nor the offscreen fallback can be made. Falls back to
    // headless (with a line saying so) when no display can be opened.
    static GLView* create(const std::string& name);
    static GLView* createWithRect(const std::string& name, const Rect& rect);
    ~GLView() override;

    const std::string& getViewName() const { return m_name; }
    bool isHeadless() const { return m_headless; }
    Size getFrameSize() const { return m_frameSize; }
    // Called with the new frame size when the window's size changes (a resize, a fullscreen
    // switch, a phone turned), while events are polled; the design area stays unless the
    // callback sets another one.
    void setFrameSizeCallback(std::function<void(const Size&)> callback) { m_onFrameSize = std::move(callback); }
    void setDesignResolutionSize(float width, float height, ResolutionPolicy policy);
    Size getDesignResolutionSize() const { return m_designSize; }
    Size getVisibleSize() const { return m_designSize; }
    Vec2 getVisibleOrigin() const { return Vec2::ZERO; }

    // Window events: input goes to the director's dispatcher as touches in design space.
    // Returns false once the window has been closed.
    bool pollEvents();
    // Like pollEvents, but first sleeps until an event arrives or timeoutMs has passed.
    bool waitEvents(int timeoutMs);
    bool isMinimized() const { return m_minimized; }
    // A window point (as mouse events give it) as a design point, bars accounted for.
    Vec2 windowToDesign(float x, float y) const;
    // A finger's place, normalised 0..1 over the window, as a design point.
    Vec2 fingerToDesign(float x, float y) const;

    // A windowed view fills the screen (keeping the design area's aspect) or goes back to
    // its window; a headless view stays as it is.
    void setFullscreen(bool on);
    bool isFullscreen() const;

    Renderer* getRenderer() const;
    void beginFrame();  // starts recording the frame's draws
    // Draws and presents the frame, unless it draws exactly what the last one did and the
    // window still shows that (then it presents nothing). Where the target keeps its pixels
    // (SDL's software renderer), only the areas that changed are drawn again.
    void endFrame();
    // On (the default): leave out what opaque draws hide, draw opaque textures unblended,
    // skip the clear under a full-screen opaque draw and unchanged frames. Off: draw every
    // frame in full, blending everything; the pixels must be the same either way.
    void setOptimisedDrawing(bool on);
    bool isOptimisedDrawing() const;
    // The next frame is drawn even if it shows what the last one did.
    void redrawNextFrame();
    // Frames drawn and presented so far.
    uint64_t getPresentedFrames() const;
    // Output pixels drawn so far: a frame drawn in full counts the whole output, one drawn
    // only where it changed counts those areas.
    uint64_t getDrawnPixels() const;
    // The areas of output the last frame drawn drew (all of it when drawn in full).
    const std::vector<PixelBox>& getDrawnAreas() const;
    // A file dropped on the window (its path, UTF-8): the handler runs on the main thread
    // while events are polled, between frames. Empty: drops are ignored.
    using FileDropHandler = std::function<void(const std::string& path)>;
    static void setFileDropHandler(FileDropHandler handler);
    // PNG of the last frame drawn.
    bool saveScreenshot(const std::string& path) const;
    // The last frame drawn, RGBA8 rows top to bottom, in frame pixels (headless views keep
    // it; a window redraws the running scene to read it back). False when there is none.
    bool readPixels(std::vector<uint8_t>& rgba, int& width, int& height) const;

    struct Impl;

private:
    GLView() = default;
    void noteWindowChange(const SDL_Event& e);
    std::string m_name;
    bool m_headless = false;
    bool m_minimized = false;
    Size m_frameSize, m_designSize;
    std::function<void(const Size&)> m_onFrameSize;
    std::unique_ptr<Impl> m_impl;
};

}  // namespace eng
