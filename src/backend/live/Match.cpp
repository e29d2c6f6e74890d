/*
 * Takes a match through three stages that no field names: gathering while `referee_` is empty,
 * battle until the referee is over, then the aftermath. Join fills a seat and sets `startAt_` once
 * both are present; Tick later deals the battle, and from then on messages go to the referee or,
 * for a rematch, to the relay. Both of those hold `table_` by reference, so a change to a seat
 * here shows in what they send next. Vacate is the one way out of a seat, shared by Leave,
 * Disconnect and Kick.
 */
#include "backend/live/Match.h"

#include <algorithm>

#include "backend/content/BattleDealer.h"
#include "backend/live/Timings.h"
#include "backend/protocol/Api.h"
#include "backend/protocol/OpCode.h"
#include "backend/protocol/Rating.h"
#include "support/Json.h"
#include "support/net/WebService.h"

namespace torvik::backend {
namespace {

// The other side's game shows it, so it must follow the trophies as the player's own game does.
int RatingAfter(int rating, const std::optional<TrophyChange>& change) {
    // Only the difference between two conversions is added, so a gap between rating and trophies
    // survives. If the trophies convert to 1200 before and 1215 after, a rating of 1230 becomes
    // 1245.
    if (rating <= 0 || !change) return rating;
    return rating + RatingOfTrophies(change->trophies + change->delta) - RatingOfTrophies(change->trophies);
}

}  // namespace

// The lambda runs when a rematch is agreed, not here, and reads the members as they are then. It
// holds `this`, so the match must stay at its address.
Match::Match(std::string id, MatchTerms terms, BattleDealer& dealer, Opener open, UtcTime now)
    : terms_(std::move(terms)),
      dealer_(dealer),
      table_{.matchId = std::move(id)},
      expiresAt_(now + (terms_.userIds[1].empty() ? TimeSpan(kRoomLife) : TimeSpan(kJoinLimit))),
      rematch_(table_, [this, open = std::move(open)] {
          MatchTerms again = terms_;
          const std::optional<BattleEnd> last = referee_ ? std::optional(referee_->End()) : std::nullopt;
          for (const Side side : kSides) {
              // Taken from the seats, because in a friendly room the second id of the terms is
              // still empty. Copied as it is, it would open another room for whoever comes first.
              again.userIds[side] = table_.seats[side].player.pid;
              if (last)
                  again.ratings[side] = RatingAfter(terms_.ratings[side], last->getSelf(side == 0).trophies);
          }
          return open(again);
      }) {
    for (const Side side : kSides) {
        table_.seats[side].player = {
            .pid = terms_.userIds[side], .isP1 = side == 0, .elo = terms_.ratings[side]};
    }
}

std::optional<Side> Match::SideOf(const std::string& userId) const {
    for (const Side side : kSides) {
        if (table_.seats[side].player.pid == userId) return side;
    }
    return std::nullopt;
}

bool Match::Admits(const std::string& userId) const {
    const std::optional<Side> side = SideOf(userId);
    // Someone who has a seat may come back unless kicked; a stranger gets in only while the second
    // seat has no name.
    return !isClosed_ && (side ? !table_.seats[*side].player.isKicked : table_.seats[1].player.pid.empty());
}

bool Match::IsWaitingRoomOf(const std::string& userId) const {
    // This asks the terms rather than the seats, since Join writes the friend's name into the
    // seat.
    return terms_.userIds[1].empty() && !startAt_ && terms_.userIds[0] == userId;
}

JoinedMatch Match::Join(const std::string& userId, SocketPeer& peer, UtcTime now) {
    // A stranger gets the second seat, which Admits has found open.
    const Side side = SideOf(userId).value_or(1);
    Seat& seat = table_.seats[side];
    seat.player.pid = userId;
    seat.lastHeard = now;
    // A second socket of the same user replaces the first without another presence message.
    if (!std::exchange(seat.peer, &peer)) TellPresence(side, true);
    SetOnline(side, true);
    if (referee_) referee_->Rejoined(side, now);
    // Set once and never taken back: a player who drops during the grace delay does not stop the
    // battle from being dealt.
    if (!startAt_ && table_.seats[Other(side)].peer) startAt_ = now + SpanOf(kTimings.initGraceDelay);

    JoinedMatch joined{.id = table_.matchId};
    for (const Seat& taken : table_.seats) {
        if (taken.peer) joined.presences.push_back(taken.player.pid);
    }
    return joined;
}

void Match::Leave(const std::string& userId, UtcTime now) {
    const Side side = SideOf(userId).value();
    if (IsWaitingRoomOf(userId)) isClosed_ = true;
    Vacate(side, now);
    // Before the first puzzle the other game may not be listening yet; the referee's own limits end that
    // battle.
    if (IsUnderWay() && referee_->HasBegun()) Kick(side, now);
}

void Match::Disconnect(const std::string& userId, UtcTime now) {
    Vacate(SideOf(userId).value(), now);
}

void Match::Vacate(Side side, UtcTime now) {
    Seat& seat = table_.seats[side];
    // A seat already empty stays as it is, so Kick after Leave neither repeats the messages nor
    // renews the time.
    if (!std::exchange(seat.peer, nullptr)) return;
    // A player already marked offline keeps the older time, so losing the socket does not start
    // the wait for them afresh.
    if (seat.player.isOnline) seat.lastHeard = now;
    TellPresence(side, false);
    SetOnline(side, false);
    // A friend's name is cleared so that someone else can take the seat. It has to follow
    // TellPresence, which still needs the name of the one who left.
    if (!startAt_) seat.player.pid = terms_.userIds[side];
    if (referee_ && referee_->IsOver()) rematch_.Withdraw(side);
}

void Match::TellPresence(Side side, bool hasJoined) const {
    SocketPeer* const other = table_.seats[Other(side)].peer;
    if (!other) return;
    MatchPresence presence{.matchId = table_.matchId};
    (hasJoined ? presence.joins : presence.leaves).push_back(table_.seats[side].player.pid);
    other->Send(Frame::Write(Frame::kPresence, presence));
}

void Match::SetOnline(Side side, bool isOnline) {
    PlayerInfoMsg& player = table_.seats[side].player;
    // The flag is stored at any stage but relayed only during a battle, and only when it changes.
    if (std::exchange(player.isOnline, isOnline) != isOnline && IsUnderWay()) {
        table_.Send(Other(side), OpCode::PLAYER_ONLINE_CHANGE, player);
    }
}

void Match::Kick(Side side, UtcTime now) {
    Vacate(side, now);
    // Must be set before Abandon, which sends BATTLE_END at once with a verdict that depends on
    // it.
    table_.seats[side].player.isKicked = true;
    table_.Send(Other(side), OpCode::PLAYER_ONLINE_CHANGE, table_.seats[side].player);
    referee_->Abandon(now);
}

void Match::Receive(const std::string& userId, const MatchMessage& message, UtcTime now) {
    const Side side = SideOf(userId).value();
    if (!table_.seats[side].peer) return;
    // Whatever arrives counts as a sign of life, even a message that then proves unreadable.
    table_.seats[side].lastHeard = now;
    SetOnline(side, true);
    if (!referee_) return;
    try {
        const bool isRematch =
            message.opCode == OpCode::REMATCH_REQUEST || message.opCode == OpCode::REMATCH_RESPONSE;
        isRematch ? ReceiveRematch(side, message, now) : referee_->Receive(side, message, now);
    } catch (const Json::exception&) {
        table_.Send(side, OpCode::MATCH_ERROR, Json{{"error", "The message cannot be read"}});
    }
}

void Match::ReceiveRematch(Side side, const MatchMessage& message, UtcTime now) {
    const auto wish = ParseJson(message.body).get<RematchRequest>();
    // Requests during the battle or for another match are dropped without an answer.
    if (!referee_->IsOver() || wish.matchId != table_.matchId) return;
    if (message.opCode == OpCode::REMATCH_RESPONSE) return rematch_.Respond(side, wish.accept);
    wish.accept ? rematch_.Request(side, now) : rematch_.Withdraw(side);
}

void Match::Tick(UtcTime now) {
    if (!referee_) return TickGathering(now);
    IsUnderWay() ? TickBattle(now) : TickAftermath(now);
}

UtcTime Match::NextDue(UtcTime now) const {
    if (referee_) return now;
    // Once the start is set, the expiry no longer matters to the gathering.
    return startAt_ ? *startAt_ : expiresAt_;
}

// No INIT goes before it: a game left alone has turned to a bot, whose battle that would overwrite.
void Match::CallOff() {
    table_.SendToBoth(OpCode::BATTLE_END, BattleEnd{{},
                                                    table_.matchId,
                                                    "",
                                                    std::string(kInsufficientPlayers),
                                                    table_.seats[0].player,
                                                    table_.seats[1].player});
    isClosed_ = true;
}

void Match::TickGathering(UtcTime now) {
    if (!startAt_ && now >= expiresAt_) CallOff();
    if (!startAt_ || now < *startAt_) return;

    const PlayerInfoMsg& first = table_.seats[0].player;
    const PlayerInfoMsg& second = table_.seats[1].player;
    // Dealt before anything is sent or changed: if it throws, the match is still gathering and no
    // game has been told of a battle.
    BattleConfig battle = dealer_.DealLive({first.pid, second.pid}, terms_.puzzleRating);
    if (terms_.isFriendly)
        table_.SendToBoth(OpCode::FRIENDLY_INIT, FriendlyInit{table_.matchId, first, second});
    // Time spent waiting in a room is not silence. Without this, a host who had sat quietly for
    // longer than the offline delay would be kicked on the first battle tick.
    for (Seat& seat : table_.seats) seat.lastHeard = now;
    // The constructor sends INIT, so FRIENDLY_INIT has to go out before this.
    referee_.emplace(table_, std::move(battle), terms_.isFriendly ? kFriendlyLeadIn : kMatchmadeLeadIn, now);
    expiresAt_ = now + kAfterBattleLife;
}

void Match::TickBattle(UtcTime now) {
    // Pushed on at each battle tick, so the time after the battle counts from the last of them.
    expiresAt_ = now + kAfterBattleLife;
    for (const Side side : kSides) {
        const TimeSpan silence = now - table_.seats[side].lastHeard;
        if (silence >= kSilenceLimit) SetOnline(side, false);
        // The kick ends the battle, so the other side must not be looked at any more in this tick.
        if (silence >= SpanOf(kTimings.playerOfflineDelay)) return Kick(side, now);
    }
    referee_->Tick(now);
}

// A player who dropped near the end may still come back for the result.
void Match::TickAftermath(UtcTime now) {
    // The referee still has to repeat BATTLE_END to a player who has not acknowledged it.
    referee_->Tick(now);
    rematch_.Tick(now);
    const auto isGone = [&](const Seat& seat) {
        return !seat.peer && now - seat.lastHeard >= SpanOf(kTimings.playerOfflineDelay);
    };
    isClosed_ = now >= expiresAt_ || std::ranges::all_of(table_.seats, isGone);
}

}  // namespace torvik::backend
