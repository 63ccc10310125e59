// SPDX-License-Identifier: MIT
#include "shell/AppDelegate.h"

#include "engine/core/Director.h"
#include "engine/core/FileUtils.h"
#include "engine/platform/GLView.h"
#include "kit/MainControl.h"
#include "progress/PlayerOptions.h"
#include "shell/BackKey.h"
#include "shell/LayerFactory.h"
#include "shell/ScreenTurn.h"
#include "ui/LanguageFile.h"

void AppDelegate::initGLContextAttrs() {
    eng::GLContextAttrs attrs;
    attrs.redBits = 8;
    attrs.greenBits = 8;
    attrs.blueBits = 8;
    attrs.alphaBits = 8;
    attrs.depthBits = 24;
    attrs.stencilBits = 8;
    eng::GLView::setGLContextAttrs(attrs);
}

bool AppDelegate::applicationDidFinishLaunching() {
    auto* director = eng::Director::getInstance();
    // A view the director already holds is kept; a failed creation ends the launch before any of
    // the set-up below.
    if (!director->getOpenGLView()) {
        eng::GLView* view = eng::GLView::create("quibbet");
        if (!view) return false;  // neither a window nor an offscreen surface
        director->setOpenGLView(view);
    }
    eng::GLView* view = director->getOpenGLView();
    director->setDisplayStats(false);
    director->setAnimationInterval(kAnimationInterval);
    screen_turn::arrangeAtLaunch(view);
    eng::FileUtils::getInstance()->addSearchPath("res");
    language_file::applyAtStart();
    // Called for its constructor, which reads the stored choices; placed before startGame, it has
    // them ready for the first screen.
    PlayerOptions::getInstance();  // hands the effects switch to the sound at once
    LayerFactory::install();
    MainControl::getInstance()->startGame();
    // Once only: a second listener would hand each press on twice. The target layer is looked up
    // at each press, so none is passed here.
    BackKey::install();
    return true;
}

// OnLineManager counts down on its own thread, so stopping the frame loop does not pause it.
void AppDelegate::applicationDidEnterBackground() { eng::Director::getInstance()->stopAnimation(); }

void AppDelegate::applicationWillEnterForeground() { eng::Director::getInstance()->startAnimation(); }
