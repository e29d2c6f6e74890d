/*
 * Derives the texts of an offer from its price, discount and remaining time, without keeping any
 * state. OriginalPrice relies on ReadNumber to refuse what it cannot read in full, and then
 * answers with an empty text.
 */
#include "economy/offers/OfferRules.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <optional>

namespace torvik::OfferRules {
namespace {

// A comma can only be a thousands separator: "1,99" must not pass for 199.
std::optional<double> ReadNumber(std::string text) {
    for (std::size_t comma = text.find(','); comma != text.npos; comma = text.find(',')) {
        // A group runs from its comma to the next separator or the end, so three digits make a
        // distance of 4; in 1,99 it is 3.
        const std::size_t groupEnd = std::min(text.find_first_of(",.", comma + 1), text.size());
        if (groupEnd - comma != 4 || text.find('.') < comma) return std::nullopt;
        text.erase(comma, 1);
    }
    double number = 0;
    const auto [end, error] =
        std::from_chars(text.data(), text.data() + text.size(), number, std::chars_format::fixed);
    // Stopping short of the end is a refusal too, so 0.99 with a currency code behind it gives no
    // price.
    return error == std::errc() && end == text.data() + text.size() ? std::optional(number) : std::nullopt;
}

}  // namespace

std::string OriginalPrice(std::string_view priceText, float discount) {
    const std::size_t firstDigit = priceText.find_first_of("0123456789");
    if (firstDigit == priceText.npos || !(discount > 0 && discount < 1)) return {};
    const std::optional<double> price = ReadNumber(std::string(priceText.substr(firstDigit)));
    // $1,234.50 at 0.5 becomes $2469.00: the thousands separator is not put back.
    return price ? fmt::format("{}{:.2f}", priceText.substr(0, firstDigit), *price / (1 - discount)) : "";
}

std::string RoundedDiscount(float discount) {
    return fmt::format("{:.0f}% OFF", discount * 100);
}

std::string ExactDiscount(float discount) {
    // Seven significant digits leave out the float's rounding noise: 0.333 gives 33.3.
    return fmt::format("{:.7g}% OFF", discount * 100);
}

// Whole hours, days included: a 48-hour offer with 26 hours left would otherwise read "02:00:00".
std::string Countdown(TimeSpan left) {
    // A time already past counts as zero; 93784 seconds read 26:03:04.
    const auto seconds = std::chrono::floor<std::chrono::seconds>(std::max(left, TimeSpan{})).count();
    return fmt::format("{:02}:{:02}:{:02}", seconds / 3600, seconds / 60 % 60, seconds % 60);
}

}  // namespace torvik::OfferRules
