/*
 * Carries a server clock on between fetches and calls listeners when their time comes. Each frame
 * adds real time to the last fetched value, checks the listeners about once a second and starts a
 * fetch about every 20 seconds. A good reply passes through ReadServerTime, gets the cheat offset,
 * replaces the clock through SetServerTime and is then announced on the events bus. Both cheat
 * methods work through that same fetch, so they do not move the clock themselves.
 */
#include "core/time/DateTimeProvider.h"

#include <charconv>

#include "core/DI.h"
#include "core/EventsModel.h"
#include "core/saving/PreferenceStore.h"
#include "core/time/DateTimeUtils.h"
#include "core/time/Dates.h"
#include "engine/base/Faults.h"
#include "engine/base/Time.h"
#include "platform/Platform.h"
#include "platform/Settings.h"
#include "platform/services/HttpClient.h"
#include "support/Json.h"
#include "support/Log.h"

namespace torvik {
namespace {

constexpr float syncInterval = 20;
constexpr float timeReachCheckInterval = 1;
// The last second of the year 9999.
constexpr double kLatestTimestamp = 253'402'300'799;
constexpr SavedText kCheatOffset{"timeCheatOffset"};

TimeSpan LoadCheatOffset() {
    // With exceptions turned off, unreadable text parses to a discarded value, which is not a
    // string and so ends as a zero offset.
    const Json saved = Json::parse(kCheatOffset.Get(), nullptr, false);
    return saved.is_string() ? Dates::ParseSpan(saved.get<std::string>()).value_or(TimeSpan{}) : TimeSpan{};
}

// What the game uses of the time service's reply.
struct ServerTimeModel {
    static std::optional<ServerTimeModel> From(const std::string& body) {
        try {
            const Json stamp = ParseJson(body).at("utc_timestamp");
            // A number is written back as text, so that ReadServerTime has a single form to parse.
            return ServerTimeModel{stamp.is_string() ? stamp.get<std::string>() : DumpJson(stamp)};
        } catch (const Json::exception&) {
            return std::nullopt;
        }
    }

    // Sent as a number or as numeric text.
    std::string utc_timestamp;
};

std::optional<UtcTime> ReadServerTime(const std::string& body) {
    const auto reply = ServerTimeModel::From(body);
    if (!reply) return std::nullopt;
    const std::string& text = reply->utc_timestamp;
    Log::Info("Received timestamp as :" + text);
    // Stays at -1 when no number can be read. An empty text would pass the test for the end of the
    // text, and it is this start value that makes the range check reject it.
    double seconds = -1;
    const auto end = std::from_chars(text.data(), text.data() + text.size(), seconds).ptr;
    // The number must fill the whole text, so "12abc" is refused. The range is written as a
    // negated condition because NaN fails both comparisons and is thereby refused too; the limits
    // also keep the conversion below from overflowing.
    if (end != text.data() + text.size() || !(seconds >= 0 && seconds <= kLatestTimestamp))
        return std::nullopt;
    return UtcTime(std::chrono::round<TimeSpan>(std::chrono::duration<double>(seconds)));
}

}  // namespace

void DateTimeProvider::OnCreated() {
    DI::di().SetDateTimeProvider(this);
}

void DateTimeProvider::OnStarted() {
    // Loaded before the first fetch, which adds it to the server's time.
    cheatOffset_ = LoadCheatOffset();
    SyncServerTime();
    // After a start with no network the lobby would otherwise open in 1970.
    EventsModel::RETRY_PREREQUISITES.Subscribe(this, &DateTimeProvider::SyncServerTime);
}

void DateTimeProvider::OnFrame() {
    const float elapsed = Time::RealDelta();
    sinceFetch_ += std::chrono::duration<double>(elapsed);
    if ((timeReachCheckElapsedTime_ += elapsed) > timeReachCheckInterval) {
        // Starts again from zero and drops the overshoot, so the real interval is slightly longer
        // than the constant, by up to a frame. A long frame leads to one check, not several.
        timeReachCheckElapsedTime_ = 0;
        CallDueListeners();
    }
    if ((sinceSync_ += elapsed) > syncInterval) {
        sinceSync_ = 0;
        SyncServerTime();
    }
}

void DateTimeProvider::SetServerTime(UtcTime time) {
    fetched_ = time;
    // The elapsed time belongs to the previous fetch; keeping it would count that stretch twice.
    sinceFetch_ = {};
}

void DateTimeProvider::SyncServerTime() {
    Run(Fetch());
}

// A failure changes nothing: the next scheduled fetch is the retry.
Task<> DateTimeProvider::Fetch() {
    const Platform& platform = Platform::Current();
    const HttpResponse response =
        co_await platform.http->Get("http://" + platform.settings->servers.timeHost + ":4000/get_curr_time");
    if (!response.Succeeded()) co_return;
    Log::Info("Recevied server time as :" + response.body);
    const auto time = ReadServerTime(response.body);
    if (!time) co_return Log::Warning("DateTimeProvider :: the time service's reply holds no time");

    SetServerTime(*time + cheatOffset_);
    const std::string text = Dates::Format(serverTime());
    Log::Info("Converted server time as :" + text);
    EventsModel::ON_SERVER_TIME_UPDATED.Raise(text);
}

void DateTimeProvider::AddCheatOffset(TimeSpan offset) {
    // Offsets add up: adding one day twice moves the clock by two.
    cheatOffset_ += offset;
    kCheatOffset.Set(DumpJson(Dates::FormatSpan(cheatOffset_)));
    SyncServerTime();
}

void DateTimeProvider::ResetTimeCheat() {
    cheatOffset_ = {};
    PreferenceStore::DeleteKey(kCheatOffset.key);
    SyncServerTime();
}

DateTimeProvider::Listener DateTimeProvider::ListenTimeReach(UtcTime time, Action action) {
    // Listeners whose owner is gone would otherwise pile up until their far-off time.
    std::erase_if(timeReachListeners_, [](const Listener& listener) { return !listener.value2; });
    // The caller gets a copy. It serves as a handle because UnListenTimeReach looks for an equal
    // value, not for a position in the list.
    return timeReachListeners_.emplace_back(Listener{time, std::move(action)});
}

void DateTimeProvider::ListenTimeReach(std::string_view date, Action action) {
    // A date that cannot be read becomes the year 1, so its action is due at the next check. This
    // form gives no handle back.
    ListenTimeReach(DateTimeUtils::ParseDate(date), std::move(action));
}

void DateTimeProvider::UnListenTimeReach(const Listener& listener) {
    // Time and action must both be equal, and only the first match goes. A listener that has
    // already been called is no longer in the list, and removing it does nothing.
    const auto found = std::ranges::find(timeReachListeners_, listener);
    if (found != timeReachListeners_.end()) timeReachListeners_.erase(found);
}

// The due ones leave the list first, so that a callback may add and remove listeners freely.
void DateTimeProvider::CallDueListeners() {
    // The time is read once and kept, so the copy and the removal below pick exactly the same
    // listeners.
    const auto isDue = [now = serverTime()](const Listener& listener) { return listener.value1 <= now; };
    std::vector<Listener> due;
    std::ranges::copy_if(timeReachListeners_, std::back_inserter(due), isDue);
    std::erase_if(timeReachListeners_, isDue);
    for (const Listener& listener : due) Faults::Contain(listener.value2);
}

}  // namespace torvik
