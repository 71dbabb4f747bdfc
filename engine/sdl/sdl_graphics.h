#pragma once
// GraphicsBackend and Renderer on an SDL_Renderer: PNG pictures through
// SDL_image, text through SDL_ttf, drawing in design points (origin bottom
// left) onto a canvas of the design size, which the window stretches.
// The window and the headless backends differ only in where they draw.
//
// A PNG picture is decoded when it is first drawn. Decoded pictures are
// kept up to a budget of bytes: past it, the pictures drawn longest ago
// give their pixels back, so the pictures of screens that are gone do not
// stay in memory. Those drawn in the last kRecentFrames frames stay, even
// over the budget, so that an animation never decodes its frames anew.
//
// With partial redraw on, and while the backend draws in software at the
// canvas size, a frame is first recorded as a list of commands and only the
// areas where it differs from the last one are drawn (see draw_list.h).

#include <SDL.h>

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/renderer.h"
#include "engine/sdl/draw_list.h"
#include "engine/sdl/font_cache.h"
#include "engine/sdl/sdl_texture.h"

namespace engine::sdl {

class SdlGraphics : public GraphicsBackend, public Renderer {
public:
    static constexpr std::size_t kDefaultPictureBudgetBytes = 8u << 20;
    static constexpr std::uint64_t kRecentFrames = 30;

    ~SdlGraphics() override;
    SdlGraphics(const SdlGraphics&) = delete;
    SdlGraphics& operator=(const SdlGraphics&) = delete;

    std::unique_ptr<Texture> loadTexture(const std::string& fullPath, const std::string& assetPath) override;
    std::unique_ptr<Texture> renderText(const TextRequest& request) override;
    Size measureText(const TextRequest& request) override;
    Renderer& renderer() override { return *this; }
    void recreate() override;
    void beginFrame() override;
    void endFrame() override;

    void setPartialRedraw(bool on) { m_partialWanted = on; }
    // The next frame is drawn whole: what the canvas shows is lost or unknown.
    void invalidate() { m_wholeFrameDue = true; }
    // The canvas areas the last frame drew (canvas pixels, origin top left).
    const std::vector<SDL_Rect>& lastAreas() const { return m_lastAreas; }

    void clear(Color4B color) override;
    void drawTexture(Texture& texture, Rect source, Rect destination, float opacity, Color3B tint,
                     bool flipX) override;
    void fillRect(Rect destination, Color4B color) override;

    // Bytes of decoded picture pixels held now (tests, benchmarks).
    std::size_t pictureBytes() const { return m_context->pictureBytes; }
    void setPictureBudget(std::size_t bytes) { m_pictureBudget = bytes; }

protected:
    explicit SdlGraphics(Size canvas);
    // The pixel format of the canvas when the renderer draws into memory at
    // the canvas size, which lets translucent fills take SDL's fast blit;
    // SDL_PIXELFORMAT_UNKNOWN (the default) keeps them plain fills.
    virtual Uint32 memoryCanvasFormat() const { return SDL_PIXELFORMAT_UNKNOWN; }
    // The renderer to draw with; detach() before destroying it.
    void attach(SDL_Renderer* renderer);
    void detach();
    SDL_Renderer* sdlRenderer() const { return m_context->renderer; }
    Size canvas() const { return m_canvas; }
    // Whether the renderer draws in software onto pixels that keep the last
    // frame, at the canvas size, so that a frame may be drawn in parts.
    virtual bool keepsLastFrame() const { return false; }
    // Shows the frame just drawn: areas null when it was drawn whole, else
    // the canvas areas drawn (none when nothing changed).
    virtual void show(const std::vector<SDL_Rect>* areas) = 0;
    // Recording this frame, to draw only what changed.
    bool recording() const { return m_recording; }

private:
    // The font of a request, set to its size and alignment.
    TTF_Font* textFont(const TextRequest& request);
    SDL_Surface* rasterise(const TextRequest& request);
    TTF_Font* defaultFont(int pointSize);
    SDL_Surface* loadSurface(const TextureSource& source);
    SDL_FRect toTarget(Rect destination) const;
    void submit(const DrawCommand& command);
    void draw(const DrawCommand& command);
    void copy(const DrawCommand& command);
    void fill(const DrawCommand& command);
    void keepPicturesUnderBudget(std::uint64_t frame);
    bool blendFromStrip(const SDL_FRect& target, Color4B color);
    void dropFillStrips();

    Size m_canvas;
    std::shared_ptr<TextureContext> m_context;
    FontCache m_fonts;
    std::size_t m_pictureBudget = kDefaultPictureBudgetBytes;
    std::uint64_t m_trimmedFrame = 0;
    // Opaque strips of one colour each, the canvas wide, for translucent fills.
    std::map<std::uint32_t, SDL_Texture*> m_fillStrips;
    bool m_partialWanted = false;
    bool m_recording = false;
    bool m_wholeFrameDue = true;
    DrawList m_lastFrame;
    DrawList m_frame;
    std::vector<SDL_Rect> m_lastAreas;
    // Labels without a font file use the game's font asset, else a system
    // font; chosen on first use, when the asset roots are known.
    std::string m_defaultFontPath;
    bool m_warnedNoFont = false;
};

}  // namespace engine::sdl
