/*
 * Remembers one certificate fingerprint per host, in memory and, when there is a path, in a text
 * file. Admit decides: it accepts a match, pins the first fingerprint seen for an unknown host,
 * and on a mismatch reads the file again before it refuses. Refusals are kept for TakeMismatch and
 * RefusalAt to hand out. Public methods that touch pins or refusals lock the mutex; the private
 * ones count on it being held, and must not lock it again.
 */
#include "support/net/ServerPins.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <iterator>
#include <sstream>

#include "support/Log.h"
#include "support/net/Certificates.h"

namespace torvik {
namespace fs = std::filesystem;
namespace {

std::optional<std::string> ReadText(const fs::path& file) {
    std::ifstream stream(file, std::ios::binary);
    if (!stream) return std::nullopt;
    return std::string(std::istreambuf_iterator<char>(stream), {});
}

std::map<std::string, std::string> ParsePins(const std::string& text) {
    std::map<std::string, std::string> pins;
    std::istringstream lines(text);
    std::string host;
    std::string fingerprint;
    while (lines >> host >> fingerprint) {
        // Words are read in pairs; one with a malformed fingerprint is passed over, and of two for
        // one host the last counts.
        if (IsFingerprint(fingerprint)) pins[host] = fingerprint;
    }
    return pins;
}

}  // namespace

ServerPins::ServerPins(fs::path file)
    : file_(std::move(file)), known_(ReadText(file_)), pins_(ParsePins(known_.value_or(""))) {}

bool ServerPins::Admit(const std::string& host, const std::string& fingerprint) {
    const std::scoped_lock lock(mutex_);
    auto pinned = pins_.find(host);
    if (pinned != pins_.end() && pinned->second != fingerprint) {
        ReadAgainIfChanged();
        // The reading can replace the whole map, so the old iterator may no longer be valid and
        // the host is looked up again.
        pinned = pins_.find(host);
    }
    // Also reached when the file read again no longer names the host: removing its line makes the
    // client trust the certificate now offered, unless Expect had named one.
    if (pinned == pins_.end()) {
        Log::Info(fmt::format("Trusting the server at {} from now on: its certificate's fingerprint is {}",
                              host, SpacedFingerprint(fingerprint)));
        Pin(host, fingerprint);
    } else if (pinned->second != fingerprint) {
        Refuse({host, pinned->second, fingerprint});
        return false;
    }
    refusals_.erase(host);
    return true;
}

void ServerPins::Refuse(const Mismatch& mismatch) {
    refusals_.insert_or_assign(mismatch.host, mismatch);
    // A certificate refused before at this host is not logged or reported again, though refusals_
    // is still updated.
    if (!refused_.insert(mismatch.host + ' ' + mismatch.offered).second) return;
    Log::Warning(fmt::format(
        "Refused the server at {}: its certificate has changed from {} to {}. Nothing was sent to it",
        mismatch.host, SpacedFingerprint(mismatch.pinned), SpacedFingerprint(mismatch.offered)));
    mismatch_ = mismatch;
}

// What a new start would trust: the file as it is now, and what the invitation named where it says nothing.
void ServerPins::ReadAgainIfChanged() {
    if (file_.empty()) return;
    std::optional<std::string> text = ReadText(file_);
    if (text == known_) return;
    Log::Info("The known servers in " + file_.string() + " have changed, and are read again");
    known_ = std::move(text);
    pins_ = ParsePins(known_.value_or(""));
    // try_emplace lets the file's own pin win over an expected one.
    for (const auto& [host, fingerprint] : expected_) pins_.try_emplace(host, fingerprint);
}

void ServerPins::Expect(const std::string& host, const std::string& fingerprint) {
    const std::scoped_lock lock(mutex_);
    if (!IsFingerprint(fingerprint)) return;
    // Kept even when the host has another pin, for use after the file loses it.
    expected_.try_emplace(host, fingerprint);
    if (!pins_.contains(host)) Pin(host, fingerprint);
}

std::string ServerPins::PinOf(const std::string& host) const {
    const std::scoped_lock lock(mutex_);
    const auto pinned = pins_.find(host);
    return pinned == pins_.end() ? "" : pinned->second;
}

std::optional<ServerPins::Mismatch> ServerPins::TakeMismatch() {
    const std::scoped_lock lock(mutex_);
    return std::exchange(mismatch_, std::nullopt);
}

std::optional<ServerPins::Mismatch> ServerPins::RefusalAt(const std::string& host) const {
    const std::scoped_lock lock(mutex_);
    const auto refusal = refusals_.find(host);
    return refusal == refusals_.end() ? std::nullopt : std::optional(refusal->second);
}

// Written whole beside the old file and renamed over it, so that a kill loses no pin.
void ServerPins::Pin(const std::string& host, const std::string& fingerprint) {
    // In memory first, so the pin holds for this run even if the file cannot be written.
    pins_[host] = fingerprint;
    if (file_.empty()) return;
    std::ostringstream text;
    for (const auto& [each, pin] : pins_) text << each << ' ' << pin << '\n';
    const fs::path draft = fs::path(file_) += ".new";
    const int descriptor = open(draft.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, S_IRUSR | S_IWUSR);
    const std::string bytes = text.str();
    const bool isWritten =
        descriptor >= 0 && fchmod(descriptor, S_IRUSR | S_IWUSR) == 0 &&
        write(descriptor, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size()) &&
        fsync(descriptor) == 0;
    if (descriptor >= 0) close(descriptor);
    std::error_code error;
    if (isWritten) fs::rename(draft, file_, error);
    if (!isWritten || error) return Log::Warning("Cannot keep the server's fingerprint in " + file_.string());
    // Remembering what was written keeps ReadAgainIfChanged from taking it for somebody else's
    // change.
    known_ = bytes;
}

}  // namespace torvik
