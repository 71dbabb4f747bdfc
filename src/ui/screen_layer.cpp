/*
 * Drops a pending coin-shop request as each layer is built, logs its destruction, and hands ended
 * touches to the sprite buttons.
 */
#include "ui/screen_layer.h"

#include <utility>

#include "engine/log.h"
#include "state/screen_requests.h"

ScreenLayer::ScreenLayer(std::string className) : m_className(std::move(className)) { dropCoinShopRequest(); }

ScreenLayer::~ScreenLayer() { engine::log("*** %s destory", m_className.c_str()); }

void ScreenLayer::onTouchesEnded(const engine::Touches& touches) { m_spriteButtons.touchEnded(touches); }
