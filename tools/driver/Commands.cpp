/*
 * Turns one line of text into calls on the driver and one JSON answer. The first word picks a
 * handler from a table, and the handler reads its own arguments from the same request, from left
 * to right, adding to the answer if it has something to tell. Readers and driver report trouble by
 * throwing, and Execute is the one place that turns an exception into an answer, so a bad line
 * does not end the session.
 */
#include "driver/Commands.h"

#include <charconv>

#include "app/Look.h"
#include "driver/Driver.h"
#include "support/Json.h"
#include "support/Text.h"

namespace torvik {
namespace {

constexpr double kLargestNumber = 1e9;
constexpr double kLongestWait = 60;

// A line being read from the left, and the answer being made for it.
class Request {
public:
    explicit Request(std::string_view line) : rest_(line) {}

    std::string_view Word() {
        // With nothing but blanks left the search finds no position, and the minimum turns that
        // into the whole length. The word is then empty.
        rest_.remove_prefix(std::min(rest_.find_first_not_of(" \t"), rest_.size()));
        const std::string_view word = rest_.substr(0, rest_.find_first_of(" \t"));
        // Just one separator is dropped, so typed text keeps its further blanks: after "type  hi"
        // the rest is " hi".
        rest_.remove_prefix(std::min(word.size() + 1, rest_.size()));
        return word;
    }

    double Number() {
        const std::string_view word = Word();
        double number = 0;
        const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), number);
        // The whole word must be used up, so "12px" fails. The comparison is written as a negation
        // because NaN fails every comparison and would slip past a plain "greater than".
        if (error != std::errc() || end != word.data() + word.size() ||
            !(std::abs(number) <= kLargestNumber)) {
            throw std::invalid_argument(fmt::format("Expected a number, not \"{}\".", word));
        }
        return number;
    }

    double Seconds() {
        const double seconds = Number();
        if (seconds < 0) throw std::invalid_argument("Time does not run backwards.");
        return seconds;
    }

    // Braces evaluate from left to right, so x is read before y. Arguments in ordinary parentheses
    // would not promise that.
    Vec2 Point() { return {static_cast<float>(Number()), static_cast<float>(Number())}; }

    template <class T>
    T OneOf(std::initializer_list<std::pair<std::string_view, T>> choices) {
        const std::string_view word = Word();
        std::string names;
        for (const auto& [name, value] : choices) {
            if (name == word) return value;
            // The names gathered on the way serve the error, as in: Expected on or off, not "x".
            names += fmt::format("{}{}", names.empty() ? "" : " or ", name);
        }
        throw std::invalid_argument(fmt::format("Expected {}, not \"{}\".", names, word));
    }

    bool Switch() { return OneOf<bool>({{"on", true}, {"off", false}}); }

    // All that is left, as it stands or trimmed.
    std::string_view Text() const { return rest_; }
    // Takes nothing off the line, so it can be asked repeatedly, and a name may contain blanks. It
    // has to be the last argument.
    std::string_view Name() const {
        const std::string_view name = text::Trim(rest_);
        if (name.empty()) throw std::invalid_argument("Expected a name.");
        return name;
    }

    Json answer{{"ok", true}};

private:
    // A view into the caller's line, as are the words handed out, so the line must outlive the
    // request.
    std::string_view rest_;
};

void PressKey(Driver& driver, Request& request) {
    driver.Post(Input::KeyPress{
        request.OneOf<Key>({{"backspace", Key::Backspace}, {"enter", Key::Enter}, {"escape", Key::Escape}})});
}

void ReadPref(Driver& driver, Request& request) {
    // Indexing creates the entry as null, which is the answer for a preference that is not set.
    Json& answer = request.answer["value"];
    if (const auto value = driver.Pref(request.Name()))
        std::visit([&](const auto& held) { answer = held; }, *value);
}

void Drag(Driver& driver, Request& request) {
    // Read in a statement of its own, since the order in which function arguments are evaluated is
    // not fixed.
    const Vec2 from = request.Point();
    driver.Drag(from, request.Point());
}

void WaitForButton(Driver& driver, Request& request) {
    constexpr double kPause = 0.1;
    // Looks before it steps, so a button that is already there costs no frame. Each pause is six
    // frames, and the limit counts stepped seconds.
    for (double waited = 0; !driver.FindButton(request.Name()); waited += kPause) {
        if (waited >= kLongestWait) {
            throw std::runtime_error(fmt::format("No button \"{}\" came within a minute.", request.Name()));
        }
        driver.Step(kPause);
    }
}

const std::map<std::string_view, void (*)(Driver&, Request&)> kCommands = {
    {"step", [](Driver& d, Request& r) { d.Step(r.Seconds()); }},
    {"look", [](Driver&, Request& r) { r.answer.update(Look()); }},
    {"down", [](Driver& d, Request& r) { d.Post(Input::PointerDown{r.Point()}); }},
    {"move", [](Driver& d, Request& r) { d.Post(Input::PointerMove{r.Point()}); }},
    {"up", [](Driver& d, Request&) { d.Post(Input::PointerUp{}); }},
    {"type", [](Driver& d, Request& r) { d.Post(Input::Typed{std::string(r.Text())}); }},
    {"key", PressKey},
    {"network", [](Driver& d, Request& r) { d.GetGame().SetNetworkOn(r.Switch()); }},
    {"focus", [](Driver& d, Request& r) { d.Post(Input::Focus{r.Switch()}); }},
    {"pref", ReadPref},
    {"load", [](Driver& d, Request& r) { d.Load(r.Name()); }},
    {"shot", [](Driver& d, Request& r) { d.Shot(r.Name()); }},
    {"tap", [](Driver& d, Request& r) { d.Tap(r.Name()); }},
    {"drag", Drag},
    {"wheel", [](Driver& d, Request& r) { d.Post(Input::Wheel{static_cast<float>(r.Number())}); }},
    {"wait", WaitForButton},
    {"advance-clock", [](Driver& d, Request& r) { d.AdvanceClock(r.Seconds()); }},
};

}  // namespace

Json Execute(Driver& driver, std::string_view line) {
    // Input with Windows line ends keeps its carriage return, which would otherwise become part of
    // the last word.
    if (line.ends_with('\r')) line.remove_suffix(1);
    try {
        Request request(line);
        const std::string_view name = request.Word();
        const auto command = kCommands.find(name);
        if (command == kCommands.end())
            throw std::invalid_argument(fmt::format("Unknown command \"{}\".", name));
        command->second(driver, request);
        // Reached only if the handler did not throw. Otherwise a partly filled answer is dropped
        // and a fresh one made.
        return std::move(request.answer);
    } catch (const std::exception& error) {
        return {{"ok", false}, {"error", error.what()}};
    }
}

}  // namespace torvik
