// SPDX-License-Identifier: MIT
// Base of the dialogs a screen opens over itself. A dialog reports the control pressed as
// its DialogCode through the callback given at creation, and closes itself through the
// engine's deferred removal, so the callback may drop the screen that holds the dialog.
//
// A new dialog: derive, pass the callback to the constructor, and in init()
//   if (placeLayout(kLayout)) bindButtons({{"Button_1", DIALOG_HOME}, ...}, handler);
// then in the handler, in the dialog's own order of callback, sound and removal:
//   const std::optional<DialogCode> code = endedCode(sender, type); if (!code) return;
//   close(); report(*code); MusicManager::getInstance()->playEffect(...);
// close() may come first: the removal waits until the touch has been handled.
#pragma once

#include <functional>
#include <initializer_list>
#include <optional>

#include "engine/ui/Widget.h"
#include "kit/GameLayer.h"
#include "ui/DialogCode.h"
#include "ui/UiText.h"

class GameDialog : public GameLayer {
public:
    using Callback = std::function<void(DialogCode)>;
    using TouchHandler = eng::ui::Widget::ccWidgetTouchCallback;

    struct NamedButton {
        const char* name;  // a direct child of the layout root
        int tag;           // the DialogCode it reports; any other number for a button that reports none
    };

    // The root of the placed layout, or null (no layout, or its file could not be read).
    eng::Node* getLayoutRoot() const { return m_root; }

    // The code of the control a finished touch ended on; none for any other touch event.
    static std::optional<DialogCode> endedCode(eng::Ref* sender, eng::ui::Widget::TouchEventType type);

    // A dialog's buttons take taps from this long after it appeared: a tap meant for what was
    // under it cannot press a button that has just come up there. Keys always count.
    static constexpr float kTapGuardSeconds = 0.3f;
    bool takesTaps() const;

protected:
    explicit GameDialog(const Callback& callback);
    // handler, but a touch that began while the dialog took no taps is dropped whole.
    TouchHandler guarded(const TouchHandler& handler);

    // Loads the layout file and adds its root as the next child: centred on the screen and
    // `raise` design points (times scaleY) higher, at the standard scale. When the file
    // cannot be read (the loader logs why) a plain panel of the same size stands in, with a
    // log line, so that bindButtons still gives the player every way on. Null only when
    // not even that could be made.
    eng::Node* placeLayout(const char* file, float raise = 50);
    // Tags each named widget of the layout root with its code and sends its touches to
    // handler. A name the layout lacks is logged and skipped: the other buttons still work.
    // On the plain panel each button is made, captioned after its code.
    void bindButtons(std::initializer_list<NamedButton> buttons, const TouchHandler& handler);
    bool hasFallbackLayout() const { return m_fallback; }
    // The named widget of the layout root with this caption in its middle (the plain panel's
    // buttons carry theirs already); null when the layout lacks it.
    eng::ui::Widget* captionButton(const char* name, Caption caption);

    void report(DialogCode code) {
        if (m_callback) m_callback(code);
    }
    // Leaves the parent once the engine has finished the touch or frame step in progress.
    void close() { removeFromParentLater(); }

    Callback m_callback;
    eng::Node* m_root = nullptr;         // observed; the layout's root, a child of this dialog
    const char* m_layoutFile = nullptr;  // for the log lines
    bool m_fallback = false;             // m_root is the plain panel, not the layout
    double m_shownAt = 0;                // game time of the creation
    bool m_touchDropped = false;         // the touch in progress began too early

private:
    void addFallbackButtons(std::initializer_list<NamedButton> buttons);
};
