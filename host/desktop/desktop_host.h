#pragma once
// The host of the window mode. It shows its answers in the game window,
// above the scene: toasts, and yes/no questions that answer with the
// call-backs a store would send (answers.h); doGoldPurchase is a sandbox
// store that asks to confirm a test purchase. doSmsExit closes the window.

#include <functional>
#include <string>

#include "state/requests.h"

namespace host {

class DesktopHost : public Host {
public:
    explicit DesktopHost(std::function<void()> closeWindow);

    void send(const std::string& name, int arg) override;

    // The window's close button acts as the host's exit call-back.
    static void closeButtonPressed();
    // Asks whether to quit during a game; yes sends the exit call-back and
    // then runs onYes. Asked once however often the player tries.
    static void askToQuit(std::function<void()> onYes);
    // Whether one of the host's questions is up (it takes every input), and
    // whether it is the one of askToQuit.
    static bool isAsking();
    static bool isAskingToQuit();
    // The M key's sign: sound off or on, for about a second.
    static void showSoundSign(bool muted);

private:
    std::function<void()> m_closeWindow;
};

}  // namespace host
