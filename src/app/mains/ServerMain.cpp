// torvik-server: the backend for several players, behind HTTP and a WebSocket.
#include <fmt/format.h>
#include <sys/stat.h>

#include <CLI/CLI.hpp>
#include <cstdlib>

#include "backend/Backend.h"
#include "backend/protocol/Api.h"
#include "platform/Settings.h"
#include "support/Log.h"
#include "support/Paths.h"
#include "support/net/Certificates.h"
#include "support/net/WebServer.h"

namespace {

using namespace torvik;
namespace fs = std::filesystem;

// An unset or empty XDG_DATA_HOME falls through to HOME: with HOME=/srv/game the folder is
// /srv/game/.local/share/torvik-server. Without HOME the same path starts at the working
// directory, so it then depends on where the server is started.
fs::path DefaultDataFolder() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return fs::path(xdg) / "torvik-server";
    const char* home = std::getenv("HOME");
    return fs::path(home ? home : ".") / ".local/share/torvik-server";
}

// The initialisers are the defaults that the command line overwrites, so a plain start listens on
// this machine alone.
struct Options {
    std::string address = "127.0.0.1";
    fs::path data = DefaultDataFolder();
    fs::path content = ProjectFolder() / "content";
    CertificateFiles certificate;  // none: its own, in the data folder
    int signUpsPerHour = backend::BackendOptions().signUpsPerHour;
};

// Content without a settings.json of its own falls back to the project's, so the key can come from
// a folder other than the one being served.
std::string ServerKey(const fs::path& content) {
    const fs::path own = content / "settings.json";
    return Settings::Load(fs::exists(own) ? own : ProjectFolder() / "content/settings.json")
        .servers.serverKey;
}

// A friend's game pins the fingerprint on first use, so the operator hands it on to check against.
CertificateFiles Certificate(const Options& options) {
    const CertificateFiles files =
        options.certificate.certificate.empty() ? OwnCertificate(options.data) : options.certificate;
    Log::Info(fmt::format("Certificate {}, SHA-256 fingerprint {}", files.certificate.string(),
                          SpacedFingerprint(FingerprintOfFile(files.certificate))));
    return files;
}

void Serve(const Options& options) {
    RaiseOpenFileLimit();
    // Comes first, so that an exception over the certificate ends the start before the backend is
    // built.
    const CertificateFiles certificate = Certificate(options);
    const SystemClock clock;
    // The clock, the backend and the server are declared in the order in which each uses the one
    // before, and are destroyed in reverse. seed and hasRivals keep their defaults: draws are
    // random and no bots fill the boards.
    backend::Backend backend({.contentFolder = options.content,
                              .dataFolder = options.data,
                              .serverKey = ServerKey(options.content),
                              .hosting = backend::Hosting::Server,
                              .readsAhead = true,
                              .signUpsPerHour = options.signUpsPerHour},
                             clock);
    WebServer server(backend, options.address, backend::Port::kAll, certificate);
    server.StopOnSignal();
    Log::Info(
        fmt::format("Listening on {}, ports {}", options.address, fmt::join(backend::Port::kAll, ", ")));
    server.Run();
    Log::Info("Stopped");
}

}  // namespace

// The try spans the whole function, so it also covers the defaults that Options computes.
int main(int argc, char** argv) try {
    // Whatever the server writes, and wherever, is its operator's alone.
    umask(S_IRWXG | S_IRWXO);
    Options options;
    CLI::App app("The Torvik server, where several players meet", "torvik-server");
    app.add_option("--listen", options.address, "The address to listen on; 0.0.0.0 lets the whole network in")
        ->capture_default_str();
    app.add_option("--data", options.data, "Where accounts and leaderboards are kept")->capture_default_str();
    app.add_option("--content", options.content, "The configuration and puzzles to serve")
        ->check(CLI::ExistingDirectory);
    app.add_option("--sign-ups-per-hour", options.signUpsPerHour,
                   "New accounts that one address may make in an hour")
        ->check(CLI::PositiveNumber)
        ->capture_default_str();
    CLI::Option* named = app.add_option("--certificate", options.certificate.certificate,
                                        "A PEM certificate (with its chain) to serve, rather than its own")
                             ->check(CLI::ExistingFile);
    CLI::Option* key =
        app.add_option("--key", options.certificate.key, "That certificate's private key, in PEM")
            ->check(CLI::ExistingFile);
    // Each option needs the other. Certificate() looks only at the certificate's path, so a key on
    // its own would otherwise be passed over without a word.
    named->needs(key);
    key->needs(named);
    // On a parsing error, or for --help, the macro returns from main with CLI11's own exit code,
    // and Serve is not reached.
    CLI11_PARSE(app, argc, argv);
    Serve(options);
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    Log::Error(std::string("The server cannot run: ") + error.what());
    return EXIT_FAILURE;
}
