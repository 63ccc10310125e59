// SPDX-License-Identifier: MIT
#include "PhotoEdits.h"

#include <opencv2/imgproc.hpp>  // Required for: floodFill(), cvtColor(), GaussianBlur(), resize()
#include <opencv2/photo.hpp>    // Required for: inpaint(), seamlessClone()

#include <algorithm>

namespace photolevel {

namespace {

int uniform(std::mt19937& rng, int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); }

cv::Rect square(cv::Point at, int side, const cv::Size& size) {
    cv::Rect r(at.x - side / 2, at.y - side / 2, side, side);
    return r & cv::Rect(0, 0, size.width, size.height);
}

// The coherent region around `at` (similar colours joined by flood fill): the object a
// person would see there. Empty when it is too small to matter or spills past the place.
cv::Mat objectMask(const cv::Mat& picture, cv::Point at, int side) {
    cv::Mat mask = cv::Mat::zeros(picture.rows + 2, picture.cols + 2, CV_8U);
    const cv::Scalar tolerance(18, 18, 18);
    cv::Rect box;
    const int flags = 8 | cv::FLOODFILL_MASK_ONLY | cv::FLOODFILL_FIXED_RANGE | (255 << 8);
    cv::Mat work = picture.clone();
    cv::floodFill(work, mask, at, cv::Scalar(), &box, tolerance, tolerance, flags);
    cv::Mat region = mask(cv::Rect(1, 1, picture.cols, picture.rows)).clone();
    const int area = cv::countNonZero(region);
    if (area < 500 || box.width > side || box.height > side) return cv::Mat();
    return region;
}

cv::Mat ellipseMask(const cv::Size& size, cv::Point at, int side, std::mt19937& rng) {
    cv::Mat mask = cv::Mat::zeros(size, CV_8U);
    cv::ellipse(mask, at, cv::Size(uniform(rng, side / 4, side / 2 - 4), uniform(rng, side / 4, side / 2 - 4)),
                uniform(rng, 0, 179), 0, 360, cv::Scalar(255), cv::FILLED);
    return mask;
}

// Mixes `patch` into `picture` at `box` through a soft-edged ellipse, so the seam does
// not read as a pasted square.
void blendSoftly(cv::Mat& picture, const cv::Mat& patch, const cv::Rect& box) {
    cv::Mat weight = cv::Mat::zeros(box.size(), CV_32F);
    cv::ellipse(weight, cv::Point(box.width / 2, box.height / 2), cv::Size(box.width * 2 / 5, box.height * 2 / 5), 0, 0,
                360, cv::Scalar(1.0), cv::FILLED);
    cv::GaussianBlur(weight, weight, cv::Size(0, 0), std::max(2.0, box.width / 14.0));
    cv::Mat target = picture(box);
    for (int y = 0; y < box.height; ++y)
        for (int x = 0; x < box.width; ++x) {
            const float w = weight.at<float>(y, x);
            cv::Vec3b& out = target.at<cv::Vec3b>(y, x);
            const cv::Vec3b& in = patch.at<cv::Vec3b>(y, x);
            for (int c = 0; c < 3; ++c) out[c] = cv::saturate_cast<uchar>(out[c] * (1 - w) + in[c] * w);
        }
}

cv::Mat removeObject(const cv::Mat& picture, cv::Point at, int side, std::mt19937& rng) {
    cv::Mat mask = objectMask(picture, at, side);
    if (mask.empty()) mask = ellipseMask(picture.size(), at, side, rng);
    // A little past the object's edge, so no outline of it is left behind.
    cv::dilate(mask, mask, cv::getStructuringElement(cv::MORPH_ELLIPSE, cv::Size(7, 7)));
    cv::Mat out;
    cv::inpaint(picture, mask, out, 3, cv::INPAINT_TELEA);
    return out;
}

// A whole object in another colour. Only an object found by its colour is recoloured: a
// recoloured patch of texture (grass, gravel) reads as noise, not as a thing.
cv::Mat recolour(const cv::Mat& picture, cv::Point at, int side, std::mt19937& rng) {
    const cv::Mat mask = objectMask(picture, at, side);
    if (mask.empty()) return picture.clone();
    cv::Mat hsv;
    cv::cvtColor(picture, hsv, cv::COLOR_BGR2HSV);
    const cv::Scalar mean = cv::mean(hsv, mask);
    const int turn = uniform(rng, 50, 130);  // OpenCV's hue runs 0..179
    // A grey or dark thing has no hue to turn: it gets a colour of its own, one for all of it.
    const bool grey = mean[1] < 70 || mean[2] < 50;
    const int hue = uniform(rng, 0, 179);
    for (int y = 0; y < hsv.rows; ++y)
        for (int x = 0; x < hsv.cols; ++x) {
            if (!mask.at<uchar>(y, x)) continue;
            cv::Vec3b& p = hsv.at<cv::Vec3b>(y, x);
            if (grey) {
                p[0] = static_cast<uchar>(hue);
                p[1] = 160;
                p[2] = static_cast<uchar>(std::max<int>(p[2], 110));
            } else {
                p[0] = static_cast<uchar>((p[0] + turn) % 180);
            }
        }
    cv::Mat out;
    cv::cvtColor(hsv, out, cv::COLOR_HSV2BGR);
    cv::Mat result = picture.clone();
    out.copyTo(result, mask);
    return result;
}

cv::Mat mirror(const cv::Mat& picture, cv::Point at, int side, std::mt19937& rng) {
    const cv::Rect box = square(at, side, picture.size());
    cv::Mat patch;
    cv::flip(picture(box), patch, uniform(rng, 0, 3) == 0 ? 0 : 1);
    cv::Mat out = picture.clone();
    blendSoftly(out, patch, box);
    return out;
}

cv::Mat cloneIn(const cv::Mat& picture, cv::Point at, int side, std::mt19937& rng) {
    const int half = side / 2 + 2;
    // The source: somewhere else in the picture, far enough that it is another place.
    cv::Point from;
    for (int tries = 0; tries < 20; ++tries) {
        from = cv::Point(uniform(rng, half, picture.cols - half - 1), uniform(rng, half, picture.rows - half - 1));
        if (cv::norm(from - at) > side * 1.5) break;
    }
    const cv::Rect source = square(from, side, picture.size());
    if (source.width < side || source.height < side) return picture.clone();
    cv::Mat patch = picture(source).clone();
    cv::Mat mask = cv::Mat::zeros(patch.size(), CV_8U);
    cv::ellipse(mask, cv::Point(side / 2, side / 2), cv::Size(side / 2 - 3, side / 2 - 3), 0, 0, 360, cv::Scalar(255),
                cv::FILLED);
    // Blended into the place and its surroundings only: the solve is over that much.
    const cv::Rect window = square(at, side + 24, picture.size());
    if (window.width < side + 24 || window.height < side + 24) return picture.clone();
    cv::Mat blended;
    cv::seamlessClone(patch, picture(window).clone(), mask, at - window.tl(), blended, cv::MIXED_CLONE);
    cv::Mat out = picture.clone();
    blended.copyTo(out(window));
    return out;
}

cv::Mat enlarge(const cv::Mat& picture, cv::Point at, int side, std::mt19937& rng) {
    const cv::Rect box = square(at, side, picture.size());
    const double factor = 1.3 + 0.1 * uniform(rng, 0, 3);
    const int inner = std::max(8, static_cast<int>(box.width / factor));
    const cv::Rect middle(box.x + (box.width - inner) / 2, box.y + (box.height - inner) / 2, inner,
                          std::max(8, static_cast<int>(box.height / factor)));
    cv::Mat patch;
    cv::resize(picture(middle), patch, box.size(), 0, 0, cv::INTER_CUBIC);
    cv::Mat out = picture.clone();
    blendSoftly(out, patch, box);
    return out;
}

}  // namespace

const char* editName(EditKind kind) {
    switch (kind) {
        case EditKind::REMOVE: return "remove";
        case EditKind::RECOLOUR: return "recolour";
        case EditKind::MIRROR: return "mirror";
        case EditKind::CLONE: return "clone";
        case EditKind::ENLARGE: return "enlarge";
    }
    return "?";
}

cv::Mat applyEdit(EditKind kind, const cv::Mat& picture, cv::Point at, int side, std::mt19937& rng) {
    // A clone takes its patch from anywhere; every other edit sees only the place and its
    // surroundings, which keeps a try cheap.
    if (kind == EditKind::CLONE) return cloneIn(picture, at, side, rng);
    const cv::Rect window = square(at, 2 * side + 16, picture.size());
    const cv::Mat part = picture(window).clone();
    const cv::Point local = at - window.tl();
    cv::Mat edited;
    switch (kind) {
        case EditKind::REMOVE: edited = removeObject(part, local, side, rng); break;
        case EditKind::RECOLOUR: edited = recolour(part, local, side, rng); break;
        case EditKind::MIRROR: edited = mirror(part, local, side, rng); break;
        case EditKind::ENLARGE: edited = enlarge(part, local, side, rng); break;
        case EditKind::CLONE: break;
    }
    cv::Mat out = picture.clone();
    if (!edited.empty()) edited.copyTo(out(window));
    return out;
}

cv::Mat detailMap(const cv::Mat& picture) {
    cv::Mat grey, gx, gy, magnitude;
    cv::cvtColor(picture, grey, cv::COLOR_BGR2GRAY);
    cv::Sobel(grey, gx, CV_32F, 1, 0);
    cv::Sobel(grey, gy, CV_32F, 0, 1);
    cv::magnitude(gx, gy, magnitude);
    cv::GaussianBlur(magnitude, magnitude, cv::Size(0, 0), 9);
    return magnitude;
}

}  // namespace photolevel
