/*
 * Forwards a manager's call to the running screen. Each call takes the current scene from
 * MainControl, looks up the row by the id stored in that scene, and runs the stored function on
 * its layer if the row has one.
 */
#include "shell/ScreenHooks.h"

#include "shell/GameScene.h"
#include "shell/LayerFactory.h"
#include "shell/MainControl.h"

ScreenHookTable& ScreenHookTable::instance() {
    // The table is filled inside the static's initialiser, so no caller sees it half filled; it is
    // never deleted.
    static ScreenHookTable* const table = [] {
        auto* t = new ScreenHookTable();
        LayerFactory::fillScreenHooks(*t);
        return t;
    }();
    return *table;
}

const ScreenHooks* ScreenHookTable::find(SceneId id) const {
    auto row = m_rows.find(id);
    return row == m_rows.end() ? nullptr : &row->second;
}

ScreenHookTable::Running ScreenHookTable::running() const {
    GameScene* scene = MainControl::getInstance()->getCurScene();
    if (!scene) return {};
    return {scene->getLayer(), find(scene->getSceneID())};
}

bool ScreenHookTable::updatePropsLable() const {
    const Running r = running();
    if (!r.hooks || !r.hooks->updatePropsLable) return false;
    // The layer may be null here; the stored function then does nothing, yet true is returned,
    // since the row has the call.
    r.hooks->updatePropsLable(r.layer);
    return true;
}

bool ScreenHookTable::updatePause(bool visible) const {
    const Running r = running();
    if (!r.hooks || !r.hooks->updatePause) return false;
    r.hooks->updatePause(r.layer, visible);
    return true;
}

bool ScreenHookTable::setRedVisiable(bool visible) const {
    const Running r = running();
    if (!r.hooks || !r.hooks->setRedVisiable) return false;
    r.hooks->setRedVisiable(r.layer, visible);
    return true;
}

eng::Node* ScreenHookTable::redDotScreen() const {
    const Running r = running();
    return r.hooks && r.hooks->setRedVisiable ? r.layer : nullptr;
}
