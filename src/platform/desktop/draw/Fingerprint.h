// Sixty-four bits that stand for some content, so that telling whether it was seen before costs one
// comparison.
#pragma once

#include <bit>
#include <concepts>
#include <cstdint>
#include <functional>
#include <string_view>

#include "engine/base/Color.h"

namespace torvik::desktop {

// Each part is mixed into the value left by those before it, so the order of the parts counts.
class Fingerprint {
public:
    template <class... Parts>
    static std::uint64_t Of(const Parts&... parts) {
        Fingerprint print;
        (print.Add(parts), ...);
        return print.value_;
    }

private:
    void Add(std::integral auto number) {
        // The cast widens a negative number by its sign, so equal numbers of different signed
        // types mix alike.
        value_ = (value_ ^ static_cast<std::uint64_t>(number)) * 0x9E3779B97F4A7C15;
        value_ = (value_ ^ value_ >> 32) * 0xD6E8FEB86659FD93;
        value_ ^= value_ >> 29;
    }
    // Taken by its bits, so 0.0 and -0.0 differ.
    void Add(float number) { Add(std::bit_cast<std::uint32_t>(number)); }
    void Add(Vec2 pair) { Add(std::bit_cast<std::uint64_t>(pair)); }
    // The standard promises the same hash only within one run of the program, so fingerprints must
    // not be stored beyond it.
    void Add(std::string_view text) { Add(std::hash<std::string_view>{}(text)); }
    void Add(Color color) {
        Add(Vec2{color.r, color.g});
        Add(Vec2{color.b, color.a});
    }

    std::uint64_t value_ = 0x243F6A8885A308D3;
};

}  // namespace torvik::desktop
