// The result dialog of a challenge run: over a full-screen background the run's score, the
// stored record and a title, with share (1001, stays open), main menu (1002) and play
// again (1007). Its panel is the layout "res/challege_result.csb".
#pragma once

#include <functional>

#include "engine/Engine.h"
#include "shell/GameLayer.h"

class ChallegeResult : public GameLayer {
public:
    static constexpr int kCodeShare = 1001;
    static constexpr int kCodeHome = 1002;
    static constexpr int kCodeAgain = 1007;
    static constexpr int kTagRecordPanel = 137;
    static constexpr const char* kLayout = "res/challege_result.csb";

    // startRecord: the record as the run found it, which tells a new record.
    static ChallegeResult* create(const std::function<void(int)>& callback, int score, int startRecord);
    ~ChallegeResult() override = default;
    virtual bool init(int score, int startRecord);
    void touchEvent(eng::Ref* sender, eng::ui::Widget::TouchEventType type);

    // "新纪录" when the score beats the record the run started from, else "纪录".
    static const char* titleFor(int score, int startRecord);

    eng::Node* getLayoutRoot() const { return m_root; }

protected:
    explicit ChallegeResult(const std::function<void(int)>& callback);
    using GameLayer::init;

    std::function<void(int)> m_callback;
    eng::Node* m_root = nullptr;  // observed; the layout's root, a child of this dialog
};
