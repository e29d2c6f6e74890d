/*
 * Counts connections per address and lets addresses take turns with their queued requests. Admit
 * checks for a place, and Place itself does the counting, in its constructor and destructor.
 * Nothing here locks, so calls from several threads must not overlap.
 */
#include "support/net/Doorman.h"

namespace torvik {

Doorman::Place::Place(Doorman& doorman, std::string caller) : address(std::move(caller)), doorman_(doorman) {
    --doorman_.freePlaces_;
    ++doorman_.placesTaken_[address];
}

Doorman::Place::~Place() {
    ++doorman_.freePlaces_;
    // Dropping zero counts keeps the map to addresses that hold a place now.
    if (--doorman_.placesTaken_[address] == 0) doorman_.placesTaken_.erase(address);
}

std::unique_ptr<Doorman::Place> Doorman::Admit(const std::string& address) {
    const auto taken = placesTaken_.find(address);
    if (freePlaces_ == 0 || (taken != placesTaken_.end() && taken->second >= placesPerAddress_))
        return nullptr;
    return std::make_unique<Place>(*this, address);
}

void Doorman::Queue(const std::string& address, std::function<void()> request) {
    if (!requests_.contains(address)) turns_.push_back(address);
    requests_[address].push_back(std::move(request));
}

void Doorman::ServeNext() {
    const std::string address = std::move(turns_.front());
    turns_.pop_front();
    auto& waiting = requests_.at(address);
    const std::function<void()> request = std::move(waiting.front());
    waiting.pop_front();
    if (waiting.empty()) {
        requests_.erase(address);
    } else {
        turns_.push_back(address);
    }
    // Runs last, from a local variable, so the request may itself call Queue or DropRequests
    // without upsetting the turns.
    request();
}

void Doorman::DropRequests() {
    requests_.clear();
    turns_.clear();
}

}  // namespace torvik
