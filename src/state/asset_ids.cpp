/*
 * Finds the picture path for a button name from a script by searching a small table for an exact
 * match; the returned view points at constants, so it stays valid.
 */
#include "state/asset_ids.h"

#include <utility>

namespace asset {

std::optional<std::string_view> pictureNamed(std::string_view name) {
    static constexpr std::pair<std::string_view, std::string_view> kNames[] = {
        {"backButton", kBackButton},         {"okButton", kOkButton},           {"pauseButton", kPauseButton},
        {"continueButton", kContinueButton}, {"levelUpButton", kLevelUpButton}, {"buyButton", kBuyButton},
    };
    for (const auto& [script, picture] : kNames) {
        if (script == name) return picture;
    }
    return std::nullopt;
}

}  // namespace asset
