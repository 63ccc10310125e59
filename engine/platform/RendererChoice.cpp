// SPDX-License-Identifier: MIT
#include "engine/platform/RendererChoice.h"

#include <algorithm>
#include <cctype>

namespace eng {

bool parseRendererMode(const std::string& text, RendererMode& mode) {
    for (RendererMode m : {RendererMode::AUTO, RendererMode::SOFTWARE, RendererMode::ACCELERATED}) {
        if (text == rendererModeName(m)) {
            mode = m;
            return true;
        }
    }
    return false;
}

const char* rendererModeName(RendererMode mode) {
    switch (mode) {
        case RendererMode::SOFTWARE: return "software";
        case RendererMode::ACCELERATED: return "accelerated";
        case RendererMode::AUTO: break;
    }
    return "auto";
}

bool isSoftwareRasteriser(const std::string& glRenderer) {
    std::string lower(glRenderer);
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    // Mesa's three, Mesa's old name for swrast, SwiftShader, and the GL 1.1 that Windows
    // and macOS fall back to without a driver.
    static const char* const kNames[] = {"llvmpipe",
                                         "softpipe",
                                         "swrast",
                                         "software rasterizer",
                                         "swiftshader",
                                         "gdi generic",
                                         "apple software renderer"};
    return std::any_of(std::begin(kNames), std::end(kNames),
                       [&](const char* name) { return lower.find(name) != std::string::npos; });
}

bool keepsAcceleratedRenderer(RendererMode mode, const std::string& driver, const std::string& glRenderer) {
    if (mode != RendererMode::AUTO) return mode == RendererMode::ACCELERATED;
    // A GL renderer that does not say what runs it is taken for a GPU; so is any other API.
    const bool gl = driver.rfind("opengl", 0) == 0;
    return !(gl && isSoftwareRasteriser(glRenderer));
}

}  // namespace eng
