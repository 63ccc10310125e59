// SPDX-License-Identifier: MIT
#include "LevelMaker.h"

#include "Rng.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

namespace lvl {

namespace {

// A pixel belongs to a change once a channel moves by more than this. Unchanged objects
// draw identically in both pictures, so only the edit's own soft edges fall below it.
constexpr int kChangedLevel = 10;
// A change must be this strong in many pixels to be seen on a phone.
constexpr int kStrongLevel = 48;
constexpr int kMinStrongPixels = 1000;
constexpr double kMinStrongShare = 0.12;
constexpr int kMinSide = 56;  // picture pixels; the player taps inside
// Compared with last minus first changed pixel, so a change may span 231 pixels; padding and
// rounding bring its box to at most 244.
constexpr int kMaxChange = 230;
constexpr int kPad = 6;
constexpr int kGap = 8;

// The values index kEditNames and the counters in run, so names and enumerators must keep the same
// order.
enum Edit { Remove, Add, Recolour, Move, Resize, Mirror, Detail, EditCount };
const char* const kEditNames[EditCount] = {"remove", "add", "colour", "move", "resize", "mirror", "detail"};

struct Rect {
    int x0, y0, x1, y1;  // half-open
};

// With half-open edges, boxes that just touch don't overlap at gap 0. At gap 8, a box ending at
// 100 clashes with one starting at 107 but not at 108.
bool overlaps(const Rect& a, const Rect& b, int gap) {
    return a.x0 < b.x1 + gap && b.x0 < a.x1 + gap && a.y0 < b.y1 + gap && b.y0 < a.y1 + gap;
}

// Halving loses nothing because fitSpan makes widths and heights even.
Rect toRect(const Difference& d) { return {d.x - d.w / 2, d.y - d.h / 2, d.x + d.w / 2, d.y + d.h / 2}; }

// Grows one side of the changed box to at least the minimum, keeping it inside the picture.
void fitSpan(int lo, int hi, int limit, int& start, int& length) {
    // Pixels 100 to 149 give 50 + 12 = 62, starting at 125 - 31 = 94. Pixels 10 to 19 give 22,
    // raised to 56; the start of -13 is then clamped to 0, so the change is off centre. The limit
    // must be at least the length, or clamp has no valid range.
    length = std::max(hi - lo + 1 + 2 * kPad, kMinSide);
    length += length % 2;
    start = (lo + hi + 1) / 2 - length / 2;
    start = std::clamp(start, 0, limit - length);
}

// Add takes hidden spares, while every other edit needs a visible item. The recolour and variant
// conditions also guarantee that apply has something to choose from.
bool eligible(const Theme& theme, Edit e, const Item& it) {
    KindInfo ki = theme.info(it.kind);
    if (e == Add) return it.spare && it.hidden;
    if (it.hidden) return false;
    switch (e) {
        case Remove:
        case Move: return !it.fixed && !it.spare;
        case Resize: return !it.fixed;
        case Recolour: return ki.recolours.size() >= 2;
        case Mirror: return ki.mirror;
        case Detail: return ki.variants > 1;
        default: return false;
    }
}

// Changes the item in place and returns false when this item can't take the edit. Random numbers
// may be used up even then, so the order of draws is part of what a seed produces.
bool apply(const Theme& theme, Edit e, Item& it, Rng& rng) {
    KindInfo ki = theme.info(it.kind);
    switch (e) {
        case Remove: it.hidden = true; return true;
        case Add: it.hidden = false; return true;
        case Recolour: {
            std::vector<Rgb> far;
            // Keeps colours clearly apart from the present one, which also rules out the present
            // colour itself.
            for (const Rgb& c : ki.recolours)
                if (colourDistance(c, it.color) > 0.35) far.push_back(c);
            if (far.empty()) return false;
            it.color = rng.pick(far);
            return true;
        }
        case Move: {
            double step = it.size * rng.uniform(0.45, 0.6);
            double nx = it.x + rng.sign() * step;
            // A step that would cross a side edge is mirrored to the other side: size 100 at x 80
            // moving 50 left would reach 30, so it goes to 130 instead. If that side doesn't fit
            // either, the move is refused.
            if (nx - it.size * 0.5 < 0 || nx + it.size * 0.5 > kPictureWidth) nx = it.x - (nx - it.x);
            if (nx - it.size * 0.5 < 0 || nx + it.size * 0.5 > kPictureWidth) return false;
            it.x = nx;
            return true;
        }
        case Resize: it.size *= rng.chance(0.5) ? 1.35 : 0.68; return true;
        case Mirror: it.flip = !it.flip; return true;
        // The offset runs from 1 to variants - 1, so the variant always changes: from 2 of three,
        // draws of 0 and 1 lead to variants 0 and 1.
        case Detail: it.variant = (it.variant + 1 + rng.below(ki.variants - 1)) % ki.variants; return true;
        default: return false;
    }
}

// Builds one copy by stacking edits on the base scene. Between edits m_current is the drawing of
// m_scene, so comparing a trial with it shows the newest edit alone, not the earlier ones.
class CopyMaker {
public:
    CopyMaker(const Theme& theme, const Scene& base, cairo_surface_t* baseImage, Rng& rng)
        : m_theme(theme), m_scene(base), m_rng(rng) {
        m_current = cairo_image_surface_create(CAIRO_FORMAT_RGB24, kPictureWidth, kPictureHeight);
        m_trial = cairo_image_surface_create(CAIRO_FORMAT_RGB24, kPictureWidth, kPictureHeight);
        // The base picture is copied, not borrowed, because the surfaces here get swapped and
        // redrawn while the caller needs the original for the second copy.
        copySurface(baseImage, m_current);
    }
    ~CopyMaker() {
        cairo_surface_destroy(m_current);
        cairo_surface_destroy(m_trial);
    }
    // Both surfaces are owned here, and a copied object would destroy them a second time.
    CopyMaker(const CopyMaker&) = delete;
    CopyMaker& operator=(const CopyMaker&) = delete;

    // Adds differences until there are five; `avoid` holds the other copy's rectangles.
    bool run(const std::vector<Difference>& avoid, std::vector<Difference>& out) {
        int used[EditCount] = {};
        int failures[EditCount] = {};
        bool exhausted[EditCount] = {};
        // Indexed like m_scene.items. This holds because edits hide or alter items and don't erase
        // or reorder them.
        std::vector<bool> touched(m_scene.items.size(), false);
        while (int(out.size()) < kDifferencesPerCopy) {
            int pick = -1;
            // Picks the least used kind that is still open, so the differences vary; a tie passes
            // to the later kind with chance 0.4. Three failures close a kind, so the loop ends
            // after at most 25 calls to tryEdit.
            for (int e = 0; e < EditCount; ++e)
                if (!exhausted[e] && (pick < 0 || used[e] < used[pick] || (used[e] == used[pick] && m_rng.chance(0.4))))
                    pick = e;
            if (pick < 0) return false;
            if (tryEdit(Edit(pick), avoid, touched, out))
                ++used[pick];
            else if (++failures[pick] >= 3)
                exhausted[pick] = true;
        }
        return true;
    }

    const Scene& scene() const { return m_scene; }

private:
    static void copySurface(cairo_surface_t* from, cairo_surface_t* to) {
        cairo_t* cr = cairo_create(to);
        cairo_set_source_surface(cr, from, 0, 0);
        cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
        cairo_paint(cr);
        cairo_destroy(cr);
        // measureChange reads the pixels directly, so pending drawing has to be finished first.
        cairo_surface_flush(to);
    }

    // Tries one kind of edit on shuffled candidates and commits the first accepted one. On failure
    // the scene, picture and lists stay as they were, though the random sequence has moved on.
    bool tryEdit(Edit e, const std::vector<Difference>& avoid, std::vector<bool>& touched,
                 std::vector<Difference>& out) {
        std::vector<size_t> candidates;
        for (size_t i = 0; i < m_scene.items.size(); ++i)
            if (!touched[i] && eligible(m_theme, e, m_scene.items[i])) candidates.push_back(i);
        m_rng.shuffle(candidates);
        int tries = 0;
        for (size_t index : candidates) {
            // Limits the costly redraws; items that apply refuses count towards the eight too.
            if (++tries > 8) break;
            Scene next = m_scene;
            if (!apply(m_theme, e, next.items[index], m_rng)) continue;
            renderScene(m_theme, next, m_trial);
            Difference d;
            if (!accept(measureChange(m_current, m_trial), avoid, out, d)) continue;
            d.edit = kEditNames[e];
            out.push_back(d);
            touched[index] = true;
            // Scene and picture must advance together. After the swap, m_trial holds the outdated
            // picture and serves as scratch for the next trial.
            m_scene = next;
            std::swap(m_current, m_trial);
            return true;
        }
        return false;
    }

    static bool accept(const ChangeStats& c, const std::vector<Difference>& avoid, const std::vector<Difference>& taken,
                       Difference& d) {
        // An edit may change no visible pixel, for instance on an item covered by others, and is
        // then refused.
        if (c.empty() || c.x1 - c.x0 > kMaxChange || c.y1 - c.y0 > kMaxChange) return false;
        int x0, y0;
        fitSpan(c.x0, c.x1, kPictureWidth, x0, d.w);
        fitSpan(c.y0, c.y1, kPictureHeight, y0, d.h);
        d.x = x0 + d.w / 2;
        d.y = y0 + d.h / 2;
        // The fixed count decides for small boxes and the share for large ones: 60 by 60 needs
        // 1000 strong pixels because 12% is just 432, while 100 by 100 needs 1200.
        if (c.strong < kMinStrongPixels || c.strong < kMinStrongShare * d.w * d.h) return false;
        Rect r = toRect(d);
        for (const Difference& o : taken)
            if (overlaps(r, toRect(o), kGap)) return false;
        // Boxes of the other copy may touch this one but not overlap it, so no spot is used in
        // both copies.
        for (const Difference& o : avoid)
            if (overlaps(r, toRect(o), 0)) return false;
        return true;
    }

    const Theme& m_theme;
    Scene m_scene;
    Rng& m_rng;
    cairo_surface_t* m_current;
    cairo_surface_t* m_trial;
};

}  // namespace

// Both surfaces must have the same size and 32-bit pixels, as b is walked with the width, height
// and stride of a. The box starts inside out, so it stays empty if no pixel passes the limit.
ChangeStats measureChange(cairo_surface_t* a, cairo_surface_t* b) {
    ChangeStats s;
    s.x0 = cairo_image_surface_get_width(a);
    s.y0 = cairo_image_surface_get_height(a);
    int stride = cairo_image_surface_get_stride(a);
    const unsigned char* pa = cairo_image_surface_get_data(a);
    const unsigned char* pb = cairo_image_surface_get_data(b);
    for (int y = 0; y < cairo_image_surface_get_height(a); ++y) {
        const uint32_t* ra = reinterpret_cast<const uint32_t*>(pa + y * stride);
        const uint32_t* rb = reinterpret_cast<const uint32_t*>(pb + y * stride);
        for (int x = 0; x < cairo_image_surface_get_width(a); ++x) {
            if (ra[x] == rb[x]) continue;
            int d = 0;
            // Takes the largest move of the three colour channels and skips the unused top byte. A
            // pixel going from 100, 100, 100 to 120, 105, 100 scores 20: changed, but not strong.
            for (int shift = 0; shift < 24; shift += 8)
                d = std::max(d, std::abs(int((ra[x] >> shift) & 0xFF) - int((rb[x] >> shift) & 0xFF)));
            if (d <= kChangedLevel) continue;
            s.x0 = std::min(s.x0, x);
            s.x1 = std::max(s.x1, x);
            s.y0 = std::min(s.y0, y);
            s.y1 = std::max(s.y1, y);
            if (d > kStrongLevel) ++s.strong;
        }
    }
    return s;
}

bool makeLevel(const Theme& theme, unsigned seed, int style, Level& out) {
    cairo_surface_t* baseImage = cairo_image_surface_create(CAIRO_FORMAT_RGB24, kPictureWidth, kPictureHeight);
    bool done = false;
    for (int attempt = 0; attempt < 16 && !done; ++attempt) {
        // The first attempt uses the seed itself; later ones derive new seeds from it, so the same
        // input repeats the same attempts.
        unsigned sceneSeed = attempt == 0 ? seed : unsigned(mixSeed(seed, uint64_t(attempt)));
        Rng rng(mixSeed(sceneSeed, 7));
        // Clears what a failed attempt left behind; run appends and counts existing entries
        // towards its five.
        out = Level();
        out.base = theme.build(sceneSeed, style);
        renderScene(theme, out.base, baseImage);
        done = true;
        for (int c = 0; c < 2 && done; ++c) {
            CopyMaker maker(theme, out.base, baseImage, rng);
            // The second copy also starts from the base, but avoids the rectangles of the first.
            // Both draw from one generator, so the first copy's draws influence the second.
            done = maker.run(c == 0 ? std::vector<Difference>() : out.diffs[0], out.diffs[c]);
            out.copies[c] = maker.scene();
        }
    }
    cairo_surface_destroy(baseImage);
    // On false, out still holds the incomplete last attempt.
    return done;
}

}  // namespace lvl
