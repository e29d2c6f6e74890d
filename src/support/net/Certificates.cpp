/*
 * Keeps a self-signed certificate and its key as two PEM files, and turns certificates into
 * SHA-256 fingerprints. OwnCertificate first asks IsReadablePair whether the files on the disk
 * belong together; if not, it makes a key, signs a certificate with it and hands both to
 * WritePrivately. OpenSSL objects and open files are held by unique_ptr types, so an exception on
 * the way frees them.
 */
#include "support/net/Certificates.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <openssl/bn.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <memory>
#include <stdexcept>

namespace torvik {
namespace fs = std::filesystem;
namespace {

// 630,720,000 seconds, twenty years without the leap days, which still fits a 32-bit long.
constexpr long kLifeInSeconds = 20L * 365 * 24 * 3600;

template <class T, void (*Free)(T*)>
struct Freer {
    void operator()(T* object) const { Free(object); }
};
using Key = std::unique_ptr<EVP_PKEY, Freer<EVP_PKEY, EVP_PKEY_free>>;
using Certificate = std::unique_ptr<X509, Freer<X509, X509_free>>;
using File = std::unique_ptr<std::FILE, decltype(&std::fclose)>;

std::runtime_error Failure(std::string_view what, const fs::path& path) {
    return std::runtime_error(fmt::format("Cannot {} {}", what, path.string()));
}

Certificate MakeSelfSigned(EVP_PKEY& key) {
    Certificate certificate(X509_new());
    if (!certificate) throw std::bad_alloc();
    // Versions count from zero, so 2 stands for X.509 version 3.
    X509_set_version(certificate.get(), 2);
    // A random serial, so that a certificate made again is never taken for the old one.
    const std::unique_ptr<BIGNUM, Freer<BIGNUM, BN_free>> serial(BN_new());
    if (!serial || BN_rand(serial.get(), 64, BN_RAND_TOP_ANY, BN_RAND_BOTTOM_ANY) != 1 ||
        !BN_to_ASN1_INTEGER(serial.get(), X509_get_serialNumber(certificate.get())))
        throw std::runtime_error("Cannot number a certificate");
    // An hour back, for a client whose clock is a little behind.
    X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -3600);
    X509_gmtime_adj(X509_getm_notAfter(certificate.get()), kLifeInSeconds);
    X509_set_pubkey(certificate.get(), &key);
    X509_NAME* name = X509_get_subject_name(certificate.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC,
                               reinterpret_cast<const unsigned char*>("torvik-server"), -1, -1, 0);
    X509_set_issuer_name(certificate.get(), name);
    // Signing comes last, since the signature covers the fields set above.
    if (X509_sign(certificate.get(), &key, EVP_sha256()) == 0)
        throw std::runtime_error("Cannot sign a certificate");
    return certificate;
}

// Written beside it and then renamed, so that a kill never leaves half a file.
template <class WritePem>
void WritePrivately(const fs::path& path, const WritePem& write) {
    const fs::path draft = fs::path(path) += ".new";
    const int descriptor = open(draft.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (descriptor < 0) throw Failure("write", draft);
    // The mode given to open has no effect on a draft left by an earlier run, so the permissions
    // are set here.
    fchmod(descriptor, S_IRUSR | S_IWUSR);
    File file(fdopen(descriptor, "w"), std::fclose);
    if (!file) {
        // Once fdopen succeeds, the stream closes the descriptor; after a failure it is still
        // open.
        close(descriptor);
        throw Failure("write", draft);
    }
    // fflush has to come before fsync, which sees only what has left the stream's buffer. The
    // rename waits for both, so a failed write leaves the file at `path` as it was.
    if (!write(file.get()) || std::fflush(file.get()) != 0 || fsync(descriptor) != 0)
        throw Failure("write", draft);
    file.reset();
    fs::rename(draft, path);
}

Certificate ReadCertificate(const fs::path& path) {
    const File file(std::fopen(path.c_str(), "re"), std::fclose);
    if (!file) throw Failure("read", path);
    Certificate certificate(PEM_read_X509(file.get(), nullptr, nullptr, nullptr));
    if (!certificate) throw Failure("read a certificate in", path);
    return certificate;
}

// A missing, unparsable or mismatched half gives false, and OwnCertificate then replaces both.
bool IsReadablePair(const CertificateFiles& files) {
    if (!fs::exists(files.certificate) || !fs::exists(files.key)) return false;
    const File file(std::fopen(files.key.c_str(), "re"), std::fclose);
    if (!file) return false;
    const Key key(PEM_read_PrivateKey(file.get(), nullptr, nullptr, nullptr));
    try {
        return key && X509_check_private_key(ReadCertificate(files.certificate).get(), key.get()) == 1;
    } catch (const std::runtime_error&) {
        return false;
    }
}

}  // namespace

CertificateFiles OwnCertificate(const fs::path& folder) {
    const CertificateFiles files{folder / "certificate.pem", folder / "private-key.pem"};
    // A working pair is kept, because a new certificate would have another fingerprint, and
    // clients that pinned the old one would refuse it.
    if (IsReadablePair(files)) return files;

    std::error_code error;
    // create_directories gives true only when it made the folder, so one that was there keeps its
    // permissions.
    if (fs::create_directories(folder, error)) fs::permissions(folder, fs::perms::owner_all, error);
    if (error) throw Failure("make the folder", folder);
    const Key key(EVP_EC_gen("P-256"));
    if (!key) throw std::runtime_error("Cannot make a key");
    const Certificate certificate = MakeSelfSigned(*key);
    // The key first: a certificate on the disk means that its key is there too.
    WritePrivately(files.key, [&](std::FILE* file) {
        return PEM_write_PrivateKey(file, key.get(), nullptr, nullptr, 0, nullptr, nullptr) == 1;
    });
    // After a kill before this step, the new key stands alone or beside a certificate it does not
    // match; IsReadablePair then gives false and the next call makes both again.
    WritePrivately(files.certificate,
                   [&](std::FILE* file) { return PEM_write_X509(file, certificate.get()) == 1; });
    return files;
}

std::string FingerprintOfFile(const fs::path& certificate) {
    return FingerprintOf(*ReadCertificate(certificate));
}

std::string FingerprintOf(X509& certificate) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int size = 0;
    // The digest covers the whole encoded certificate, so a new one for the same key has a new
    // fingerprint too.
    if (X509_digest(&certificate, EVP_sha256(), digest, &size) != 1)
        throw std::runtime_error("Cannot take the fingerprint of a certificate");
    std::string hex;
    for (unsigned int i = 0; i < size; ++i) hex += fmt::format("{:02x}", digest[i]);
    return hex;
}

std::string SpacedFingerprint(std::string_view fingerprint) {
    std::string spaced;
    for (std::size_t i = 0; i < fingerprint.size(); ++i) {
        if (i > 0 && i % 2 == 0) spaced += ':';
        spaced += static_cast<char>(std::toupper(static_cast<unsigned char>(fingerprint[i])));
    }
    return spaced;
}

// Upper case and colons are refused, since ServerPins compares fingerprints as plain strings.
bool IsFingerprint(std::string_view text) {
    return text.size() == 64 && text.find_first_not_of("0123456789abcdef") == std::string_view::npos;
}

}  // namespace torvik
