/*
 * Runs a real server as a child process and checks what a client meets over the network: restarts,
 * refusal of unencrypted traffic, pinned certificates, certificates from an authority and the
 * limit on new accounts. A test starts a ServerProcess on a data folder, builds services_ with
 * that server's address and key, and hands futures to Got, which pumps services_ until they are
 * ready. The address comes from the process id, so a server restarted on another folder looks to
 * the client like the same host with a different certificate.
 */
#include "tests/backend/ServerProcess.h"

#include <arpa/inet.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509v3.h>
#include <sys/socket.h>
#include <sys/stat.h>

#include "backend/protocol/Api.h"
#include "support/net/Certificates.h"
#include "support/net/ServerPins.h"
#include "tests/backend/BackendTest.h"

namespace torvik::backend {
namespace {

namespace fs = std::filesystem;

// What a server says to a caller that speaks no TLS, until it closes the connection or a few seconds pass.
std::string AnswerInTheClear(const std::string& host, std::uint16_t port, const std::string& request) {
    const int socket = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(port)};
    inet_pton(AF_INET, host.c_str(), &address.sin_addr);
    const timeval patience{.tv_sec = 3};
    // The limit holds for each recv; a timeout gives -1 and ends the loop below with what has come
    // so far.
    setsockopt(socket, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
    std::string answer;
    // MSG_NOSIGNAL turns a connection that the server has already closed into an error instead of
    // a SIGPIPE that would end the test. A failed connect or a short send gives an empty answer.
    if (connect(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0 &&
        send(socket, request.data(), request.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(request.size())) {
        char buffer[4096];
        for (ssize_t got = 0; (got = recv(socket, buffer, sizeof buffer, 0)) > 0;) answer.append(buffer, got);
    }
    close(socket);
    return answer;
}

// A certificate authority of the test's own, which the system's trusts while it lives.
class Authority {
public:
    explicit Authority(const fs::path& folder) : folder_(folder), key_(EVP_EC_gen("P-256"), EVP_PKEY_free) {
        fs::create_directories(folder_);
        // root_ is still null while Sign makes the root, which is how Sign knows to name the
        // certificate as its own issuer.
        root_ = Sign(*key_, "Test Authority", "");
        Write(*root_, folder_ / "authority.pem");
        // OpenSSL reads this variable in place of its default file of trusted roots, for the whole
        // process, so it must be set before a client loads them.
        setenv("SSL_CERT_FILE", (folder_ / "authority.pem").c_str(), 1);
    }
    ~Authority() { unsetenv("SSL_CERT_FILE"); }

    // For a server at that address.
    CertificateFiles Issue(const std::string& name, const std::string& address) const {
        const std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(EVP_EC_gen("P-256"), EVP_PKEY_free);
        const auto certificate = Sign(*key, name, "IP:" + address);
        const CertificateFiles files{folder_ / (name + ".pem"), folder_ / (name + "-key.pem")};
        Write(*certificate, files.certificate);
        const std::unique_ptr<std::FILE, decltype(&std::fclose)> file(std::fopen(files.key.c_str(), "w"),
                                                                      std::fclose);
        PEM_write_PrivateKey(file.get(), key.get(), nullptr, nullptr, 0, nullptr, nullptr);
        return files;
    }

private:
    using Certificate = std::unique_ptr<X509, decltype(&X509_free)>;

    // By the authority, of `key`; its own when `alternativeName` is empty.
    Certificate Sign(EVP_PKEY& key, const std::string& name, const std::string& alternativeName) const {
        Certificate certificate(X509_new(), X509_free);
        // Version numbers count from zero: 2 means X.509 v3, the version that has extensions.
        X509_set_version(certificate.get(), 2);
        ASN1_INTEGER_set(X509_get_serialNumber(certificate.get()), alternativeName.empty() ? 1 : 2);
        X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -60);
        X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 3600);
        X509_set_pubkey(certificate.get(), &key);
        X509_NAME_add_entry_by_txt(X509_get_subject_name(certificate.get()), "CN", MBSTRING_ASC,
                                   reinterpret_cast<const unsigned char*>(name.c_str()), -1, -1, 0);
        // The subject must be filled in first, since the root takes it as its issuer too. An
        // issued certificate carries the root's subject here, which is how a verifier finds its
        // issuer.
        X509_set_issuer_name(certificate.get(), root_ ? X509_get_subject_name(root_.get())
                                                      : X509_get_subject_name(certificate.get()));
        X509V3_CTX context;
        X509V3_set_ctx(&context, root_ ? root_.get() : certificate.get(), certificate.get(), nullptr, nullptr,
                       0);
        for (const auto& [id, value] :
             {std::pair{NID_basic_constraints,
                        std::string(alternativeName.empty() ? "critical,CA:TRUE" : "CA:FALSE")},
              std::pair{NID_subject_alt_name, alternativeName}}) {
            // The root has no alternative name, and an empty value would not make a valid
            // extension.
            if (value.empty()) continue;
            X509_EXTENSION* extension = X509V3_EXT_conf_nid(nullptr, &context, id, value.c_str());
            X509_add_ext(certificate.get(), extension, -1);
            X509_EXTENSION_free(extension);
        }
        // Last, since the signature covers every field set above; for the root, key_ is also the
        // key being certified.
        X509_sign(certificate.get(), key_.get(), EVP_sha256());
        return certificate;
    }

    static void Write(X509& certificate, const fs::path& path) {
        const std::unique_ptr<std::FILE, decltype(&std::fclose)> file(std::fopen(path.c_str(), "w"),
                                                                      std::fclose);
        PEM_write_X509(file.get(), &certificate);
    }

    fs::path folder_;
    std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key_;
    Certificate root_{nullptr, X509_free};
};

fs::perms PermissionsOf(const fs::path& file) {
    return fs::status(file).permissions() & fs::perms::all;
}

class ServerProcessTest : public BackendTest {
protected:
    // The condition is asked before anything is pumped, so one that holds already passes at once.
    // services_ must be set before a wait that has to pump.
    void WaitFor(const std::function<bool()>& isDone) {
        const auto deadline = std::chrono::steady_clock::now() + 60s;
        for (; !isDone(); std::this_thread::sleep_for(2ms)) {
            if (std::chrono::steady_clock::now() > deadline) throw std::runtime_error("It does not happen");
            services_->Pump();
        }
    }

    // A failed account call throws its ServiceError out of here, while an Http reply comes back
    // with the reason in its error field.
    template <class T>
    T Got(const Future<T>& future) {
        WaitFor([&] { return future.IsReady(); });
        return future.Get();
    }
};

TEST_F(ServerProcessTest, AGameNoticesTheServerGoAndComeBack) {
    std::optional<ServerProcess> server(folder_ / "server");
    services_ = std::make_unique<Services>(server->host, ClientSettings{.serverKey = server->key});
    const Session session = Got(Server().AuthenticateDevice("some-device"));
    const auto socket = Server().NewSocket();
    Got(socket->Connect(session));

    server->Stop(SIGKILL);
    WaitFor([&] { return !socket->IsConnected() && !services_->IsReachable(); });
    EXPECT_THROW(Got(Server().GetAccount(session)), ServiceError);

    // Same folder and, from the same process id, same address, so the old session and socket
    // object can be used again.
    server.emplace(folder_ / "server");
    WaitFor([&] { return services_->IsReachable(); });
    Got(socket->Connect(session));

    // A stopped process keeps its ports open but answers nothing, so the request runs into its 50
    // ms limit instead of a refused connection.
    kill(server->Pid(), SIGSTOP);
    EXPECT_EQ(Got(services_->Http().Get("http://any:4000/get_curr_time", 50ms)).error, "Timeout");
    // SIGTERM stays pending in a stopped process, so without this Stop would wait for ever.
    kill(server->Pid(), SIGCONT);
    EXPECT_TRUE(server->Stop(SIGTERM)) << "it stops cleanly, a socket open or not";
}

TEST_F(ServerProcessTest, NoPortAnswersPlainHttpOrAPlainSocket) {
    const ServerProcess server(folder_ / "server");
    for (const std::uint16_t port : Port::kAll) {
        const std::string host = fmt::format("Host: {}:{}\r\n", server.host, port);
        const std::string plain =
            "GET /health HTTP/1.1\r\n" + host + "X-Server-Key: " + server.key + "\r\n\r\n";
        const std::string socket =
            "GET /socket HTTP/1.1\r\n" + host +
            "Upgrade: websocket\r\nConnection: Upgrade\r\n"
            "Sec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\nSec-WebSocket-Version: 13\r\n\r\n";
        for (const std::string& request : {plain, socket}) {
            // Looks only for an HTTP status line, since a TLS server may well send an alert in
            // reply to bytes that are not a handshake.
            EXPECT_EQ(AnswerInTheClear(server.host, port, request).find("HTTP/"), std::string::npos)
                << port << " answered " << request;
        }
    }
    services_ = std::make_unique<Services>(server.host, ClientSettings{.serverKey = server.key});
    // Without this, a server that answered nothing at all would pass too.
    EXPECT_EQ(Got(services_->Http().Get("http://any:4000/get_curr_time")).error, "") << "over TLS it answers";
}

TEST_F(ServerProcessTest, AGameTrustsTheFirstCertificateOfAHostAndRefusesAnother) {
    const fs::path pinsFile = folder_ / "known-servers";
    const auto pins = std::make_shared<ServerPins>(pinsFile);
    std::optional<ServerProcess> server(folder_ / "first");
    services_ =
        std::make_unique<Services>(server->host, ClientSettings{.serverKey = server->key, .pins = pins});
    const Session session = Got(Server().AuthenticateDevice("some-device"));
    const std::string first = FingerprintOfFile(folder_ / "first/certificate.pem");
    EXPECT_EQ(pins->PinOf(server->host), first);
    EXPECT_EQ(PermissionsOf(pinsFile), fs::perms::owner_read | fs::perms::owner_write);
    // A second ServerPins on the same path can know the pin only from the file.
    EXPECT_EQ(ServerPins(pinsFile).PinOf(server->host), first) << "the pin outlives the game";

    server.reset();
    server.emplace(folder_ / "first");
    EXPECT_EQ(Got(Server().GetAccount(session)).id.empty(), false)
        << "a restarted server keeps its certificate";

    server.reset();
    // Same address, new folder: the server makes another certificate there, while pins still holds
    // the first.
    server.emplace(folder_ / "second");
    try {
        Got(Server().GetAccount(session));
        ADD_FAILURE() << "a changed certificate was trusted";
    } catch (const ServiceError& error) {
        // Status 0 means no HTTP answer: the connection failed on the certificate before a request
        // was served.
        EXPECT_EQ(error.Status(), 0);
    }
    const auto mismatch = pins->TakeMismatch();
    ASSERT_TRUE(mismatch);
    EXPECT_EQ(mismatch->host, server->host);
    EXPECT_EQ(mismatch->pinned, first);
    EXPECT_EQ(mismatch->offered, FingerprintOfFile(folder_ / "second/certificate.pem"));
    EXPECT_EQ(pins->PinOf(server->host), first) << "the pin stays until the player removes it";
}

TEST_F(ServerProcessTest, AFingerprintGivenBeforehandIsTheOnlyOneTrusted) {
    const ServerProcess server(folder_ / "server");
    const std::string right = FingerprintOfFile(folder_ / "server/certificate.pem");
    for (const std::string& expected : {right, std::string(64, 'a')}) {
        const auto pins = std::make_shared<ServerPins>();
        // Set before services_ connects, so the first certificate seen is judged and not adopted.
        pins->Expect(server.host, expected);
        services_ =
            std::make_unique<Services>(server.host, ClientSettings{.serverKey = server.key, .pins = pins});
        EXPECT_EQ(Got(services_->Http().Get("http://any:4000/get_curr_time")).error.empty(),
                  expected == right);
        EXPECT_EQ(pins->PinOf(server.host), expected);
    }
}

TEST_F(ServerProcessTest, TheServerKeepsItsOwnKeyPrivateOrServesTheCertificateItIsGiven) {
    const fs::path own = folder_ / "own";
    std::optional<ServerProcess> server(own);
    for (const char* file : {"certificate.pem", "private-key.pem"})
        EXPECT_EQ(PermissionsOf(own / file), fs::perms::owner_read | fs::perms::owner_write) << file;
    server.reset();

    const auto pins = std::make_shared<ServerPins>();
    // No server runs at this point to ask for its host, but the next one gets the same address.
    // With the first server's certificate pinned, the request below succeeds only if the new
    // server presents that one.
    pins->Expect(OwnLoopbackAddress(), FingerprintOfFile(own / "certificate.pem"));
    server.emplace(folder_ / "named",
                   std::vector<std::string>{"--certificate", (own / "certificate.pem").string(), "--key",
                                            (own / "private-key.pem").string()});
    services_ =
        std::make_unique<Services>(server->host, ClientSettings{.serverKey = server->key, .pins = pins});
    EXPECT_EQ(Got(services_->Http().Get("http://any:4000/get_curr_time")).error, "");
    EXPECT_FALSE(fs::exists(folder_ / "named/certificate.pem")) << "it made none of its own";
}

// No pin is needed, or even looked at, for a certificate that an authority issued for the address.
TEST_F(ServerProcessTest, ACertificateThatAnAuthorityVouchesForIsTrustedForItsNameAlone) {
    const Authority authority(folder_ / "authority");
    const std::string host = OwnLoopbackAddress();
    for (const auto& [files, isTrusted] : {std::pair{authority.Issue("ours", host), true},
                                           std::pair{authority.Issue("elsewhere", "127.0.0.1"), false}}) {
        SCOPED_TRACE(files.certificate.string());
        const ServerProcess server(
            folder_ / "server", {"--certificate", files.certificate.string(), "--key", files.key.string()});
        const auto pins = std::make_shared<ServerPins>();
        // A pin that matches neither certificate. The first case can therefore pass only through
        // the authority; the second falls back to the pin and leaves a mismatch.
        pins->Expect(host, std::string(64, 'b'));
        services_ = std::make_unique<Services>(host, ClientSettings{.serverKey = server.key, .pins = pins});
        EXPECT_EQ(Got(services_->Http().Get("http://any:4000/get_curr_time")).error.empty(), isTrusted);
        EXPECT_EQ(pins->TakeMismatch().has_value(), !isTrusted);
    }
}

TEST_F(ServerProcessTest, NewAccountsFromOneAddressAreRationed) {
    // Two an hour is one every 30 minutes, and both may be used at once.
    const ServerProcess server(folder_ / "server", {"--sign-ups-per-hour", "2"});
    services_ = std::make_unique<Services>(server.host, ClientSettings{.serverKey = server.key});
    Got(Server().AuthenticateDevice("first-device"));
    Got(Server().AuthenticateDevice("second-device"));
    try {
        Got(Server().AuthenticateDevice("third-device"));
        ADD_FAILURE() << "a third account was made";
    } catch (const ServiceError& error) {
        EXPECT_EQ(error.Status(), HttpStatus::kTooManyRequests);
        EXPECT_EQ(std::string(error.what()),
                  "Too many new accounts from this address. Try again in 30 minutes.");
    }
    // This device has an account, so signing in makes none and the used-up ration does not stop
    // it.
    Got(Server().AuthenticateDevice("first-device"));
}

}  // namespace
}  // namespace torvik::backend
