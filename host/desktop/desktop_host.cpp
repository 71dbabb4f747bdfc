#include "host/desktop/desktop_host.h"

#include <utility>

#include "engine/director.h"
#include "engine/log.h"
#include "host/answers.h"
#include "host/callbacks.h"
#include "host/desktop/dialog_layer.h"
#include "host/desktop/messages.h"
#include "host/desktop/toast_layer.h"

namespace host {

namespace {

constexpr int kDialogZ = 1;
constexpr int kToastZ = 2;

bool questionShown(const engine::Node& overlay) {
    for (const engine::Node* child : overlay.children()) {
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

}  // namespace host
