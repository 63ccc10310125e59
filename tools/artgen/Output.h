// SPDX-License-Identifier: MIT
// Where artgen writes: every picture is named by its path under the asset root.
#pragma once

#include <string>

#include "Canvas.h"

namespace art {

class Output {
public:
    explicit Output(std::string root) : m_root(std::move(root)) {}
    // The full path for a name under the root, with its folders created.
    std::string path(const std::string& relative) const;
    // Save by the name's extension (.jpg as JPEG, anything else as PNG); counts failures.
    void save(const Canvas& canvas, const std::string& relative);
    bool writeText(const std::string& relative, const std::string& text);
    int failures() const { return m_failures; }
    int written() const { return m_written; }

private:
    std::string m_root;
    int m_failures = 0;
    int m_written = 0;
};

}  // namespace art
