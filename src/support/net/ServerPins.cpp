#include "support/net/ServerPins.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <sstream>

#include "support/Log.h"
#include "support/net/Certificates.h"

namespace torvik {
namespace fs = std::filesystem;

ServerPins::ServerPins(fs::path file) : file_(std::move(file)) {
    std::ifstream lines(file_);
    std::string host;
    std::string fingerprint;
    while (lines >> host >> fingerprint) {
        if (IsFingerprint(fingerprint)) pins_[host] = fingerprint;
    }
}

bool ServerPins::Admit(const std::string& host, const std::string& fingerprint) {
    const std::scoped_lock lock(mutex_);
    const auto pinned = pins_.find(host);
    if (pinned == pins_.end()) {
        Log::Info(fmt::format("Trusting the server at {} from now on: its certificate's fingerprint is {}",
                              host, SpacedFingerprint(fingerprint)));
        Pin(host, fingerprint);
        return true;
    }
    if (pinned->second == fingerprint) return true;
    if (!refused_.insert(host + ' ' + fingerprint).second) return false;
    Log::Warning(fmt::format(
        "Refused the server at {}: its certificate has changed from {} to {}. Nothing was sent to it", host,
        SpacedFingerprint(pinned->second), SpacedFingerprint(fingerprint)));
    mismatch_ = Mismatch{host, pinned->second, fingerprint};
    return false;
}

void ServerPins::Expect(const std::string& host, const std::string& fingerprint) {
    const std::scoped_lock lock(mutex_);
    if (IsFingerprint(fingerprint) && !pins_.contains(host)) Pin(host, fingerprint);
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

// Written whole beside the old file and renamed over it, so that a kill loses no pin.
void ServerPins::Pin(const std::string& host, const std::string& fingerprint) {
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
    if (!isWritten || error) Log::Warning("Cannot keep the server's fingerprint in " + file_.string());
}

}  // namespace torvik
