/*
 * Shows requests as nodes on the director's overlay. send() closes the window for the exit request
 * and fetches a text for the others: a request with a row in the answer table becomes a yes/no
 * dialog whose answer goes back through the call-back queue, the rest become toasts. The host
 * keeps no pointers to what it shows; it finds the nodes again by tag. A dialog asked for while
 * another is visible joins the overlay hidden.
 */
#include "host/desktop/desktop_host.h"

#include <utility>

#include "engine/director.h"
#include "engine/log.h"
#include "host/answers.h"
#include "host/callbacks.h"
#include "host/desktop/dialog_layer.h"
#include "host/desktop/hint_layer.h"
#include "host/desktop/messages.h"
#include "host/desktop/sound_sign_layer.h"
#include "host/desktop/toast_layer.h"

namespace host {

namespace {

constexpr int kHintZ = 0;
constexpr int kDialogZ = 1;
constexpr int kToastZ = 2;
constexpr int kSignZ = 3;

engine::Node& overlay() { return *engine::Director::shared().overlay(); }

// A question or the settings panel is up.
bool dialogShown() {
    for (const engine::Node* child : overlay().children()) {
        const bool dialog = child->tag() == DialogLayer::kTag || child->tag() == SettingsLayer::kTag;
        // Waiting questions are on the overlay too, but hidden, so the tag alone does not tell.
        if (dialog && child->isVisible()) return true;
    }
    return false;
}

void addQuestion(std::unique_ptr<DialogLayer> dialog) {
    // Decided before the dialog joins the overlay; afterwards dialogShown() could find this very
    // dialog.
    dialog->setVisible(!dialogShown());
    overlay().addChild(std::move(dialog), kDialogZ);
}

// True from the asking until the answer, even while the quit question still waits behind another
// dialog.
bool g_askingToQuit = false;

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
    if (answersFor(name)) {
        // The lambda copies name and arg, since the player answers after send() has returned and
        // the reference may be gone.
        addQuestion(DialogLayer::create(text, [name, arg](bool yes) { postAnswer(name, arg, yes); }));
        return;
    }
    showToast(text, ToastLayer::kSeconds);
}

void DesktopHost::showToast(const std::string& text, float seconds) {
    // A new toast replaces the one still up.
    if (engine::Node* shown = overlay().childByTag(ToastLayer::kTag)) shown->removeFromParent();
    overlay().addChild(ToastLayer::create(text, seconds), kToastZ);
}

void DesktopHost::hideToast(const std::string& text) {
    auto* shown = dynamic_cast<ToastLayer*>(overlay().childByTag(ToastLayer::kTag));
    // The text check spares a newer toast that has replaced the caller's own.
    if (shown != nullptr && shown->text() == text) shown->removeFromParent();
}

// Only posts: the window closes when the drained exitGame sends doSmsExit back to send().
void DesktopHost::closeButtonPressed() { postHostCallback(Callback::exitGame); }

bool DesktopHost::isAsking() { return dialogShown(); }

bool DesktopHost::isAskingToQuit() { return g_askingToQuit; }

void DesktopHost::askToQuit(std::function<void()> onYes, std::function<void()> onClosed) {
    if (g_askingToQuit) return;
    g_askingToQuit = true;
    addQuestion(DialogLayer::create(desktopText(desktop_text::kQuitGame),
                                    [onYes = std::move(onYes), onClosed = std::move(onClosed)](bool yes) {
                                        // Cleared first, so onClosed already sees the question as
                                        // gone and could ask anew.
                                        g_askingToQuit = false;
                                        if (onClosed) onClosed();
                                        if (!yes) return;
                                        // The exit is only queued here, so onYes still runs before
                                        // it takes effect.
                                        closeButtonPressed();
                                        if (onYes) onYes();
                                    }));
}

void DesktopHost::showSoundSign(bool muted) {
    if (engine::Node* shown = overlay().childByTag(SoundSignLayer::kTag)) shown->removeFromParent();
    overlay().addChild(SoundSignLayer::create(muted), kSignZ);
}

bool DesktopHost::showSettings(const HostSettings& settings, SettingsLayer::Changed changed,
                               std::function<void()> closed) {
    // A refused panel never runs closed; the caller has to look at the result.
    if (dialogShown()) return false;
    overlay().addChild(SettingsLayer::create(settings, std::move(changed),
                                             [closed = std::move(closed)] {
                                                 // Questions asked while the panel was up were added
                                                 // hidden, so its closing has to bring up the next
                                                 // one.
                                                 showNextQuestion(overlay());
                                                 if (closed) closed();
                                             }),
                       kDialogZ);
    return true;
}

bool DesktopHost::isShowingSettings() { return overlay().childByTag(SettingsLayer::kTag) != nullptr; }

void DesktopHost::closeSettings() {
    if (auto* panel = dynamic_cast<SettingsLayer*>(overlay().childByTag(SettingsLayer::kTag))) panel->close();
}

void DesktopHost::showHint(engine::Vec2 first, engine::Vec2 second) {
    hideHint();
    overlay().addChild(HintLayer::create(first, second), kHintZ);
}

void DesktopHost::hideHint() {
    if (engine::Node* shown = overlay().childByTag(HintLayer::kTag)) shown->removeFromParent();
}

bool DesktopHost::isShowingHint() { return overlay().childByTag(HintLayer::kTag) != nullptr; }

}  // namespace host
