// SPDX-License-Identifier: MIT
// The scene-graph node: transform, children, z-order, tags and names, opacity and colour,
// actions and keyed timers, and the visit/draw walk.
//
// A parent retains its children. A node removed from inside an action or a timer of its own
// stays alive until that callback has returned.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/base/Types.h"

namespace eng {

class Action;
class EventDispatcher;
class Renderer;
class Scene;

// What a parent passes down while drawing.
struct DrawState {
    AffineTransform toWorld;         // node space -> design space
    uint8_t opacity = 255;           // displayed (cascaded) opacity
    Color3B color = Color3B::WHITE;  // displayed colour (cascaded only where enabled)
};

class Node : public Ref {
public:
    static Node* create();
    ~Node() override;

    // Set-up step of the creation convention; false makes create() return null.
    virtual bool init();

    // Stage hooks: called when the node (through its ancestors) enters or leaves the
    // running scene. Overrides must call the base.
    virtual void onEnter();
    virtual void onEnterTransitionDidFinish();
    virtual void onExit();
    // Stops actions and timers of this node and its children.
    virtual void cleanup();

    // --- transform (position is where the anchor point sits in the parent's space)
    virtual void setPosition(const Vec2& p);
    void setPosition(float x, float y) { setPosition(Vec2(x, y)); }
    const Vec2& getPosition() const { return m_position; }
    float getPositionX() const { return m_position.x; }
    float getPositionY() const { return m_position.y; }
    void setPositionX(float x) { setPosition(Vec2(x, m_position.y)); }
    void setPositionY(float y) { setPosition(Vec2(m_position.x, y)); }
    virtual void setAnchorPoint(const Vec2& a);
    const Vec2& getAnchorPoint() const { return m_anchor; }
    Vec2 getAnchorPointInPoints() const;
    // Layers and scenes ignore their anchor: their position is their lower-left corner.
    virtual void setIgnoreAnchorPointForPosition(bool ignore);
    bool isIgnoreAnchorPointForPosition() const { return m_ignoreAnchor; }
    virtual void setContentSize(const Size& s);
    const Size& getContentSize() const { return m_contentSize; }
    virtual void setScale(float s);
    void setScale(float sx, float sy) {
        setScaleX(sx);
        setScaleY(sy);
    }
    virtual void setScaleX(float s);
    virtual void setScaleY(float s);
    float getScale() const { return m_scaleX; }  // the X scale, as engines usually report
    float getScaleX() const { return m_scaleX; }
    float getScaleY() const { return m_scaleY; }
    virtual void setRotation(float degreesClockwise);
    float getRotation() const { return m_rotation; }
    AffineTransform getNodeToParentTransform() const;
    AffineTransform getNodeToWorldTransform() const;
    AffineTransform getWorldToNodeTransform() const;
    Vec2 convertToNodeSpace(const Vec2& worldPoint) const;
    Vec2 convertToWorldSpace(const Vec2& nodePoint) const;
    Vec2 convertToNodeSpaceAR(const Vec2& worldPoint) const;  // relative to the anchor
    Rect getBoundingBox() const;                              // in the parent's space

    // --- look
    virtual void setVisible(bool v) { m_visible = v; }
    bool isVisible() const { return m_visible; }
    // Visible itself and through every ancestor.
    bool isVisibleInTree() const;
    virtual void setOpacity(uint8_t o) { m_opacity = o; }
    uint8_t getOpacity() const { return m_opacity; }
    // Opacity multiplies down the tree by default; colour only where enabled.
    void setCascadeOpacityEnabled(bool e) { m_cascadeOpacity = e; }
    bool isCascadeOpacityEnabled() const { return m_cascadeOpacity; }
    virtual void setColor(const Color3B& c) { m_color = c; }
    const Color3B& getColor() const { return m_color; }
    void setCascadeColorEnabled(bool e) { m_cascadeColor = e; }
    bool isCascadeColorEnabled() const { return m_cascadeColor; }

    // --- identity
    void setTag(int tag) { m_tag = tag; }
    int getTag() const { return m_tag; }
    void setName(const std::string& name) { m_name = name; }
    const std::string& getName() const { return m_name; }
    void setUserData(void* data) { m_userData = data; }
    void* getUserData() const { return m_userData; }

    // --- tree (z-order first, then order of arrival)
    static constexpr int INVALID_TAG = -1;
    virtual void addChild(Node* child);
    virtual void addChild(Node* child, int localZOrder);
    virtual void addChild(Node* child, int localZOrder, int tag);
    virtual void addChild(Node* child, int localZOrder, const std::string& name);
    virtual void removeChild(Node* child, bool cleanup = true);
    void removeChildByTag(int tag, bool cleanup = true);
    void removeChildByName(const std::string& name, bool cleanup = true);
    virtual void removeAllChildren();
    void removeAllChildrenWithCleanup(bool cleanup);
    void removeFromParent();
    void removeFromParentAndCleanup(bool cleanup);
    // Removes the node (with cleanup) once the engine's current step is over: the touch
    // dispatch in progress, else the tick of the frame in progress, else at the start of the
    // next frame. The engine holds the node until then, so a handler may ask for its own
    // removal and then run code that drops every other reference to it.
    void removeFromParentLater();
    // Carries out the pending removals; the dispatcher and the director call it.
    static void flushPendingRemovals();
    Node* getChildByTag(int tag) const;
    Node* getChildByName(const std::string& name) const;        // direct children only
    Node* findDescendantByName(const std::string& name) const;  // whole subtree, depth first
    const std::vector<Node*>& getChildren() const { return m_children; }
    size_t getChildrenCount() const { return m_children.size(); }
    Node* getParent() const { return m_parent; }
    Scene* getScene() const;
    virtual void setLocalZOrder(int z);
    int getLocalZOrder() const { return m_localZOrder; }
    void reorderChild(Node* child, int localZOrder);
    void sortAllChildren();  // stable: z-order, then order of arrival
    bool isRunning() const { return m_running; }

    // --- actions (run by the director's action manager; paused while not running)
    Action* runAction(Action* action);
    void stopAllActions();
    void stopAction(Action* action);
    void stopActionByTag(int tag);
    size_t getNumberOfRunningActions() const;

    // --- keyed timers: callback every `interval` seconds (0 = every frame), until
    // unscheduled. Scheduling an existing key only changes its interval.
    void schedule(const std::function<void(float)>& callback, float interval, const std::string& key);
    void schedule(const std::function<void(float)>& callback, float interval, unsigned repeat, float delay,
                  const std::string& key);
    void scheduleOnce(const std::function<void(float)>& callback, float delay, const std::string& key);
    void unschedule(const std::string& key);
    bool isScheduled(const std::string& key) const;
    void unscheduleAllCallbacks();
    void pause();  // timers and actions
    void resume();

    EventDispatcher* getEventDispatcher() const;

    // --- drawing
    virtual void visit(Renderer* renderer, const DrawState& parentState);
    // Draws this node only; `state` already includes this node's transform.
    virtual void draw(Renderer* renderer, const DrawState& state);

protected:
    Node();
    DrawState childState(const DrawState& parentState) const;

    Vec2 m_position;
    Vec2 m_anchor;
    Size m_contentSize;
    float m_scaleX = 1, m_scaleY = 1;
    float m_rotation = 0;
    bool m_ignoreAnchor = false;
    bool m_visible = true;
    uint8_t m_opacity = 255;
    Color3B m_color = Color3B::WHITE;
    bool m_cascadeOpacity = true;
    bool m_cascadeColor = false;
    int m_tag = INVALID_TAG;
    std::string m_name;
    void* m_userData = nullptr;
    int m_localZOrder = 0;
    unsigned m_orderOfArrival = 0;
    bool m_running = false;
    bool m_childrenDirty = false;
    Node* m_parent = nullptr;       // observed
    std::vector<Node*> m_children;  // retained
};

}  // namespace eng
