// SPDX-License-Identifier: MIT
#include "engine/nodes/TextureCache.h"

#include "engine/base/Log.h"
#include "engine/core/FileUtils.h"

namespace eng {

namespace {
// Loads pictures on request and hands back the same texture each time a name is asked for again. A
// request looks at the loaded textures first, then at the remembered failures, and only then
// resolves the name and decodes the file, so a known name costs map lookups and no file access. A
// name moves to one map or the other by the outcome of its load.
constexpr size_t kMostFailedNames = 4096;
}  // namespace

TextureCache* TextureCache::getInstance() {
    static TextureCache* cache = new TextureCache();  // lives for the whole process
    return cache;
}

Texture2D* TextureCache::addImage(const std::string& path) {
    auto it = m_textures.find(path);
    if (it != m_textures.end()) return it->second.get();
    FileUtils* files = FileUtils::getInstance();
    auto failed = m_failed.find(path);
    // The whole list is compared: a name that failed under {a} is tried again once the paths are
    // {a, b}.
    if (failed != m_failed.end() && failed->second == files->getSearchPaths()) return nullptr;
    std::string full = files->fullPathForFilename(path);
    Texture2D* t = full.empty() ? nullptr : Texture2D::createWithFile(full);
    if (!t) {
        if (full.empty()) warn("TextureCache: picture '%s' not found", path.c_str());
        log("TextureCache: picture '%s' left out for the rest of the run", path.c_str());
        // Content names a bounded set of pictures; anything beyond that starts afresh.
        if (m_failed.size() >= kMostFailedNames) m_failed.clear();
        m_failed[path] = files->getSearchPaths();
        return nullptr;
    }
    m_failed.erase(path);
    // Keyed by the name as given, not the resolved path, so two spellings of one file load as two
    // textures.
    m_textures[path] = t;
    return t;
}

Texture2D* TextureCache::getTextureForKey(const std::string& key) const {
    auto it = m_textures.find(key);
    return it == m_textures.end() ? nullptr : it->second.get();
}

void TextureCache::removeTextureForKey(const std::string& key) { m_textures.erase(key); }

void TextureCache::removeTexture(Texture2D* texture) {
    for (auto it = m_textures.begin(); it != m_textures.end();) {
        if (it->second.get() == texture)
            it = m_textures.erase(it);
        else
            ++it;
    }
}

void TextureCache::removeUnusedTextures() {
    for (auto it = m_textures.begin(); it != m_textures.end();) {
        if (it->second->getReferenceCount() == 1)
            it = m_textures.erase(it);
        else
            ++it;
    }
}

void TextureCache::removeAllTextures() {
    m_textures.clear();
    m_failed.clear();
}

}  // namespace eng
