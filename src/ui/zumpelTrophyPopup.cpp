/*
 * Creates every node of the popup up front, hidden, so that showing a trophy only switches
 * pictures and sets a text. A touch does not close it: the touch is noted in m_bTouchOk, and
 * TrophyPopupHost finds it there on its next tick and hides the popup.
 */
#include "ui/zumpelTrophyPopup.h"

#include <string>

#include "engine/particles.h"
#include "trophy/rules/trophy_rules.h"
#include "trophy/rules/trophy_tables.h"
#include "ui/add_nodes.h"
#include "ui/screen_texts.h"

namespace {

constexpr float kNameSize = 26;
constexpr engine::Color3B kNameColor{94, 56, 30};

std::unique_ptr<engine::ParticleSnow> createSnow() {
    auto snow = engine::ParticleSnow::create();
    snow->setLife(5);
    snow->setLifeVar(5);
    snow->setGravity({0, -10});
    snow->setSpeed(130);
    snow->setSpeedVar(30);
    engine::Color4F start = snow->startColor();
    start.r = start.g = start.b = 0.9f;
    snow->setStartColor(start);
    snow->setStartColorVar({0, 0, 0.1f, 0});
    // Spreads the whole particle count over one lifetime: with a life of 5, a total of 700 would
    // give 140 a second. It reads life(), so setLife() has to come first.
    snow->setEmissionRate(static_cast<float>(snow->totalParticles()) / snow->life());
    snow->setTexture("particle/snow.png");
    return snow;
}

}  // namespace

zumpelTrophyPopup::zumpelTrophyPopup() : ScreenLayer("zumpelTrophyPopup") {}

void zumpelTrophyPopup::init() {
    setTouchEnabled(false);
    setVisible(false);

    auto veil = engine::LayerColor::create({0, 0, 0, 192});
    veil->setScale(2);
    addChild(std::move(veil));
    addChild(createSnow());

    // Centred on the canvas, which every layer spans.
    const float cx = contentSize().width / 2;
    const float cy = contentSize().height / 2;
    ui::addSprite(*this, "trophy/new_game_003.png", cx, cy);
    // One picture per trophy type, all at the same centre, so that drawTrophyImg() has only
    // visibility to change.
    for (std::size_t type = 0; type < m_pictures.size(); ++type)
        m_pictures[type] = ui::addHiddenSprite(*this, m_cTrophyImgName[type], cx, cy);
    ui::addSprite(*this, "trophy/new_game_004.png", cx, cy - 100);
    // The trophy's name, between the panel's title and the picture.
    m_name = ui::addLabel(*this, "", kNameSize, cx, cy + 85, kNameColor);
}

void zumpelTrophyPopup::drawTrophyImg(int i) {
    // An index out of range leaves the former picture and name as they were and keeps the table
    // lookup below within bounds.
    if (i < 0 || i >= kTrophyCount) return;
    const int type = m_nTrophyImgType[i];
    for (std::size_t t = 0; t < m_pictures.size(); ++t)
        m_pictures[t]->setVisible(static_cast<int>(t) == type);
    // The catalogue counts trophies from 1, so trophy 0 reads the key "n1".
    const std::string key = "n" + std::to_string(i + 1);
    m_name->setString(ui::screenTexts().text("trophy_name", key.c_str()));
}

// The position is not looked at, so a touch ending anywhere counts.
void zumpelTrophyPopup::onTouchesEnded(const engine::Touches&) { m_bTouchOk = 1; }
