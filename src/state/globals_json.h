#pragma once
// Every global of the game state as one flat JSON object, names as keys,
// arrays as arrays, flags as 0/1. Used by the headless driver's dump.

#include <nlohmann/json.hpp>

nlohmann::json globalsToJson();
