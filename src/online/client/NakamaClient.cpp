// Signing in, and the socket's life.
#include "online/client/NakamaClient.h"

#include <sodium.h>

#include "backend/protocol/Names.h"
#include "core/DI.h"
#include "core/EventsModel.h"
#include "core/ExtraUtils.h"
#include "core/Logger.h"
#include "core/saving/PreferenceStore.h"
#include "economy/InventoryManager.h"
#include "engine/async/Waits.h"
#include "engine/base/Time.h"
#include "online/battle/PVPGameManager.h"
#include "online/profile/ProfileSaver.h"
#include "platform/Platform.h"
#include "platform/device/Device.h"
#include "platform/device/Preferences.h"
#include "support/Log.h"
#include "support/Text.h"

namespace torvik::GameNakama {
namespace {

// The id that devices signed in with before they had a secret. It is kept only until the account has moved.
constexpr const char* m_keyDeviceId = "nakama.deviceId";
constexpr const char* m_keyDeviceSecret = "nakama.deviceSecret";
constexpr const char* m_keyAuthToken = "nakama.authToken";
constexpr const char* m_keyRefreshToken = "nakama.refreshToken";

constexpr const char* kAuthenticatedAfresh = "Nakama :: Restore :: Device Authenticated, username: ";

// A stored session is used as it is only while it has this long to live.
constexpr std::chrono::days kSessionMargin{1};
constexpr double kSecondsBetweenRejoins = 2;

// It signs the player in, so it is drawn for that alone and never shown, logged or reported.
std::string DrawSecret() {
    constexpr std::size_t kBytes = 32;
    if (sodium_init() < 0) throw std::runtime_error("The cryptography library cannot start");
    std::array<unsigned char, kBytes> bytes{};
    randombytes_buf(bytes.data(), bytes.size());
    std::string hex(2 * kBytes + 1, '\0');
    sodium_bin2hex(hex.data(), hex.size(), bytes.data(), bytes.size());
    hex.pop_back();
    return hex;
}

}  // namespace

void NakamaClient::OnCreated() {
    if (DI::di().nakamaClient) return GetNode().Destroy();
    DI::di().SetNakamaClient(*this);
    DI::di().SetAccountLink(*this);

    if (DI::di().inventoryManager && DI::di().inventoryManager->isReady()) {
        MakeReady();
    } else {
        Arm();
    }
    EventsModel::ON_INTERNET_RESTORED.Resubscribe(this, &NakamaClient::OnReconnect);
    EventsModel::ON_INTERNET_LOST.Resubscribe(this, &NakamaClient::OnDisconnect);
}

void NakamaClient::OnFrame() {
    if (socket_) socket_->Poll();
    if (Time::RealNow() >= nextRejoinAt_ && HasBattleLostItsSocket()) OnReconnect();
}

// An outage can be too short for the watchdog to notice, and still break the socket.
bool NakamaClient::HasBattleLostItsSocket() const {
    const Ref<PVPGameManager> battle = DI::di().pvpGameManager;
    return isReady_ && battle && battle->isPvP() && !socket_->IsConnected() && ExtraUtils::isConnected() &&
           Platform::Current().reachability->IsReachable();
}

GameServerClient& NakamaClient::client() const {
    return *Platform::Current().gameServer;
}

RealtimeSocket& NakamaClient::socket() const {
    if (!socket_) throw ServiceError(0, "There is no socket yet");
    return *socket_;
}

const Session& NakamaClient::session() const {
    if (!session_) throw ServiceError(0, "The device has not signed in");
    return *session_;
}

std::string NakamaClient::selfUsername() const {
    return backend::names::ToLower(selfAccount_.value().username);
}

std::string NakamaClient::selfUsernameFailsafe() const {
    if (isReady_) return selfUsername();
    const std::string saved = ProfileSaver::username();
    return saved.empty() ? "you" : saved;
}

void NakamaClient::Arm() {
    EventsModel::INVENTORY_READY.Resubscribe(this, &NakamaClient::MakeReady);
}

void NakamaClient::MakeReady() {
    if (signIn_.IsRunning()) return;
    isReady_ = false;
    if (!ExtraUtils::IsNetworkConnected()) {
        Arm();
        Logger::PrintWarning("ERROR :: Nakama :: MakeReady :: No internet connection");
        return;
    }
    signIn_ = Run(SignIn());
}

Task<> NakamaClient::SignIn() {
    try {
        BuildSocket();
        authToken_ = PreferenceStore::GetString(m_keyAuthToken);
        refreshToken_ = PreferenceStore::GetString(m_keyRefreshToken);
        co_await KeepSecret();

        co_await (formerDeviceId_.empty() ? GetAuthToken() : MoveDevice());
        co_await OpenAccount();

        PreferenceStore::SetString(m_keyAuthToken, authToken_);
        PreferenceStore::SetString(m_keyRefreshToken, refreshToken_);
        formerDeviceId_.clear();
        PreferenceStore::DeleteKey(m_keyDeviceId);

        isReady_ = true;
        Logger::PrintFlowLog("Prerequisite :: Firing NAKAMA_READY");
        EventsModel::NAKAMA_READY.Raise();
        Log::Info("SOCKET :: Internal :: Connection established");
        co_await socket().UpdateStatus("Online");
    } catch (const std::exception& error) {
        Arm();
        Logger::PrintWarning(std::string("ERROR :: Nakama :: MakeReady :: while creating socket :: ") +
                             error.what());
        EventsModel::SHOW_NO_INTERNET_POPUP.Raise();
    }
}

// A device's id is no secret (analytics carry it), so signing in with it would let anybody who learns it play
// as this player; a secret drawn here signs in only this copy. Drawn on the first sign-in, and saved before
// anybody is asked, so that a kill in the middle of moving the account cannot lose it. Until the move is
// answered the id that it moves from is kept too.
Task<> NakamaClient::KeepSecret() {
    deviceSecret_ = PreferenceStore::GetString(m_keyDeviceSecret);
    formerDeviceId_ = PreferenceStore::GetString(m_keyDeviceId);
    if (!text::Trim(deviceSecret_).empty()) co_return;

    deviceSecret_ = DrawSecret();
    if (text::Trim(formerDeviceId_).empty()) formerDeviceId_ = Platform::Current().device->uniqueIdentifier;
    PreferenceStore::SetString(m_keyDeviceSecret, deviceSecret_);
    PreferenceStore::SetString(m_keyDeviceId, formerDeviceId_);
    co_await Until([] {
        const Preferences& store = *Platform::Current().preferences;
        return store.IsSaved(m_keyDeviceSecret) && store.IsSaved(m_keyDeviceId);
    });
}

// The one sign-in with the former id. Refused, that id has been moved by somebody else, and this device
// begins again with an account of its own.
Task<> NakamaClient::MoveDevice() {
    try {
        UseSession(co_await client().MoveDevice(formerDeviceId_, deviceSecret_));
        Log::Info("Nakama :: Restore :: Device moved to its own secret, username: " + session_->username);
        co_return;
    } catch (const ServiceError& error) {
        if (!error.IsUnauthorized()) throw;
        Log::Warning(std::string("Nakama :: Restore :: The former device id was refused :: ") + error.what());
    }
    co_await AuthenticateDevice(kAuthenticatedAfresh);
}

void NakamaClient::BuildSocket() {
    socket_ = client().NewSocket();
    socket_->on.connected = [] { Log::Info("SOCKET :: Internal :: Socket connected"); };
    socket_->on.closed = [] { Log::Info("SOCKET :: Internal :: Socket closed"); };
    socket_->on.error = [](const std::string& message) {
        Log::Info("SOCKET :: Internal :: Socket error :: " + message);
    };
}

Task<> NakamaClient::GetAuthToken() {
    if (text::Trim(authToken_).empty()) {
        co_return co_await AuthenticateDevice("Nakama :: Restore :: using authToken :: username: ");
    }
    const Session stored = client().RestoreSession(authToken_, refreshToken_);
    if (!stored.HasExpired(Platform::Current().clock->Now() + kSessionMargin)) {
        UseSession(stored);
        Log::Info("Nakama :: Restore :: using session :: username: " + stored.username);
        co_return;
    }
    try {
        UseSession(co_await client().RefreshSession(stored));
        Log::Info("Nakama :: Restore :: Session Refreshed, username: " + session_->username);
        co_return;
    } catch (const ServiceError& error) {
        if (!error.IsErrorReply()) throw;
    }
    co_await AuthenticateDevice(kAuthenticatedAfresh);
}

Task<> NakamaClient::AuthenticateDevice(const char* logLine) {
    UseSession(co_await client().AuthenticateDevice(deviceSecret_));
    Log::Info(logLine + session_->username);
}

void NakamaClient::UseSession(Session session) {
    authToken_ = session.authToken;
    refreshToken_ = session.refreshToken;
    session_ = std::move(session);
}

Task<> NakamaClient::OpenAccount() {
    co_await Connect();
    // Whatever could not be sent before is for the wallet to settle against the server's own copy.
    confirmedRevision_ = revision_;
    // Without an account there is no game, so the first read must succeed.
    co_await (selfAccount_ ? FetchAccount() : ReadAccount());
}

// A session can look valid and yet be unknown to the server, which may have been replaced or lost its data.
Task<> NakamaClient::Connect() {
    for (bool isFresh = false;; isFresh = true) {
        try {
            co_await socket().Connect(session());
            co_return;
        } catch (const ServiceError& error) {
            if (isFresh || !error.IsUnauthorized()) {
                Log::Error(std::string("Nakama :: Error connecting to nakama. err: ") + error.what());
                throw;
            }
        }
        co_await AuthenticateDevice(kAuthenticatedAfresh);
    }
}

Task<> NakamaClient::Reconnect() {
    co_await Connect();
    co_await socket().UpdateStatus("Online");
}

void NakamaClient::OnDisconnect() {
    if (socket_) socket_->Close();
    Log::Info("SOCKET :: OnDisconnect :: closed");
}

void NakamaClient::OnReconnect() {
    if (!session_ || !socket_ || rejoin_.IsRunning()) return;
    nextRejoinAt_ = Time::RealNow() + kSecondsBetweenRejoins;
    rejoin_ = Run(Rejoin());
}

Task<> NakamaClient::Rejoin() {
    try {
        co_await Reconnect();
    } catch (const ServiceError& error) {
        Log::Warning(std::string("SOCKET :: OnReconnect :: ") + error.what());
        co_return;
    }
    Log::Info("SOCKET :: OnReconnect :: socket reconnected");

    const Ref<PVPGameManager> battle = DI::di().pvpGameManager;
    if (!battle || !battle->currentMatch) co_return;
    try {
        const JoinedMatch match = co_await socket().JoinMatch(battle->MatchId());
        Log::Info("SOCKET :: OnReconnect :: re-joined match :: " + match.id);
        EventsModel::ON_MATCH_REJOINED.Raise();
    } catch (const ServiceError& error) {
        Log::Info(std::string("ERROR :: OnReconnect :: kicking out to lobby :: ") + error.what());
        battle->ExitToLobby();
    }
}

}  // namespace torvik::GameNakama
