#pragma once
// How our own texts write a number: thousands grouped with commas
// ("2,139", "1,200"), the same in every language we ship.

#include <string>

std::string groupedNumber(long long value);
