#pragma once
// For the host tests: did a call-back (or the answer that posts one) store
// exactly its effect? Compares two dumps of the globals (globalsToJson).

#include <gtest/gtest.h>

#include <map>
#include <nlohmann/json.hpp>
#include <string>

// Success when `after` holds every key of `changes` at its value and every
// other global as in `before`; else the globals that differ, by name.
inline ::testing::AssertionResult changedExactly(const nlohmann::json& before, const nlohmann::json& after,
                                                 const std::map<std::string, int>& changes) {
    std::string wrong;
    for (const auto& [key, value] : after.items()) {
        const auto change = changes.find(key);
        const nlohmann::json expected =
            change != changes.end() ? nlohmann::json(change->second) : before[key];
        if (value != expected)
            wrong += " " + key + " is " + value.dump() + ", expected " + expected.dump() + ";";
    }
    for (const auto& [key, value] : changes) {
        if (!after.contains(key)) wrong += " " + key + " is not a global;";
    }
    if (wrong.empty()) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "globals:" << wrong;
}
