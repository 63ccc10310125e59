// SPDX-License-Identifier: MIT
#pragma once
// The findings of a check: one line per problem, each naming the file it is about.
#include <string>
#include <vector>

namespace check {

class Report {
public:
    void problem(const std::string& where, const std::string& what) { m_problems.push_back(where + ": " + what); }
    void append(const Report& other) {
        m_problems.insert(m_problems.end(), other.m_problems.begin(), other.m_problems.end());
    }

    bool ok() const { return m_problems.empty(); }
    const std::vector<std::string>& problems() const { return m_problems; }
    // True when some problem line contains the text (for tests and callers that filter).
    bool mentions(const std::string& text) const {
        for (const std::string& p : m_problems)
            if (p.find(text) != std::string::npos) return true;
        return false;
    }

private:
    std::vector<std::string> m_problems;
};

}  // namespace check
