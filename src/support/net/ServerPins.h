// Which certificate a client takes to be the server's at each host, when no authority vouches for it: the one
// it was told of beforehand, or else the first it saw there. Any thread may call it.
#pragma once

#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <string>

namespace torvik {

class ServerPins {
public:
    struct Mismatch {
        std::string host;
        std::string pinned;
        std::string offered;
    };

    // Kept in memory only.
    ServerPins() = default;
    // Kept in `file`, a host and a fingerprint a line, which only its owner may read. One that cannot be
    // read pins nothing. A file that somebody else has changed or removed since is read again before a
    // certificate is refused, so that the player need not start the game again.
    explicit ServerPins(std::filesystem::path file);

    // True when `fingerprint` is the one pinned for `host`, or when none was and now it is.
    bool Admit(const std::string& host, const std::string& fingerprint);
    // Pins it before the first connection, unless the host has a pin already.
    void Expect(const std::string& host, const std::string& fingerprint);
    // Empty when there is none.
    std::string PinOf(const std::string& host) const;

    // The first refusal of each certificate, once.
    std::optional<Mismatch> TakeMismatch();
    // The last refusal at the host, until a certificate is admitted there again.
    std::optional<Mismatch> RefusalAt(const std::string& host) const;
    const std::filesystem::path& File() const { return file_; }

private:
    void Pin(const std::string& host, const std::string& fingerprint);
    void Refuse(const Mismatch& mismatch);
    void ReadAgainIfChanged();

    std::filesystem::path file_;
    // The file's text as last read or written, or none when there was no file.
    std::optional<std::string> known_;
    mutable std::mutex mutex_;
    std::map<std::string, std::string> pins_;
    // What an invitation named, which a removed file does not undo.
    std::map<std::string, std::string> expected_;
    std::optional<Mismatch> mismatch_;
    std::map<std::string, Mismatch> refusals_;
    std::set<std::string> refused_;
};

}  // namespace torvik
