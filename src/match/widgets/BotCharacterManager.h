// The small label on the battle screen that says whether the bot is thinking about its reply.
#pragma once

#include "engine/scene/Component.h"

namespace torvik {

class Animator;
class Label;

class BotCharacterManager final : public Component {
public:
    enum class BotStates {
        Idle,
        Sleeping,
        Thinking,
        PlayingAnimatedEmoji,
        EmotionBored,
        EmotionAnxious,
        EmotionCelebrating,
        EmotionDisappointed,
    };

    // The animator's state that is played on every change.
    static constexpr auto kTextAnimation = "Base Layer.BasicBotStateTextAnimation";

    struct View {
        Ref<Label> tmBotStateTextMesh;
        Ref<Animator> anAnimator;
    };

    explicit BotCharacterManager(View view) : view_(std::move(view)) {}

    void SetBotState(BotStates state);

private:
    View view_;
};

using BotStates = BotCharacterManager::BotStates;

}  // namespace torvik
