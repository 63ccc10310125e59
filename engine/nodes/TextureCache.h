// SPDX-License-Identifier: MIT
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/nodes/Texture2D.h"

namespace eng {

// Textures by key (the name as given, resolved through FileUtils on load). A name that fails
// to load is remembered while the search paths stay as they were, so a missing or damaged
// picture asked for every frame is read and logged once, not at every use.
class TextureCache {
public:
    static TextureCache* getInstance();
    Texture2D* addImage(const std::string& path);  // loads once; null on failure, tried once
    Texture2D* getTextureForKey(const std::string& key) const;
    void removeTextureForKey(const std::string& key);
    void removeTexture(Texture2D* texture);
    void removeUnusedTextures();  // those only the cache still holds
    void removeAllTextures();     // and forgets the names that failed
    size_t size() const { return m_textures.size(); }

private:
    std::map<std::string, RefPtr<Texture2D>> m_textures;
    std::map<std::string, std::vector<std::string>> m_failed;  // name: the search paths then
};

}  // namespace eng
