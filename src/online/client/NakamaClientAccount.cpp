// The account record: reading it, and mirroring the player's state into it.
#include "backend/protocol/Names.h"
#include "backend/protocol/Procedures.h"
#include "core/DI.h"
#include "core/EventsModel.h"
#include "economy/EconomyManager.h"
#include "economy/InventoryManager.h"
#include "online/Sorry.h"
#include "online/client/NakamaClient.h"
#include "online/profile/ProfileSaver.h"
#include "support/Json.h"
#include "support/Log.h"

namespace torvik::GameNakama {

// Only an error reply is settled here, with a message to the player; a failure without a reply
// goes on to the caller. SendRecord therefore still reports success when the server refuses just
// the read that follows the update.
Task<> NakamaClient::FetchAccount() {
    try {
        co_await ReadAccount();
    } catch (const ServiceError& error) {
        if (!error.IsErrorReply()) throw;
        ShowSorry();
        Log::Error(std::string("Nakama :: FetchAccount :: Error getting user account: ") + error.what());
    }
}

Task<> NakamaClient::ReadAccount() {
    // Taken before the wait, because the reply can be no newer than what was confirmed when it was
    // asked for. With revision 5 and 4 confirmed here, change 5 may be missing from the reply, so
    // the record here is kept even if 5 is confirmed meanwhile.
    const int confirmedWhenAsked = confirmedRevision_;
    const User account = co_await client().GetAccount(session());
    Log::Info("Nakama :: FetchAccount : " + account.metadata);
    // Parsed before anything is assigned, so metadata that cannot be read throws and leaves both
    // the account and the record as they were.
    const auto record = ParseJson(account.metadata).get<SelfMetaData>();

    selfAccount_ = account;
    if (selfMetaData_ && revision_ != confirmedWhenAsked) {
        // The reply is older than the record here, in all but the league, which is the server's to set.
        selfMetaData_->tournament = record.tournament;
    } else {
        selfMetaData_ = record;
    }
    AnnounceAccount();
}

// Needs both the account and the record. The picture and arena filled in here change only the
// local copy and do not raise revision_; the server gets them with the next update, which sends
// the whole record.
void NakamaClient::AnnounceAccount() {
    SelfMetaData& record = *selfMetaData_;
    EventsModel::SELF_USERNAME_UPDATED.Raise(selfUsername());
    if (record.profile.dp.empty()) {
        record.profile.dp = ProfileSaver::dp();
    } else {
        EventsModel::SELF_DP_UPDATED.Raise(record.profile.dp);
    }
    EventsModel::SELF_COUNTRY_UPDATED.Raise(record.profile.country);
    // Filled in before SELF_METADATA_UPDATED, so that its listeners do not see the -1.
    if (record.progress.arena == -1) record.progress.arena = CurrentArena();
    EventsModel::SELF_METADATA_UPDATED.Raise(record);
    Log::Info("Nakama :: parsed = " + DumpJson(record));
}

Future<bool> NakamaClient::RequestMetaDataUpdate() {
    if (!selfMetaData_) return Future<bool>::Resolved(false);
    // Counted before SendUpdates can run, so that SendRecord includes this change in the revision
    // it confirms.
    ++revision_;
    // The future is taken before the loop starts, since SendUpdates empties nextUpdate_.
    const Future<bool> answer = nextUpdate_.emplace_back().GetFuture();
    if (!updates_.IsRunning()) updates_ = Run(SendUpdates());
    return answer;
}

Task<> NakamaClient::SendUpdates() {
    while (!nextUpdate_.empty()) {
        // Those waiting are taken out before the record is written. A request made during the send
        // lands in the emptied list and gets another pass, because the text already sent may lack
        // its change. Three requests made during one send share the next one.
        const auto waiting = std::exchange(nextUpdate_, {});
        const bool succeeded = co_await SendRecord();
        for (const Promise<bool>& promise : waiting) promise.Resolve(succeeded);
    }
}

Task<bool> NakamaClient::SendRecord() {
    try {
        // The revision and the text are taken together, with no wait between them. If 7 is sent
        // and a change makes it 8 meanwhile, only 7 is confirmed and 8 still counts as
        // outstanding.
        const int sent = revision_;
        const std::string record = DumpJson(*selfMetaData_);
        Log::Info("Nakama :: RequestMetaDataUpdate :: str = " + record);
        co_await client().Rpc(session(), Procedure::kUpdateMetadata, record);
        // OpenAccount may have raised the count during the call, and it must not go back. It is
        // raised before FetchAccount, or ReadAccount would take the reply for one older than the
        // record here.
        confirmedRevision_ = std::max(confirmedRevision_, sent);
        co_await FetchAccount();
        co_return true;
    } catch (const std::exception& error) {
        Log::Info(std::string("Error :: Nakama :: RequestMetaDataUpdate :: Exception = ") + error.what());
        co_return false;
    }
}

// Replaces one whole part of the record, named by a member pointer, and sends the record only if
// the server may lack it. Without a record the answer is false and nothing is kept.
template <class Part>
Future<bool> NakamaClient::UpdatePart(Part SelfMetaData::* part, Part value) {
    if (!selfMetaData_) return Future<bool>::Resolved(false);
    // The value is copied in, not moved, because the comparison with the old one still needs it.
    const bool differed = std::exchange((*selfMetaData_).*part, value) != value;
    // An equal value may still be one that the server has not got.
    if (!differed && confirmedRevision_ == revision_) return Future<bool>::Resolved(true);
    return RequestMetaDataUpdate();
}

Future<bool> NakamaClient::RequestEconomyUpdate() {
    const EconomyManager& wallet = *DI::di().economyManager;
    return UpdatePart(&SelfMetaData::economy, {.coin = wallet.totalCoins(), .trophy = wallet.totalTrophy()});
}

Future<bool> NakamaClient::RequestInventoryUpdate() {
    const InventoryManager& stock = *DI::di().inventoryManager;
    return UpdatePart(&SelfMetaData::inventory, {.hint = stock.totalHintCount(),
                                                 .retry = stock.totalRetryCount(),
                                                 .extraTime = stock.totalExtraTimeCount()});
}

Future<bool> NakamaClient::RequestProgressUpdate() {
    return UpdatePart(&SelfMetaData::progress, {.arena = CurrentArena()});
}

Future<bool> NakamaClient::RequestCountryUpdate(const std::string& country) {
    // Checked here as well as in UpdatePart, because the picture is read from the record first.
    // The profile is replaced whole, so the picture has to be carried over.
    if (!selfMetaData_) return Future<bool>::Resolved(false);
    return UpdatePart(&SelfMetaData::profile, {.dp = selfMetaData_->profile.dp, .country = country});
}

Future<bool> NakamaClient::RequestDpUpdate(std::string dp) {
    if (!selfMetaData_) return Future<bool>::Resolved(false);
    const Promise<bool> done;
    Run(ChangeDp(std::move(dp), done));
    return done.GetFuture();
}

// Shows the new picture in the record at once and puts the former one back if the update fails. It
// does not go through UpdatePart, so an unchanged picture is sent too.
Task<> NakamaClient::ChangeDp(std::string dp, Promise<bool> done) {
    const std::string before = std::exchange(selfMetaData_->profile.dp, dp);
    const bool succeeded = co_await RequestMetaDataUpdate();
    if (!succeeded) {
        selfMetaData_->profile.dp = before;
        ShowSorry("Failed to update profile picture. Please try again later.");
    }
    done.Resolve(succeeded);
}

Task<> NakamaClient::RequestUsernameUpdate(std::string userName) {
    Log::Info("Nakama :: RequestUsernameUpdate :: userName = " + userName);
    try {
        const std::string payload = DumpJson(ChangeUsernamePayload{backend::names::ToUpper(userName)});
        const std::string reply = co_await client().Rpc(session(), Procedure::kChangeUsername, payload);
        // The new name is not set here but comes with the account. A reply without success falls
        // through to the same message as an exception.
        if (ParseJson(reply).get<GenericRpcResponse>().success) co_return co_await FetchAccount();
    } catch (const std::exception& error) {
        Log::Info(std::string("Error :: Nakama :: RequestUsernameUpdate :: Exception = ") + error.what());
    }
    ShowSorry("Failed to update your username. Please try again later.");
}

}  // namespace torvik::GameNakama
