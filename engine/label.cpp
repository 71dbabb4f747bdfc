/*
 * Shows a block of text from a texture that is made as late as possible. A setter that really
 * changes the text, the font size or the alignment ends in textChanged(), which drops the old
 * texture, notes whether a new one is due and invalidates the cached size. The size is then
 * measured when it is next needed and the texture made in the next draw(), both from the same
 * request().
 */
#include "engine/label.h"

#include "engine/asset_path.h"
#include "engine/director.h"
#include "engine/renderer.h"
#include "engine/texture.h"

namespace engine {

std::unique_ptr<Label> Label::create(const std::string& text, const std::string& fontPath, float fontSize) {
    return std::make_unique<Label>(text, fontPath, fontSize, Size{}, TextAlignment::Center);
}

std::unique_ptr<Label> Label::create(const std::string& text, const std::string& fontPath, float fontSize,
                                     Size dimensions, TextAlignment alignment) {
    return std::make_unique<Label>(text, fontPath, fontSize, dimensions, alignment);
}

Label::Label(std::string text, std::string fontPath, float fontSize, Size dimensions, TextAlignment alignment)
    : m_text(std::move(text)),
      m_fontPath(std::move(fontPath)),
      m_fontSize(fontSize),
      m_dimensions(dimensions),
      m_alignment(alignment) {
    // With the anchor in the middle, the text stays centred on its position when its size changes.
    setAnchorPoint(Vec2{0.5f, 0.5f});
    textChanged();
}

Label::~Label() = default;

void Label::setString(const std::string& text) {
    if (text == m_text) return;
    m_text = text;
    textChanged();
}

void Label::setFontSize(float fontSize) {
    if (fontSize == m_fontSize) return;
    m_fontSize = fontSize;
    textChanged();
}

void Label::setAlignment(TextAlignment alignment) {
    if (alignment == m_alignment) return;
    m_alignment = alignment;
    textChanged();
}

// Only the width of the box reaches the backend. A fixed height changes the content size, not the
// wrapping.
TextRequest Label::request() const {
    TextRequest request;
    request.text = m_text;
    request.fontFullPath = m_fontPath.empty() ? std::string() : assetFullPath(m_fontPath);
    request.fontSize = m_fontSize;
    request.wrapWidth = m_dimensions.width;
    request.alignment = m_alignment;
    return request;
}

void Label::textChanged() {
    m_texture.reset();
    // Text set without a backend stays empty, as it always has.
    m_rasterPending = Director::shared().backend() != nullptr && !m_text.empty();
    invalidateContentSize();
    markDirty();
}

Size Label::measureContentSize() const {
    GraphicsBackend* backend = Director::shared().backend();
    // Node::visit() asks for the size before it calls draw(), so the flag is still set when a
    // changed text is measured for drawing. A given width or height then replaces the measured
    // one: a box of 200 by 0 round text of 180 by 40 becomes 200 by 40.
    Size size = m_rasterPending && backend != nullptr ? backend->measureText(request()) : Size{};
    if (m_dimensions.width > 0) size.width = m_dimensions.width;
    if (m_dimensions.height > 0) size.height = m_dimensions.height;
    return size;
}

void Label::draw(Renderer& renderer, const DrawState& state) {
    if (m_rasterPending) {
        // Cleared before the attempt, so a text that fails to render is not tried again on every
        // frame, only after the next change.
        m_rasterPending = false;
        if (GraphicsBackend* backend = Director::shared().backend()) m_texture = backend->renderText(request());
    }
    if (!m_texture || !m_texture->isValid()) return;
    // The text sits at the top of its box, placed across by its alignment.
    const Size box = contentSize();
    const Size text = m_texture->size();
    // In a box of 200 by 100, text of 180 by 40 gets x = 0 (left), 10 (centre) or 20 (right), and
    // y = 60.
    float x = 0;
    if (m_alignment == TextAlignment::Center) x = (box.width - text.width) / 2;
    if (m_alignment == TextAlignment::Right) x = box.width - text.width;
    const float y = box.height - text.height;
    const Rect destination{state.origin.x + x * state.scaleX, state.origin.y + y * state.scaleY,
                           text.width * state.scaleX, text.height * state.scaleY};
    renderer.drawTexture(*m_texture, Rect{}, destination, state.opacity, color(), false);
}

}  // namespace engine
