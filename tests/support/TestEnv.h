// SPDX-License-Identifier: MIT
// A headless engine for scene tests: one offscreen view and director per test binary,
// frames stepped at 1/32 s, touches sent through the real event dispatcher, and pixels
// read back from the last frame drawn.
//
//   TEST_F(SceneTest, TapOnButton) {
//       auto* scene = eng::Scene::create(); ...; qbtest::runScene(scene);
//       qbtest::tap({667, 375});
//       qbtest::stepFrames(3);
//   }
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/Types.h"

namespace eng {
class Node;
class Scene;
}  // namespace eng

namespace qbtest {

constexpr float kFrameDt = 1.0f / 32;

// Creates the headless view and hands it to the director, once per process. The design
// size equals the frame size (one design point per pixel). A later call with another size
// makes a new view.
void ensureView(float width = 1334, float height = 750);

// A fresh director: no scene, timers, actions, listeners, sounds or cached pictures; the
// log sink removed; the real clock; the resource root at the source tree with "res" as
// search path; a private writable directory under the build tree.
void resetDirector();

// Makes `scene` the running one now (applied by one frame of dt 0).
void runScene(eng::Scene* scene);

void stepFrames(int frames, float dt = kFrameDt);

// Touches in design space, through the director's dispatcher. Id 0 is the mouse.
void touchDown(const eng::Vec2& p, int id = 0);
void touchMove(const eng::Vec2& p, int id = 0);
void touchUp(const eng::Vec2& p, int id = 0);
void tap(const eng::Vec2& p, int id = 0);  // down and up at the same point

// Draws the running scene and reads the pixel under a design point.
eng::Color4B pixelAt(const eng::Vec2& designPoint);
// Pixel of the frame drawn last (no redraw).
eng::Color4B lastFramePixel(const eng::Vec2& designPoint);

// The node's content box in the scene's space (for nodes neither rotated nor skewed).
eng::Rect worldBox(const eng::Node* node);
// The frame drawn last, read back once. Each pixelAt or lastFramePixel copies the whole
// frame (4 MB at 1334x750): a check that looks at many pixels reads a Frame instead.
class Frame {
public:
    Frame();  // a test failure when there is no view or no frame
    // The pixel under a design point; a test failure outside the frame.
    eng::Color4B at(const eng::Vec2& designPoint) const;

private:
    std::vector<uint8_t> m_rgba;
    int m_width = 0, m_height = 0;
    float m_designWidth = 0, m_designHeight = 0;
};
// Draws the running scene, then reads it.
Frame drawnFrame();

// The source tree's folder, with a trailing '/'.
std::string sourceDir();
// A private scratch folder for this test binary (created, emptied on first use).
std::string scratchDir();

// Collects log lines while alive.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    const std::vector<std::string>& lines() const { return m_lines; }
    bool contains(const std::string& part) const;
    std::string text() const;  // the lines, each followed by "\n"

private:
    std::vector<std::string> m_lines;
};

// Base fixture of scene tests: a headless view, and a fresh director before and after.
class SceneTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
};

}  // namespace qbtest
