// SPDX-License-Identifier: MIT
#include "Art.h"
#include "Canvas.h"
#include "Paint.h"
#include "ParticleFile.h"
#include "Scenery.h"

namespace art {

using namespace palette;

namespace {

constexpr double kAdditiveSrc = 770, kAdditiveDst = 1;  // GL_SRC_ALPHA, GL_ONE
constexpr double kNormalSrc = 770, kNormalDst = 771;    // GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA

void softDot(Output& out, const std::string& file) {
    Canvas c(32, 32);
    glow(c.cr(), 16, 16, 16, kPaper);
    out.save(c, file);
}

void sparkle(Output& out, const std::string& file) {
    Canvas c(32, 32);
    glow(c.cr(), 16, 16, 12, kPaper);
    starPath(c.cr(), 16, 16, 15, 3, 4);
    setColor(c.cr(), kPaper);
    cairo_fill(c.cr());
    out.save(c, file);
}

// The spark riding on the top of the timer bar.
void barSpark(Output& out) {
    softDot(out, "res/battle/particle_spark.png");
    ParticleFile p;
    p.set("maxParticles", 40).set("duration", -1);
    p.set("particleLifespan", 0.5).set("particleLifespanVariance", 0.2);
    p.set("angle", 90).set("angleVariance", 70).set("speed", 60).set("speedVariance", 20);
    p.set("gravityx", 0).set("gravityy", -120);
    p.set("sourcePositionVariancex", 6).set("sourcePositionVariancey", 2);
    p.set("startParticleSize", 18).set("startParticleSizeVariance", 6).set("finishParticleSize", 4);
    p.startColor(1, 0.92, 0.45, 1).finishColor(1, 0.45, 0.1, 0);
    p.set("blendFuncSource", kAdditiveSrc).set("blendFuncDestination", kAdditiveDst);
    p.texture("particle_spark.png");
    out.writeText("res/battle/particle_texture.plist", p.plist());
}

// A gold star with the game's ink line: it must show on any picture, light or dark, so
// it is blended normally rather than added.
void inkedStar(Output& out, const std::string& file) {
    Canvas c(32, 32);
    starPath(c.cr(), 16, 16, 14, 6, 5);
    fillVertical(c.cr(), kYellow.lighter(0.4), kOrange, 2, 30);
    ink(c.cr(), 2.5);
    out.save(c, file);
}

// The magnifier ring: stars swirl out from the marked difference and only become opaque
// as they reach a radius of about 55 points, so the middle stays clear.
void magnifierRing(Output& out) {
    inkedStar(out, "res/battle/particle_quan.png");
    ParticleFile p;
    p.set("maxParticles", 40).set("duration", -1);
    p.set("particleLifespan", 0.6).set("particleLifespanVariance", 0.05);
    p.set("angle", 0).set("angleVariance", 180).set("speed", 90).set("speedVariance", 4);
    p.set("tangentialAcceleration", 70);
    p.set("startParticleSize", 8).set("finishParticleSize", 22).set("finishParticleSizeVariance", 4);
    p.startColor(1, 1, 1, 0).finishColor(1, 1, 1, 1);
    p.set("rotationStart", 0).set("rotationEnd", 180).set("rotationEndVariance", 90);
    p.set("blendFuncSource", kNormalSrc).set("blendFuncDestination", kNormalDst);
    p.texture("particle_quan.png");
    out.writeText("res/battle/particle_quanquan.plist", p.plist());
}

// Golden twinkles around the treasure chest of the main menu.
void chestTwinkles(Output& out) {
    sparkle(out, "res/welcom/particle_star.png");
    ParticleFile p;
    p.set("maxParticles", 14).set("duration", -1);
    p.set("particleLifespan", 1.2).set("particleLifespanVariance", 0.4);
    p.set("angle", 90).set("angleVariance", 30).set("speed", 18).set("speedVariance", 8);
    p.set("gravityy", 15);
    p.set("sourcePositionVariancex", 50).set("sourcePositionVariancey", 30);
    p.set("startParticleSize", 24).set("startParticleSizeVariance", 8).set("finishParticleSize", 2);
    p.startColor(1, 0.9, 0.35, 1).finishColor(1, 1, 0.8, 0);
    p.set("rotationStart", 0).set("rotationEnd", 180);
    p.set("blendFuncSource", kAdditiveSrc).set("blendFuncDestination", kAdditiveDst);
    p.texture("particle_star.png");
    out.writeText("res/welcom/particle_bx.plist", p.plist());
}

}  // namespace

void writeParticles(Output& out) {
    barSpark(out);
    magnifierRing(out);
    chestTwinkles(out);
}

}  // namespace art
