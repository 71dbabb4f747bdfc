#pragma once
// Textures by asset path. The cache loads each file once; its size is the
// PNG's real size in pixels, which is also its size in design points.
// reloadAll() re-creates every texture after a lost drawing context.

#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/types.h"

namespace engine {

class Texture {
public:
    virtual ~Texture() = default;
    const std::string& path() const { return m_path; }
    Size size() const { return m_size; }
    bool isValid() const { return m_size.width > 0 && m_size.height > 0; }

protected:
    Texture(std::string path, Size size) : m_path(std::move(path)), m_size(size) {}
    std::string m_path;
    Size m_size;
};

class TextureCache {
public:
    static TextureCache& shared();

    // Loads (or finds) the texture of an asset path; a missing or broken file
    // gives nullptr and one log line.
    Texture* addImage(const std::string& assetPath);
    // Drops every texture; only while no sprite uses them (backend change, tests).
    void removeAll();
    // Asks the backend to re-create every texture it made, in place, so that
    // sprites keep their pointers.
    void reloadAll();
    std::size_t count() const;
    // Asset paths asked for that could not be loaded, sorted.
    std::vector<std::string> missingImages() const;

private:
    std::unordered_map<std::string, std::unique_ptr<Texture>> m_textures;
    std::unordered_set<std::string> m_missing;
    bool m_warnedNoBackend = false;
};

}  // namespace engine
