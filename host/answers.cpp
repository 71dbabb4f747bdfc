/*
 * Looks a request up in a small fixed table and posts the call-back that belongs to the player's
 * yes or no. A request without a row posts nothing, so callers need no check of their own.
 */
#include "host/answers.h"

#include <array>
#include <utility>

#include "state/requests.h"

namespace host {

namespace {

// A "no" without a call-back just closes the offer.
constexpr std::array<std::pair<std::string_view, Answers>, 6> kAnswers = {{
    {kDoHeartPurchase, {Callback::okHeartPurchase, std::nullopt}},
    {kDoNoHeart, {Callback::okHeartPurchase, std::nullopt}},
    {kDoGoldPurchase, {Callback::saveGold, std::nullopt}},
    {kDoNoGoldItem, {Callback::itemShopGoldShop, std::nullopt}},
    {kDoNoUpgradeGold, {Callback::upgradeGoldShop, std::nullopt}},
    {kDoNoHeartResult, {Callback::okHeartPurchase, Callback::noHeartMain}},
}};

}  // namespace

std::optional<Answers> answersFor(std::string_view request) {
    for (const auto& [name, answers] : kAnswers) {
        if (name == request) return answers;
    }
    return std::nullopt;
}

void postAnswer(std::string_view request, int arg, bool yes) {
    const std::optional<Answers> answers = answersFor(request);
    if (!answers) return;
    // For kDoNoHeartResult a no posts noHeartMain; for kDoNoHeart the same answer finds an empty
    // slot and posts nothing.
    const std::optional<Callback> callback = yes ? answers->yes : answers->no;
    if (callback) postHostCallback(*callback, arg);
}

}  // namespace host
