#pragma once
// A picture from a file, or from a rectangle of a file's texture (pixel
// rectangle, origin top left as in the image file).

#include <memory>
#include <string>

#include "engine/node.h"

namespace engine {

class Texture;

class Sprite : public Node {
public:
    // A sprite whose file is missing still exists (no picture, size 0) so the
    // screen keeps working; the texture cache logs the missing file once.
    static std::unique_ptr<Sprite> create(const std::string& assetPath);
    static std::unique_ptr<Sprite> create(const std::string& assetPath, Rect textureRect);
    Sprite();

    void setTexture(const std::string& assetPath);  // whole picture
    void setTexture(const std::string& assetPath, Rect textureRect);
    void setTextureRect(Rect textureRect);  // same file, new frame
    const std::string& texturePath() const { return m_path; }
    Rect textureRect() const { return m_rect; }
    Texture* texture() const { return m_texture; }

    void setFlippedX(bool flipped);
    bool isFlippedX() const { return m_flipX; }

    void draw(Renderer& renderer, const DrawState& state) override;

private:
    void usePicture(const std::string& assetPath, Texture* texture);

    std::string m_path;
    Rect m_rect;
    Texture* m_texture = nullptr;
    bool m_flipX = false;
};

}  // namespace engine
