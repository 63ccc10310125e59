// SPDX-License-Identifier: MIT
#include "engine/platform/RendererChoice.h"

#include <gtest/gtest.h>

using namespace eng;

namespace {

// One row of the table: the inputs of the decision and the expected answer. The name also becomes
// the test's name, so it has to stay unique after everything but letters and digits is dropped.
struct ChoiceCase {
    const char* name;
    RendererMode mode;
    const char* driver;
    const char* glRenderer;
    bool keepsAccelerated;
};

// GL renderer strings as the drivers report them.
const ChoiceCase kChoices[] = {
    {"llvmpipe under Xvfb", RendererMode::AUTO, "opengl", "llvmpipe (LLVM 15.0.6, 256 bits)", false},
    {"softpipe", RendererMode::AUTO, "opengl", "softpipe", false},
    {"swrast on GLES", RendererMode::AUTO, "opengles2", "Mesa swrast", false},
    {"old Mesa software", RendererMode::AUTO, "opengl", "Mesa X11 Software Rasterizer", false},
    {"SwiftShader, other case", RendererMode::AUTO, "opengles2", "Google SWIFTSHADER Device", false},
    {"Windows without a driver", RendererMode::AUTO, "opengl", "GDI Generic", false},
    {"an Intel GPU", RendererMode::AUTO, "opengl", "Mesa Intel(R) UHD Graphics 620 (KBL GT2)", true},
    {"an AMD GPU", RendererMode::AUTO, "opengl", "AMD Radeon RX 6600 (radeonsi, navi23, LLVM 15.0.6)", true},
    {"a GPU that names no renderer", RendererMode::AUTO, "opengl", "", true},
    {"not GL at all", RendererMode::AUTO, "direct3d11", "", true},
    {"forced accelerated on llvmpipe", RendererMode::ACCELERATED, "opengl", "llvmpipe (LLVM 15.0.6, 256 bits)", true},
    {"forced software on a GPU", RendererMode::SOFTWARE, "opengl", "AMD Radeon RX 6600", false},
};

class RendererChoiceTest : public ::testing::TestWithParam<ChoiceCase> {};

}  // namespace

// In AUTO mode the renderer string decides, without regard to case. The match must be narrow: the
// AMD row contains LLVM and the Intel row Mesa, and both keep acceleration. An empty string counts
// as a GPU. The two forced modes override the string, so llvmpipe stays accelerated when asked.
TEST_P(RendererChoiceTest, KeepsTheAcceleratedRendererOnlyOnAGpuUnlessForced) {
    const ChoiceCase& c = GetParam();
    EXPECT_EQ(keepsAcceleratedRenderer(c.mode, c.driver, c.glRenderer), c.keepsAccelerated);
}

INSTANTIATE_TEST_SUITE_P(Drivers, RendererChoiceTest, ::testing::ValuesIn(kChoices),
                         [](const ::testing::TestParamInfo<ChoiceCase>& info) {
                             // GoogleTest accepts only letters, digits and underscores in these
                             // names, so "an Intel GPU" becomes "anIntelGPU". The cast matters
                             // because std::isalnum is undefined for negative char values.
                             std::string name;
                             for (const char* p = info.param.name; *p; ++p)
                                 if (std::isalnum(static_cast<unsigned char>(*p))) name += *p;
                             return name;
                         });

TEST(RendererModeTest, ParsesItsThreeNamesAndNothingElse) {
    for (RendererMode m : {RendererMode::AUTO, RendererMode::SOFTWARE, RendererMode::ACCELERATED}) {
        // Starts at a value other than the expected one, so a parser that returns true without
        // writing its result is caught.
        RendererMode parsed = m == RendererMode::AUTO ? RendererMode::SOFTWARE : RendererMode::AUTO;
        EXPECT_TRUE(parseRendererMode(rendererModeName(m), parsed));
        EXPECT_EQ(parsed, m);
    }
    RendererMode untouched = RendererMode::SOFTWARE;
    // The whole text must match, including case: a capital letter, a shortened name and a trailing
    // space all fail. A failed parse must leave the caller's value alone.
    for (const char* bad : {"", "Software", "opengl", "soft", "auto "}) {
        EXPECT_FALSE(parseRendererMode(bad, untouched)) << bad;
        EXPECT_EQ(untouched, RendererMode::SOFTWARE);
    }
}
