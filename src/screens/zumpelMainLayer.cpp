/*
 * Runs the game's screens from one root layer. IntroTimer polls the pending requests, the flow
 * tables turn them into a ScreenSwitch, and applySwitch carries it out: old screen away, music,
 * new id, new layer. m_screens only finds layers; the layers themselves belong to the node tree,
 * so the map and the children must change together. A tap on the title skips the poll and switches
 * at once.
 */
#include "screens/zumpelMainLayer.h"

#include "engine/director.h"
#include "screens/rules/screen_flow_rules.h"
#include "screens/screen_table.h"
#include "sound/rules/sound_ids.h"
#include "sound/sound.h"
#include "state/game_ids.h"
#include "state/globals.h"
#include "state/requests.h"
#include "state/save_files.h"
#include "state/screen_requests.h"
#include "ui/add_nodes.h"
#include "ui/screen_texts.h"

namespace {

// Back-time ticks within which a second back-key press exits.
constexpr int kExitWindow = 2;

}  // namespace

zumpelMainLayer::zumpelMainLayer() : ScreenLayer("zumpelMainLayer") {}

// Both timer callbacks capture this, so they are removed before the object goes.
zumpelMainLayer::~zumpelMainLayer() {
    unschedule("IntroTimer");
    unschedule("setBackTime");
}

void zumpelMainLayer::init() {
    setTouchEnabled(true);

    m_nGameFlag = kScreenLogo;
    // The first screen is entered by hand, in the order applySwitch uses: set the id, load, then
    // show. No request leads to it.
    loadLayer(kScreenLogo);

    m_title = ui::addHiddenSprite(*this, "main/newmain/title.png", 240, 400);
    m_titleLabel =
        ui::addLabel(*this, ui::screenTexts().text("title", "text_0"), 30, 240, 60, engine::kBlack);
    m_titleLabel->setVisible(false);

    setVisibleLayer(kScreenLogo, true);

    m_backTime = 0;
    m_backPressTime = 0;
    schedule("IntroTimer", 0.1f, [this](float dt) { IntroTimer(dt); });
    schedule("setBackTime", 1.0f, [this](float dt) { setBackTime(dt); });
}

ScreenLayer* zumpelMainLayer::screenLayer(int id) const {
    const auto it = m_screens.find(id);
    return it == m_screens.end() ? nullptr : it->second;
}

// An id without a layer returns early and leaves m_screens unchanged, which is the normal path for
// the title.
void zumpelMainLayer::loadLayer(int id) {
    std::unique_ptr<ScreenLayer> layer = createScreenLayer(id);
    if (!layer) return;
    // A screen entered again gets a fresh layer; an old one is never kept.
    if (ScreenLayer* old = screenLayer(id)) removeChild(old);
    // addChild takes over the layer; the map keeps only the plain pointer it returns.
    m_screens[id] = addChild(std::move(layer));
}

// Showing and hiding are not symmetrical. The title is merely switched on and off, but another
// screen is destroyed when hidden, so showing it again needs loadLayer first. An id without a
// layer does nothing.
void zumpelMainLayer::setVisibleLayer(int id, bool show) {
    if (id == kScreenTitle) {
        m_title->setVisible(show);
        m_titleLabel->setVisible(show);
        return;
    }
    ScreenLayer* layer = screenLayer(id);
    if (!layer) return;
    // applySwitch deals with the table's music before it shows the target, so the shop's own music
    // has the last word.
    if (show && id == kScreenItemShop) {
        soundBgmStop();
        soundBgmPlay(kMusicItemShop);
    }
    layer->setVisible(show);
    layer->setTouchEnabled(show);
    if (show) {
        switch (id) {
            case kScreenItemShop:
            case kScreenMissions:
            case kScreenSubMissions:
            case kScreenMissionTutorial:
            case kScreenItemShopTutorial:
                layer->refrashBg();
                break;
            default:
                break;
        }
        return;
    }
    // Erased before the layer is removed, so screenLayer never returns a pointer to a destroyed
    // layer.
    m_screens.erase(id);
    removeChild(layer);
}

// A null change means the table dropped the request: the screen stays, but the requests are still
// cleared, or the poll would try them again on each tick.
void zumpelMainLayer::applySwitch(const ScreenSwitch* change) {
    if (change) {
        setVisibleLayer(change->hide, false);
        switch (change->music) {
            case MusicChange::kNone:
                break;
            case MusicChange::kStop:
                soundBgmStop();
                break;
            case MusicChange::kTitleMusic:
                soundBgmPlay(kMusicMenu);
                break;
            case MusicChange::kRestartTitleMusic:
                soundBgmStop();
                soundBgmPlay(kMusicMenu);
                break;
        }
        // Set before the layer is built, so code that runs while it is created already sees the
        // new screen as current.
        m_nGameFlag = change->target;
        loadLayer(change->target);
        setVisibleLayer(change->target, true);
    }
    // Requests the tables drop are cleared too: nothing is queued.
    clearScreenRequests();
}

void zumpelMainLayer::setVisibleProcess(int current) {
    const std::optional<ScreenSwitch> change = switchFor(current);
    // The pointer refers to the local optional, which lives until applySwitch returns; applySwitch
    // must not keep it.
    applySwitch(change ? &*change : nullptr);
}

void zumpelMainLayer::setVisibleBackKey(int current) {
    const std::optional<ScreenSwitch> change = backFor(current);
    applySwitch(change ? &*change : nullptr);
}

void zumpelMainLayer::IntroTimer(float) {
    // A switch resets the back request, so one tick never does both.
    if (switchRequested()) setVisibleProcess(m_nGameFlag);
    if (backRequested()) setVisibleBackKey(m_nGameFlag);
    if (takeSaveFailureNotice()) host::send(host::kDoSaveFailed, 0);
}

void zumpelMainLayer::setBackTime(float) { m_backTime += 1; }

// A tap anywhere on the title counts. switchFor ignores the requested id for this screen, so no
// request has to be set first.
bool zumpelMainLayer::touchedMain(int current) {
    if (current != kScreenTitle) return false;
    setVisibleProcess(kScreenTitle);
    return true;
}

void zumpelMainLayer::onTouchesEnded(const engine::Touches& touches) {
    if (touchedMain(m_nGameFlag)) return;
    ScreenLayer::onTouchesEnded(touches);
}

// The first press arms the exit and notes the tick; the next one either exits or disarms. Armed at
// tick 5, a press at tick 6 exits (6 - 5 < 2), while one at tick 7 clears the flag. As ticks are a
// second apart, the window lasts between one and two seconds.
void zumpelMainLayer::onBackKey() {
    if (!m_bExitFlag) {
        m_bExitFlag = true;
        host::send(host::kDoExitToast, 0);
        m_backPressTime = m_backTime;
    } else if (m_backTime - m_backPressTime < kExitWindow) {
        host::send(host::kDoSmsExit, 0);
        engine::Director::shared().end();
    } else {
        m_backPressTime = m_backTime;
        m_bExitFlag = false;
    }
}
