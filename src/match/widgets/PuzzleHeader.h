// What is written above the board: the objective, whose turn it is and how many moves remain.
#pragma once

#include "engine/scene/Component.h"

namespace torvik {

class Label;
class PuzzleGame;

class PuzzleHeader final : public Component {
public:
    struct View {
        Ref<Label> modeHeaderText;
        Ref<Node> goPlayerTurnIndicator;
        // Holds the next two.
        Ref<Node> goTopPanel;
        Ref<Label> tmpMovesLeftCount;
        Ref<Label> tmpMovesLeftText;
        // For coin boards only.
        Ref<Node> coinsCollectMovesCounterGO;
        Ref<Label> movesCounter;
    };

    explicit PuzzleHeader(View view) : view_(std::move(view)) {}

    Ref<Node> goPlayerTurnIndicator() const { return view_.goPlayerTurnIndicator; }

    // Shows all of it, for a game that is ready.
    void UpdateTurnIndicator(const PuzzleGame& game);
    void UpdateMovesLeftReadout(const PuzzleGame& game);
    void ClearMovesLeftReadout() { view_.goTopPanel->SetActive(false); }
    void Hide();

    // The coin boards' move counter, which a scene may lack.
    bool isCoinsCollectReady() const { return static_cast<bool>(view_.coinsCollectMovesCounterGO); }
    void InitCoinsCollectModifier();
    void ModifyCoinsCollectOnNewPuzzle(const PuzzleGame& game);
    void ShowHideMoveCounterForCoinsCollect(bool show);

private:
    void OnCreated() override { Hide(); }
    void OnCoinsCollectMove(const PuzzleGame& game);

    View view_;
};

}  // namespace torvik
