// SPDX-License-Identifier: MIT
// photogen: draws the test photos of tools/photolevel, stand-ins for a player's own photos
// (a portrait, an animal, a still life, a street with a car, a landscape): shapes under
// soft light, blurred by a lens and grained by a sensor, saved as a camera would (JPEG).
//
//   photogen FOLDER
//
// The same seed gives the same photos.
#include <opencv2/imgcodecs.hpp>  // Required for: imwrite()
#include <opencv2/imgproc.hpp>    // Required for: the drawing, GaussianBlur()

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

namespace {

using Draw = std::function<void(cv::Mat&, cv::RNG&)>;

// Moves the blue, green and red channels by separate random amounts. cv::RNG::uniform leaves out
// its upper bound, hence by + 1: with by = 20 a step runs from -20 to 20. The clamp keeps the
// result in 0..255, so a channel of 240 moved by 20 ends at 255.
cv::Scalar jitter(cv::RNG& rng, cv::Scalar c, int by) {
    for (int i = 0; i < 3; ++i) c[i] = std::max(0.0, std::min(255.0, c[i] + rng.uniform(-by, by + 1)));
    return c;
}

// Fills rows y0 up to but not including y1 with full-width lines, overwriting what was there.
// Because y1 is left out, two bands that share a row number meet without overlap. A negative y1
// means down to the bottom edge.
void gradient(cv::Mat& m, cv::Scalar top, cv::Scalar bottom, int y0 = 0, int y1 = -1) {
    if (y1 < 0) y1 = m.rows;
    for (int y = y0; y < y1; ++y) {
        // Dividing by the row count less one makes the last row exactly `bottom`: for 800 rows, y
        // = 799 gives t = 1. The max() keeps a one-row band from dividing by zero.
        const double t = double(y - y0) / std::max(1, y1 - y0 - 1);
        cv::line(m, {0, y}, {m.cols - 1, y}, top * (1 - t) + bottom * t);
    }
}

// Speckle in a colour: grass, fur, plaster, wood.
void texture(cv::Mat& m, const cv::Rect& area, cv::Scalar colour, int count, int size, cv::RNG& rng) {
    for (int i = 0; i < count; ++i) {
        // Only the centres are kept inside the area; a speck may reach up to `size` pixels past
        // its edge.
        cv::Point p(rng.uniform(area.x, area.x + area.width), rng.uniform(area.y, area.y + area.height));
        cv::ellipse(m, p, {rng.uniform(1, size + 1), rng.uniform(1, size + 1)}, rng.uniform(0, 180), 0, 360,
                    jitter(rng, colour, 30), cv::FILLED, cv::LINE_AA);
    }
}

// Fakes a round body lit from the upper left with three ellipses, each painted over the last: a
// darkened base, the body colour, then a highlight. The order matters, since the base would hide
// the other two.
void shaded(cv::Mat& m, cv::Point c, cv::Size axes, cv::Scalar colour) {
    cv::ellipse(m, c, axes, 0, 0, 360, colour * 0.7, cv::FILLED, cv::LINE_AA);
    // Smaller and shifted up and left, so the dark base shows as a crescent at the lower right.
    // For axes of 100x130 the body is 80x104, moved by 16 and 21, which leaves 36 pixels of shade
    // on the right and 5 at the bottom more than at the top being covered.
    cv::ellipse(m, c - cv::Point(axes.width / 6, axes.height / 6), {axes.width * 4 / 5, axes.height * 4 / 5}, 0, 0, 360,
                colour, cv::FILLED, cv::LINE_AA);
    // A pale tint of the same colour: 220 becomes 238, and even 255 only reaches 252, so no
    // channel overflows.
    cv::ellipse(m, c - cv::Point(axes.width / 3, axes.height / 3), {axes.width / 5, axes.height / 6}, -30, 0, 360,
                colour * 0.4 + cv::Scalar(150, 150, 150), cv::FILLED, cv::LINE_AA);
}

void portrait(cv::Mat& m, cv::RNG& rng) {
    gradient(m, {120, 150, 190}, {60, 80, 110});
    for (int i = 0; i < 25; ++i)  // lights out of focus behind
        cv::circle(m, {rng.uniform(0, m.cols), rng.uniform(0, m.rows / 2)}, rng.uniform(15, 45),
                   jitter(rng, {170, 200, 230}, 40), cv::FILLED, cv::LINE_AA);
    // Blurs only what is drawn so far. The sitter comes afterwards and stays sharp against the
    // background.
    cv::GaussianBlur(m, m, {0, 0}, 9);
    const cv::Point face(m.cols / 2, m.rows * 2 / 5);
    // Angles run clockwise from the right because y points down, so 180 to 360 is the upper half:
    // shoulders rising from the bottom edge.
    cv::ellipse(m, {face.x, m.rows}, {m.cols / 3, m.rows / 3}, 0, 180, 360, {90, 50, 160}, cv::FILLED, cv::LINE_AA);
    for (int x = m.cols / 6; x < m.cols * 5 / 6; x += 40)
        cv::line(m, {x, m.rows * 2 / 3 + 40}, {x + 30, m.rows}, {200, 200, 240}, 8, cv::LINE_AA);
    // Hair goes on before the face, which then covers its middle. Centred 40 pixels higher and
    // larger, it still shows 60 pixels above the face.
    cv::ellipse(m, face - cv::Point(0, 40), {130, 150}, 0, 0, 360, {30, 40, 60}, cv::FILLED, cv::LINE_AA);
    shaded(m, face, {100, 130}, {120, 160, 220});
    // The sign s mirrors one eye and brow to the other side of the face.
    for (int s : {-1, 1}) {
        cv::ellipse(m, face + cv::Point(s * 40, -20), {20, 11}, 0, 0, 360, {245, 245, 245}, cv::FILLED, cv::LINE_AA);
        cv::circle(m, face + cv::Point(s * 40, -20), 8, {70, 50, 30}, cv::FILLED, cv::LINE_AA);
        cv::line(m, face + cv::Point(s * 20, -45), face + cv::Point(s * 62, -50), {30, 40, 60}, 6, cv::LINE_AA);
    }
    // 0 to 180 is the lower half of the ellipse, which gives the mouth its smile.
    cv::ellipse(m, face + cv::Point(0, 60), {35, 14}, 0, 0, 180, {60, 60, 170}, cv::FILLED, cv::LINE_AA);
    for (int i = -4; i <= 4; ++i)  // a necklace
        cv::circle(m, {face.x + i * 22, face.y + 190 + (i * i) * 2}, 8, {200, 220, 240}, cv::FILLED, cv::LINE_AA);
    cv::rectangle(m, {30, 30}, {150, 200}, {40, 120, 60}, cv::FILLED);  // a picture on the wall
    cv::rectangle(m, {45, 45}, {135, 185}, {90, 180, 220}, cv::FILLED);
}

void animal(cv::Mat& m, cv::RNG& rng) {
    gradient(m, {60, 150, 90}, {30, 110, 50});
    texture(m, {0, 0, m.cols, m.rows}, {50, 160, 80}, 4000, 4, rng);
    for (int i = 0; i < 14; ++i) {  // flowers
        // A flower reaches 17 pixels from its centre (petals 10 out, radius 7), so the margin of
        // 20 keeps it whole.
        cv::Point p(rng.uniform(20, m.cols - 20), rng.uniform(20, m.rows - 20));
        // Drawn once per flower, so its five petals match; odd and even flowers alternate between
        // red and near white.
        const cv::Scalar petal = jitter(rng, i % 2 ? cv::Scalar(60, 60, 230) : cv::Scalar(230, 230, 240), 20);
        // 1.26 radians is close to a fifth of a turn, which spreads the five petals evenly.
        for (int k = 0; k < 5; ++k)
            cv::circle(m, p + cv::Point(int(10 * std::cos(k * 1.26)), int(10 * std::sin(k * 1.26))), 7, petal,
                       cv::FILLED, cv::LINE_AA);
        cv::circle(m, p, 5, {30, 200, 240}, cv::FILLED, cv::LINE_AA);
    }
    const cv::Point body(m.cols / 2, m.rows * 3 / 5);
    shaded(m, body, {170, 110}, {60, 130, 200});
    for (int i = 0; i < 7; ++i)  // stripes
        cv::line(m, body + cv::Point(-120 + i * 40, -90), body + cv::Point(-100 + i * 40, 60), {30, 80, 150}, 10,
                 cv::LINE_AA);
    const cv::Point head = body + cv::Point(150, -110);
    // Ears come before the head, which hides their two lower corners and leaves the tips showing.
    for (int s : {-1, 1})
        cv::fillConvexPoly(m,
                           std::vector<cv::Point>{head + cv::Point(s * 70, -20), head + cv::Point(s * 60, -110),
                                                  head + cv::Point(s * 15, -60)},
                           {50, 110, 190}, cv::LINE_AA);
    shaded(m, head, {85, 75}, {70, 140, 210});
    for (int s : {-1, 1}) {
        cv::ellipse(m, head + cv::Point(s * 32, -10), {16, 12}, 0, 0, 360, {40, 200, 120}, cv::FILLED, cv::LINE_AA);
        cv::ellipse(m, head + cv::Point(s * 32, -10), {4, 11}, 0, 0, 360, {10, 10, 10}, cv::FILLED, cv::LINE_AA);
        for (int k = -1; k <= 1; ++k)
            cv::line(m, head + cv::Point(s * 20, 25), head + cv::Point(s * 95, 20 + k * 14), {235, 235, 235}, 2,
                     cv::LINE_AA);
    }
    cv::circle(m, head + cv::Point(0, 18), 9, {120, 110, 220}, cv::FILLED, cv::LINE_AA);
    shaded(m, {110, m.rows - 90}, {45, 45}, {50, 50, 220});                                                  // a ball
    cv::line(m, body + cv::Point(-160, 20), body + cv::Point(-250, -120), {50, 110, 190}, 22, cv::LINE_AA);  // tail
}

void stillLife(cv::Mat& m, cv::RNG& rng) {
    gradient(m, {150, 170, 180}, {110, 130, 140}, 0, m.rows * 3 / 5);
    // Starts at the row where the wall's band stops, so the table edge has no gap.
    gradient(m, {40, 80, 130}, {20, 50, 90}, m.rows * 3 / 5, m.rows);
    // Both ends of a line shift by up to 3 pixels on their own, giving a slight tilt. Lines are 9
    // apart, so neighbours stay at least 3 apart and never cross.
    for (int y = m.rows * 3 / 5; y < m.rows; y += 9)  // wood grain
        cv::line(m, {0, y + rng.uniform(-3, 4)}, {m.cols, y + rng.uniform(-3, 4)}, {30, 60, 100}, 2, cv::LINE_AA);
    const int top = m.rows * 3 / 5;
    cv::ellipse(m, {150, top - 100}, {60, 130}, 0, 0, 360, {160, 90, 40}, cv::FILLED, cv::LINE_AA);  // vase
    cv::rectangle(m, {125, top - 260}, {175, top - 200}, {160, 90, 40}, cv::FILLED);
    for (int k = 0; k < 5; ++k)
        cv::circle(m, {100 + k * 25, top - 280 - (k % 2) * 30}, 18, jitter(rng, {60, 60, 220}, 40), cv::FILLED,
                   cv::LINE_AA);
    const cv::Scalar fruit[] = {{40, 40, 200}, {30, 160, 230}, {40, 180, 90}, {120, 40, 120}, {20, 120, 240}};
    // Six fruits share five colours, so k % 5 gives the last one the first colour again.
    for (int k = 0; k < 6; ++k) shaded(m, {330 + k * 70, top + 40 - (k % 2) * 30}, {38, 36}, fruit[k % 5]);
    cv::rectangle(m, {m.cols - 250, top - 40}, {m.cols - 60, top + 30}, {50, 50, 150}, cv::FILLED);  // books
    cv::rectangle(m, {m.cols - 230, top - 80}, {m.cols - 80, top - 40}, {140, 110, 40}, cv::FILLED);
    // The cup's lowest point is top - 140 + 60 = top - 80, the upper edge of the upper book, so it
    // stands on it.
    cv::ellipse(m, {m.cols - 160, top - 140}, {45, 60}, 0, 0, 360, {230, 230, 235}, cv::FILLED, cv::LINE_AA);  // cup
    // A thickness of 8 instead of FILLED leaves a ring, the handle, overlapping the cup's right
    // side.
    cv::ellipse(m, {m.cols - 105, top - 140}, {22, 28}, 0, 0, 360, {200, 200, 210}, 8, cv::LINE_AA);
    // Painted last, so it covers whatever is there. At a width of 700 it spans 260 to 440, between
    // the flowers and the cup.
    cv::rectangle(m, {m.cols / 2 - 90, 40}, {m.cols / 2 + 90, 200}, {210, 220, 220}, cv::FILLED);  // window
    cv::line(m, {m.cols / 2, 40}, {m.cols / 2, 200}, {90, 90, 90}, 6);
    cv::line(m, {m.cols / 2 - 90, 120}, {m.cols / 2 + 90, 120}, {90, 90, 90}, 6);
}

void street(cv::Mat& m, cv::RNG& rng) {
    gradient(m, {230, 190, 140}, {240, 220, 200}, 0, m.rows / 2);
    const cv::Scalar walls[] = {{80, 110, 170}, {150, 150, 150}, {90, 140, 200}, {120, 90, 80}, {60, 80, 120}};
    for (int x = 0, k = 0; x < m.cols; x += 150, ++k) {
        // The sky stops at half height, so a house must reach above that. At 560 rows the lowest,
        // 140 tall, has its top at row 233, above row 280.
        const int h = rng.uniform(m.rows / 4, m.rows / 2);
        cv::rectangle(m, {x, m.rows * 2 / 3 - h}, {x + 145, m.rows * 2 / 3}, walls[k % 5], cv::FILLED);
        // Stopping 50 above the ground leaves wall under the 30-pixel windows. A house 200 tall
        // with its top at row 173 gets rows at 193, 238 and 283.
        for (int wy = m.rows * 2 / 3 - h + 20; wy < m.rows * 2 / 3 - 50; wy += 45)
            for (int wx = x + 15; wx < x + 130; wx += 40)
                cv::rectangle(m, {wx, wy}, {wx + 24, wy + 30}, jitter(rng, {200, 180, 120}, 50), cv::FILLED);
    }
    cv::rectangle(m, {0, m.rows * 2 / 3}, {m.cols, m.rows}, {70, 70, 75}, cv::FILLED);
    texture(m, {0, m.rows * 2 / 3, m.cols, m.rows / 3}, {80, 80, 85}, 3000, 2, rng);
    for (int x = 20; x < m.cols; x += 120)
        cv::rectangle(m, {x, m.rows * 5 / 6}, {x + 60, m.rows * 5 / 6 + 10}, {230, 230, 230}, cv::FILLED);
    // Reference point for the whole car: the parts below are offsets from it, so moving it moves
    // them together.
    const cv::Point car(m.cols / 2 - 60, m.rows * 2 / 3 + 70);
    cv::rectangle(m, car + cv::Point(-150, -60), car + cv::Point(150, 10), {40, 40, 200}, cv::FILLED, cv::LINE_AA);
    cv::fillConvexPoly(m,
                       std::vector<cv::Point>{car + cv::Point(-90, -60), car + cv::Point(-50, -115),
                                              car + cv::Point(60, -115), car + cv::Point(100, -60)},
                       {40, 40, 200}, cv::LINE_AA);
    cv::rectangle(m, car + cv::Point(-40, -105), car + cv::Point(50, -65), {230, 200, 170}, cv::FILLED);
    // Wheels are centred on the body's bottom edge and drawn after it, so they cover its lower
    // part and hang below.
    for (int s : {-1, 1}) {
        cv::circle(m, car + cv::Point(s * 95, 10), 32, {20, 20, 20}, cv::FILLED, cv::LINE_AA);
        cv::circle(m, car + cv::Point(s * 95, 10), 14, {180, 180, 180}, cv::FILLED, cv::LINE_AA);
    }
    cv::circle(m, car + cv::Point(140, -40), 10, {120, 230, 250}, cv::FILLED, cv::LINE_AA);
    for (int x : {60, m.cols - 80}) {  // lamps
        cv::line(m, {x, m.rows * 2 / 3 + 20}, {x, m.rows / 3}, {40, 40, 40}, 8);
        cv::circle(m, {x, m.rows / 3}, 16, {150, 230, 250}, cv::FILLED, cv::LINE_AA);
    }
    const cv::Point walker(m.cols - 200, m.rows * 2 / 3 + 20);  // a person
    cv::line(m, walker, walker + cv::Point(0, -90), {140, 60, 40}, 22, cv::LINE_AA);
    cv::circle(m, walker + cv::Point(0, -115), 18, {120, 160, 220}, cv::FILLED, cv::LINE_AA);
}

void landscape(cv::Mat& m, cv::RNG& rng) {
    gradient(m, {210, 150, 90}, {240, 210, 180}, 0, m.rows / 2);
    cv::circle(m, {m.cols * 4 / 5, m.rows / 6}, 40, {170, 240, 255}, cv::FILLED, cv::LINE_AA);
    for (int i = 0; i < 5; ++i) {  // clouds
        cv::Point c(rng.uniform(0, m.cols), rng.uniform(20, m.rows / 4));
        for (int k = 0; k < 4; ++k)
            cv::circle(m, c + cv::Point(k * 25, (k % 2) * 8), 22, {245, 245, 245}, cv::FILLED, cv::LINE_AA);
    }
    // The outline starts and ends on the horizon, so the closed polygon has a flat base there.
    std::vector<cv::Point> ridge{{0, m.rows / 2}};
    for (int x = 0; x <= m.cols; x += 60) ridge.push_back({x, m.rows / 2 - rng.uniform(30, 170)});
    ridge.push_back({m.cols, m.rows / 2});
    cv::fillPoly(m, std::vector<std::vector<cv::Point>>{ridge}, {120, 100, 90}, cv::LINE_AA);
    // Takes every second point; the bounds skip the first and last, which are the corners of the
    // base.
    for (size_t i = 1; i + 1 < ridge.size(); i += 2)  // snow on the peaks
        cv::circle(m, ridge[i] + cv::Point(0, 8), 12, {250, 250, 250}, cv::FILLED, cv::LINE_AA);
    gradient(m, {150, 120, 60}, {110, 80, 40}, m.rows / 2, m.rows * 2 / 3);  // the lake
    for (int i = 0; i < 40; ++i) {
        const int y = rng.uniform(m.rows / 2, m.rows * 2 / 3), x = rng.uniform(0, m.cols);
        cv::line(m, {x, y}, {x + rng.uniform(20, 60), y}, {200, 180, 150}, 2, cv::LINE_AA);
    }
    // Drawn after the lake, so ripples that spill below the shore are covered.
    gradient(m, {60, 150, 100}, {30, 100, 60}, m.rows * 2 / 3, m.rows);
    texture(m, {0, m.rows * 2 / 3, m.cols, m.rows / 3}, {40, 140, 80}, 2500, 3, rng);
    for (int i = 0; i < 9; ++i) {  // pines
        // Feet are spread evenly from 60 to cols - 60, then shifted by up to 20. At 800 wide the
        // spacing is 85, so neighbours stay at least 45 apart.
        const cv::Point foot(60 + i * (m.cols - 120) / 8 + rng.uniform(-20, 21), m.rows * 2 / 3 + rng.uniform(10, 90));
        const int h = rng.uniform(80, 150);
        // The trunk rises 20 pixels and the crown starts at 15, so the crown overlaps its top.
        cv::line(m, foot, foot - cv::Point(0, 20), {30, 50, 80}, 8);
        cv::fillConvexPoly(
            m,
            std::vector<cv::Point>{foot - cv::Point(h / 3, 15), foot - cv::Point(0, h), foot + cv::Point(h / 3, -15)},
            jitter(rng, {40, 100, 40}, 20), cv::LINE_AA);
    }
    const cv::Point house(m.cols / 2 + 40, m.rows * 2 / 3 + 60);
    cv::rectangle(m, house + cv::Point(-60, -70), house + cv::Point(60, 0), {170, 210, 230}, cv::FILLED);
    cv::fillConvexPoly(
        m, std::vector<cv::Point>{house + cv::Point(-75, -70), house + cv::Point(0, -125), house + cv::Point(75, -70)},
        {40, 40, 160}, cv::LINE_AA);
    cv::rectangle(m, house + cv::Point(-15, -40), house + cv::Point(15, 0), {40, 70, 110}, cv::FILLED);
}

// What a camera adds: a lens's softness, falling light at the corners, sensor grain.
void asPhoto(cv::Mat& m, cv::RNG& rng) {
    // The softening comes before the grain; the other way round it would smooth the grain away.
    cv::GaussianBlur(m, m, {0, 0}, 1.2);
    cv::Mat light(m.size(), CV_32F);
    const cv::Point2f c(m.cols / 2.f, m.rows / 2.f);
    const float far = std::hypot(c.x, c.y);
    // Brightness falls with the square of the distance from the centre: 1 in the middle, about
    // 0.91 halfway out, 0.65 in the corner.
    for (int y = 0; y < m.rows; ++y)
        for (int x = 0; x < m.cols; ++x)
            light.at<float>(y, x) = 1.f - 0.35f * std::pow(std::hypot(x - c.x, y - c.y) / far, 2.f);
    // Signed 16-bit, because noise around zero with a deviation of 4 is negative about half the
    // time.
    cv::Mat grain(m.size(), CV_16SC3);
    rng.fill(grain, cv::RNG::NORMAL, 0, 4);
    for (int y = 0; y < m.rows; ++y)
        for (int x = 0; x < m.cols; ++x)
            for (int k = 0; k < 3; ++k) {
                auto& p = m.at<cv::Vec3b>(y, x)[k];
                // Grain is added after the dimming, so it is as strong in the corners as in the
                // middle. A corner value of 200 with grain -5 gives 200 * 0.65 - 5 = 125. The
                // saturating cast holds results in 0..255, where a plain one could wrap a bright
                // pixel to dark.
                p = cv::saturate_cast<uchar>(p * light.at<float>(y, x) + grain.at<cv::Vec3s>(y, x)[k]);
            }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: photogen FOLDER\n");
        return 2;
    }
    // The scenes mix fractions of the picture with fixed pixel offsets, so a new width or height
    // moves their parts against each other.
    struct Photo {
        const char* name;
        int width, height;
        Draw draw;
    };
    // Several shapes and sizes, as phones and cameras take them: each is cropped to the level.
    const std::vector<Photo> photos = {
        {"portrait", 600, 800, portrait}, {"animal", 800, 600, animal},       {"still_life", 700, 560, stillLife},
        {"street", 840, 560, street},     {"landscape", 800, 500, landscape},
    };
    // One generator serves all photos in turn. Adding a draw to one scene, or changing the order,
    // alters the photos after it as well.
    cv::RNG rng(20270101);
    for (const Photo& p : photos) {
        cv::Mat m(p.height, p.width, CV_8UC3, cv::Scalar(0, 0, 0));
        p.draw(m, rng);
        asPhoto(m, rng);
        const std::string path = std::string(argv[1]) + "/" + p.name + ".jpg";
        // The folder must already exist, as imwrite() does not make it. The first failure ends the
        // run with status 1 and leaves the photos already written; wrong usage gives 2.
        if (!cv::imwrite(path, m, {cv::IMWRITE_JPEG_QUALITY, 85})) {
            std::fprintf(stderr, "photogen: cannot write %s\n", path.c_str());
            return 1;
        }
    }
    return 0;
}
