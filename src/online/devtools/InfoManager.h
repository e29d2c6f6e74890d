// The panel that tells a tester which version, files, battle and puzzle they are looking at.
#pragma once

#include "ui/widgets/GameText.h"

namespace torvik {

struct BattleInit;
struct PuzzleStart;

class InfoManager final : public Component {
public:
    struct View {
        Ref<Node> InfoButton;
        Ref<Node> InfoMenu;
        Ref<GameText> AppVersionText;
        Ref<GameText> journeyVariant;
        Ref<GameText> economyVariant;
        Ref<GameText> featureVariant;
        Ref<GameText> milestoneVariant;
        Ref<GameText> BattleN;
        Ref<GameText> puzzleId;
    };

    explicit InfoManager(View view) : view_(std::move(view)) {}

    void ShowInfo() const;

private:
    void OnStarted() override;
    void ShowFileNames() const;
    void ShowJourneyName() const;
    void OnBattleInit(const BattleInit& init) const;
    void OnPuzzleStart(const PuzzleStart& start, bool isDuplicate) const;

    View view_;
};

}  // namespace torvik
