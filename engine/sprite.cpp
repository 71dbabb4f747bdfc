/*
 * Shows a rectangle of a cached texture as a node. Both setTexture overloads end in
 * setTextureRect, which also gives the node its content size; draw scales that size and hands the
 * result to the renderer. A new picture, rectangle or flip marks the node dirty, while setting the
 * same value again does not.
 */
#include "engine/sprite.h"

#include "engine/renderer.h"
#include "engine/texture.h"

namespace engine {

std::unique_ptr<Sprite> Sprite::create(const std::string& assetPath) {
    auto sprite = std::make_unique<Sprite>();
    sprite->setTexture(assetPath);
    return sprite;
}

std::unique_ptr<Sprite> Sprite::create(const std::string& assetPath, Rect textureRect) {
    auto sprite = std::make_unique<Sprite>();
    sprite->setTexture(assetPath, textureRect);
    return sprite;
}

Sprite::Sprite() { setAnchorPoint(Vec2{0.5f, 0.5f}); }

void Sprite::setTexture(const std::string& assetPath) {
    // One look-up serves both the picture's size and, for a new file, the picture.
    Texture* texture = TextureCache::shared().addImage(assetPath);
    const Size size = texture != nullptr ? texture->size() : Size{};
    if (assetPath != m_path) usePicture(assetPath, texture);
    setTextureRect(Rect{0, 0, size.width, size.height});
}

void Sprite::setTexture(const std::string& assetPath, Rect textureRect) {
    // The cache is asked only when the path changes, so stepping through the frames of one sheet
    // needs no look-up.
    if (assetPath != m_path) usePicture(assetPath, TextureCache::shared().addImage(assetPath));
    setTextureRect(textureRect);
}

void Sprite::usePicture(const std::string& assetPath, Texture* texture) {
    m_path = assetPath;
    m_texture = texture;
    markDirty();
}

void Sprite::setTextureRect(Rect textureRect) {
    if (textureRect == m_rect) return;
    m_rect = textureRect;
    setContentSize(Size{textureRect.width, textureRect.height});
    markDirty();
}

void Sprite::setFlippedX(bool flipped) {
    if (m_flipX == flipped) return;
    m_flipX = flipped;
    markDirty();
}

void Sprite::draw(Renderer& renderer, const DrawState& state) {
    if (m_texture == nullptr || !m_texture->isValid()) return;
    const Size size = contentSize();
    float width = size.width * state.scaleX;
    float height = size.height * state.scaleY;
    Rect destination{state.origin.x, state.origin.y, width, height};
    bool flip = m_flipX;
    // With origin x 100, content width 40 and scaleX -2, width is -80: the rectangle becomes x 20,
    // width 80. The mirroring moves into flip, where it cancels out on a sprite already flipped.
    if (width < 0) {
        destination.x += width;
        destination.width = -width;
        flip = !flip;
    }
    if (height < 0) {
        destination.y += height;
        destination.height = -height;
    }
    renderer.drawTexture(*m_texture, m_rect, destination, state.opacity, color(), flip);
}

}  // namespace engine
