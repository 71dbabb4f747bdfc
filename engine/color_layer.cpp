#include <cmath>

#include "engine/layer.h"
#include "engine/renderer.h"

namespace engine {

std::unique_ptr<LayerColor> LayerColor::create(Color4B color) { return std::make_unique<LayerColor>(color); }

std::unique_ptr<LayerColor> LayerColor::create(Color4B color, float width, float height) {
    auto layer = std::make_unique<LayerColor>(color);
    layer->setContentSize(Size{width, height});
    return layer;
}

// The fill's alpha belongs to the fill alone, so that a clear colour layer
// used as a container does not hide its children; the node's opacity (fades)
// multiplies both.
LayerColor::LayerColor(Color4B color) : m_fill(color) {}

void LayerColor::setFillColor(Color4B color) {
    if (color == m_fill) return;
    m_fill = color;
    markDirty();
}

void LayerColor::draw(Renderer& renderer, const DrawState& state) {
    const Size size = contentSize();
    Color4B color = m_fill;
    color.a = static_cast<std::uint8_t>(std::lround(m_fill.a * state.opacity));
    if (color.a == 0) return;
    renderer.fillRect(
        Rect{state.origin.x, state.origin.y, size.width * state.scaleX, size.height * state.scaleY}, color);
}

}  // namespace engine
