// Plays named states on its node. A state is a function that poses the node for a time from 0 to 1:
//
//     node.Add<Animator>()
//         .AddState("Show", {0.3F, [](Node& n, float t) { n.SetScale(Eased(Ease::OutBack, t)); }})
//         .AddState("Hide", {0.2F, [](Node& n, float t) { n.SetOpacity(1 - t); }})
//         .SetEntry("Show");
#pragma once

#include <functional>
#include <map>
#include <string>

#include "engine/scene/Component.h"
#include "engine/tween/Ease.h"

namespace torvik {

class Animator final : public Component {
public:
    struct State {
        float seconds = 0;
        std::function<void(Node&, float t)> pose;
        bool loops = false;
        // Played when this one has ended.
        std::string next;
    };

    Animator& AddState(std::string name, State state);
    // The state that begins whenever the animator is enabled or its node is shown.
    Animator& SetEntry(std::string name);
    // A trigger leads to the state of its own name unless it is given another here.
    Animator& AddTrigger(std::string trigger, std::string state);

    // Both throw for a name that leads to no state.
    void Play(const std::string& state);
    void SetTrigger(const std::string& trigger);
    void SetSpeed(float speed) { speed_ = speed; }

    // Empty once a state has ended with none to follow.
    const std::string& CurrentState() const { return current_; }

    // With the name of a state that has played to its end.
    Event<const std::string&> onFinished;

private:
    void OnEnabled() override;
    void OnFrame() override;

    std::map<std::string, State> states_;
    std::map<std::string, std::string> triggers_;
    std::string entry_;
    std::string current_;
    float elapsed_ = 0;
    float speed_ = 1;
};

}  // namespace torvik
