// SPDX-License-Identifier: MIT
#include "engine/nodes/Label.h"

#include <SDL.h>
#include <SDL_ttf.h>
#ifdef QB_HAVE_FONTCONFIG
#include <fontconfig/fontconfig.h>
#endif

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>
#include <tuple>
#include <utility>

#include "engine/base/Log.h"
#include "engine/core/FileUtils.h"
#include "engine/nodes/Renderer.h"

namespace eng {

// [SECTION] finding fonts
// [SECTION] rendering text to pixels
// [SECTION] the label

namespace {

// ---------------------------------------------------------------- [SECTION] finding fonts

// Open fonts, kept for the whole run and closed at exit.
struct OpenFonts {
    // Keyed by path, face index and size. A null value records a font that failed to open, so
    // openFont neither tries nor warns again for that key.
    std::map<std::tuple<std::string, int, int>, TTF_Font*> byKey;
    ~OpenFonts() {
        // Fonts are closed while SDL_ttf is still running; only then is the library shut down.
        for (auto& entry : byKey)
            if (entry.second) TTF_CloseFont(entry.second);
        if (TTF_WasInit()) TTF_Quit();
#ifdef QB_HAVE_FONTCONFIG
        FcFini();
#endif
    }
};

OpenFonts& fontSystem() {
    static OpenFonts fonts;
    return fonts;
}

struct FontFile {
    std::string path;
    int index = 0;  // face inside a .ttc collection
};

// NOTE: lang "zh-cn", not "zh": fontconfig answers plain "zh" with a Latin font.
constexpr const char* kChineseLang = "zh-cn";

// Settings shared by all labels. The setters raise the generation, and a label compares it with
// the one its texture was made for. It starts at 1 and a label's copy at 0, so a new label counts
// as out of date.
struct Localisation {
    Label::Translator translator;
    std::string fontLang = kChineseLang;
    std::string systemFontFile;  // packaged file standing in for fontconfig's choice; empty: none
    unsigned generation = 1;
};

Localisation& localisation() {
    static Localisation l;
    return l;
}

// CJK ideographs, punctuation and full-width forms: three-byte UTF-8 from U+2E80 up.
bool hasChineseCharacters(const std::string& text) {
    // Comparing i + 2 with the size keeps the whole three-byte sequence in range and lets an empty
    // text fall through to false.
    for (size_t i = 0; i + 2 < text.size(); ++i) {
        const auto b0 = static_cast<unsigned char>(text[i]), b1 = static_cast<unsigned char>(text[i + 1]);
        if ((b0 & 0xF0) != 0xE0) continue;
        // The third byte's six bits are left at zero, which the range checks can bear because both
        // ranges start on multiples of 64. U+4E2D (E4 B8 AD) gives 0x4000 | 0xE00 = 0x4E00, inside
        // the first range.
        const unsigned cp = (unsigned(b0 & 0x0F) << 12) | (unsigned(b1 & 0x3F) << 6);
        if ((cp >= 0x2E80 && cp < 0xA000) || (cp >= 0xFF00 && cp < 0xFFF0)) return true;
    }
    return false;
}

#ifdef QB_HAVE_FONTCONFIG
FontFile matchFont(const std::string& family, const std::string& lang) {
    FontFile found;
    fontSystem();  // so fontconfig is closed at exit
    if (!FcInit()) return found;
    FcPattern* pattern = FcPatternCreate();
    if (!family.empty()) FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
    FcPatternAddString(pattern, FC_LANG, reinterpret_cast<const FcChar8*>(lang.c_str()));
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(nullptr, pattern, &result);
    if (match) {
        FcChar8* file = nullptr;
        // The string belongs to the matched pattern, so it is copied into found.path before that
        // pattern is destroyed.
        if (FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch && file)
            found.path = reinterpret_cast<const char*>(file);
        int index = 0;
        if (FcPatternGetInteger(match, FC_INDEX, 0, &index) == FcResultMatch) found.index = index;
        FcPatternDestroy(match);
    }
    FcPatternDestroy(pattern);
    return found;
}
#else
// Without fontconfig (a browser) the packaged system font file is the only font there is.
FontFile matchFont(const std::string&, const std::string&) { return FontFile{}; }
#endif

bool looksLikeFontFile(const std::string& name) {
    auto ends = [&](const char* ext) {
        // The name must be longer than the extension, so a bare ".ttf" is not taken for a file.
        size_t n = std::char_traits<char>::length(ext);
        return name.size() > n && name.compare(name.size() - n, n, ext) == 0;
    };
    return ends(".ttf") || ends(".ttc") || ends(".otf") || ends(".TTF");
}

// A font name is a file (searched like any packaged file) or a family for fontconfig.
FontFile resolveFont(const std::string& name, const std::string& lang = kChineseLang) {
    // Keyed by name and language only, and kept for the whole run, empty answers included. A
    // packaged file set later does not change an answer already given, and the warning below comes
    // once per pair.
    static std::map<std::pair<std::string, std::string>, FontFile> cache;
    const auto key = std::make_pair(name, lang);
    auto it = cache.find(key);
    if (it != cache.end()) return it->second;
    FontFile f;
    if (looksLikeFontFile(name)) f.path = FileUtils::getInstance()->fullPathForFilename(name);
    const std::string& packaged = localisation().systemFontFile;
    if (f.path.empty() && !packaged.empty()) f.path = FileUtils::getInstance()->fullPathForFilename(packaged);
    // The name of a file that was not found is no use as a family, so fontconfig is then asked by
    // language alone.
    if (f.path.empty()) f = matchFont(looksLikeFontFile(name) ? std::string() : name, lang);
    if (f.path.empty()) eng::warn("Label: no font found for \"%s\"", name.c_str());
    cache[key] = f;
    return f;
}

// The font stays owned by fontSystem(), so callers must not close it. Null means an empty path, a
// size below 1, or a failure to start SDL_ttf or open the file. SDL_ttf is started by the first
// request that gets this far.
TTF_Font* openFont(const FontFile& file, int size) {
    auto& fonts = fontSystem().byKey;
    if (file.path.empty() || size <= 0) return nullptr;
    if (!TTF_WasInit() && TTF_Init() != 0) {
        eng::warn("Label: SDL_ttf does not start (%s)", TTF_GetError());
        return nullptr;
    }
    auto key = std::make_tuple(file.path, file.index, size);
    auto it = fonts.find(key);
    if (it != fonts.end()) return it->second;
    TTF_Font* font = TTF_OpenFontIndex(file.path.c_str(), size, file.index);
    if (!font) eng::warn("Label: cannot open font %s (%s)", file.path.c_str(), TTF_GetError());
    fonts[key] = font;
    return font;
}

// ---------------------------------------------------------------- [SECTION] rendering text to pixels

struct TextStyle {
    int wrapWidth = 0;  // 0: break at newlines only
    TextHAlignment align = TextHAlignment::LEFT;
    SDL_Color color{255, 255, 255, 255};
    SDL_Color outlineColor{0, 0, 0, 255};
    int outline = 0;
    bool bold = false;
};

// The caller owns the returned surface; null means failure. The font object is shared by every
// label with the same file, face and size, so style, outline and alignment are set afresh on each
// call instead of trusting what the last one left.
SDL_Surface* renderLine(TTF_Font* font, const std::string& text, const TextStyle& style, SDL_Color color, int outline) {
    TTF_SetFontStyle(font, style.bold ? TTF_STYLE_BOLD : TTF_STYLE_NORMAL);
    TTF_SetFontOutline(font, outline);
    TTF_SetFontWrappedAlign(font, style.align == TextHAlignment::CENTER  ? TTF_WRAPPED_ALIGN_CENTER
                                  : style.align == TextHAlignment::RIGHT ? TTF_WRAPPED_ALIGN_RIGHT
                                                                         : TTF_WRAPPED_ALIGN_LEFT);
    SDL_Surface* s = TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), color, Uint32(style.wrapWidth));
    // toTexture copies four bytes a pixel, so the surface is brought to that layout first.
    // SDL_FreeSurface accepts null, so a failed rendering needs no branch of its own.
    SDL_Surface* rgba = s ? SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0) : nullptr;
    SDL_FreeSurface(s);
    TTF_SetFontOutline(font, 0);
    return rgba;
}

// The glyphs, over their outline when there is one; RGBA32.
SDL_Surface* renderText(TTF_Font* font, const std::string& text, const TextStyle& style) {
    SDL_Surface* fill = renderLine(font, text, style, style.color, 0);
    if (!fill || style.outline <= 0) return fill;
    SDL_Surface* outline = renderLine(font, text, style, style.outlineColor, style.outline);
    // If the outline fails, the plain glyphs are still shown.
    if (!outline) return fill;
    // Outlined glyphs reach out by the outline's width on each side, so the fill is set in by as
    // much: an outline of 2 puts it at (2, 2). Blending then keeps the outline visible where the
    // fill is transparent.
    SDL_Rect at{style.outline, style.outline, fill->w, fill->h};
    SDL_SetSurfaceBlendMode(fill, SDL_BLENDMODE_BLEND);
    SDL_BlitSurface(fill, nullptr, outline, &at);
    SDL_FreeSurface(fill);
    return outline;
}

Texture2D* toTexture(SDL_Surface* s) {
    // The texture gets tightly packed rows, while a surface's pitch may be larger than width * 4,
    // hence the copy row by row. The caller keeps ownership of the surface.
    std::vector<uint8_t> pixels(size_t(s->w) * size_t(s->h) * 4);
    SDL_LockSurface(s);
    for (int y = 0; y < s->h; ++y)
        std::memcpy(pixels.data() + size_t(y) * size_t(s->w) * 4, static_cast<uint8_t*>(s->pixels) + y * s->pitch,
                    size_t(s->w) * 4);
    SDL_UnlockSurface(s);
    return Texture2D::createWithPixels(s->w, s->h, pixels.data());
}

SDL_Color sdlColor(const Color4B& c) { return SDL_Color{c.r, c.g, c.b, c.a}; }

}  // namespace

// ---------------------------------------------------------------- [SECTION] the label

Label* Label::createWithSystemFont(const std::string& text, const std::string& font, float fontSize,
                                   const Size& dimensions, TextHAlignment h, TextVAlignment v) {
    auto* l = new Label();
    if (!l->init()) {
        delete l;
        return nullptr;
    }
    l->autorelease();
    l->setAnchorPoint(Vec2(0.5f, 0.5f));
    l->m_fontName = font;
    l->m_fontSize = fontSize;
    l->m_dimensions = dimensions;
    l->m_hAlign = h;
    l->m_vAlign = v;
    // Comes last because it renders the text and sizes the label from the fields set above.
    l->setString(text);
    return l;
}

Label* Label::createWithTTF(const std::string& text, const std::string& fontFile, float fontSize) {
    // Created with an empty text so that the font file is in place before the real text is laid
    // out. The font name stays empty, which leaves the system font as the fallback in
    // updateTexture.
    Label* l = createWithSystemFont("", "", fontSize);
    if (!l) return nullptr;
    l->m_fontFile = fontFile;
    l->setString(text);
    return l;
}

std::string Label::systemFontPath() { return resolveFont("", localisation().fontLang).path; }

void Label::setTranslator(Translator translator) {
    localisation().translator = std::move(translator);
    ++localisation().generation;
}

void Label::setSystemFontFile(const std::string& file) {
    localisation().systemFontFile = file;
    ++localisation().generation;
}

void Label::setSystemFontLanguage(const std::string& lang) {
    // An empty tag goes back to the default language.
    localisation().fontLang = lang.empty() ? kChineseLang : lang;
    ++localisation().generation;
}

const std::string& Label::getSystemFontLanguage() { return localisation().fontLang; }

std::string Label::getShownString() const {
    const Localisation& l = localisation();
    // m_text keeps the original, so a new translator starts from it and not from an earlier
    // translation.
    return l.translator ? l.translator(m_text) : m_text;
}

void Label::setString(const std::string& text) {
    m_text = text;
    // Set even when the text is the same: the other setters pass m_text itself to force a new
    // layout, and assigning a string to itself is harmless.
    m_dirty = true;
    updateTexture();
    Size tex = m_texture ? m_texture->getContentSize() : Size(0, 0);
    // A positive dimension fixes its axis and the texture gives the other: dimensions (200, 0)
    // with a 120 x 30 texture make 200 x 30. Without a texture the free axes are 0.
    setContentSize(Size(m_dimensions.width > 0 ? m_dimensions.width : tex.width,
                        m_dimensions.height > 0 ? m_dimensions.height : tex.height));
}

void Label::setSystemFontSize(float size) {
    m_fontSize = size;
    setString(m_text);
}

void Label::setSystemFontName(const std::string& name) {
    m_fontName = name;
    // updateTexture prefers the font file, so a file left here would hide the new name.
    m_fontFile.clear();
    setString(m_text);
}

void Label::setTextColor(const Color4B& color) {
    m_textColor = color;
    // A colour does not alter the size, so rendering can wait for the next draw, and several
    // changes before it cost one rendering.
    m_dirty = true;
}

void Label::enableOutline(const Color4B& color, int width) {
    m_outlineColor = color;
    m_outline = width > 0 ? width : 0;
    setString(m_text);
}

void Label::disableEffect() {
    // Takes off bold as well as the outline. Both affect the size of the text, so the layout is
    // redone at once.
    m_outline = 0;
    m_bold = false;
    setString(m_text);
}

void Label::enableBold() {
    m_bold = true;
    setString(m_text);
}

void Label::setDimensions(float width, float height) {
    m_dimensions = Size(width, height);
    setString(m_text);
}

void Label::setMaxWidth(float width) {
    m_maxWidth = width;
    // The layout starts again from m_fontSize, which shrinking never overwrites, so a wider limit
    // lets a shrunk label grow back.
    setString(m_text);
}

// Rebuilds the texture when something marked it dirty or the localisation moved on. It is const
// and works on mutable members. m_texture stays null when the shown text is empty, no font opens
// or the rendering fails; setString and draw both allow for that.
void Label::updateTexture() const {
    if (!m_dirty && m_localeGeneration == localisation().generation) return;
    // Marked as current before the work starts, so a failed attempt is not repeated at every draw
    // but waits for the next change.
    m_dirty = false;
    m_localeGeneration = localisation().generation;
    m_texture.reset();
    const std::string shown = getShownString();
    if (shown.empty()) return;
    const std::string lang = hasChineseCharacters(shown) ? kChineseLang : localisation().fontLang;
    FontFile file = m_fontFile.empty() ? resolveFont(m_fontName, lang) : resolveFont(m_fontFile, lang);
    // resolveFont has its own fallbacks, so this is reached only when they too gave nothing for
    // the file; the font name then gets its turn.
    if (file.path.empty() && !m_fontFile.empty()) file = resolveFont(m_fontName, lang);
    // Fonts open at whole sizes: 23.5 becomes 24, while 0.4 becomes 0, which openFont refuses.
    int size = int(std::lround(m_fontSize));
    TTF_Font* font = openFont(file, size);
    if (!font) return;
    TextStyle style;
    style.wrapWidth = m_dimensions.width > 0 ? int(m_dimensions.width) : 0;
    style.align = m_hAlign;
    style.color = sdlColor(m_textColor);
    style.outlineColor = sdlColor(m_outlineColor);
    style.outline = m_outline;
    style.bold = m_bold;
    SDL_Surface* s = renderText(font, shown, style);
    // Too wide: the size in proportion, then smaller steps until it fits (outlines and
    // hinting do not scale exactly).
    const bool shrinks = m_maxWidth > 0 && style.wrapWidth == 0;
    while (s && shrinks && float(s->w) > m_maxWidth && size > 1) {
        // Size 40 at 500 pixels wide with a limit of 300 goes to 40 * 300 / 500 = 24; if that
        // still measures 303, the next is 23. Taking at least one off each time guarantees that
        // the loop ends, at size 1 at the latest, even if the text is still too wide.
        const int next = std::min(size - 1, int(float(size) * m_maxWidth / float(s->w)));
        size = std::max(next, 1);
        TTF_Font* smaller = openFont(file, size);
        // Keeps the last picture, too wide as it is, instead of showing nothing; this is why the
        // old surface is freed only once the smaller font is open.
        if (!smaller) break;
        SDL_FreeSurface(s);
        s = renderText(smaller, shown, style);
    }
    if (!s) {
        eng::warn("Label: cannot render \"%s\" (%s)", shown.c_str(), TTF_GetError());
        return;
    }
    m_texture = toTexture(s);
    SDL_FreeSurface(s);
}

void Label::draw(Renderer* renderer, const DrawState& state) {
    // A changed language or translator: render again and take the new size.
    if (m_localeGeneration != localisation().generation) setString(m_text);
    // Still needed for changes that only set m_dirty, such as a new text colour; when nothing
    // changed it returns at once.
    updateTexture();
    if (!m_texture) return;
    Size tex = m_texture->getContentSize();
    // Inside a box wider or taller than the text, the alignment places the text.
    float x = 0, y = m_contentSize.height - tex.height;
    // In a box 200 wide, a texture 120 wide starts at x = 40 when centred and at 80 when aligned
    // right. This moves the texture as a whole; its lines were aligned with each other when
    // rendered.
    if (m_dimensions.width > 0) {
        if (m_hAlign == TextHAlignment::CENTER)
            x = (m_contentSize.width - tex.width) / 2;
        else if (m_hAlign == TextHAlignment::RIGHT)
            x = m_contentSize.width - tex.width;
    }
    // y points up here, so the starting value puts the text at the top: in a box 100 high, a
    // texture 30 high sits at y = 70, at 35 when centred and at 0 at the bottom.
    if (m_dimensions.height > 0) {
        if (m_vAlign == TextVAlignment::CENTER)
            y = (m_contentSize.height - tex.height) / 2;
        else if (m_vAlign == TextVAlignment::BOTTOM)
            y = 0;
    }
    // The text and outline colours are already in the pixels, so only the node's own colour and
    // opacity are passed on.
    drawTexturedQuad(renderer, m_texture.get(), Rect(0, 0, tex.width, tex.height), false, state.toWorld,
                     Rect(x, y, tex.width, tex.height), false, false, Color4B(state.color, state.opacity),
                     BlendMode::NORMAL);
}

}  // namespace eng
