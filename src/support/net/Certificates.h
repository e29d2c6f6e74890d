// The server's certificate and key, and the fingerprint by which a client knows it when no authority vouches
// for it.
#pragma once

#include <filesystem>
#include <string>

struct x509_st;

namespace torvik {

struct CertificateFiles {
    std::filesystem::path certificate;  // PEM, the chain if there is one
    std::filesystem::path key;          // PEM, unencrypted
};

// The certificate and key kept in `folder`, made there first if they are missing: self-signed, and readable
// by their owner alone. Throws when the folder cannot be written.
CertificateFiles OwnCertificate(const std::filesystem::path& folder);

// The SHA-256 of the first certificate in the file, in lower-case hex. Throws when it cannot be read.
std::string FingerprintOfFile(const std::filesystem::path& certificate);

std::string FingerprintOf(x509_st& certificate);

// "AB:CD:...": how a person reads and compares one.
std::string SpacedFingerprint(std::string_view fingerprint);

// 64 hex digits, as FingerprintOfFile gives.
bool IsFingerprint(std::string_view text);

}  // namespace torvik
