#pragma once
// The seam between the scene graph and a drawing backend. The engine's nodes
// draw through Renderer; textures and text come from the GraphicsBackend.
// engine/sdl/ implements both on SDL2, for a window or for a software
// surface (headless runs and screenshots).

#include <memory>
#include <string>

#include "engine/label.h"
#include "engine/texture.h"
#include "engine/types.h"

namespace engine {

class Renderer {
public:
    virtual ~Renderer() = default;
    virtual void clear(Color4B color) = 0;
    // source: pixel rectangle of the texture, origin top left (empty = whole);
    // destination: world (design) rectangle, origin bottom left. Drawing a
    // picture may decode its pixels, hence the texture is not const.
    virtual void drawTexture(Texture& texture, Rect source, Rect destination, float opacity, Color3B tint,
                             bool flipX) = 0;
    virtual void fillRect(Rect destination, Color4B color) = 0;
};

struct TextRequest {
    std::string text;
    std::string fontFullPath;  // empty = the backend's default font
    float fontSize = 20;
    float wrapWidth = 0;  // 0 = one line per text line
    TextAlignment alignment = TextAlignment::Center;
};

class GraphicsBackend {
public:
    virtual ~GraphicsBackend() = default;
    // A texture from an image file, its size known; its pixels may be decoded
    // only when it is first drawn. nullptr if the file is missing or broken.
    virtual std::unique_ptr<Texture> loadTexture(const std::string& fullPath,
                                                 const std::string& assetPath) = 0;
    // Rasterised text (white, tinted when drawn); nullptr for empty text.
    virtual std::unique_ptr<Texture> renderText(const TextRequest& request) = 0;
    // The size renderText gives, without rasterising (empty: no texture).
    virtual Size measureText(const TextRequest& request) = 0;
    virtual Renderer& renderer() = 0;
    // Starts and shows one frame (the director draws in between).
    virtual void beginFrame() = 0;
    virtual void endFrame() = 0;
    // Writes the last frame drawn to a PNG file.
    virtual bool saveFrame(const std::string& pngPath) = 0;
    // Re-creates the drawing state after a lost context.
    virtual void recreate() = 0;
};

}  // namespace engine
