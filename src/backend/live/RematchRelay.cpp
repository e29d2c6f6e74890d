/*
 * Holds one open request at a time in `asker_`. Agreement, refusal, withdrawal or timeout clears
 * it and tells both players; after an agreement no further request is taken.
 */
#include "backend/live/RematchRelay.h"

#include "backend/live/Timings.h"
#include "backend/protocol/OpCode.h"
#include "support/Json.h"

namespace torvik::backend {
namespace {

// Each one puts a popup in the other player's way.
constexpr int kMaxRequestsPerSide = 2;

}  // namespace

void RematchRelay::Request(Side side, UtcTime now) {
    if (isAgreed_ || asker_ == side) return;
    // The other side has already asked, so asking back is a yes.
    if (asker_) return Agree();

    // Asking again takes back the player's own earlier withdrawal.
    hasWithdrawn_[side] = false;
    if (hasWithdrawn_[Other(side)] || !table_.seats[Other(side)].peer ||
        requests_[side] == kMaxRequestsPerSide) {
        // Only the asker hears of this, and the attempt is not counted.
        return table_.Send(side, OpCode::RELAY_REMATCH_RESPONSE,
                           RelayRematchResponse{.prvMatchId = table_.matchId, .reason = "opponentLeft"});
    }
    ++requests_[side];
    asker_ = side;
    deadline_ = now + SpanOf(kTimings.rematchDelay);
    const RelayRematchRequest request{table_.matchId, kTimings.rematchDelay};
    table_.Send(side, OpCode::REMATCH_REQUEST_ACK, request);
    table_.Send(Other(side), OpCode::RELAY_REMATCH_REQUEST, request);
}

void RematchRelay::Withdraw(Side side) {
    hasWithdrawn_[side] = true;
    // Either side can end the request, the one who asked or the one who was asked.
    if (asker_) CallOff("withdrawn");
}

void RematchRelay::Respond(Side side, bool accepts) {
    // Askers cannot answer themselves, and with no open request the comparison fails.
    if (asker_ == Other(side)) accepts ? Agree() : CallOff("rejected");
}

void RematchRelay::Tick(UtcTime now) {
    if (asker_ && now >= deadline_) CallOff("timeout");
}

void RematchRelay::Agree() {
    asker_.reset();
    isAgreed_ = true;
    // One call opens the match, so both get the same id.
    table_.SendToBoth(OpCode::RELAY_REMATCH_RESPONSE,
                      RelayRematchResponse{table_.matchId, openRematch_(), "accepted"});
}

void RematchRelay::CallOff(const char* reason) {
    asker_.reset();
    table_.SendToBoth(OpCode::RELAY_REMATCH_RESPONSE,
                      RelayRematchResponse{.prvMatchId = table_.matchId, .reason = reason});
}

}  // namespace torvik::backend
