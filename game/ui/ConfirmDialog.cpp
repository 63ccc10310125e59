// SPDX-License-Identifier: MIT
#include "ui/ConfirmDialog.h"

#include <new>

#include "kit/CreateFunc.h"
#include "state/MusicManager.h"
#include "ui/MaskLayer.h"
#include "ui/PanelKit.h"

// Asks a yes/no question on a dimmed screen and hands the answer to a callback as a bool. create()
// runs init(), which stacks a mask, a panel and two tagged buttons. Both buttons share one guarded
// handler, and touched() tells them apart by tag. The base class gets no callback because the
// answer travels through m_answer instead of a DialogCode.
ConfirmDialog::ConfirmDialog(const Answer& answer) : GameDialog(nullptr), m_answer(answer) {}

ConfirmDialog* ConfirmDialog::create(Caption question, Caption yes, Caption no, const Answer& answer) {
    return setUpGameNode(new (std::nothrow) ConfirmDialog(answer), question, yes, no);
}

bool ConfirmDialog::init(Caption question, Caption yes, Caption no) {
    if (!GameLayer::init()) return false;
    // Added before the panel so that it lies beneath it. If no mask can be made, the dialog still
    // opens without one.
    if (MaskLayer* mask = MaskLayer::createLayer(150)) addChild(mask);
    m_root = panel_kit::addPanel(this, kPanel, eng::Size(560, 300));
    if (!m_root) return false;
    const eng::Size size = m_root->getContentSize();
    if (eng::Label* text = panel_kit::addText(m_root, UI_TEXT[question], eng::Vec2(size.width / 2, 195), 32,
                                              eng::Color4B(90, 60, 150, 255)))
        text->setMaxWidth(size.width - 60);
    const auto handler =
        guarded([this](eng::Ref* sender, eng::ui::Widget::TouchEventType type) { touched(sender, type); });
    // With a 560-wide panel the two buttons centre at x 155 and 405, which leaves 30 between them
    // when each is 220 wide.
    panel_kit::addButton(m_root, "res/keep/keep_button_red.png", eng::Size(220, 64),
                         eng::Vec2(size.width / 2 - 125, 75), UI_TEXT[yes], kYesTag, handler);
    panel_kit::addButton(m_root, "res/keep/keep_button.png", eng::Size(220, 64), eng::Vec2(size.width / 2 + 125, 75),
                         UI_TEXT[no], kNoTag, handler);
    return true;
}

void ConfirmDialog::touched(eng::Ref* sender, eng::ui::Widget::TouchEventType type) {
    if (type != eng::ui::Widget::TouchEventType::ENDED) return;
    auto* node = dynamic_cast<eng::Node*>(sender);
    if (!node) return;
    MusicManager::getInstance()->playEffect("music/button.mp3");
    close();
    // An empty callback is allowed: the dialog then just closes.
    if (m_answer) m_answer(node->getTag() == kYesTag);
}

// Back answers no.
void ConfirmDialog::onBackKey() { tapDescendant(kNoTag); }
