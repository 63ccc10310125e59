#include "ui/GameDialog.h"

#include "engine/base/Log.h"
#include "engine/layout/CSLoader.h"
#include "ui/ScreenUtil.h"

int GameDialog::endedCode(eng::Ref* sender, eng::ui::Widget::TouchEventType type) {
    if (type != eng::ui::Widget::TouchEventType::ENDED) return 0;
    auto* node = dynamic_cast<eng::Node*>(sender);
    return node ? node->getTag() : 0;
}

eng::Node* GameDialog::placeLayout(const char* file, float raise) {
    m_layoutFile = file;
    m_root = eng::CSLoader::createNode(file);
    if (!m_root) return nullptr;
    m_root->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    m_root->setPosition(ScreenUtil::halfWidth, ScreenUtil::halfHeight + raise * ScreenUtil::scaleY);
    m_root->setScale(ScreenUtil::standardScale);
    addChild(m_root);
    return m_root;
}

void GameDialog::bindButtons(std::initializer_list<NamedButton> buttons, const TouchHandler& handler) {
    if (!m_root) return;
    for (const NamedButton& b : buttons) {
        auto* button = dynamic_cast<eng::ui::Widget*>(m_root->getChildByName(b.name));
        if (!button) {
            eng::log("%s has no button %s", m_layoutFile ? m_layoutFile : "the dialog's layout", b.name);
            continue;
        }
        button->setTag(b.code);
        button->addTouchEventListener(handler);
    }
}
