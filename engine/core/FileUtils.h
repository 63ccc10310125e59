// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/FileData.h"

namespace eng {

// Resolves packaged file names against the search paths in order, reads whole files and
// names the writable directory.
class FileUtils {
public:
    static FileUtils* getInstance();

    // Relative search paths are taken relative to the resource root.
    void setDefaultResourceRootPath(const std::string& root);
    const std::string& getDefaultResourceRootPath() const { return m_root; }
    void addSearchPath(const std::string& path, bool front = false);
    void setSearchPaths(const std::vector<std::string>& paths);
    const std::vector<std::string>& getSearchPaths() const { return m_searchPaths; }  // as resolved

    // An absolute existing path is returned as it is; "" when nothing matches, and for a
    // relative name with a ".." part (it would leave the content root).
    std::string fullPathForFilename(const std::string& name) const;
    bool isFileExist(const std::string& name) const;
    // The whole file when it holds at most `limit` bytes (see file_limit); empty when it is
    // missing, larger or not a regular file, the last two logged.
    std::vector<uint8_t> getDataFromFile(const std::string& name, size_t limit) const;
    std::string getStringFromFile(const std::string& name, size_t limit) const;

    // The writable directory, with a trailing '/', created on first use.
    std::string getWritablePath() const;
    void setWritablePath(const std::string& dir);

private:
    std::string resolve(const std::string& path) const;

    std::string m_root;
    std::vector<std::string> m_rawPaths;  // as given, so a new root re-resolves them
    std::vector<std::string> m_searchPaths;
    std::string m_writable;
};

}  // namespace eng
