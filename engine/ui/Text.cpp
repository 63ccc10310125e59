// SPDX-License-Identifier: MIT
#include "engine/ui/Text.h"

namespace eng::ui {

// Shows text through a label kept as the widget's child, copying the label's content size after
// each change of string, font or font size so that the widget's touch box follows the text.
Text* Text::create() { return create("", "", 20); }

Text* Text::create(const std::string& text, const std::string& font, float fontSize) {
    auto* t = new Text();
    if (!t->init()) {
        delete t;
        return nullptr;
    }
    t->autorelease();
    t->m_label = Label::createWithSystemFont("", font, fontSize);
    t->m_label->setAnchorPoint(Vec2::ZERO);
    t->addChild(t->m_label);
    // Comes last because it needs the label in place; it also gives the widget its first size.
    t->setString(text);
    return t;
}

// The widget's box is the label's.
void Text::setString(const std::string& text) {
    m_label->setString(text);
    setContentSize(m_label->getContentSize());
}

const std::string& Text::getString() const { return m_label->getString(); }

void Text::setFontSize(float size) {
    m_label->setSystemFontSize(size);
    setContentSize(m_label->getContentSize());
}

float Text::getFontSize() const { return m_label->getSystemFontSize(); }

void Text::setFontName(const std::string& name) {
    m_label->setSystemFontName(name);
    setContentSize(m_label->getContentSize());
}

// Color leaves the text's extent alone, so the size is not copied again.
void Text::setTextColor(const Color4B& color) { m_label->setTextColor(color); }

}  // namespace eng::ui
