/*
 * Draws numbers and ids by hashing a running counter under a 32-byte key with libsodium, so that
 * the key alone decides the whole sequence.
 */
#include "backend/Chance.h"

#include <fmt/format.h>
#include <sodium.h>

#include <cstring>
#include <span>
#include <stdexcept>

namespace torvik::backend {
namespace {

std::array<unsigned char, 32> Hash(std::string_view text, std::span<const unsigned char> key = {}) {
    static const bool isReady = sodium_init() >= 0;
    if (!isReady) throw std::runtime_error("The cryptography library cannot start");
    std::array<unsigned char, 32> hash{};
    crypto_generichash(hash.data(), hash.size(), reinterpret_cast<const unsigned char*>(text.data()),
                       text.size(), key.data(), key.size());
    return hash;
}

std::string ToHex(std::span<const unsigned char> bytes) {
    return fmt::format("{:02x}", fmt::join(bytes, ""));
}

}  // namespace

Chance::Chance(std::optional<std::uint64_t> seed, std::uint64_t run)
    : key_(Hash(fmt::format("{}/{}", seed.value_or(0), run))) {
    // The hash above is made even without a seed, and so starts the library before randombytes_buf
    // is called. With seed 7 and run 3 the key is the hash of "7/3" and stays so.
    if (!seed) randombytes_buf(key_.data(), key_.size());
}

Chance::Block Chance::Next() {
    return Hash(std::to_string(draws_++), key_);
}

std::uint64_t Chance::Number() {
    std::uint64_t number = 0;
    std::memcpy(&number, Next().data(), sizeof number);
    return number;
}

std::string Chance::Hex(std::size_t bytes) {
    return ToHex(Next()).substr(0, 2 * bytes);
}

std::string Fingerprint(std::string_view secret) {
    return ToHex(Hash(secret));
}

}  // namespace torvik::backend
