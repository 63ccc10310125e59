// SPDX-License-Identifier: MIT
#pragma once
// A throw-away content tree in a temp folder. linkedCopy() mirrors the packaged res/ as
// symbolic links, so a test can break one file without copying 500 pictures; write() and
// remove() always drop the link first and never touch the packaged file behind it.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace check::test {

class ContentTree {
public:
    ContentTree() {
        std::string pattern = (std::filesystem::temp_directory_path() / "qb_content_XXXXXX").string();
        if (char* made = mkdtemp(pattern.data())) m_root = made;
    }
    ~ContentTree() {
        std::error_code ec;
        if (!m_root.empty()) std::filesystem::remove_all(m_root, ec);
    }
    ContentTree(const ContentTree&) = delete;
    ContentTree& operator=(const ContentTree&) = delete;

    static std::string sourceRoot() { return QB_SOURCE_DIR; }
    static std::string manifest() { return sourceRoot() + "/tools/checker/required_assets.txt"; }

    void linkPackagedRes() const {
        namespace fs = std::filesystem;
        const fs::path from = sourceRoot() + "/res";
        fs::create_directories(m_root + "/res");
        for (const auto& e : fs::recursive_directory_iterator(from)) {
            fs::path to = fs::path(m_root) / "res" / fs::relative(e.path(), from);
            if (e.is_directory())
                fs::create_directories(to);
            else
                fs::create_symlink(e.path(), to);
        }
    }

    const std::string& root() const { return m_root; }
    std::string path(const std::string& rel) const { return m_root + "/" + rel; }

    void write(const std::string& rel, const std::string& bytes) const {
        remove(rel);
        std::filesystem::create_directories(std::filesystem::path(path(rel)).parent_path());
        std::ofstream(path(rel), std::ios::binary) << bytes;
    }
    // Puts the link to the packaged file back.
    void restore(const std::string& rel) const {
        remove(rel);
        std::filesystem::create_symlink(sourceRoot() + "/" + rel, path(rel));
    }
    void remove(const std::string& rel) const {
        std::error_code ec;
        std::filesystem::remove(path(rel), ec);
    }

private:
    std::string m_root;
};

}  // namespace check::test
