// SPDX-License-Identifier: MIT
// The edit box on the desktop: a tap focuses it, keyboard events reach it through SDL's
// event queue, and its delegate hears about changes and the return key.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstring>
#include <string>
#include <vector>

#include "engine/nodes/Scene.h"
#include "engine/ui/EditBox.h"
#include "support/TestEnv.h"
#include "tests/engine/TestPictures.h"

using eng::Vec2;
using eng::ui::EditBox;

namespace {

// Checks a text box from outside: taps and synthetic SDL events go in, and the strings its
// delegate records come out. Each callback adds one entry to a vector, so one comparison checks
// content and order together. The fixture puts the box in a running scene with the recorder as its
// delegate. Typing and insertText need a tap on the box first, since without focus they change
// nothing.
class Recorder : public eng::ui::EditBoxDelegate {
public:
    void editBoxEditingDidBegin(EditBox*) override { events.push_back("begin"); }
    void editBoxTextChanged(EditBox*, const std::string& text) override { events.push_back("text " + text); }
    void editBoxReturn(EditBox* box) override { events.push_back("return " + box->getText()); }
    std::vector<std::string> events;
};

// The zeroed event and a copy of one byte less than the array keep the text terminated; a longer
// string is cut there, possibly inside a UTF-8 character.
void typeText(const char* utf8) {
    SDL_Event e{};
    e.type = SDL_TEXTINPUT;
    std::strncpy(e.text.text, utf8, sizeof e.text.text - 1);
    SDL_PushEvent(&e);
}

void pressKey(SDL_Keycode key) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = key;
    SDL_PushEvent(&e);
}

class EditBoxTest : public qbtest::SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        auto* back = eng::ui::Scale9Sprite::create(qbtest::solidPicture("edit_back.png", 30, 30, eng::Color4B::WHITE));
        m_box = EditBox::create(eng::Size(300, 60), back);
        m_box->setPosition(Vec2(400, 300));
        m_box->setDelegate(&m_recorder);
        auto* scene = eng::Scene::create();
        scene->addChild(m_box);
        qbtest::runScene(scene);
    }
    void TearDown() override {
        // Events pushed by one test must not wait in the queue for the next.
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
        SceneTest::TearDown();
    }
    EditBox* m_box = nullptr;
    Recorder m_recorder;
};

}  // namespace

TEST_F(EditBoxTest, TapFocusesAndTypedKeysEditUntilReturn) {
    typeText("ignored");  // not focused yet
    qbtest::tap(Vec2(400, 300));
    ASSERT_TRUE(m_box->isEditing());
    EXPECT_EQ(EditBox::getFocused(), m_box);
    typeText("ab");
    typeText("好");
    pressKey(SDLK_BACKSPACE);  // removes the whole Chinese character
    pressKey(SDLK_RETURN);
    // Nothing here polls the queue first, so the box has to hear each event as it is pushed.
    EXPECT_EQ(m_recorder.events, (std::vector<std::string>{"begin", "text ab", "text ab好", "text ab", "return ab"}));
    EXPECT_FALSE(m_box->isEditing());
    EXPECT_EQ(EditBox::getFocused(), nullptr);
    typeText("late");
    EXPECT_EQ(m_box->getText(), "ab");
}

TEST_F(EditBoxTest, NumericModeAndMaximumLengthFilterTheText) {
    m_box->setInputMode(EditBox::InputMode::NUMERIC);
    m_box->setMaxLength(4);
    qbtest::tap(Vec2(400, 300));
    m_box->insertText("1a2");
    // The first call left "12", so two places remain: 3 and 4 fit, 5 is dropped.
    m_box->insertText("345");
    EXPECT_EQ(m_box->getText(), "1234");
}

TEST_F(EditBoxTest, TapBesideTheBoxDoesNotFocusIt) {
    qbtest::tap(Vec2(800, 600));
    EXPECT_FALSE(m_box->isEditing());
    m_box->insertText("x");
    EXPECT_EQ(m_box->getText(), "");
    m_box->setText("preset");
    EXPECT_EQ(m_box->getText(), "preset");
}
