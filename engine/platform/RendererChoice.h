// SPDX-License-Identifier: MIT
// Which of SDL's renderers a window draws with. A GPU's renderer is the cheap one; OpenGL on a
// rasteriser that runs on the CPU costs many times SDL's own software renderer for the same
// pixels, and loses its back buffer at each present, so only the software renderer can draw
// just the areas that changed.
#pragma once

#include <string>

namespace eng {

enum class RendererMode {
    AUTO,         // the accelerated renderer unless it turns out to run on the CPU
    SOFTWARE,     // SDL's software renderer into the window's own framebuffer
    ACCELERATED,  // SDL's accelerated renderer, whatever runs it
};

// "auto", "software" or "accelerated"; false (and `mode` untouched) for anything else.
bool parseRendererMode(const std::string& text, RendererMode& mode);
const char* rendererModeName(RendererMode mode);

// Whether an OpenGL renderer string (glGetString(GL_RENDERER)) names a rasteriser that runs
// on the CPU: Mesa's llvmpipe, softpipe and swrast, and the like. Case does not matter.
bool isSoftwareRasteriser(const std::string& glRenderer);

// Whether to keep the accelerated renderer SDL made: `driver` is its SDL name ("opengl",
// "opengles2", "direct3d", ...), `glRenderer` its GL renderer string (empty if not GL).
bool keepsAcceleratedRenderer(RendererMode mode, const std::string& driver, const std::string& glRenderer);

}  // namespace eng
