#pragma once
// What the desktop host says for each request, in the run's language: its
// own section "host" of the text catalogue, keyed by request name.

#include <string>
#include <string_view>

namespace host {

// The text of the toast or dialog for a request (arg is the coin pack of
// doGoldPurchase); empty for a request the desktop host shows nothing for.
std::string desktopMessage(std::string_view request, int arg);

// The caption of a question's yes or no answer.
std::string desktopAnswerCaption(bool yes);

}  // namespace host
