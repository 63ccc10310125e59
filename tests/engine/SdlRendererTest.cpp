#include "engine/platform/sdl/SdlRenderer.h"

#include <gtest/gtest.h>

#include "engine/nodes/Layer.h"
#include "engine/nodes/Scene.h"
#include "support/TestEnv.h"

using namespace eng;

namespace {

// Draws its children clipped to a design rectangle.
class Clipper : public Node {
public:
    static Clipper* create(const Rect& clip) {
        auto* c = new Clipper();
        c->m_clip = clip;
        c->autorelease();
        return c;
    }
    void visit(Renderer* renderer, const DrawState& parentState) override {
        renderer->pushClip(m_clip);
        Node::visit(renderer, parentState);
        renderer->popClip();
    }

private:
    Rect m_clip;
};

class SdlRendererTest : public qbtest::SceneTest {};

TEST_F(SdlRendererTest, ClipsNestAndEndWithTheirPop) {
    Scene* scene = Scene::create();
    Clipper* outer = Clipper::create(Rect(100, 100, 400, 300));
    Clipper* inner = Clipper::create(Rect(300, 50, 400, 200));  // overlaps 300..500 x 100..250
    outer->addChild(inner);
    inner->addChild(LayerColor::create(Color4B(255, 0, 0, 255)));
    outer->addChild(LayerColor::create(Color4B(0, 0, 255, 128), 150, 150));  // 0..150: only 100..150 shows
    scene->addChild(outer);
    scene->addChild(LayerColor::create(Color4B(0, 255, 0, 255), 50, 50));  // after the pops: unclipped
    qbtest::runScene(scene);
    EXPECT_EQ(qbtest::pixelAt({400, 200}).r, 255);  // inside both
    EXPECT_EQ(qbtest::pixelAt({200, 200}).r, 0);    // inside outer only
    EXPECT_EQ(qbtest::pixelAt({400, 300}).r, 0);    // inside outer, above inner
    EXPECT_EQ(qbtest::pixelAt({600, 200}).r, 0);    // inside inner only
    EXPECT_GT(qbtest::pixelAt({120, 120}).b, 100);
    EXPECT_EQ(qbtest::pixelAt({80, 120}).b, 0);
    EXPECT_EQ(qbtest::pixelAt({25, 25}).g, 255);
}

TEST_F(SdlRendererTest, DisjointClipsDrawNothing) {
    Scene* scene = Scene::create();
    Clipper* a = Clipper::create(Rect(0, 0, 100, 100));
    Clipper* b = Clipper::create(Rect(500, 500, 100, 100));
    a->addChild(b);
    b->addChild(LayerColor::create(Color4B(255, 255, 255, 255)));
    scene->addChild(a);
    qbtest::runScene(scene);
    EXPECT_EQ(qbtest::pixelAt({50, 50}).r, 0);
    EXPECT_EQ(qbtest::pixelAt({550, 550}).r, 0);
    EXPECT_EQ(qbtest::pixelAt({5, 745}).r, 0);
}

}  // namespace
