/*
 * Builds a hidden banner, a dark strip with centred text, and slides it in and out on request. One
 * node carries both parts, so they move and hide together, and the same banner serves each show.
 */
#include "play/dead_board_banner.h"

#include "engine/actions.h"
#include "engine/layer.h"
#include "ui/add_nodes.h"
#include "ui/banner_slide.h"
#include "ui/screen_texts.h"

namespace {

constexpr float kY = 300;  // where the ready and start banners stand
constexpr float kWait = 0.8f;
constexpr float kStripWidth = 460;
constexpr float kStripHeight = 60;
constexpr engine::Color4B kStrip{0, 0, 0, 160};
constexpr float kFontSize = 30;

}  // namespace

DeadBoardBanner::DeadBoardBanner(engine::Node& parent) {
    m_banner = parent.addChild(engine::Node::create());
    auto strip = engine::LayerColor::create(kStrip, kStripWidth, kStripHeight);
    // Centres the strip on the banner's origin, where the label stands: its corner is at (-230,
    // -30).
    strip->setPosition(-kStripWidth / 2, -kStripHeight / 2);
    m_banner->addChild(std::move(strip));
    ui::addLabel(*m_banner, ui::screenTexts().text("deadboard", "shuffle"), kFontSize, 0, 0);
    m_banner->setVisible(false);
}

void DeadBoardBanner::show() {
    // Hiding it at the end of the slide leaves it ready for the next show().
    ui::slideInBanner(*m_banner, kY, kWait, engine::callFunc([this] { m_banner->setVisible(false); }));
}
