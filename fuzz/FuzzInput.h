// Takes a fuzzer's bytes apart into the few choices and texts that a target needs, and stops a run that has
// found a fault in a way that libFuzzer records.
#pragma once

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <utility>

namespace torvik::fuzz {

class FuzzInput {
public:
    FuzzInput(const std::uint8_t* data, std::size_t size)
        : rest_(reinterpret_cast<const char*>(data), size) {}

    bool IsEmpty() const { return rest_.empty(); }

    // Zero once everything has been taken.
    std::uint8_t Byte() {
        if (rest_.empty()) return 0;
        const auto byte = static_cast<std::uint8_t>(rest_.front());
        rest_.remove_prefix(1);
        return byte;
    }

    // Up to the next separator, which is dropped; all that is left if there is none.
    std::string_view Part(std::string_view separator = "\n") {
        const std::size_t end = rest_.find(separator);
        const std::string_view part = rest_.substr(0, end);
        rest_.remove_prefix(end == std::string_view::npos ? rest_.size() : end + separator.size());
        return part;
    }

    std::string_view Rest() { return std::exchange(rest_, {}); }

private:
    std::string_view rest_;
};

// A broken promise of the code under test: it is reported as a crash, with the input that caused it.
inline void Require(bool holds, const char* promise) {
    if (holds) return;
    std::fprintf(stderr, "Broken: %s\n", promise);
    std::abort();
}

}  // namespace torvik::fuzz
