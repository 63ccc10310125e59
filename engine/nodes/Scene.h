// SPDX-License-Identifier: MIT
#pragma once

#include "engine/nodes/Node.h"

namespace eng {

// The root of a running tree; its content size is the design size.
class Scene : public Node {
public:
    static Scene* create();
    bool init() override;

protected:
    Scene();
};

}  // namespace eng
