#include "engine/nodes/TextureCache.h"

#include "engine/base/Log.h"
#include "engine/core/FileUtils.h"

namespace eng {

TextureCache* TextureCache::getInstance() {
    static TextureCache* cache = new TextureCache();  // lives for the whole process
    return cache;
}

Texture2D* TextureCache::addImage(const std::string& path) {
    auto it = m_textures.find(path);
    if (it != m_textures.end()) return it->second.get();
    std::string full = FileUtils::getInstance()->fullPathForFilename(path);
    if (full.empty()) {
        warn("TextureCache: picture '%s' not found", path.c_str());
        return nullptr;
    }
    Texture2D* t = Texture2D::createWithFile(full);
    if (!t) return nullptr;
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

void TextureCache::removeAllTextures() { m_textures.clear(); }

}  // namespace eng
