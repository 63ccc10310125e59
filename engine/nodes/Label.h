// SPDX-License-Identifier: MIT
#pragma once

#include <functional>
#include <string>

#include "engine/nodes/Sprite.h"

namespace eng {

enum class TextHAlignment { LEFT, CENTER, RIGHT };
enum class TextVAlignment { TOP, CENTER, BOTTOM };

// One line (or a wrapped box) of text rendered with SDL_ttf. The system font is found with
// fontconfig, preferring one that covers Simplified Chinese; a TrueType file can be named.
// The text is re-rendered when text, font, size, outline or bold change.
//
// Localisation: every label shows translate(text) when a translator is set, and the system
// font is matched for the configured language; changing either re-lays out every label at its
// next draw. Text with Chinese characters keeps a Chinese font whatever the language, so an
// untranslated text never turns into empty boxes.
class Label : public Node {
public:
    using Translator = std::function<std::string(const std::string&)>;
    static void setTranslator(Translator translator);
    // A fontconfig language tag ("zh-cn", the default, or "en").
    static void setSystemFontLanguage(const std::string& lang);
    static const std::string& getSystemFontLanguage();
    // A packaged font file (searched like any content file) used for every system font in
    // place of fontconfig's choice, for hosts without fontconfig; set before the first label.
    static void setSystemFontFile(const std::string& file);

    static Label* createWithSystemFont(const std::string& text, const std::string& font, float fontSize,
                                       const Size& dimensions = Size::ZERO, TextHAlignment h = TextHAlignment::LEFT,
                                       TextVAlignment v = TextVAlignment::TOP);
    static Label* createWithTTF(const std::string& text, const std::string& fontFile, float fontSize);

    void setString(const std::string& text);
    const std::string& getString() const { return m_text; }
    // What the label draws: the text after the translator.
    std::string getShownString() const;
    void setSystemFontSize(float size);
    float getSystemFontSize() const { return m_fontSize; }
    void setSystemFontName(const std::string& name);
    const std::string& getSystemFontName() const { return m_fontName; }
    void setTextColor(const Color4B& color);
    const Color4B& getTextColor() const { return m_textColor; }
    // A width <= 0 switches the outline off.
    void enableOutline(const Color4B& color, int width);
    void disableEffect();
    void enableBold();
    bool isBold() const { return m_bold; }
    int getOutlineSize() const { return m_outline; }
    void setDimensions(float width, float height);
    // A line wider than this is drawn at the largest smaller font size that fits, also after
    // a change of language; 0 (the default) never shrinks. No effect inside a box.
    void setMaxWidth(float width);
    float getMaxWidth() const { return m_maxWidth; }
    void setAlignment(TextHAlignment h) {
        m_hAlign = h;
        m_dirty = true;
    }

    // The content size follows the rendered text at once (every setter re-lays it out).
    void draw(Renderer* renderer, const DrawState& state) override;

    // The font file fontconfig chose for the system font (empty when none was found).
    static std::string systemFontPath();

protected:
    Label() = default;
    void updateTexture() const;
    std::string m_text, m_fontName, m_fontFile;
    float m_fontSize = 24;
    Color4B m_textColor = Color4B::WHITE;
    Color4B m_outlineColor = Color4B::BLACK;
    int m_outline = 0;
    bool m_bold = false;
    Size m_dimensions;
    float m_maxWidth = 0;
    TextHAlignment m_hAlign = TextHAlignment::LEFT;
    TextVAlignment m_vAlign = TextVAlignment::TOP;
    mutable bool m_dirty = true;
    mutable unsigned m_localeGeneration = 0;  // the localisation this texture was made for
    mutable RefPtr<Texture2D> m_texture;
};

}  // namespace eng
