#include "engine/sdl/sdl_graphics.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "engine/asset_path.h"
#include "engine/director.h"
#include "engine/file_utils.h"
#include "engine/log.h"
#include "engine/sdl/png_header.h"
#include "engine/sdl/text_layout.h"

namespace engine::sdl {

namespace {

const char* const kSystemFonts[] = {
    "/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc",
    "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc",
    "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf",
    "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
};

#ifdef __GLIBC__
constexpr int kOwnMappingBytes = 64 * 1024;
#endif

// Values outside 0 to 1 are clamped first, so the cast cannot wrap. 0.5 gives 127.5, which rounds
// to 128.
std::uint8_t toByte(float unit) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(unit, 0.0f, 1.0f) * 255));
}

// Wrapped rendering also breaks at newlines; width 0 breaks only there.
Uint32 wrapWidthOf(const TextRequest& request) {
    return static_cast<Uint32>(std::max(0.0f, request.wrapWidth));
}

}  // namespace

SdlGraphics::SdlGraphics(Size canvas) : m_canvas(canvas), m_context(std::make_shared<TextureContext>()) {
#ifdef __GLIBC__
    // Picture pixels come and go with the budget. glibc would raise its
    // mapping threshold after the first large free and put later pixels in
    // the heap, whose freed pages stay resident; a fixed threshold keeps
    // every large buffer in its own mapping, returned when freed.
    mallopt(M_MMAP_THRESHOLD, kOwnMappingBytes);
#endif
}

SdlGraphics::~SdlGraphics() {
    // Cached textures are this backend's: drop them while SDL still knows them.
    Director& director = Director::shared();
    // A backend that has already taken this one's place is left alone.
    if (director.backend() == this) director.setBackend(nullptr);
    // Harmless if a derived class has detached already: the handles are null and the strips gone
    // by then.
    detach();
}

// After a detach(), pictures come back by themselves when drawn, but text needs recreate(), since
// pixels() decodes files only.
void SdlGraphics::attach(SDL_Renderer* renderer) {
    m_context->renderer = renderer;
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
}

// The renderer is nulled last because discard() and dropFillStrips() destroy SDL textures only
// while it is set. The textures stay in the live set, which their own destructors leave.
void SdlGraphics::detach() {
    // Whatever still holds a texture (a label) keeps a harmless empty one.
    for (SdlTexture* texture : m_context->live) texture->discard();
    dropFillStrips();
    m_context->renderer = nullptr;
}

TTF_Font* SdlGraphics::defaultFont(int pointSize) {
    if (m_defaultFontPath.empty()) {
        std::vector<std::string> candidates{assetFullPath("fonts/GodoB.ttf")};
        candidates.insert(candidates.end(), std::begin(kSystemFonts), std::end(kSystemFonts));
        for (const std::string& path : candidates) {
            if (!FileUtils::shared().fullPathForFilename(path).empty()) {
                m_defaultFontPath = path;
                break;
            }
        }
    }
    TTF_Font* font = m_fonts.font(m_defaultFontPath, pointSize);
    if (font == nullptr && !m_warnedNoFont)
        log("graphics: no default font, labels without a font stay empty");
    m_warnedNoFont = m_warnedNoFont || font == nullptr;
    return font;
}

// The caller owns the surface and frees it. Null means the file could not be decoded or the text
// not rendered.
SDL_Surface* SdlGraphics::loadSurface(const TextureSource& source) {
    if (source.text) return rasterise(*source.text);
    return IMG_Load(source.fullPath.c_str());
}

std::unique_ptr<Texture> SdlGraphics::loadTexture(const std::string& fullPath, const std::string& assetPath) {
    if (m_context->renderer == nullptr) return nullptr;
    TextureSource source{fullPath, std::nullopt};
    // A readable PNG header is enough here: no pixels are loaded, and a file broken further on
    // shows up only at its first draw, in SdlTexture::pixels().
    if (const std::optional<Size> size = readPngSize(fullPath))
        return std::make_unique<SdlTexture>(m_context, assetPath, std::move(source), *size);
    // Not a PNG: only decoding tells its size.
    SDL_Surface* surface = loadSurface(source);
    if (surface == nullptr) return nullptr;
    // Built without a size, which upload() then takes from the surface.
    auto texture = std::make_unique<SdlTexture>(m_context, assetPath, std::move(source));
    const bool uploaded = texture->upload(surface);
    SDL_FreeSurface(surface);
    if (!uploaded) {
        log("graphics: cannot make a texture of %s: %s", assetPath.c_str(), SDL_GetError());
        return nullptr;
    }
    return texture;
}

TTF_Font* SdlGraphics::textFont(const TextRequest& request) {
    const int size = std::max(1, static_cast<int>(std::lround(request.fontSize)));
    TTF_Font* font = request.fontFullPath.empty() ? nullptr : m_fonts.font(request.fontFullPath, size);
    if (font == nullptr) font = defaultFont(size);
    if (font == nullptr) return nullptr;
    switch (request.alignment) {
        case TextAlignment::Left:
            TTF_SetFontWrappedAlign(font, TTF_WRAPPED_ALIGN_LEFT);
            break;
        case TextAlignment::Center:
            TTF_SetFontWrappedAlign(font, TTF_WRAPPED_ALIGN_CENTER);
            break;
        case TextAlignment::Right:
            TTF_SetFontWrappedAlign(font, TTF_WRAPPED_ALIGN_RIGHT);
            break;
    }
    return font;
}

SDL_Surface* SdlGraphics::rasterise(const TextRequest& request) {
    TTF_Font* font = textFont(request);
    if (font == nullptr) return nullptr;
    const SDL_Color white{255, 255, 255, 255};
    return TTF_RenderUTF8_Blended_Wrapped(font, request.text.c_str(), white, wrapWidthOf(request));
}

Size SdlGraphics::measureText(const TextRequest& request) {
    if (m_context->renderer == nullptr || request.text.empty()) return Size{};
    TTF_Font* font = textFont(request);
    return font != nullptr ? wrappedTextSize(font, request.text, wrapWidthOf(request)).value_or(Size{})
                           : Size{};
}

std::unique_ptr<Texture> SdlGraphics::renderText(const TextRequest& request) {
    if (request.text.empty()) return nullptr;
    // The request is kept in the source so that recreate() can render the same text again. Text is
    // uploaded at once, as nothing decodes it at draw time.
    TextureSource source{std::string(), request};
    SDL_Surface* surface = loadSurface(source);
    if (surface == nullptr) return nullptr;
    auto texture = std::make_unique<SdlTexture>(m_context, "text:" + request.text, std::move(source));
    const bool uploaded = texture->upload(surface);
    SDL_FreeSurface(surface);
    if (!uploaded) return nullptr;
    return texture;
}

void SdlGraphics::recreate() {
    if (m_context->renderer == nullptr) return;
    invalidate();
    dropFillStrips();
    int failed = 0;
    for (SdlTexture* texture : m_context->live) {
        // A PNG picture decodes itself again when next drawn.
        if (texture->isPicture() && readPngSize(texture->source().fullPath)) {
            texture->releasePixels();
            continue;
        }
        SDL_Surface* surface = loadSurface(texture->source());
        if (!texture->upload(surface)) ++failed;
        if (surface != nullptr) SDL_FreeSurface(surface);
    }
    if (failed > 0) log("graphics: %d textures could not be re-created", failed);
}

// Flips from a bottom-left to a top-left origin. On a canvas 600 high, a rectangle at y 100 and 50
// high has its top edge at 600 - 150 = 450.
SDL_FRect SdlGraphics::toTarget(Rect d) const {
    return SDL_FRect{d.x, m_canvas.height - (d.y + d.height), d.width, d.height};
}

void SdlGraphics::clear(Color4B color) {
    SDL_Renderer* renderer = sdlRenderer();
    if (renderer == nullptr) return;
    // A clear ignores the clip: one recorded as a fill of the whole canvas is
    // cut to the areas drawn, with the same pixels.
    if (m_recording) {
        fillRect(Rect{0, 0, m_canvas.width, m_canvas.height}, Color4B{color.r, color.g, color.b, 255});
        return;
    }
    SDL_SetRenderDrawColor(renderer, color.r, color.g, color.b, color.a);
    SDL_RenderClear(renderer);
}

void SdlGraphics::beginFrame() {
    const bool recording = m_partialWanted && keepsLastFrame();
    if (recording != m_recording) m_wholeFrameDue = true;
    m_recording = recording;
    m_frame.clear();
}

void SdlGraphics::endFrame() {
    SDL_Renderer* renderer = sdlRenderer();
    const SDL_Rect whole{0, 0, static_cast<int>(m_canvas.width), static_cast<int>(m_canvas.height)};
    if (!m_recording || renderer == nullptr) {
        m_lastFrame.clear();
        m_lastAreas.assign(1, whole);
        show(nullptr);
        return;
    }
    m_lastAreas = m_wholeFrameDue ? std::vector<SDL_Rect>{whole} : changedAreas(m_lastFrame, m_frame, whole);
    const std::vector<SDL_Rect>& areas = m_lastAreas;
    for (const SDL_Rect& area : areas) {
        SDL_RenderSetClipRect(renderer, &area);
        for (const DrawCommand& command : m_frame) {
            const SDL_Rect reach = command.area();
            if (SDL_HasIntersection(&reach, &area)) draw(command);
        }
    }
    SDL_RenderSetClipRect(renderer, nullptr);
    m_lastFrame.swap(m_frame);
    m_frame.clear();
    m_wholeFrameDue = false;
    show(&areas);
}

void SdlGraphics::keepPicturesUnderBudget(std::uint64_t frame) {
    if (m_context->pictureBytes <= m_pictureBudget) return;
    std::vector<SdlTexture*> idle;
    for (SdlTexture* texture : m_context->live) {
        // At frame 100 a picture last drawn in frame 69 is idle (99 < 100), while one from frame
        // 70 stays. Text is passed over, as it is not counted in the budget.
        if (texture->isPicture() && texture->handle() != nullptr &&
            texture->lastDrawn() + kRecentFrames < frame)
            idle.push_back(texture);
    }
    std::sort(idle.begin(), idle.end(),
              [](const SdlTexture* a, const SdlTexture* b) { return a->lastDrawn() < b->lastDrawn(); });
    // Oldest first, stopping as soon as the total fits. If the idle pictures are not enough, the
    // total stays above the budget until more of them age.
    for (SdlTexture* texture : idle) {
        if (m_context->pictureBytes <= m_pictureBudget) break;
        texture->releasePixels();
    }
}

void SdlGraphics::drawTexture(Texture& texture, Rect source, Rect destination, float opacity, Color3B tint,
                              bool flipX) {
    auto* sdlTexture = dynamic_cast<SdlTexture*>(&texture);
    if (sdlRenderer() == nullptr || sdlTexture == nullptr) return;
    sdlTexture->setLastDrawn(Director::shared().framesDrawn());
    const bool whole = source.width <= 0 || source.height <= 0;
    const SDL_Rect src = whole ? SDL_Rect{0, 0, static_cast<int>(texture.size().width),
                                          static_cast<int>(texture.size().height)}
                               : SDL_Rect{static_cast<int>(source.x), static_cast<int>(source.y),
                                          static_cast<int>(source.width), static_cast<int>(source.height)};
    // On whole canvas pixels, cut toward zero as SDL's software renderer
    // places a copy: a GPU renderer would otherwise filter a picture at a
    // fractional place across two pixels, and phones draw through one.
    const SDL_FRect exact = toTarget(destination);
    const SDL_FRect dst{std::trunc(exact.x), std::trunc(exact.y), std::trunc(exact.w), std::trunc(exact.h)};
    DrawCommand command;
    command.texture = sdlTexture;
    command.textureSerial = sdlTexture->serial();
    command.source = src;
    command.target = dst;
    command.color = Color4B{tint.r, tint.g, tint.b, toByte(opacity)};
    command.flipX = flipX;
    // SDL copies a picture at its own size pixel by pixel; a scaled one is
    // stretched from where the clip starts it.
    command.cutsExactly = !flipX && src.w == static_cast<int>(dst.w) && src.h == static_cast<int>(dst.h);
    submit(command);
}

void SdlGraphics::submit(const DrawCommand& command) {
    if (m_recording) {
        m_frame.push_back(command);
    } else {
        draw(command);
    }
}

void SdlGraphics::draw(const DrawCommand& command) {
    if (command.texture != nullptr) {
        copy(command);
    } else {
        fill(command);
    }
}

void SdlGraphics::copy(const DrawCommand& command) {
    SDL_Renderer* renderer = sdlRenderer();
    SdlTexture* texture = command.texture;
    const std::uint64_t frame = Director::shared().framesDrawn();
    const bool decoded = texture->handle() == nullptr;
    SDL_Texture* handle = texture->pixels();
    if (handle == nullptr) return;
    // Looked at after each decode and once a frame, as pictures age.
    if (decoded || frame != m_trimmedFrame) {
        m_trimmedFrame = frame;
        keepPicturesUnderBudget(frame);
    }
    const std::uint8_t alpha = command.color.a;
    // Blending an opaque picture at full opacity changes nothing but the cost.
    SDL_SetTextureBlendMode(handle,
                            texture->isOpaque() && alpha == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetTextureAlphaMod(handle, alpha);
    SDL_SetTextureColorMod(handle, command.color.r, command.color.g, command.color.b);
    SDL_RenderCopyExF(renderer, handle, &command.source, &command.target, 0, nullptr,
                      command.flipX ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE);
}

// SDL blends a fill pixel by pixel, while a copy from an opaque texture
// with an alpha modulation takes a blitter that does several at a time:
// a veil over the whole canvas costs a seventh. Each colour channel may
// round one step apart from the fill's.
bool SdlGraphics::blendFromStrip(const SDL_FRect& target, Color4B color) {
    constexpr int kStripRows = 32;
    constexpr std::size_t kMaxStrips = 8;
    const Uint32 canvasFormat = memoryCanvasFormat();
    SDL_Renderer* renderer = sdlRenderer();
    if (canvasFormat == SDL_PIXELFORMAT_UNKNOWN || renderer == nullptr) return false;
    const SDL_Rect whole{static_cast<int>(target.x), static_cast<int>(target.y), static_cast<int>(target.w),
                         static_cast<int>(target.h)};
    // Only what a plain fill would cover exactly: whole pixels, at most the canvas wide.
    if (whole.x != target.x || whole.y != target.y || whole.w != target.w || whole.h != target.h)
        return false;
    if (whole.w <= 0 || whole.h <= 0 || whole.w > static_cast<int>(m_canvas.width)) return false;
    // At any other scale the copy would be stretched instead of going pixel to pixel.
    float scaleX = 1;
    float scaleY = 1;
    SDL_RenderGetScale(renderer, &scaleX, &scaleY);
    if (scaleX != 1 || scaleY != 1) return false;

    // The alpha is left out of the key, since it is applied at the copy: one strip serves a colour
    // at every opacity. Red 255, green 128, blue 0 gives 0xFF8000.
    const std::uint32_t key = (std::uint32_t{color.r} << 16) | (std::uint32_t{color.g} << 8) | color.b;
    auto found = m_fillStrips.find(key);
    if (found == m_fillStrips.end()) {
        // Strips are not evicted: with eight colours held, a ninth falls back to plain fills until
        // dropFillStrips() empties the map.
        if (m_fillStrips.size() >= kMaxStrips) return false;
        int bpp = 0;
        Uint32 r = 0, g = 0, b = 0, a = 0;
        if (SDL_PixelFormatEnumToMasks(canvasFormat, &bpp, &r, &g, &b, &a) == SDL_FALSE) return false;
        // The alpha mask is 0, which makes the strip opaque in the canvas's own colour layout.
        SDL_Surface* surface =
            SDL_CreateRGBSurface(0, static_cast<int>(m_canvas.width), kStripRows, bpp, r, g, b, 0);
        if (surface == nullptr) return false;
        SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, color.r, color.g, color.b));
        SDL_Texture* strip = SDL_CreateTextureFromSurface(renderer, surface);
        SDL_FreeSurface(surface);
        if (strip == nullptr) return false;
        found = m_fillStrips.emplace(key, strip).first;
    }
    SDL_Texture* strip = found->second;
    SDL_SetTextureBlendMode(strip, SDL_BLENDMODE_BLEND);
    SDL_SetTextureAlphaMod(strip, color.a);
    // A fill 70 rows high is copied in bands of 32, 32 and 6 rows.
    for (int y = 0; y < whole.h; y += kStripRows) {
        const int rows = std::min(kStripRows, whole.h - y);
        const SDL_Rect source{0, 0, whole.w, rows};
        const SDL_Rect band{whole.x, whole.y + y, whole.w, rows};
        SDL_RenderCopy(renderer, strip, &source, &band);
    }
    return true;
}

// Without a renderer the handles are only forgotten, because SDL destroys textures along with
// their renderer.
void SdlGraphics::dropFillStrips() {
    if (m_context->renderer != nullptr) {
        for (auto& [colour, strip] : m_fillStrips) SDL_DestroyTexture(strip);
    }
    m_fillStrips.clear();
}

void SdlGraphics::fillRect(Rect destination, Color4B color) {
    if (sdlRenderer() == nullptr) return;
    DrawCommand command;
    command.target = toTarget(destination);
    command.color = color;
    command.cutsExactly = true;
    submit(command);
}

void SdlGraphics::fill(const DrawCommand& command) {
    SDL_Renderer* renderer = sdlRenderer();
    const Color4B color = command.color;
    if (color.a < 255 && blendFromStrip(command.target, color)) return;
    // An opaque fill blended gives the same pixels, only slower.
    SDL_SetRenderDrawBlendMode(renderer, color.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer, color.r, color.g, color.b, color.a);
    SDL_RenderFillRectF(renderer, &command.target);
}

}  // namespace engine::sdl
