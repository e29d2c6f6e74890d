// Keeps one caller from crowding the others out of a server. An address gets only a share of the connections,
// and addresses take turns to have a request served.
#pragma once

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>

namespace torvik {

class Doorman {
public:
    // One connection's place, free again when it is destroyed. It must not outlive the doorman.
    class Place {
    public:
        Place(Doorman& doorman, std::string caller);
        Place(const Place&) = delete;
        ~Place();

        const std::string address;

    private:
        Doorman& doorman_;
    };

    Doorman(std::size_t places, std::size_t placesPerAddress)
        : freePlaces_(places), placesPerAddress_(placesPerAddress) {}

    // Null when there is no place for this address.
    std::unique_ptr<Place> Admit(const std::string& address);

    void Queue(const std::string& address, std::function<void()> request);
    bool HasRequests() const { return !turns_.empty(); }
    // Needs a request.
    void ServeNext();
    void DropRequests();

private:
    std::size_t freePlaces_;
    std::size_t placesPerAddress_;
    std::map<std::string, std::size_t> placesTaken_;
    std::map<std::string, std::deque<std::function<void()>>> requests_;
    std::deque<std::string> turns_;  // each address that has a request, once
};

}  // namespace torvik
