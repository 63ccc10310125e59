// SPDX-License-Identifier: MIT
#include "menus/LevelMap.h"

#include <new>

#include "data/SunModel.h"
#include "kit/CreateFunc.h"
#include "progress/BestStars.h"
#include "progress/ProgressRule.h"
#include "state/DataManager.h"
#include "state/MusicManager.h"
#include "ui/MaskLayer.h"
#include "ui/PanelKit.h"
#include "ui/UiHelp.h"

namespace {
// Lays out a modal grid of numbered level cells over a dimming mask and reports which open one was
// tapped. Data flows one way: cellsOf() merges the chapter list, the level reached and the best
// results into plain Cell values, init() keeps them in m_cells, and addCell() draws from there.
// Taps on the cells and on the cross share cellTouched(), which tells them apart by tag, closes
// the map and then hands the level index to m_play.
const eng::Size kPanelSize(900, 600);
const eng::Size kCellSize(120, 120);
constexpr float kCellGapX = 150, kCellGapY = 118;
constexpr float kFirstRowY = 440;  // the top row's middle, in the panel
}  // namespace

LevelMap::LevelMap(const Play& play) : GameDialog(nullptr), m_play(play) {}

LevelMap* LevelMap::create(SunModel* set, const Play& play) {
    return setUpGameNode(new (std::nothrow) LevelMap(play), set);
}

std::vector<LevelMap::Cell> LevelMap::cellsOf(const SunModel& set, int reached) {
    const BestStars* best = BestStars::getInstance();
    std::vector<Cell> cells;
    for (size_t i = 0; i < set.chapterIds.size(); ++i) {
        Cell cell;
        // No record leaves stars at -1. A win with 0 stars still counts as won, because the test
        // below is for 0 or more.
        if (auto won = best->find(set.chapterIds[i])) cell.stars = won->stars;
        cell.open = progress_rule::isOpen(static_cast<int>(i), reached, cell.stars >= 0);
        cells.push_back(cell);
    }
    return cells;
}

bool LevelMap::init(SunModel* set) {
    // A null set or a missing panel fails the whole map, while a missing mask is tolerated.
    if (!GameLayer::init() || !set) return false;
    if (MaskLayer* mask = MaskLayer::createLayer(150)) addChild(mask);
    eng::Node* panel = panel_kit::addPanel(this, kPanel, kPanelSize);
    if (!panel) return false;
    m_root = panel;
    const eng::Size size = panel->getContentSize();
    panel_kit::addText(panel, UI_TEXT[kTextLevels], eng::Vec2(size.width / 2, size.height - 44), 40,
                       eng::Color4B(90, 60, 150, 255));
    // The cross can share the cells' handler because its tag, 99, lies below kCellTag, so it is
    // not taken for a level.
    panel_kit::addButton(
        panel, kClose, eng::Size(64, 64), eng::Vec2(size.width - 52, size.height - 48), "", kCloseTag,
        guarded([this](eng::Ref* sender, eng::ui::Widget::TouchEventType type) { cellTouched(sender, type); }));

    const SaveSunData saved = DataManager::getInstance()->getSaveData(set->getId());
    // A save whose id is 0 counts as no save: the level reached is then 0, whatever its index
    // holds. m_cells must be filled before addCell() runs, as that reads it by index.
    m_cells = cellsOf(*set, saved.id != 0 ? saved.index : 0);
    // Centres the columns: in a panel 900 wide, 450 - 150 * 4 / 2 puts the first at 150 and the
    // fifth at 750.
    const float left = size.width / 2 - kCellGapX * (kColumns - 1) / 2;
    for (size_t i = 0; i < m_cells.size(); ++i) {
        // Row by row from the top: index 7 gives row 1, column 2, so x 450 and y 440 - 118 = 322.
        const int row = static_cast<int>(i) / kColumns, column = static_cast<int>(i) % kColumns;
        addCell(panel, static_cast<int>(i), eng::Vec2(left + column * kCellGapX, kFirstRowY - row * kCellGapY));
    }
    return true;
}

void LevelMap::addCell(eng::Node* panel, int level, const eng::Vec2& at) {
    const Cell& cell = m_cells[static_cast<size_t>(level)];
    // A locked cell is a plain image without a touch handler. If the image can't be made, a grey
    // number stands in for it.
    if (!cell.open) {
        eng::Node* locked = UiHelp::addImage(kLockedCell, panel, at, false, 0, kCellTag + level);
        if (!locked) panel_kit::addText(panel, std::to_string(level + 1), at, 36, eng::Color4B(160, 160, 170, 255));
        return;
    }
    eng::ui::Button* button = panel_kit::addButton(
        panel, kCell, kCellSize, at, "", kCellTag + level,
        guarded([this](eng::Ref* sender, eng::ui::Widget::TouchEventType type) { cellTouched(sender, type); }));
    if (!button) return;
    const eng::Size s = button->getContentSize();
    panel_kit::addText(button, std::to_string(level + 1), eng::Vec2(s.width / 2, s.height / 2 + 12), 44);
    // Five small stars along the foot, as many filled as the best win earned.
    for (int k = 0; k < 5; ++k) {
        // With 3 stars, k = 0, 1 and 2 are filled; with -1 none are. The offsets run from -40 to
        // 40 around the middle.
        if (eng::Sprite* star = UiHelp::addImage(k < cell.stars ? kStarOn : kStarOff, button,
                                                 eng::Vec2(s.width / 2 + (k - 2) * 20.0f, 22), false, 0, -1))
            star->setScale(0.58f);
    }
}

void LevelMap::cellTouched(eng::Ref* sender, eng::ui::Widget::TouchEventType type) {
    if (type != eng::ui::Widget::TouchEventType::ENDED) return;
    auto* node = dynamic_cast<eng::Node*>(sender);
    if (!node) return;
    MusicManager::getInstance()->playEffect("music/button.mp3");
    // The tag is read before close() and m_play called after it, so the map is already told to
    // close when the level starts.
    const int tag = node->getTag();
    close();
    if (tag >= kCellTag && m_play) m_play(tag - kCellTag);
}

// Back closes the map.
void LevelMap::onBackKey() { tapDescendant(kCloseTag); }
