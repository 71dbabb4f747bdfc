#pragma once
// Paths into the last JSON line printed, and the checks of `expect`.
//
// A path is dotted with indexes ("requests[0].name", "board.play[3][0]"),
// "length" counts an array ("requests.length"), and [FIELD=VALUE] selects the
// elements of an array whose FIELD reads VALUE ("labels[text=TIME UP!].x",
// "items[image=result/newresult/new_result_003.png].enabled"). A selection
// read by a key or at the end of the path must hold exactly one element;
// [N] picks the N-th of several, ".length" counts them, and another
// [FIELD=VALUE] narrows it ("labels[x=94][y=480].text"). A VALUE @NAME is
// the picture of that name in state/asset_ids.h ("items[image=@buyButton]").

#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "app/script.h"

namespace app {

struct PathLookup {
    std::optional<nlohmann::json> value;
    std::string problem;  // why there is no value
};

PathLookup lookupPath(const nlohmann::json& root, const std::string& path);

// Applies an expect check; returns an empty string when it holds, else why not.
std::string checkExpectation(const nlohmann::json& last, const ExpectCommand& expect);

}  // namespace app
