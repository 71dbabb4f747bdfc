/*
 * Builds the trophy grid and its detail panel once, then only moves, shows or hides the nodes it
 * made. A tap on a picture runs trophyTouched(), which init() also calls at its end to show the
 * first selection. Touches on the shelf rows write a phase and a y into m_drag; the free function
 * trophyBgTouched() works on that state, and when it returns true drawTrophy() places the grid
 * again from m_nTrophyScroll. On release, trophyRelease() decides between ending a drag, selecting
 * and doing nothing.
 */
#include "trophy/zumpelTrophyLayer.h"

#include <string>

#include "state/globals.h"
#include "state/save_files.h"
#include "trophy/rules/trophy_tables.h"
#include "ui/add_nodes.h"
#include "ui/menu_screen_bars.h"
#include "ui/screen_texts.h"

namespace layout = trophy_screen_layout;

namespace {

constexpr engine::Color3B kTextColour{138, 100, 46};
constexpr const char* kPercentDigits = "trophy/trophy_num.png";
constexpr float kDigitWidth = 15;
constexpr float kDigitHeight = 21;
constexpr int kPercentDigitCount = 3;  // 100 at the most

engine::Sprite* addSprite(engine::Node& parent, const std::string& image, TrophyPoint at) {
    return ui::addSprite(parent, image, at.x, at.y);
}

engine::Label* addLabel(engine::Node& parent, const std::string& text, float size, TrophyPoint at) {
    return ui::addLabel(parent, text, size, at.x, at.y, kTextColour);
}

}  // namespace

zumpelTrophyLayer::zumpelTrophyLayer() : ScreenLayer("zumpelTrophyLayer") {}

void zumpelTrophyLayer::init() {
    setTouchEnabled(true);
    // The new marks may have changed since start-up: read them again.
    if (!zumpelSaveTrophyNewRead()) zumpelSaveTrophyNewWrite();

    const int scroll = m_drag.m_nTrophyScroll;
    for (int r = 0; r < layout::kShelfRows; ++r) {
        m_rows[r] = addSprite(*this, "trophy/trophy_bg_2.png", layout::shelfPosition(r, scroll));
    }
    // Both pictures of a trophy stand on the same spot and m_bTrophyClear decides which one is
    // visible, so exactly one of the pair shows.
    for (int i = 0; i < kTrophyCount; ++i) {
        const int type = m_nTrophyImgType[i];
        const TrophyPoint at = layout::trophyPosition(i, scroll);
        m_grey[i] = addSprite(*this, m_cTrophyImgGrayName[type], at);
        m_colour[i] = addSprite(*this, m_cTrophyImgName[type], at);
        m_colour[i]->setVisible(m_bTrophyClear[i]);
        m_grey[i]->setVisible(!m_bTrophyClear[i]);
        // Both sprites get the same callback, so a tap works whichever is shown. The index is
        // captured by value because the loop variable is gone by the time the callback runs.
        m_trophyMap.add(m_grey[i], [this, i] { trophyTouched(i); });
        m_trophyMap.add(m_colour[i], [this, i] { trophyTouched(i); });
    }
    m_light = addSprite(*this, "trophy/trophy_light.png", layout::lightPosition(m_nTrophySelect, scroll));
    addSprite(*this, "trophy/trophy_explain.png", layout::kExplainPanel);

    const TextCatalogue::Section names = ui::screenTexts().section("trophy_name");
    const TextCatalogue::Section explains = ui::screenTexts().section("trophy_explain");
    // A picture, a name and a description are made for each trophy and left hidden;
    // trophyTouched() later shows one of each, so a selection creates no nodes.
    for (int i = 0; i < kTrophyCount; ++i) {
        m_detail[i] =
            addSprite(*this, m_cTrophyImgName[m_nTrophyImgType[i]], layout::detailPicturePosition(i));
        m_detail[i]->setVisible(false);
    }
    for (int i = 0; i < kTrophyCount; ++i) {
        m_names[i] =
            addLabel(*this, names.text(m_cTrophyNamePath[i]), layout::kNameFontSize, layout::namePosition(i));
        m_explains[i] = addLabel(*this, explains.text(m_cTrophyNamePath[i]), layout::kExplainFontSize,
                                 layout::explainPosition(i));
        m_names[i]->setVisible(false);
        m_explains[i]->setVisible(false);
    }
    // Must be filled before trophyTouched() below, which reaches drawPerNum() and dereferences
    // this optional.
    m_percentDigits.emplace(*this, kPercentDigits, kDigitWidth, kDigitHeight, kPercentDigitCount);
    addSprite(*this, "trophy/trophy_num_per.png", layout::kPercentSign);
    // Runs only now because it uses the light, the detail nodes and the digits made above. On a
    // new layer the selection is 0, so the first trophy opens in the panel.
    trophyTouched(m_nTrophySelect);

    addSprite(*this, "trophy/new_menu_059.png", layout::kTopEdge);
    // Kept hidden and without touches: the status bar carries the ways out.
    m_bottom = addMenuBar(*this);
    m_bottom->setVisible(false);
    m_bottom->enableTouches(false);
    addSprite(*this, "trophy/new_trophy_bg.png", layout::kTitle);
    m_statusBar = addStatusBar(*this);

    // The release decision reads this flag, so the screen has to start with no drag under way.
    m_drag.m_bTrophyDrag = false;
}

// The leading :: is needed: without it the call would find this member again and recurse without
// end.
int zumpelTrophyLayer::processTrophyPerCheck(int i) const { return ::processTrophyPerCheck(i); }

void zumpelTrophyLayer::trophyTouched(int i) {
    // Checked before the selection changes, so an index outside 0 to 19 leaves the old trophy
    // selected and keeps the loops and tables in range.
    if (i < 0 || i >= kTrophyCount) return;
    m_nTrophySelect = i;
    for (int k = 0; k < kTrophyCount; ++k) {
        m_names[k]->setVisible(k == i);
        m_explains[k]->setVisible(k == i);
        m_detail[k]->setVisible(k == i);
    }
    // Uses the current scroll, so the light lands on the chosen trophy even after the grid has
    // been dragged.
    const TrophyPoint light = layout::lightPosition(i, m_drag.m_nTrophyScroll);
    m_light->setPosition(light.x, light.y);
    drawPerNum(processTrophyPerCheck(i));
}

void zumpelTrophyLayer::drawPerNum(int percent) { m_percentDigits->show(trophyPercentDigits(percent)); }

// Works out each position afresh from the scroll offset instead of adding a step, so repeated
// drags cannot pile up errors. The hidden picture of each pair moves too, which keeps the two on
// one spot.
void zumpelTrophyLayer::drawTrophy() {
    const int scroll = m_drag.m_nTrophyScroll;
    for (int r = 0; r < layout::kShelfRows; ++r) {
        const TrophyPoint at = layout::shelfPosition(r, scroll);
        m_rows[r]->setPosition(at.x, at.y);
    }
    for (int i = 0; i < kTrophyCount; ++i) {
        const TrophyPoint at = layout::trophyPosition(i, scroll);
        m_grey[i]->setPosition(at.x, at.y);
        m_colour[i]->setPosition(at.x, at.y);
    }
    const TrophyPoint light = layout::lightPosition(m_nTrophySelect, scroll);
    m_light->setPosition(light.x, light.y);
}

// Redraws only when the drag rules return true. The :: picks the free function, which this member
// would otherwise hide by its name.
void zumpelTrophyLayer::trophyBgTouched() {
    if (::trophyBgTouched(m_drag)) drawTrophy();
}

// Only visible rows count. drawTrophy() moves these same sprites, so the area that takes a drag
// follows the scroll.
bool zumpelTrophyLayer::onRow(engine::Vec2 point) const {
    for (const engine::Sprite* row : m_rows) {
        if (row->isVisible() && SpriteButtonMap::contains(*row, point)) return true;
    }
    return false;
}

void zumpelTrophyLayer::onTouchesBegan(const engine::Touches& touches) {
    if (touches.empty() || !onRow(touches.front().location)) return;
    // Phase 0 opens a drag: the step is cleared and the starting y is stored as a whole number
    // before the drag rules run on them.
    m_drag.m_nTouchPhase = 0;
    m_drag.m_nScrollStep = 0;
    m_drag.m_nTouchStartY = static_cast<int>(touches.front().location.y);
    trophyBgTouched();
}

void zumpelTrophyLayer::onTouchesMoved(const engine::Touches& touches) {
    // A move that has left the rows is ignored, so m_drag keeps the last y taken on a row.
    if (touches.empty() || !onRow(touches.front().location)) return;
    m_drag.m_nTouchPhase = 1;
    m_drag.m_nTouchNowY = static_cast<int>(touches.front().location.y);
    trophyBgTouched();
}

void zumpelTrophyLayer::onTouchesEnded(const engine::Touches& touches) {
    if (touches.empty()) return;
    const engine::Vec2 point = touches.front().location;
    // The outcome rests on three facts: whether the finger is on a row, whether it is on a trophy
    // picture, and whether a drag is under way.
    switch (trophyRelease(onRow(point), m_trophyMap.spriteAt(point) != nullptr, m_drag.m_bTrophyDrag)) {
        case TrophyRelease::kEndDrag:
            m_drag.m_nTouchPhase = 2;
            trophyBgTouched();
            break;
        case TrophyRelease::kSelect:
            // The button map gets only the end of a touch from this layer, and gets it only here,
            // so a release judged to be the end of a drag does not select a trophy.
            m_trophyMap.touchEnded(touches);
            break;
        case TrophyRelease::kNothing:
            break;
    }
}
