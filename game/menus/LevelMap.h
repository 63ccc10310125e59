// SPDX-License-Identifier: MIT
// The level map of one chapter set, over the chooser: a grid of the set's levels with the
// best stars won in each. Levels up to the one reached (and any won before) can be played;
// later ones show a lock. A tap on an open level plays it; the cross closes the map.
#pragma once

#include <functional>
#include <vector>

#include "ui/GameDialog.h"

class SunModel;

class LevelMap : public GameDialog {
public:
    static constexpr int kTag = 100232;   // as the chooser's child
    static constexpr int kCellTag = 100;  // level i's cell is kCellTag + i
    static constexpr int kCloseTag = 99;
    static constexpr int kColumns = 5;
    static constexpr const char* kPanel = "res/keep/keep_panel.png";
    static constexpr const char* kCell = "res/keep/keep_cell.png";
    static constexpr const char* kLockedCell = "res/keep/keep_cell_locked.png";
    static constexpr const char* kStarOn = "res/keep/keep_star_on.png";
    static constexpr const char* kStarOff = "res/keep/keep_star_off.png";
    static constexpr const char* kClose = "res/keep/keep_close.png";

    using Play = std::function<void(int level)>;
    // What one cell shows.
    struct Cell {
        bool open = false;
        int stars = -1;  // -1: not won yet
    };
    // The cells of a set, from the level reached and the best results kept.
    static std::vector<Cell> cellsOf(const SunModel& set, int reached);

    static LevelMap* create(SunModel* set, const Play& play);
    bool init(SunModel* set);
    void onBackKey() override;

    const std::vector<Cell>& getCells() const { return m_cells; }

protected:
    explicit LevelMap(const Play& play);
    using GameDialog::init;

private:
    void addCell(eng::Node* panel, int level, const eng::Vec2& at);
    void cellTouched(eng::Ref* sender, eng::ui::Widget::TouchEventType type);

    Play m_play;
    std::vector<Cell> m_cells;
};
