#pragma once
// The preset the tests put onto configurations: two phones, the time zone
// and one scheduler task, as a technician keeps them for one customer's
// sites, and the body it makes, derived by hand from the layout.

#include <cstring>

#include "config/config_image.h"

namespace krx::test {

inline constexpr const char* kSitePreset =
    "format = 1\n"
    "[\"Соединение 1\"]\n"
    "Phone = \"+79031112233\"\n"
    "[\"Соединение 2\"]\n"
    "Phone = \"+79164445566\"\n"
    "[\"Часы, планировщик задач\"]\n"
    "TimeZone = 15  # UTC+3\n"
    "SchedulerTask3.Enabled = true\n"
    "SchedulerTask3.Time = \"07:45\"\n";

// `image` with the preset's settings: connection records of 36 bytes from
// 68 (16 bytes of phone first), the time zone's hours from UTC at 2672 (item
// 15 is +3), scheduler rows of 16 bytes from 2680 (task 3 at 2712: enabled
// in bit 0 of its first byte, the hour in bits 0-4 of byte 5, the minute in
// bits 0-5 of byte 6). Every other bit is kept.
inline ConfigImage WithSitePreset(ConfigImage image, bool withSecondPhone = true) {
    const auto phone = [&image](std::size_t at, const char* digits) {
        for (std::size_t i = 0; i < 16; ++i)
            image.bytes()[at + i] = i < std::strlen(digits) ? static_cast<std::uint8_t>(digits[i]) : 0;
    };
    phone(68, "+79031112233");
    if (withSecondPhone) phone(104, "+79164445566");
    image.bytes()[2672] = 3;
    image.bytes()[2712] = static_cast<std::uint8_t>(image.bytes()[2712] | 0x01);
    image.bytes()[2717] = static_cast<std::uint8_t>((image.bytes()[2717] & ~0x1F) | 7);
    image.bytes()[2718] = static_cast<std::uint8_t>((image.bytes()[2718] & ~0x3F) | 45);
    return image;
}

}  // namespace krx::test
