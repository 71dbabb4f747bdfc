#pragma once
// The host of the window mode. It shows its answers in the game window,
// above the scene: toasts, and yes/no questions that answer with the
// call-backs a store would send (answers.h); doGoldPurchase is a sandbox
// store that asks to confirm a test purchase. doSmsExit closes the window.
// Beside the requests it draws the window's own pictures: the quit
// question, the sound sign, the settings panel and the hint when stuck.
// One of its dialogs is up at a time; the others wait, hidden.

#include <functional>
#include <string>

#include "engine/types.h"
#include "host/desktop/settings_layer.h"
#include "state/requests.h"

namespace host {

class DesktopHost : public Host {
public:
    explicit DesktopHost(std::function<void()> closeWindow);

    void send(const std::string& name, int arg) override;

    // The window's close button acts as the host's exit call-back.
    static void closeButtonPressed();
    // Asks whether to quit during a game; yes sends the exit call-back and
    // then runs onYes. Asked once however often the player tries. onClosed
    // runs on either answer, before the exit.
    static void askToQuit(std::function<void()> onYes, std::function<void()> onClosed = {});
    // Whether one of the host's dialogs is up (it takes every input), and
    // whether it is the one of askToQuit.
    static bool isAsking();
    static bool isAskingToQuit();
    // The M key's sign: sound off or on, for about a second.
    static void showSoundSign(bool muted);
    // A toast of the host's own, for `seconds`.
    static void showToast(const std::string& text, float seconds);
    // Takes the toast showing text away at once, if it is the one up.
    static void hideToast(const std::string& text);

    // The settings panel: each change is told to `changed` at once;
    // `closed` runs when it goes. Not opened while another dialog is up.
    static bool showSettings(const HostSettings& settings, SettingsLayer::Changed changed,
                             std::function<void()> closed);
    static bool isShowingSettings();
    static void closeSettings();

    // The hint when stuck round two pieces (design points), until hidden.
    static void showHint(engine::Vec2 first, engine::Vec2 second);
    static void hideHint();
    static bool isShowingHint();

private:
    std::function<void()> m_closeWindow;
};

}  // namespace host
