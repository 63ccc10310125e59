// SPDX-License-Identifier: MIT
#include "engine/platform/sdl/SdlRenderer.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Director.h"
#include "engine/nodes/Layer.h"
#include "engine/nodes/Scene.h"
#include "engine/nodes/Sprite.h"
#include "engine/nodes/Texture2D.h"
#include "engine/platform/GLView.h"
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

// The timer bar's way: a picture flipped upside down, its rectangle cut to a fractional
// height, its foot on a fractional place. Every row must land where the flipped draw puts it.
TEST_F(SdlRendererTest, APictureDrawnUpsideDownShowsTheSameRowsAtEveryHeight) {
    const int w = 24, h = 552;
    std::vector<uint8_t> rows(size_t(w) * h * 4);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            uint8_t* p = &rows[(size_t(y) * w + x) * 4];
            p[0] = uint8_t(y % 256), p[1] = uint8_t(y / 256 * 100 + x), p[2] = 50, p[3] = 255;
        }
    RefPtr<Texture2D> bar(Texture2D::createWithPixels(w, h, rows.data()));
    Scene* scene = Scene::create();
    Sprite* sprite = Sprite::createWithTexture(bar.get());
    sprite->setFlippedY(true);
    sprite->setAnchorPoint(Vec2(0.5f, 0));
    scene->addChild(sprite);
    qbtest::runScene(scene);
    GLView* view = Director::getInstance()->getOpenGLView();
    auto frame = [&](bool optimised) {
        view->setOptimisedDrawing(optimised);
        Director::getInstance()->drawScene();
        std::vector<uint8_t> px;
        int fw = 0, fh = 0;
        view->readPixels(px, fw, fh);
        return px;
    };
    for (float foot : {45.0f, 45.3f, 44.75f})
        for (int k = 1; k <= 720; k += 7) {
            const float height = float(h) * float(k) / 720;
            sprite->setTextureRect(Rect(0, 0, float(w), height));
            sprite->setPosition(667, foot);
            EXPECT_TRUE(frame(false) == frame(true)) << "height " << height << " on " << foot;
        }
    view->setOptimisedDrawing(true);
}

// A picture of w x h with every texel different, opaque or half transparent.
RefPtr<Texture2D> patterned(int w, int h, uint8_t alpha) {
    std::vector<uint8_t> px(size_t(w) * h * 4);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            uint8_t* p = &px[(size_t(y) * w + x) * 4];
            p[0] = uint8_t(x * 7), p[1] = uint8_t(y * 5), p[2] = uint8_t(x + y), p[3] = alpha;
        }
    return RefPtr<Texture2D>(Texture2D::createWithPixels(w, h, px.data()));
}

// Turned by an eighth, a quad has corners on the same rows and columns as its centre; drawn
// as four triangles about the centre, SDL took two of them for a rectangle and filled a
// quarter of the bounding box.
TEST_F(SdlRendererTest, APictureTurnedByAnEighthDrawsADiamond) {
    for (float turn : {45.0f, 135.0f, -45.0f}) {
        Scene* scene = Scene::create();
        Sprite* sprite = Sprite::createWithTexture(patterned(40, 40, 255).get());
        sprite->setPosition(500.4f, 380.7f);
        sprite->setRotation(turn);
        scene->addChild(sprite);
        qbtest::runScene(scene);
        // The diagonal is 56.6 points: the middle shows the picture, the box's corners do not.
        EXPECT_EQ(qbtest::pixelAt({500, 381}).a, 255) << turn;
        for (const Vec2& corner : {Vec2(478, 359), Vec2(522, 359), Vec2(478, 402), Vec2(522, 402)})
            EXPECT_EQ(qbtest::pixelAt(corner), Color4B(0, 0, 0, 255)) << turn << " at " << corner.x << ", " << corner.y;
    }
}

// A picture moves by fractions of a pixel over an opaque background, across a turned
// picture, a stretched one, a clipped fill and a picture drawn texel for texel: frame after frame only what
// changed is drawn again, and the screen is what a frame drawn in full gives.
TEST_F(SdlRendererTest, OnlyWhatChangedIsDrawnAgainWithThePixelsOfAWholeFrame) {
    const RefPtr<Texture2D> back = patterned(1334, 750, 255), glass = patterned(90, 70, 128);
    Scene* scene = Scene::create();
    Sprite* background = Sprite::createWithTexture(back.get());
    background->setAnchorPoint(Vec2::ZERO);
    scene->addChild(background);
    Sprite* turned = Sprite::createWithTexture(glass.get());
    turned->setPosition(600, 400);
    turned->setScale(1.7f);
    turned->setRotation(20);
    scene->addChild(turned);
    Clipper* clip = Clipper::create(Rect(200, 300, 120, 90));
    clip->addChild(LayerColor::create(Color4B(0, 200, 0, 100)));
    scene->addChild(clip);
    Sprite* stretched = Sprite::createWithTexture(glass.get());
    stretched->setPosition(420, 330);
    stretched->setScale(1.37f, 2.11f);
    scene->addChild(stretched);
    Sprite* still = Sprite::createWithTexture(glass.get());
    still->setPosition(900, 380);
    scene->addChild(still);
    Sprite* mover = Sprite::createWithTexture(glass.get());
    scene->addChild(mover);
    qbtest::runScene(scene);
    GLView* view = Director::getInstance()->getOpenGLView();
    const uint64_t screen = 1334 * 750;
    auto pixels = [&] {
        std::vector<uint8_t> px;
        int w = 0, h = 0;
        view->readPixels(px, w, h);
        return px;
    };
    bool drewPart = false;
    for (int step = 0; step < 120; ++step) {
        mover->setPosition(150 + float(step) * 6.3f, 360 + float(step % 9) * 0.4f);
        const uint64_t before = view->getDrawnPixels();
        qbtest::stepFrames(1);
        const uint64_t drawn = view->getDrawnPixels() - before;
        // Never more than the whole output, and a small move far from the rest costs little.
        EXPECT_LE(drawn, screen) << "step " << step;
        drewPart = drewPart || (drawn > 0 && drawn < screen / 20);
        if (step % 10 != 9) continue;
        const std::vector<uint8_t> asDrawn = pixels();
        view->setOptimisedDrawing(false);
        Director::getInstance()->drawScene();
        EXPECT_TRUE(asDrawn == pixels()) << "step " << step;
        view->setOptimisedDrawing(true);
    }
    EXPECT_TRUE(drewPart);
}

// A picture drifting a twentieth of a pixel a frame, texel for texel or stretched, draws the
// same pixels until it reaches the next pixel: those frames draw nothing, the others draw a
// little, and the screen is always what a frame drawn in full (unsnapped) gives.
TEST_F(SdlRendererTest, APictureMovingLessThanAPixelDrawsNothingUntilItsPixelsChange) {
    const RefPtr<Texture2D> back = patterned(1334, 750, 255), glass = patterned(90, 70, 128);
    for (float scale : {1.0f, 1.37f}) {
        Scene* scene = Scene::create();
        Sprite* background = Sprite::createWithTexture(back.get());
        background->setAnchorPoint(Vec2::ZERO);
        scene->addChild(background);
        Sprite* cloud = Sprite::createWithTexture(glass.get());
        cloud->setScale(scale);
        scene->addChild(cloud);
        cloud->setPosition(300.3f, 400.6f);
        qbtest::runScene(scene);
        GLView* view = Director::getInstance()->getOpenGLView();
        auto pixels = [&] {
            std::vector<uint8_t> px;
            int w = 0, h = 0;
            view->readPixels(px, w, h);
            return px;
        };
        int drawnFrames = 0;
        for (int step = 1; step <= 60; ++step) {
            cloud->setPosition(300.3f + float(step) * 0.05f, 400.6f - float(step) * 0.03f);
            const uint64_t before = view->getDrawnPixels();
            qbtest::stepFrames(1);
            const uint64_t drawn = view->getDrawnPixels() - before;
            EXPECT_LT(drawn, uint64_t(1334 * 750 / 20)) << "scale " << scale << " step " << step;
            drawnFrames += drawn > 0 ? 1 : 0;
            const std::vector<uint8_t> asDrawn = pixels();
            view->setOptimisedDrawing(false);
            Director::getInstance()->drawScene();
            EXPECT_TRUE(asDrawn == pixels()) << "scale " << scale << " step " << step;
            view->setOptimisedDrawing(true);
            Director::getInstance()->drawScene();  // back to the snapped frame
        }
        // 3 pixels across and about 2 down in 60 frames: a handful of frames draw.
        EXPECT_GE(drawnFrames, 2) << "scale " << scale;
        EXPECT_LE(drawnFrames, 8) << "scale " << scale;
    }
}

}  // namespace

namespace {

// Squares of one picture at given turns, drawn as a particle system draws them, or as the
// two triangles a square that any back end draws.
class Squares : public Node {
public:
    struct Square {
        Vec2 centre;
        float side, turn;  // turn: clockwise degrees
    };
    static Squares* create(const Texture2D* picture, std::vector<Square> squares, bool asTriangles) {
        auto* s = new Squares();
        s->m_picture = picture;
        s->m_squares = std::move(squares);
        s->m_asTriangles = asTriangles;
        s->autorelease();
        return s;
    }
    void draw(Renderer* renderer, const DrawState&) override {
        static const Vec2 corners[4] = {{-0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, -0.5f}, {-0.5f, -0.5f}};
        static const Vec2 uv[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
        std::vector<Vertex> v;
        for (const Square& s : m_squares) {
            const float r = -s.turn * 3.14159265f / 180, c = std::cos(r), n = std::sin(r);
            for (int k = 0; k < 4; ++k) {
                const Vec2 local = corners[k] * s.side;
                v.push_back(Vertex{s.centre + Vec2(local.x * c - local.y * n, local.x * n + local.y * c),
                                   Color4B(255, 220, 160, 200), uv[k]});
            }
        }
        const int count = int(m_squares.size());
        if (m_asTriangles)
            renderer->Renderer::drawSquares(m_picture, v.data(), count, BlendMode::ADDITIVE);
        else
            renderer->drawSquares(m_picture, v.data(), count, BlendMode::ADDITIVE);
    }

private:
    const Texture2D* m_picture = nullptr;
    std::vector<Square> m_squares;
    bool m_asTriangles = false;
};

struct Centroid {
    double x = 0, y = 0, weight = 0;
};

// Where channel `channel` of the frame is bright, weighted by its value.
Centroid centroidOf(const std::vector<uint8_t>& rgba, int width, int channel, const PixelBox& box) {
    Centroid c;
    for (int y = box.y0; y < box.y1; ++y)
        for (int x = box.x0; x < box.x1; ++x) {
            const double v = rgba[(size_t(y) * size_t(width) + size_t(x)) * 4 + size_t(channel)];
            c.x += v * x, c.y += v * y, c.weight += v;
        }
    if (c.weight > 0) c.x /= c.weight, c.y /= c.weight;
    return c;
}

// A disc whose red grows to the right and green downwards: a turn in the wrong sense, or a
// mirror, moves where each colour lies.
RefPtr<Texture2D> lopsidedDisc() {
    const int n = 32;
    std::vector<uint8_t> px(size_t(n) * n * 4, 0);
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            const float dx = float(x) + 0.5f - 16, dy = float(y) + 0.5f - 16;
            if (dx * dx + dy * dy > 14 * 14) continue;
            uint8_t* p = &px[(size_t(y) * n + x) * 4];
            p[0] = uint8_t(x * 8), p[1] = uint8_t(y * 8), p[2] = 90, p[3] = uint8_t(x < 16 ? 255 : 160);
        }
    return RefPtr<Texture2D>(Texture2D::createWithPixels(n, n, px.data()));
}

}  // namespace

// A particle system's squares are copied rather than drawn as triangles: an upright square
// gives exactly SDL's own copy of such a quad, and a turned one, from the picture turned
// beforehand to the nearest of 128 steps, puts each colour where the triangles put it.
TEST_F(SdlRendererTest, ParticleSquaresAreCopiedWhereTheirTrianglesDraw) {
    const RefPtr<Texture2D> disc = lopsidedDisc();
    GLView* view = Director::getInstance()->getOpenGLView();
    auto frameOf = [&](const std::vector<Squares::Square>& squares, bool asTriangles) {
        Scene* scene = Scene::create();
        scene->addChild(LayerColor::create(Color4B(20, 30, 40, 255)));
        scene->addChild(Squares::create(disc.get(), squares, asTriangles));
        qbtest::runScene(scene);
        std::vector<uint8_t> px;
        int w = 0, h = 0;
        view->readPixels(px, w, h);
        return px;
    };
    const std::vector<Squares::Square> upright = {
        {{200.3f, 300.6f}, 40, 0}, {{420, 310}, 24.5f, 0}, {{600, 500}, 32, 0}};
    EXPECT_TRUE(frameOf(upright, false) == frameOf(upright, true));

    const int width = int(view->getFrameSize().width), height = int(view->getFrameSize().height);
    for (float turn : {20.0f, 45.0f, 90.0f, 137.0f, 250.0f, -30.0f})
        for (float side : {24.0f, 40.0f}) {
            const std::vector<Squares::Square> one = {{{500.4f, 380.7f}, side, turn}};
            const std::vector<uint8_t> copied = frameOf(one, false), drawn = frameOf(one, true);
            const PixelBox around{440, 310, 560, 430};
            ASSERT_LE(around.x1, width);
            ASSERT_LE(around.y1, height);
            for (int channel : {0, 1}) {
                const Centroid a = centroidOf(copied, width, channel, around);
                const Centroid b = centroidOf(drawn, width, channel, around);
                EXPECT_NEAR(a.x, b.x, 1.0) << "turn " << turn << " side " << side << " channel " << channel;
                EXPECT_NEAR(a.y, b.y, 1.0) << "turn " << turn << " side " << side << " channel " << channel;
                EXPECT_NEAR(a.weight, b.weight, b.weight * 0.1) << "turn " << turn << " side " << side;
            }
        }
}

// An opaque rectangle of one colour and a stretched picture of one opaque colour (a dim) are
// filled instead of rasterised or scaled: the same pixels as the draws they stand for, on
// whole pixels or not, over a patterned picture and under a blended one.
TEST_F(SdlRendererTest, OneColourRectanglesAreFilledWithThePixelsTheirDrawsGive) {
    std::vector<uint8_t> plum(8 * 8 * 4);
    for (size_t i = 0; i < plum.size(); i += 4) plum[i] = 120, plum[i + 1] = 40, plum[i + 2] = 90, plum[i + 3] = 255;
    const RefPtr<Texture2D> dim(Texture2D::createWithPixels(8, 8, plum.data()));
    const RefPtr<Texture2D> back = patterned(1334, 750, 255), glass = patterned(90, 70, 128);
    Scene* scene = Scene::create();
    Sprite* background = Sprite::createWithTexture(back.get());
    background->setAnchorPoint(Vec2::ZERO);
    scene->addChild(background);
    for (const Rect& place : {Rect(100, 100, 400, 300), Rect(700.5f, 120.25f, 333.3f, 210.6f)}) {
        Sprite* stretched = Sprite::createWithTexture(dim.get());
        stretched->setAnchorPoint(Vec2::ZERO);
        stretched->setPosition(place.origin);
        stretched->setScale(place.size.width / 8, place.size.height / 8);
        scene->addChild(stretched);
    }
    for (const Rect& place : {Rect(300, 450, 500, 120), Rect(900.4f, 500.7f, 211.1f, 99.9f)}) {
        LayerColor* band = LayerColor::create(Color4B(10, 200, 60, 255), place.size.width, place.size.height);
        band->setPosition(place.origin);
        scene->addChild(band);
    }
    Sprite* over = Sprite::createWithTexture(glass.get());
    over->setPosition(320, 260);
    scene->addChild(over);
    qbtest::runScene(scene);
    GLView* view = Director::getInstance()->getOpenGLView();
    std::vector<uint8_t> filled, drawn;
    int w = 0, h = 0;
    ASSERT_TRUE(view->readPixels(filled, w, h));
    EXPECT_EQ(qbtest::pixelAt({150, 150}), Color4B(120, 40, 90, 255));
    EXPECT_EQ(qbtest::pixelAt({500, 500}), Color4B(10, 200, 60, 255));
    view->setOptimisedDrawing(false);
    Director::getInstance()->drawScene();
    ASSERT_TRUE(view->readPixels(drawn, w, h));
    view->setOptimisedDrawing(true);
    EXPECT_TRUE(filled == drawn);
}
