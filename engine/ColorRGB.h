/*
 * An RGB colour of one byte per channel, black by default, compared channel by channel.
 */
#pragma once
#include <cstdint>

namespace motor {

struct ColorRGB {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    friend constexpr bool operator==(ColorRGB, ColorRGB) = default;
};

} // namespace motor
