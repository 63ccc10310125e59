// SPDX-License-Identifier: MIT
#pragma once
// Edits that suit a photograph, each changing one place of a picture: an object taken out
// (inpainted), a region recoloured, a patch mirrored, a patch cloned in from elsewhere, a
// part enlarged. Each returns the edited picture; the caller judges whether the change is
// clear enough and keeps it or not.
#include <opencv2/core.hpp>

#include <random>

namespace photolevel {

enum class EditKind { REMOVE, RECOLOUR, MIRROR, CLONE, ENLARGE };
constexpr int kEditKinds = 5;
const char* editName(EditKind kind);

// `at` is the centre of the place to edit and `side` roughly its size, in picture pixels;
// the picture is 8-bit BGR. The edit stays within `side` of `at`.
cv::Mat applyEdit(EditKind kind, const cv::Mat& picture, cv::Point at, int side, std::mt19937& rng);

// How much detail each pixel's neighbourhood holds (gradient strength, smoothed): edits go
// where there is something to see, and a picture with too little is flat.
cv::Mat detailMap(const cv::Mat& picture);

}  // namespace photolevel
