#pragma once
// The hint: which keys a child presses, in order, to type a character.
#include "engine/Distribucion.h"

#include <string_view>
#include <vector>

namespace motor {

// The key item names to press for k on layout d: an accented vowel starts with the accent
// key (ü with Shift on it), a capital or a Shift character takes the Mayús key of the
// other hand just before its own key. Empty when no key types k.
std::vector<std::string_view> TeclasPista(char32_t k, Distribucion d);

} // namespace motor
