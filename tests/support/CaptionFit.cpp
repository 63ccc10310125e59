#include "support/CaptionFit.h"

#include <gtest/gtest.h>

#include "engine/nodes/Label.h"
#include "engine/ui/Menu.h"
#include "engine/ui/Widget.h"

namespace qbtest {

namespace {

bool isButton(const eng::Node* n) {
    return dynamic_cast<const eng::ui::Widget*>(n) || dynamic_cast<const eng::MenuItem*>(n);
}

bool overlaps(const eng::Rect& a, const eng::Rect& b) {
    return a.getMinX() < b.getMaxX() && b.getMinX() < a.getMaxX() && a.getMinY() < b.getMaxY() &&
           b.getMinY() < a.getMaxY();
}

void check(eng::Node* node, float margin, std::vector<std::string>& captions) {
    auto* label = dynamic_cast<eng::Label*>(node);
    eng::Node* button = node->getParent();
    if (label && button && isButton(button) && !label->getShownString().empty()) {
        const std::string text = label->getShownString();
        captions.push_back(text);
        const eng::Rect box = label->getBoundingBox();  // in the button's space
        const eng::Size size = button->getContentSize();
        EXPECT_TRUE(box.getMinX() >= margin && box.getMaxX() <= size.width - margin && box.getMinY() >= 0 &&
                    box.getMaxY() <= size.height)
            << "\"" << text << "\" spans x " << box.getMinX() << ".." << box.getMaxX() << ", y " << box.getMinY()
            << ".." << box.getMaxY() << " on a button of " << size.width << " x " << size.height;
        for (eng::Node* sibling : button->getChildren()) {
            if (sibling == label || dynamic_cast<eng::Label*>(sibling) || !sibling->isVisible()) continue;
            const eng::Rect other = sibling->getBoundingBox();
            if (other.size.width <= 0 || other.size.height <= 0) continue;
            // A picture as large as the button is its face, not an icon beside the caption.
            if (other.size.width >= size.width * 0.9f && other.size.height >= size.height * 0.9f) continue;
            EXPECT_FALSE(overlaps(box, other)) << "\"" << text << "\" covers a picture on its button at x "
                                               << other.getMinX() << ".." << other.getMaxX();
        }
    }
    for (eng::Node* child : node->getChildren()) check(child, margin, captions);
}

}  // namespace

std::vector<std::string> checkCaptionsFit(eng::Node* root, float margin) {
    std::vector<std::string> captions;
    if (root) check(root, margin, captions);
    return captions;
}

}  // namespace qbtest
