// A mate that could be a puzzle: a believable position with one solution, played by a single piece. That
// last limit comes from the stored lists, which serve every ply: a later move by any other piece would be
// accepted in the start position too.
#pragma once

#include <optional>
#include <vector>

#include "backend/chess/Position.h"

namespace torvik::puzzles {

struct MateLine {
    int Length() const { return static_cast<int>(moves.size()); }
    // The position in which white makes move number `index`, from 0.
    chess::Position Before(int index) const;
    // The replies that only throw a piece in the way, to be taken at once.
    int FutileBlocks() const;
    // Whether every reply only throws a piece in the way.
    bool IsBlockChain() const { return Length() > 1 && FutileBlocks() == Length() - 1; }
    // The same mate with files a and h swapped. It stays legal and true, as no castling or en passant is
    // on offer.
    MateLine Mirrored() const;

    chess::Position start;
    std::vector<chess::Move> moves;
    // One fewer than the moves.
    std::vector<chess::Move> replies;
};

// White is to move. Finds mates in one, two, and three that begin with a check.
std::optional<MateLine> FindMateLine(const chess::Position& position);

// In king's steps.
int Distance(chess::Square first, chess::Square second);

}  // namespace torvik::puzzles
