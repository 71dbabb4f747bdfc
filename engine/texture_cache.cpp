/*
 * Owns the loaded textures and hands out plain pointers to them, loading through the director's
 * backend on the first request. A path the backend was asked for ends up in the loaded map or in
 * the missing set, and both are searched before the backend is asked. A rehash of the map does not
 * move the textures, so the pointers hold until removeAll.
 */
#include <algorithm>

#include "engine/asset_path.h"
#include "engine/director.h"
#include "engine/log.h"
#include "engine/texture.h"

namespace engine {

TextureCache& TextureCache::shared() {
    static TextureCache cache;
    return cache;
}

Texture* TextureCache::addImage(const std::string& assetPath) {
    if (assetPath.empty()) return nullptr;
    if (auto found = m_textures.find(assetPath); found != m_textures.end()) return found->second.get();
    if (m_missing.contains(assetPath)) return nullptr;
    GraphicsBackend* backend = Director::shared().backend();
    // This is not recorded as missing, so the same path can still load once a backend is set.
    if (backend == nullptr) {
        if (!m_warnedNoBackend) log("texture cache: no graphics backend, pictures are not loaded");
        m_warnedNoBackend = true;
        return nullptr;
    }
    std::unique_ptr<Texture> texture = backend->loadTexture(assetFullPath(assetPath), assetPath);
    if (!texture) {
        log("texture cache: cannot load %s", assetPath.c_str());
        // Later requests for this path neither retry nor log again until removeAll.
        m_missing.insert(assetPath);
        return nullptr;
    }
    Texture* raw = texture.get();
    m_textures.emplace(assetPath, std::move(texture));
    return raw;
}

void TextureCache::removeAll() {
    m_textures.clear();
    m_missing.clear();
}

void TextureCache::reloadAll() {
    if (GraphicsBackend* backend = Director::shared().backend()) backend->recreate();
}

std::size_t TextureCache::count() const { return m_textures.size(); }

std::vector<std::string> TextureCache::missingImages() const {
    std::vector<std::string> paths(m_missing.begin(), m_missing.end());
    std::sort(paths.begin(), paths.end());
    return paths;
}

}  // namespace engine
