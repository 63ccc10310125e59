#pragma once

#include <map>
#include <string>

#include "engine/base/Ref.h"
#include "engine/nodes/Texture2D.h"

namespace eng {

// Textures by key (the name as given, resolved through FileUtils on load).
class TextureCache {
public:
    static TextureCache* getInstance();
    Texture2D* addImage(const std::string& path);  // loads once; null on failure
    Texture2D* getTextureForKey(const std::string& key) const;
    void removeTextureForKey(const std::string& key);
    void removeTexture(Texture2D* texture);
    void removeUnusedTextures();  // those only the cache still holds
    void removeAllTextures();
    size_t size() const { return m_textures.size(); }

private:
    std::map<std::string, RefPtr<Texture2D>> m_textures;
};

}  // namespace eng
