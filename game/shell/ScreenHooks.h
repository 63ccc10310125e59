// The calls the managers make on whatever screen is running (new prop counts, the pause
// dialog's placeholder, the red dot), one row per scene id. DataManager and World ask here
// and so need not know the screen classes; LayerFactory.cpp, which knows every screen,
// fills the table on first use.
//
// A new screen adds its row in LayerFactory::fillScreenHooks, naming only the calls it has:
//   table.add(SCENE_CHALLEGE, ScreenHooks()
//                                 .props(&ChallegeBattle::updatePropsLable)
//                                 .pause(&ChallegeBattle::updatePause));
// A screen answering none of the calls needs no row.
#pragma once

#include <functional>
#include <map>

#include "shell/SceneId.h"

namespace eng {
class Node;
}

struct ScreenHooks {
    std::function<void(eng::Node* layer)> updatePropsLable;
    std::function<void(eng::Node* layer, bool visible)> updatePause;
    std::function<void(eng::Node* layer, bool visible)> setRedVisiable;

    // Each wraps a member of the screen's layer class; a layer of another class (none when
    // the screen's set-up failed) is left alone.
    template <class Layer>
    ScreenHooks& props(void (Layer::*fn)()) {
        updatePropsLable = [fn](eng::Node* n) {
            if (auto* layer = dynamic_cast<Layer*>(n)) (layer->*fn)();
        };
        return *this;
    }
    template <class Layer>
    ScreenHooks& pause(void (Layer::*fn)(bool)) {
        updatePause = flag(fn);
        return *this;
    }
    template <class Layer>
    ScreenHooks& redDot(void (Layer::*fn)(bool)) {
        setRedVisiable = flag(fn);
        return *this;
    }

private:
    template <class Layer>
    static std::function<void(eng::Node*, bool)> flag(void (Layer::*fn)(bool)) {
        return [fn](eng::Node* n, bool on) {
            if (auto* layer = dynamic_cast<Layer*>(n)) (layer->*fn)(on);
        };
    }
};

class ScreenHookTable {
public:
    // The game's table, filled by LayerFactory on first use.
    static ScreenHookTable& instance();

    void add(SceneId id, const ScreenHooks& hooks) { m_rows[id] = hooks; }
    const ScreenHooks* find(SceneId id) const;

    // On the running screen (MainControl::getCurScene()); each does nothing and returns
    // false when there is no running scene or its row lacks the call.
    bool updatePropsLable() const;
    bool updatePause(bool visible) const;
    bool setRedVisiable(bool visible) const;
    // The running screen's layer when its row has a red dot, else null.
    eng::Node* redDotScreen() const;

private:
    struct Running {
        eng::Node* layer = nullptr;
        const ScreenHooks* hooks = nullptr;
    };
    Running running() const;

    std::map<SceneId, ScreenHooks> m_rows;
};
