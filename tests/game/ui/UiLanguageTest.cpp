// SPDX-License-Identifier: MIT
// Captions in both languages: the label table, the label translator, the remembered entry.
#include "ui/UiLanguage.h"

#include <gtest/gtest.h>

#include <cstring>

#include "engine/nodes/Label.h"
#include "game/state/SaveDirFixture.h"
#include "ui/LanguageFile.h"
#include "ui/UiText.h"

namespace {

// The chosen language is shared by the whole process, so each test hands it back when it ends;
// otherwise a test that stops in English would change what the next one sees. The tests go from
// the translation itself, through reading the saved entry at start, to the switch that writes it.
class UiLanguageTest : public ::testing::Test {
protected:
    void TearDown() override { resetUiLanguage(); }
};

// Judges bytes, not characters: in UTF-8 every byte of a character beyond ASCII is 0x80 or above,
// so one such byte is enough to refuse the text. The cast is needed where char is signed, as those
// bytes would be negative there and pass. Empty text passes.
bool isPlainLatin(const char* text) {
    for (const char* c = text; *c; ++c)
        if (static_cast<unsigned char>(*c) >= 0x80) return false;
    return true;
}

TEST_F(UiLanguageTest, EveryEntryOfTheLabelTableHasBothLanguagesAndIsDrawnInTheChosenOne) {
    EXPECT_STREQ(UI_TEXT[kTextContinue], "继续");
    EXPECT_STREQ(UI_TEXT[kTextShowMissed], "看答案");
    eng::Label* label = eng::Label::createWithSystemFont("", "", 32);
    for (int i = 0; i < UI_TEXT_COUNT; ++i) {
        SCOPED_TRACE(i);
        EXPECT_GT(std::strlen(UI_TEXT[i]), 0u);
        EXPECT_TRUE(isPlainLatin(UI_TEXT_EN[i])) << UI_TEXT_EN[i];  // drawn in the Latin font
        // Set once, before both switches: the shown string has to follow the language there and
        // back without the label being given its text again.
        label->setString(UI_TEXT[i]);
        setUiLanguage(UiLanguage::ENGLISH);
        EXPECT_EQ(label->getShownString(), UI_TEXT_EN[i]);
        setUiLanguage(UiLanguage::CHINESE);
        EXPECT_EQ(label->getShownString(), UI_TEXT[i]);
    }
}

TEST_F(UiLanguageTest, EnglishReplacesKnownTextsInsideLongerOnesAndLeavesTheRest) {
    setUiLanguage(UiLanguage::ENGLISH);
    EXPECT_EQ(eng::Label::getSystemFontLanguage(), "en");
    struct Case {
        const char* text;
        const char* shown;
    };
    // Longer entries have to win over shorter ones they contain: "新纪录" holds "纪录", so taking the
    // short one first would leave a stray "新" where "New record" belongs.
    const Case cases[] = {
        {"最高 20", "Best 20"},                                 // a caption and a number
        {"94秒", "94 s"},                                       // a number and its unit
        {"无法复制分享内容", "Could not copy the share text"},  // holds "分享": replaced whole
        {"分享内容已复制，粘贴即可分享", "Copied: paste it anywhere to share"},
        {"纪录新纪录", "RecordNew record"},
        {"/5", "/5"},
        {"Continue", "Continue"},
        {"未知", "未知"},  // unknown: left for the Chinese font
    };
    for (const Case& c : cases) EXPECT_EQ(localizeText(c.text), c.shown) << c.text;
    setUiLanguage(UiLanguage::CHINESE);
    EXPECT_EQ(localizeText("最高 20"), "最高 20");
    EXPECT_EQ(eng::Label::getSystemFontLanguage(), "zh-cn");
}

TEST_F(UiLanguageTest, TheSavedEntryIsReadAtStartUnlessALanguageWasGivenForTheRun) {
    SaveDir dir;
    struct Case {
        const char* name;
        const char* content;  // nullptr: no file
        UiLanguage expected;
    };
    const Case cases[] = {
        {"no file", nullptr, UiLanguage::CHINESE},
        {"english", "en\n", UiLanguage::ENGLISH},
        {"english without a line end", "en", UiLanguage::ENGLISH},
        {"chinese", "zh\r\n", UiLanguage::CHINESE},
        {"something else", "klingon\n", UiLanguage::CHINESE},
        {"empty", "", UiLanguage::CHINESE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::remove(dir.file(language_file::kFileName).c_str());
        if (c.content) dir.writeText(language_file::kFileName, c.content);
        // Without the reset, English left by one case could pass for the result of the next.
        resetUiLanguage();
        language_file::applyAtStart();
        EXPECT_EQ(uiLanguage(), c.expected);
    }
    dir.writeText(language_file::kFileName, "en\n");
    resetUiLanguage();
    // The file says English and the run says Chinese, so following the file would show as ENGLISH.
    overrideUiLanguage(UiLanguage::CHINESE);  // --lang zh
    language_file::applyAtStart();
    EXPECT_EQ(uiLanguage(), UiLanguage::CHINESE);
}

TEST_F(UiLanguageTest, TheSwitchFlipsTheLanguageAndRemembersIt) {
    SaveDir dir;
    EXPECT_EQ(language_file::toggle(), UiLanguage::ENGLISH);
    EXPECT_EQ(uiLanguage(), UiLanguage::ENGLISH);
    // Asks the saved entry, not the language in use, so a toggle that forgot to write would fail
    // here.
    EXPECT_EQ(language_file::read(), UiLanguage::ENGLISH);
    const std::vector<uint8_t> bytes = dir.readBytes(language_file::kFileName);
    EXPECT_EQ(std::string(bytes.begin(), bytes.end()), "en\n");
    EXPECT_EQ(language_file::toggle(), UiLanguage::CHINESE);
    EXPECT_EQ(language_file::read(), UiLanguage::CHINESE);
}

}  // namespace
