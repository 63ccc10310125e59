// SPDX-License-Identifier: MIT
#include "shell/DesignSize.h"

// The smaller scale fixes its own side and the other stretches: a 2668 x 1000 frame gives 2001 x
// 750.
eng::Size designSizeForFrame(const eng::Size& frame) {
    float sx = frame.width / kDesignWidth;
    float sy = frame.height / kDesignHeight;
    if (sx > sy) return eng::Size(frame.width / sy, kDesignHeight);
    return eng::Size(kDesignWidth, frame.height / sx);
}
