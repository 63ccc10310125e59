#include "ui/UiLanguage.h"

#include <unordered_map>

#include "engine/nodes/Label.h"
#include "ui/UiText.h"

namespace {

UiLanguage s_language = UiLanguage::CHINESE;
bool s_overridden = false;

// Drawn texts outside the label table (the desktop share layer's tips).
const char* const kOtherTexts[][2] = {
    {"分享内容已复制，粘贴即可分享", "Copied: paste it anywhere to share"},
    {"无法复制分享内容", "Could not copy the share text"},
};

const std::unordered_map<std::string, std::string>& englishByChinese() {
    static const std::unordered_map<std::string, std::string> table = [] {
        std::unordered_map<std::string, std::string> t;
        for (int i = 0; i < UI_TEXT_COUNT; ++i) t.emplace(UI_TEXT_ZH[i], UI_TEXT_EN[i]);
        for (const auto& pair : kOtherTexts) t.emplace(pair[0], pair[1]);
        return t;
    }();
    return table;
}

}  // namespace

UiLanguage uiLanguage() { return s_language; }

void setUiLanguage(UiLanguage language) {
    s_language = language;
    if (language == UiLanguage::ENGLISH) {
        eng::Label::setTranslator(localizeText);
        eng::Label::setSystemFontLanguage("en");
    } else {
        eng::Label::setTranslator(nullptr);
        eng::Label::setSystemFontLanguage("zh-cn");
    }
}

std::string localizeText(const std::string& text) {
    if (s_language != UiLanguage::ENGLISH) return text;
    const auto& table = englishByChinese();
    auto it = table.find(text);
    return it == table.end() ? text : it->second;
}

const char* languageCode(UiLanguage language) { return language == UiLanguage::ENGLISH ? "en" : "zh"; }

bool parseLanguageCode(const std::string& code, UiLanguage& language) {
    if (code == "en") {
        language = UiLanguage::ENGLISH;
    } else if (code == "zh") {
        language = UiLanguage::CHINESE;
    } else {
        return false;
    }
    return true;
}

void overrideUiLanguage(UiLanguage language) {
    s_overridden = true;
    setUiLanguage(language);
}

bool isUiLanguageOverridden() { return s_overridden; }

void resetUiLanguage() {
    s_overridden = false;
    setUiLanguage(UiLanguage::CHINESE);
}
