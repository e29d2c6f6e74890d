// The arithmetic and the wording of offers.
#pragma once

#include <string>

#include "support/Clock.h"

namespace torvik::OfferRules {

// What a price such as "$0.99" was before that share was taken off. Empty without a discount, and for a
// text that is not a currency sign followed by a number.
std::string OriginalPrice(std::string_view priceText, float discount);

// "33% OFF" and "33.3% OFF".
std::string RoundedDiscount(float discount);
std::string ExactDiscount(float discount);

// "hh:mm:ss", with hours that run past 24.
std::string Countdown(TimeSpan left);

}  // namespace torvik::OfferRules
