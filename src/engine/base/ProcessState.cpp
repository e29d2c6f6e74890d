#include "engine/base/ProcessState.h"

#include <atomic>
#include <stdexcept>

namespace torvik {
namespace {

ProcessStore* current = nullptr;
std::atomic<std::size_t> slotsGiven = 0;

}  // namespace

ProcessStore::ProcessStore() {
    if (current) throw std::logic_error("Only one Engine can exist at a time");
    current = this;
}

ProcessStore::~ProcessStore() {
    // A destructor may ask for a value that is already gone; it gets a fresh one, which goes in its turn.
    while (!order_.empty()) {
        const void* key = order_.back();
        order_.pop_back();
        // What was remembered may be the value going; one asked for again is remembered anew.
        bySlot_.fill(nullptr);
        values_.extract(key);
    }
    current = nullptr;
}

std::size_t ProcessStore::NewSlot() {
    return slotsGiven++;
}

bool ProcessStore::Exists() {
    return current != nullptr;
}

ProcessStore& ProcessStore::Current() {
    if (!current) throw std::logic_error("There is no Engine");
    return *current;
}

void* ProcessStore::FindOrMake(const void* key, std::shared_ptr<void> (*make)()) {
    const auto [entry, isNew] = values_.try_emplace(key);
    std::shared_ptr<void>& value = entry->second;
    if (value) return value.get();
    if (!isNew) throw std::logic_error("Process state was asked for by its own constructor");
    try {
        value = make();
    } catch (...) {
        values_.erase(key);
        throw;
    }
    order_.push_back(key);
    return value.get();
}

}  // namespace torvik
