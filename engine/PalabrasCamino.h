#pragma once
// The course's word list (data/camino.txt), compiled in at build time.
#include <span>
#include <string_view>

namespace motor {

// In the list's order; every word has only letters, at least two of them.
extern const std::span<const std::u32string_view> kPalabrasCamino;

} // namespace motor
