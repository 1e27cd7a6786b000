#pragma once
// printf-style formatting into std::string and bounded copies into fixed text buffers.

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace velmora {

// snprintf into a std::string; the formats are those of the stored texts and files.
std::string strprintf(const char* format, ...) __attribute__((format(printf, 1, 2)));

// The text of a fixed buffer up to its terminator, never past its end (files may lack one).
template <std::size_t N> std::string_view bufferText(const std::array<char, N>& buffer) {
    std::size_t n = 0;
    while (n < N && buffer[n] != '\0')
        ++n;
    return {buffer.data(), n};
}

// Copies text into a fixed buffer, cut to fit, terminated; the bytes after the terminator
// are left as they are, as the classic program's strcpy did.
template <std::size_t N> void setBufferText(std::array<char, N>& buffer, std::string_view text) {
    static_assert(N > 0);
    const std::size_t n = text.size() < N - 1 ? text.size() : N - 1;
    for (std::size_t i = 0; i < n; ++i)
        buffer[i] = text[i];
    buffer[n] = '\0';
}

} // namespace velmora
