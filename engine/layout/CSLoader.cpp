// SPDX-License-Identifier: MIT
#include "engine/layout/CSLoader.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/base/Log.h"
#include "engine/core/FileUtils.h"
#include "engine/layout/LayoutFile.h"
#include "engine/nodes/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"

namespace eng {

// [SECTION] building nodes from a layout description
// [SECTION] loading files
// [SECTION] timeline playback

namespace {

using layout::NodeDesc;
using ui::Widget;

// ---------------------------------------------------------------- [SECTION] building nodes

Sprite* makeSprite(const NodeDesc& d) {
    Sprite* s = nullptr;
    // A sheet frame wins over an image file when both are named. With neither, the sprite is meant
    // to be empty and no warning is logged.
    if (!d.frame.empty())
        s = Sprite::createWithSpriteFrameName(d.frame);
    else if (!d.image.empty())
        s = Sprite::create(d.image);
    if (!s && (!d.frame.empty() || !d.image.empty()))
        eng::warn("CSLoader: picture %s of node \"%s\" not found", (d.frame.empty() ? d.image : d.frame).c_str(),
                  d.name.c_str());
    // A missing picture leaves an empty sprite, so the node can still be found by name.
    return s ? s : Sprite::create();
}

// The normal picture decides the source of all three: once a sheet frame is given, the pressed and
// disabled names are looked up as sheet frames too.
ui::Button* makeButton(const NodeDesc& d) {
    bool sheet = !d.frame.empty();
    auto type = sheet ? Widget::TextureResType::PLIST : Widget::TextureResType::LOCAL;
    ui::Button* b = ui::Button::create(sheet ? d.frame : d.image, d.pressed, d.disabled, type);
    // Font size and colour are applied only along with a title; without text they are ignored.
    if (b && !d.text.empty()) {
        b->setTitleText(d.text);
        b->setTitleFontSize(d.fontSize);
        b->setTitleColor(d.color);
    }
    return b;
}

// Creates the bare object for a kind, with its picture or text but no placement. The result may be
// null, which build checks. The last line serves the plain "node" kind; the layout parser has
// already refused names it does not know.
Node* makeNode(const NodeDesc& d) {
    if (d.kind == "sprite") return makeSprite(d);
    if (d.kind == "image") {
        ui::ImageView* v = ui::ImageView::create();
        if (v && !d.frame.empty())
            v->loadTexture(d.frame, Widget::TextureResType::PLIST);
        else if (v && !d.image.empty())
            v->loadTexture(d.image);
        return v;
    }
    if (d.kind == "button") return makeButton(d);
    if (d.kind == "text") {
        ui::Text* t = ui::Text::create(d.text, "", d.fontSize);
        if (t) t->setTextColor(Color4B(d.color));
        return t;
    }
    if (d.kind == "layout") return ui::Layout::create();
    return Node::create();
}

// Applies what all kinds share. It has to run after makeNode, because the size step starts from
// the size the content gave the node.
void applyCommon(const NodeDesc& d, Node* n) {
    n->setName(d.name);
    n->setTag(d.tag);
    n->setAnchorPoint(
        Vec2(d.anchorX.value_or(layout::defaultAnchor(d.kind)), d.anchorY.value_or(layout::defaultAnchor(d.kind))));
    // A text widget's size follows its text.
    if ((d.width || d.height) && d.kind != "text") {
        // A dimension left out keeps its natural value: a 100x50 picture with only width 200 given
        // becomes 200x50.
        Size s = n->getContentSize();
        n->setContentSize(Size(d.width.value_or(s.width), d.height.value_or(s.height)));
    }
    n->setPosition(Vec2(d.x, d.y));
    n->setScaleX(d.scaleX);
    n->setScaleY(d.scaleY);
    n->setRotation(d.rotation);
    n->setVisible(d.visible);
    // The parser admits only 0..255, so the cast does not wrap.
    n->setOpacity(uint8_t(d.opacity));
    n->setLocalZOrder(d.z);
    if (auto* s = dynamic_cast<Sprite*>(n)) {
        s->setFlippedX(d.flipX);
        s->setFlippedY(d.flipY);
    } else if (auto* v = dynamic_cast<ui::ImageView*>(n)) {
        // An image view is mirrored through its inner renderer, which leaves the widget's own
        // scale as set above. The sign is written in both cases, so an unflipped view gets plain
        // 1.
        v->getRenderer()->setScaleX(d.flipX ? -1.0f : 1.0f);
        v->getRenderer()->setScaleY(d.flipY ? -1.0f : 1.0f);
    }
}

// Builds a subtree depth first. One child that cannot be created fails the whole tree, so callers
// get either the full layout or null. The recursion is bounded by the parser's limit on nesting.
Node* build(const NodeDesc& d) {
    Node* n = makeNode(d);
    if (!n) return nullptr;
    applyCommon(d, n);
    for (const NodeDesc& c : d.children) {
        Node* child = build(c);
        if (!child) return nullptr;
        n->addChild(child, c.z);
    }
    return n;
}

// ---------------------------------------------------------------- [SECTION] loading files

bool loadLayout(const std::string& file, layout::LayoutDesc& out) {
    // Resolved here first so that a missing file gets its own message. A file that exists but
    // yields no data, for instance by exceeding the size limit, is reported below as malformed
    // with the parser's "empty file".
    std::string path = FileUtils::getInstance()->fullPathForFilename(file);
    if (path.empty()) {
        eng::warn("CSLoader: layout %s not found", file.c_str());
        return false;
    }
    std::string error;
    if (!layout::parseLayout(FileUtils::getInstance()->getStringFromFile(path, file_limit::kLayout), out, error)) {
        eng::warn("CSLoader: layout %s is malformed: %s", file.c_str(), error.c_str());
        return false;
    }
    return true;
}

}  // namespace

Node* CSLoader::createNode(const std::string& file) {
    layout::LayoutDesc desc;
    if (!loadLayout(file, desc)) return nullptr;
    Node* root = build(desc.root);
    if (!root) eng::warn("CSLoader: layout %s could not be built", file.c_str());
    return root;
}

// Reads and parses the file again, independently of createNode. The timeline holds node names, not
// pointers, so it can play on any tree that has nodes of those names. Null also stands for a file
// that failed to load.
ActionTimeline* CSLoader::createTimeline(const std::string& file) {
    layout::LayoutDesc desc;
    if (!loadLayout(file, desc) || !desc.hasTimeline) return nullptr;
    return ActionTimeline::create(desc.duration, desc.fps, std::move(desc.tracks));
}

// ---------------------------------------------------------------- [SECTION] timeline playback

ActionTimeline* ActionTimeline::create(int duration, float fps, std::vector<Track> tracks) {
    auto* t = new ActionTimeline();
    t->m_duration = duration < 0 ? 0 : duration;
    // The parser lets only a positive, finite rate through; this covers direct callers, since the
    // rate is a divisor in the time calculations.
    t->m_fps = fps > 0 && std::isfinite(fps) ? fps : 60;
    t->m_tracks = std::move(tracks);
    t->autorelease();
    return t;
}

// Starts from the given frame, held within 0..duration. It may be called before the action has a
// target; startWithTarget then shows the chosen frame.
void ActionTimeline::gotoFrameAndPlay(int startFrame, bool loop) {
    m_loop = loop;
    m_playing = true;
    m_currentFrame = std::max(0, std::min(startFrame, m_duration));
    // The clock must agree with the frame, or the next step would jump: frame 30 at 60 fps is 0.5
    // s.
    m_time = float(m_currentFrame) / m_fps;
    if (m_target) apply(m_currentFrame);
}

// Shows one frame and holds it. The loop setting stays as it was, so resume continues in the same
// mode.
void ActionTimeline::gotoFrameAndPause(int frame) {
    m_playing = false;
    m_currentFrame = std::max(0, std::min(frame, m_duration));
    m_time = float(m_currentFrame) / m_fps;
    if (m_target) apply(m_currentFrame);
}

void ActionTimeline::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    // Shown at once, so the tree takes its starting pose even when the timeline is paused.
    apply(m_currentFrame);
}

namespace {

// A looping timeline far faster than the frame rate shows no more passes than this per step.
constexpr int kMostPassesPerStep = 8;

// The frame at time t, held inside int however large fps is.
int frameAt(float t, float fps) {
    // The small bias keeps frames of exactly 1/fps from rounding down to the previous frame.
    const double frame = std::floor(double(t) * double(fps) + 1e-3);
    // Limited before the cast, because converting a double outside int's range is undefined.
    return frame >= double(std::numeric_limits<int>::max()) ? std::numeric_limits<int>::max() : int(frame);
}

}  // namespace

// Advances the clock and shows the frame it falls on. Each time the end is passed, the last frame
// is shown and the hook called before wrapping, so long steps skip no ending: with a duration of
// 10, a looping step that lands on 23 calls the hook twice and finishes on frame 3.
void ActionTimeline::step(float dt) {
    if (!m_playing || !m_target) return;
    RefPtr<ActionTimeline> keepAlive(this);  // the hook may stop this action
    m_time += dt;
    int frame = frameAt(m_time, m_fps);
    int passes = 0;
    while (frame >= m_duration) {
        m_currentFrame = m_duration;
        apply(m_duration);
        if (m_lastFrame) {
            // Called through a copy, since the hook may replace or clear m_lastFrame while it is
            // running.
            std::function<void()> hook = m_lastFrame;
            hook();
        }
        // m_playing is read again because the hook may have paused the timeline. A duration of 0
        // must stop here even when looping, as subtracting it would never end the loop.
        if (!m_loop || m_duration <= 0 || !m_playing) {
            m_playing = false;
            m_time = float(m_duration) / m_fps;
            return;
        }
        // Subtracting one pass, rather than starting at zero, carries the overshoot into the next
        // pass and keeps loops in time.
        m_time -= float(m_duration) / m_fps;
        frame -= m_duration;
        // With a duration of 10 and a step landing on 125, eight passes leave 45, which becomes
        // frame 5; the four passes in between are dropped along with their hook calls.
        if (++passes == kMostPassesPerStep && frame >= m_duration) {
            // Skip the passes this step cannot show; in float the time alone might not move.
            frame %= m_duration;
            m_time = float(frame) / m_fps;
        }
    }
    m_currentFrame = frame;
    apply(frame);
}

namespace {

float lerp(float a, float b, float t) { return a + (b - a) * t; }

// Numeric properties blend from key a to key b, while "visible" and "frame" hold a's value until
// the next key is reached. Passing a for both keys with t = 0 sets a's values exactly.
void applyKey(Node* node, const std::string& property, const ActionTimeline::Key& a, const ActionTimeline::Key& b,
              float t) {
    if (property == "position") {
        node->setPosition(Vec2(lerp(a.x, b.x, t), lerp(a.y, b.y, t)));
    } else if (property == "scale") {
        node->setScaleX(lerp(a.x, b.x, t));
        node->setScaleY(lerp(a.y, b.y, t));
    } else if (property == "rotation") {
        node->setRotation(lerp(a.value, b.value, t));
    } else if (property == "opacity") {
        // Rounded and limited before the cast, which would otherwise cut off the fraction or wrap:
        // halfway from 0 to 255 is 127.5 and becomes 128.
        float o = std::round(lerp(a.value, b.value, t));
        node->setOpacity(uint8_t(std::max(0.0f, std::min(255.0f, o))));
    } else if (property == "visible") {
        node->setVisible(a.value != 0);
    } else if (property == "frame" && !a.image.empty()) {
        auto type = a.isFrameName ? Widget::TextureResType::PLIST : Widget::TextureResType::LOCAL;
        if (auto* s = dynamic_cast<Sprite*>(node)) {
            if (a.isFrameName)
                s->setSpriteFrame(a.image);
            else
                s->setTexture(a.image);
        } else if (auto* v = dynamic_cast<ui::ImageView*>(node)) {
            v->loadTexture(a.image, type);
        } else if (auto* btn = dynamic_cast<ui::Button*>(node)) {
            // Only the normal picture is swapped; the pressed and disabled ones stay.
            btn->loadTextureNormal(a.image, type);
        }
    }
}

}  // namespace

void ActionTimeline::apply(int frame) {
    if (!m_target) return;
    for (const Track& track : m_tracks) {
        if (track.keys.empty()) continue;
        // Looked up by name on every call, so changes to the tree are followed. The root is
        // compared separately so that a track can also drive it. A track whose node is absent is
        // skipped and the others still play.
        Node* node = m_target->getName() == track.nodeName ? m_target : m_target->findDescendantByName(track.nodeName);
        if (!node) continue;
        // Last key at or before the frame, and the one after it.
        size_t i = 0;
        while (i + 1 < track.keys.size() && track.keys[i + 1].frame <= frame) ++i;
        const Key& a = track.keys[i];
        // Covers the time before the first key, an exact hit on a key and the time after the last
        // one; all of them show a single key unblended.
        if (frame <= a.frame || i + 1 == track.keys.size()) {
            applyKey(node, track.property, a, a, 0);
            continue;
        }
        const Key& b = track.keys[i + 1];
        // The search above stopped with b's frame beyond the current one and a's frame is before
        // it, so the divisor is positive. Keys at 10 and 30 give t = 0.25 on frame 15, and x going
        // from 100 to 200 is then 125.
        float t = float(frame - a.frame) / float(b.frame - a.frame);
        applyKey(node, track.property, a, b, t);
    }
}

}  // namespace eng
