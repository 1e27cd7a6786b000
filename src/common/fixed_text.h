#pragma once
// Fixed-point number text exactly as printf's "%W.Pf" and "%-W.Pf" print it, at a fraction
// of printf's cost: a run writes tens of thousands of such numbers.

#include <cstddef>

namespace velmora {

// Writes what snprintf(out, size, leftAlign ? "%-*.*f" : "%*.*f", width, precision, value)
// writes, terminated, and returns its length (cut to size - 1 when the buffer is short).
std::size_t printFixed(char* out, std::size_t size, double value, int width, int precision,
                       bool leftAlign = false);

} // namespace velmora
