// SPDX-License-Identifier: MIT
#pragma once

#include <string>

#include "engine/nodes/Label.h"
#include "engine/ui/Widget.h"

namespace eng::ui {

// A text widget (the layouts' text nodes).
class Text : public Widget {
public:
    static Text* create();
    static Text* create(const std::string& text, const std::string& font, float fontSize);
    void setString(const std::string& text);
    const std::string& getString() const;
    void setFontSize(float size);
    float getFontSize() const;
    void setFontName(const std::string& name);
    void setTextColor(const Color4B& color);
    // A string or font changed directly on the label leaves the widget's box at its old size; the
    // widget's own setters update both.
    Label* getVirtualRenderer() const { return m_label; }

protected:
    Text() = default;
    // The setters and getters use it unchecked, so create assigns it before calling setString.
    Label* m_label = nullptr;  // child
};

}  // namespace eng::ui
