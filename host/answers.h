#pragma once
// How a host answers the requests that ask the player something: the
// call-back a store or dialog sends for yes and for no. The headless host's
// scripted answers and the desktop host's dialogs both follow this table.

#include <optional>
#include <string_view>

#include "host/callbacks.h"

namespace host {

struct Answers {
    std::optional<Callback> yes;
    std::optional<Callback> no;
};

// nullopt for a request that only informs (a toast) or is unknown.
std::optional<Answers> answersFor(std::string_view request);

// Posts the call-back for the given answer, if that answer has one. The
// call-back gets the request's argument (saveGold(n) for doGoldPurchase(n)).
void postAnswer(std::string_view request, int arg, bool yes);

}  // namespace host
