// The backend's one source of randomness, and its hashing of secrets. Without a seed nothing it gives can be
// guessed; with one, a run repeats.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace torvik::backend {

class Chance {
public:
    // `run` keeps a restart with the same seed from dealing the same ids again.
    Chance(std::optional<std::uint64_t> seed, std::uint64_t run);

    std::uint64_t Number();
    // Lower-case hex digits, two for each of at most 32 bytes.
    std::string Hex(std::size_t bytes);

private:
    using Block = std::array<unsigned char, 32>;

    Block Next();

    Block key_{};
    std::uint64_t draws_ = 0;
};

// What is stored, and compared, in place of a secret.
std::string Fingerprint(std::string_view secret);

}  // namespace torvik::backend
