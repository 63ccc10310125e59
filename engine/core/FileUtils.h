// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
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

    // For a host whose content arrives on demand (the browser's level pictures): asked with
    // the relative name and the root-based path when no search path holds the file; true
    // when it has put the file at that path. Set at start, before any thread reads a file.
    using ContentFetcher = std::function<bool(const std::string& name, const std::string& path)>;
    void setContentFetcher(ContentFetcher fetcher) { m_fetcher = std::move(fetcher); }
    // For a host whose storage needs a flush after a file was replaced whole (the browser's
    // saves); called on the writing thread. Set at start.
    using WriteListener = std::function<void(const std::string& path)>;
    void setWriteListener(WriteListener listener) { m_writeListener = std::move(listener); }
    void notifyWritten(const std::string& path) const {
        if (m_writeListener) m_writeListener(path);
    }

private:
    std::string resolve(const std::string& path) const;

    std::string m_root;
    std::vector<std::string> m_rawPaths;  // as given, so a new root re-resolves them
    std::vector<std::string> m_searchPaths;
    std::string m_writable;
    ContentFetcher m_fetcher;
    WriteListener m_writeListener;
};

}  // namespace eng
