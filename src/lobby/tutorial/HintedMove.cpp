/*
 * Keeps a single string in process-wide state; publishing replaces it, and readers get a reference
 * to the stored string, not a copy.
 */
#include "lobby/tutorial/HintedMove.h"

#include "engine/base/ProcessState.h"

namespace torvik {
namespace {

struct PublishedHint {
    std::string bestMove;
};

}  // namespace

const std::string& HintedMove() {
    return ProcessState<PublishedHint>().bestMove;
}

void PublishHintedMove(std::string move) {
    ProcessState<PublishedHint>().bestMove = std::move(move);
}

}  // namespace torvik
