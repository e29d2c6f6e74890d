#include "online/leagues/LeaderBoardManager.h"

#include "backend/protocol/Leagues.h"
#include "core/DI.h"
#include "engine/tween/Tween.h"
#include "online/client/NakamaClient.h"
#include "online/leagues/LeagueClock.h"
#include "platform/Platform.h"
#include "support/Log.h"

namespace torvik::Leaderboard {
namespace {

NakamaClient& Server() {
    return *DI::di().nakamaClient;
}

UtcTime Now() {
    return Platform::Current().clock->Now();
}

SelfMetaData::Tournament OwnLeague() {
    SelfMetaData::Tournament league = Server().selfMetaData().value_or(SelfMetaData{}).tournament;
    if (league.id.empty()) league.id = kLeagues.front().id;
    return league;
}

// The league known so far serves when the server cannot be reached.
Task<> RefreshAccount() {
    try {
        co_await Server().FetchAccount();
    } catch (const std::exception& error) {
        Log::Warning(std::string("LeaderBoardManager :: Could not read the league :: ") + error.what());
    }
}

}  // namespace

void LeaderBoardManager::OnStarted() {
    listing_ = Run(ShowOwnLeague());
    Run(KeepTheCountdown());
}

// The countdown moves while the tab is open, and a week that ends meanwhile gives way to the next.
Task<> LeaderBoardManager::KeepTheCountdown() {
    // Once for each week that ends, so that a board that cannot be reached is not asked every second.
    std::string endedWeek;
    for (;;) {
        co_await Seconds(1);
        ShowCountdown();
        const auto expiry = ReadExpiry(expiryTime_);
        if (!expiry || Now() < *expiry || endedWeek == expiryTime_ || !view_.weeklyPanel->IsActive())
            continue;
        endedWeek = expiryTime_;
        listing_.Stop();
        listing_ = Run(ShowOwnLeague());
    }
}

void LeaderBoardManager::ShowCountdown() const {
    if (const auto countdown = CountdownTo(expiryTime_, Now()))
        view_.expiryText->SetText("Ends in " + *countdown);
}

Task<> LeaderBoardManager::ShowOwnLeague() {
    SetTournamentBadge(OwnLeague().id);
    // A week that ended while the game was running may have moved the player to another league.
    const int expiry = OwnLeague().expiryTime;
    if (expiry > 0 && Now() >= UtcTime(std::chrono::seconds(expiry))) {
        co_await Server().Run(RefreshAccount());
        SetTournamentBadge(OwnLeague().id);
    }
    co_await ListLeaderboard(OwnLeague().id);
}

void LeaderBoardManager::SwitchLeaderBoards() {
    const bool showsWorld = !view_.worldPanel->IsActive();
    view_.worldPanel->SetActive(showsWorld);
    view_.weeklyPanel->SetActive(!showsWorld);
    // A slow answer for the other board must not land on this one.
    listing_.Stop();
    listing_ = Run(showsWorld ? ListLeaderboard(std::string(kWorldBoardId)) : ShowOwnLeague());
}

Task<> LeaderBoardManager::ListLeaderboard(std::string leaderboardId) {
    try {
        Show(co_await Server().ListLeaderboard(leaderboardId));
    } catch (const std::exception& error) {
        Log::Warning("LeaderBoardManager :: Could not list " + leaderboardId + " :: " + error.what());
    }
}

void LeaderBoardManager::Show(const LeaderboardPage& page) {
    Node& container = view_.scrollRect->Content();
    container.DestroyChildren();
    view_.scrollRect->SetDistance(0);
    view_.emptyNotice->SetActive(page.records.empty());
    for (const LeaderboardRecord& record : page.records)
        view_.singleLeaderBoardTemplate(container).SetData(record);

    view_.SelfPositionView->SetActive(!page.ownerRecords.empty());
    // The own record's expiry: a page can be empty while the player's own record is not. A countdown under
    // way goes on into the next week, when the player has not yet scored in it.
    const bool isCounting = !expiryTime_.empty() && !page.records.empty();
    if (page.ownerRecords.empty() && !isCounting) return;
    if (!page.ownerRecords.empty()) view_.SelfPositionView->SetData(page.ownerRecords.front());
    const LeaderboardRecord& timed =
        page.ownerRecords.empty() ? page.records.front() : page.ownerRecords.front();
    if (timed.expiryTime.empty()) return;
    expiryTime_ = timed.expiryTime;
    ShowCountdown();
}

void LeaderBoardManager::SetTournamentBadge(const std::string& tournamentId) const {
    view_.tournamentText->SetText(tournamentId + " League");
    const auto league = std::ranges::find(kLeagues, tournamentId, &League::id);
    if (league == kLeagues.end()) return;
    for (std::size_t i = 0; i < kLeagues.size(); ++i)
        view_.tournamentBadges.at(i)->SetActive(&kLeagues[i] == league);
    for (std::size_t i = 0; i < league->prizes.size(); ++i)
        view_.prizeTexts.at(i)->SetText(league->prizes[i]);
}

void LeaderBoardInfoAnimation::OnEnabled() {
    // They keep their room while unseen, so that the panel does not jump.
    for (const auto& object : objectsToAnimate_) object->SetOpacity(0).SetScale(1);
    Run(AnimateInTurn());
}

void LeaderBoardInfoAnimation::OnDisabled() {
    StopRoutines();
    for (const auto& object : objectsToAnimate_) tween::Kill(*object);
}

Task<> LeaderBoardInfoAnimation::AnimateInTurn() {
    constexpr float animationDuration = 0.5F;
    constexpr float maxSize = 1.5F;
    for (const Ref<Node>& object : objectsToAnimate_) {
        co_await tween::Scale(object->SetOpacity(1), maxSize, animationDuration / 2).SetEase(Ease::OutBack);
        co_await tween::Scale(object, 1, animationDuration / 2).SetEase(Ease::OutBack);
        co_await Seconds(pauseDuration_);
    }
}

}  // namespace torvik::Leaderboard
