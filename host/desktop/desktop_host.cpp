/*
 * Shows the game's requests in an overlay above the scene and sends the player's answers back as
 * call-backs. send closes the window for the exit request and otherwise looks up the text; a
 * request with an entry in the answers table becomes a question, the rest become toasts. Questions
 * share the overlay and one is visible at a time, with later ones added hidden.
 */
#include "host/desktop/desktop_host.h"

#include <utility>

#include "engine/director.h"
#include "engine/log.h"
#include "host/answers.h"
#include "host/callbacks.h"
#include "host/desktop/dialog_layer.h"
#include "host/desktop/messages.h"
#include "host/desktop/sound_sign_layer.h"
#include "host/desktop/toast_layer.h"

namespace host {

namespace {

// Toasts lie above questions, and the sound sign above both.
constexpr int kDialogZ = 1;
constexpr int kToastZ = 2;
constexpr int kSignZ = 3;
constexpr const char* kQuitQuestion = "A game is in progress.\nQuit and lose it?";

bool questionShown(const engine::Node& overlay) {
    for (const engine::Node* child : overlay.children()) {
        // Hidden dialogs are questions still waiting, so they do not count.
        if (child->tag() == DialogLayer::kTag && child->isVisible()) return true;
    }
    return false;
}

}  // namespace

DesktopHost::DesktopHost(std::function<void()> closeWindow) : m_closeWindow(std::move(closeWindow)) {}

void DesktopHost::send(const std::string& name, int arg) {
    if (name == kDoSmsExit) {
        if (m_closeWindow) m_closeWindow();
        return;
    }
    const std::string text = desktopMessage(name, arg);
    if (text.empty()) {
        engine::log("desktop host: nothing to show for request %s", name.c_str());
        return;
    }
    engine::Node& overlay = *engine::Director::shared().overlay();
    if (answersFor(name)) {
        // Name and argument are captured by value because the answer comes long after send has
        // returned.
        auto dialog = DialogLayer::create(text, [name, arg](bool yes) { postAnswer(name, arg, yes); });
        dialog->setVisible(!questionShown(overlay));
        overlay.addChild(std::move(dialog), kDialogZ);
        return;
    }
    // A new toast replaces the one still up.
    if (engine::Node* shown = overlay.childByTag(ToastLayer::kTag)) shown->removeFromParent();
    overlay.addChild(ToastLayer::create(text), kToastZ);
}

void DesktopHost::closeButtonPressed() { postHostCallback(Callback::exitGame); }

bool DesktopHost::isAsking() { return questionShown(*engine::Director::shared().overlay()); }

namespace {
// Set from the moment the quit question is created, even while it waits hidden behind another.
bool g_askingToQuit = false;
}  // namespace

bool DesktopHost::isAskingToQuit() { return g_askingToQuit; }

void DesktopHost::askToQuit(std::function<void()> onYes) {
    // A repeated call is dropped together with its onYes.
    if (g_askingToQuit) return;
    g_askingToQuit = true;
    engine::Node& overlay = *engine::Director::shared().overlay();
    auto dialog = DialogLayer::create(kQuitQuestion, [onYes = std::move(onYes)](bool yes) {
        // Cleared for both answers, so that after a no the player can be asked again.
        g_askingToQuit = false;
        if (!yes) return;
        // This only posts the exit, so onYes runs before the exit takes effect at the next drain.
        closeButtonPressed();
        if (onYes) onYes();
    });
    dialog->setVisible(!questionShown(overlay));
    overlay.addChild(std::move(dialog), kDialogZ);
}

void DesktopHost::showSoundSign(bool muted) {
    engine::Node& overlay = *engine::Director::shared().overlay();
    if (engine::Node* shown = overlay.childByTag(SoundSignLayer::kTag)) shown->removeFromParent();
    overlay.addChild(SoundSignLayer::create(muted), kSignZ);
}

}  // namespace host
