#pragma once
// The numbered messages of the program's string table, used by the field checks.

#include <string>

namespace velmora {

// Message number `id` (2..10); an empty text for an unknown number.
std::string stringTableMessage(int id);

// Id 2000 is not in the table: the check composes its text from the bounds.
inline constexpr int kComposedRateMessage = 2000;
std::string composedRateMessage(double min, double max);

} // namespace velmora
