// A plain summary of a live battle as the referee reported it, for both sides. It stays hidden until asked.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace torvik {

class Label;
struct BattleEnd;
struct PlayerPuzzlesInfo;

struct PlayerBattleData {
    static PlayerBattleData Sum(const std::vector<PlayerPuzzlesInfo>& puzzles);
    std::string getStr() const;

    int correct = 0;
    int incorrect = 0;
    int timeout = 0;
    int hintUsed = 0;
    int retryUsed = 0;
    int score = 0;
};

class ShowdownHandler final : public Component {
public:
    struct View {
        Ref<Label> matchResultText;
        Ref<Label> endTextSelf;
        Ref<Label> endTextOpp;
    };

    explicit ShowdownHandler(View view) : view_(std::move(view)) {}

    void ProcessEnd(const BattleEnd& msg, bool isP1);
    void OnExitClicked() { GetNode().SetActive(false); }

private:
    View view_;
};

}  // namespace torvik
