// SPDX-License-Identifier: MIT
#pragma once

#include <functional>
#include <string>

namespace eng {

struct RunOptions {
    int frames = -1;         // stop after this many frames (-1: until the window closes)
    bool fastSteps = false;  // step frames back to back with dt = the animation interval
    std::string screenshot;  // PNG of the last frame drawn, written before exit
    // Called before each frame with the index of the frame about to run (input scripts,
    // the autoplay bot).
    std::function<void(long frame)> beforeFrame;
    // Where run() does not return (a browser), called with the exit code when the loop ends.
    std::function<void(int code)> onEnd;
};

// The application object: the start-up hooks and the frame loop. The real loop waits for
// the animation interval between frames and sleeps while minimised.
class Application {
public:
    Application();
    virtual ~Application();
    static Application* getInstance();

    virtual void initGLContextAttrs() {}
    virtual bool applicationDidFinishLaunching() = 0;
    virtual void applicationDidEnterBackground() = 0;
    virtual void applicationWillEnterForeground() = 0;

    // Runs the hooks and the loop; returns the process exit code (1 when start-up fails or
    // the screenshot asked for cannot be written). In a browser it hands the loop to the
    // page's animation frames and does not return.
    int run(const RunOptions& options);
    // Simulates the host going to the background / coming back (the window back end does
    // this on minimise / restore).
    void enterBackground();
    void enterForeground();

private:
    struct Loop;
    // One turn of the loop; false when it ends. Paced: sleeps until the next frame is due.
    bool stepLoop(Loop& loop, bool paced);
    int finishLoop(const Loop& loop);
    static Application* s_instance;
    bool m_inBackground = false;
};

}  // namespace eng
