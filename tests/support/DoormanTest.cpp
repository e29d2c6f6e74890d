/*
 * Checks that Doorman limits places both in total and per address, and serves queued requests in
 * turn by address.
 */
#include "support/net/Doorman.h"

#include <gtest/gtest.h>

namespace torvik {
namespace {

TEST(Doorman, OneAddressCannotTakeEveryPlace) {
    Doorman doorman(3, 2);
    auto first = doorman.Admit("vandal");
    const auto second = doorman.Admit("vandal");
    // One of the 3 places is still free, but vandal already holds its 2.
    EXPECT_TRUE(first && second && !doorman.Admit("vandal"));

    const auto third = doorman.Admit("ann");
    EXPECT_TRUE(third && !doorman.Admit("bob"));
    first.reset();
    EXPECT_TRUE(doorman.Admit("vandal"));
}

TEST(Doorman, AFloodOfRequestsHoldsOthersUpByOneTurn) {
    Doorman doorman(9, 9);
    std::string served;
    for (const char* request : {"v1", "v2", "v3", "a1", "b1", "a2"}) {
        // The first letter is the address, so v2 waits until a and b have had a turn.
        doorman.Queue({request[0]}, [&served, request] { served += request; });
    }
    while (doorman.HasRequests()) doorman.ServeNext();
    EXPECT_EQ(served, "v1a1b1v2a2v3");
}

}  // namespace
}  // namespace torvik
