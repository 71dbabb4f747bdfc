#include "app/game_app.h"

#include "app/launch_state.h"
#include "engine/audio.h"
#include "engine/director.h"
#include "engine/file_utils.h"
#include "engine/log.h"
#include "host/callbacks.h"
#include "screens/zumpelMainLayer.h"
#include "shop/purchase_settling.h"
#include "state/save_files.h"

namespace app {

namespace {

// Call-backs from the host arrive on any thread; the frame runs them and
// credits the purchases they confirmed before any screen's timer.
void takeHostCallbacks() {
    host::drainHostCallbacks();
    settleConfirmedPurchases();
}

}  // namespace

GameApp::GameApp(engine::GraphicsBackend& backend) : m_backend(backend) {}

GameApp::~GameApp() {
    // A purchase confirmed after the last frame is still credited and saved.
    takeHostCallbacks();
    retryFailedWrites();
    flushSaveFiles();
    engine::Director::shared().reset();
    host::setExitHandler(nullptr);
    engine::AudioEngine::shared().end();
}

void GameApp::launch() {
    engine::Director& director = engine::Director::shared();
    director.setBackend(&m_backend);
    director.setDesignResolution(engine::Director::kDesignSize);
    director.setFrameStartHook(takeHostCallbacks);
    host::setExitHandler([] { engine::Director::shared().end(); });

    setSaveFileLog([](const std::string& line) { engine::log("%s", line.c_str()); });
    setSaveDirectory(engine::FileUtils::shared().writablePath());
    launchGameState();

    auto scene = engine::Scene::create();
    scene->addChild(zumpelMainLayer::create());
    director.runWithScene(std::move(scene));
}

void GameApp::frame(float dt) {
    // In the background only the host's call-backs run: a purchase confirmed
    // while the store has the screen is credited at once.
    if (m_background) {
        if (!hasEnded()) takeHostCallbacks();
        return;
    }
    engine::Director::shared().stepFrame(dt);
}

void GameApp::enterBackground() {
    if (m_background) return;
    m_background = true;
    engine::Director::shared().pause();
    engine::AudioEngine::shared().pauseBackgroundMusic();
    // Every file is already current; make sure the writes have landed, a
    // failed one tried again first (the disk may have room now).
    retryFailedWrites();
    flushSaveFiles();
}

void GameApp::enterForeground() {
    if (!m_background) return;
    m_background = false;
    engine::Director::shared().resume();
    engine::AudioEngine::shared().resumeBackgroundMusic();
}

bool GameApp::hasEnded() const { return engine::Director::shared().hasEnded(); }

}  // namespace app
