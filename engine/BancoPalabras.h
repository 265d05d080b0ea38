#pragma once
// The fixed word bank that every selection is filtered from, compiled in from
// data/palabras.txt at build time.
#include <array>
#include <cstddef>
#include <string_view>

namespace motor {

inline constexpr std::size_t kTamanoBanco = 1495;

// Entries in stored order; texts are counted by characters (one char32_t each).
extern const std::array<std::u32string_view, kTamanoBanco> kBancoPalabras;

} // namespace motor
