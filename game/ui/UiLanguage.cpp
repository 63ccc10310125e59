// SPDX-License-Identifier: MIT
#include "ui/UiLanguage.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/nodes/Label.h"
#include "ui/UiText.h"

namespace {

UiLanguage s_language = UiLanguage::CHINESE;
// Only a record for callers to ask about: setUiLanguage does not look at it, so code applying a
// saved language has to test it first.
bool s_overridden = false;

using Pair = std::pair<std::string, std::string>;

// Every known Chinese text with its English, the longest first, so that a text containing
// a shorter one (the share tip holds "分享") is replaced whole.
const std::vector<Pair>& englishByChinese() {
    static const std::vector<Pair> table = [] {
        std::vector<Pair> t;
        for (int i = 0; i < UI_TEXT_COUNT; ++i) t.emplace_back(UI_TEXT[i], UI_TEXT_EN[i]);
        // Lengths are in bytes, which is enough to put a longer text before one it contains.
        // Otherwise "纪录" would go first and turn "新纪录" into "新Record".
        std::stable_sort(t.begin(), t.end(),
                         [](const Pair& a, const Pair& b) { return a.first.size() > b.first.size(); });
        return t;
    }();
    return table;
}

}  // namespace

UiLanguage uiLanguage() { return s_language; }

void setUiLanguage(UiLanguage language) {
    // Set before the translator is installed, because localizeText returns its input unchanged
    // until it sees ENGLISH here.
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
    std::string out = text;
    for (const Pair& pair : englishByChinese()) {
        size_t at = out.find(pair.first);
        while (at != std::string::npos) {
            out.replace(at, pair.first.size(), pair.second);
            // The search resumes after the inserted English, so "94秒" becomes "94 s" and the scan
            // goes on behind it. The table must hold no empty Chinese text: it would match at
            // every position and the loop would never end.
            at = out.find(pair.first, at + pair.second.size());
        }
    }
    return out;
}

const char* languageCode(UiLanguage language) { return language == UiLanguage::ENGLISH ? "en" : "zh"; }

bool parseLanguageCode(const std::string& code, UiLanguage& language) {
    if (code == "en") {
        language = UiLanguage::ENGLISH;
    } else if (code == "zh") {
        language = UiLanguage::CHINESE;
    } else {
        // An unknown code, "EN" included, leaves language as the caller set it.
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
