// The device's key-value store, which holds everything the game keeps across restarts.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace torvik {

class Preferences {
public:
    using Value = std::variant<int, std::string>;

    virtual ~Preferences() = default;
    virtual std::optional<Value> Get(std::string_view key) const = 0;
    virtual void Set(std::string_view key, Value value) = 0;
    virtual void Delete(std::string_view key) = 0;
    // Whether its latest change, and all made before that, would survive a kill.
    virtual bool IsSaved(std::string_view /*key*/) const { return true; }
};

// Forgets everything with the object.
class MemoryPreferences final : public Preferences {
public:
    std::optional<Value> Get(std::string_view key) const override {
        const auto found = values_.find(key);
        return found == values_.end() ? std::nullopt : std::optional(found->second);
    }
    void Set(std::string_view key, Value value) override { values_[std::string(key)] = std::move(value); }
    void Delete(std::string_view key) override { values_.erase(std::string(key)); }

private:
    std::map<std::string, Value, std::less<>> values_;
};

}  // namespace torvik
