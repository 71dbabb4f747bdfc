#pragma once
// The include arrows of the tree, read from its sources: which folder may
// include which. Rules and state include only rules and state (no engine,
// no UI kit, no screen); a host includes no screen and no UI kit; no two
// folders include each other, directly or round a loop. Test files
// (*_test.cpp) may reach across (a save test drives the rules that write),
// so they count for the first two arrows only.

#include <filesystem>
#include <string>
#include <vector>

// One message per broken arrow, naming the file, its line and the include;
// empty when the tree under root keeps them all.
std::vector<std::string> includeRuleBreaks(const std::filesystem::path& root);
