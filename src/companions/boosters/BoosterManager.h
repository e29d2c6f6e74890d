// The booster bar of one battle: which of hint, retry and extra time are offered, when each can be used, and
// what a use costs and does. It also tells the player of the opponent's boosters.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "companions/boosters/BoosterButtonHelper.h"
#include "companions/boosters/BoosterCooldown.h"
#include "companions/boosters/HintRules.h"
#include "match/board/ChessMove.h"

namespace torvik {

class HintArrow;
class TorvikMatchManager;
class UIElement;
struct BoosterConfigModel;

class BoosterManager final : public Component {
public:
    struct View {
        Ref<TorvikMatchManager> torvikMatchManager;
        Ref<UIElement> boosterPanel;
        Ref<BoosterButtonHelper> hintCostPanel;
        Ref<BoosterButtonHelper> retryCostPanel;
        Ref<BoosterButtonHelper> extraTimeCostPanel;
        Ref<BoosterCooldown> hintCooldown;
        Ref<BoosterCooldown> retryCooldown;
        Ref<HintArrow> bestArrow;
        Ref<HintArrow> secondBestArrow;
    };

    explicit BoosterManager(View view) : view_(std::move(view)) {}

    // The move that the hint would show at the start of the latest puzzle; empty until there has been one.
    static const std::string& BestMove();

    bool IsHintsUnlocked() const;
    bool IsRetryUnlocked() const;
    bool IsExtraTimeUnlocked() const;
    bool IsBoostersUnlocked() const {
        return IsHintsUnlocked() || IsRetryUnlocked() || IsExtraTimeUnlocked();
    }

private:
    struct HintSquares {
        GridPoint from;
        GridPoint to;
    };

    static const BoosterConfigModel& Config();
    static bool IsFreeMatch();

    // Following the puzzle, in BoosterManager.cpp.
    void OnStarted() override;
    void OnFrame() override;
    void Listen();
    Task<> ShowExtraTimeAmount();
    bool IsUnlocked(bool isSwitchedOn, int firstArena) const;
    void OnPuzzleStartedAfterServerResponse(int puzzleNumber, int moveCounter, bool isRetry);
    void OnPlayerMoveRegister(int moveCounter);
    void OnGameEndBeginOnPlayerWin();
    void OnGameEndBeginOnPlayerLose();
    void OnPuzzleEnded();
    void CheckForAlmostTimeOut();
    void EnableExtraTime();
    void DisableExtraTime();
    void ShowPanel(bool shown);
    void RefreshButtons();
    void CheckAndChangeHintButtonState();
    void CheckAndChangeRetryButtonState();
    void CheckAndChangeExtraTimeButtonState();

    // Paying and using, in BoosterUse.cpp.
    void OnHintButtonClicked();
    void OnRetryButtonClicked();
    void OnExtraTimeButtonClicked();
    // What was paid; nothing, with a toast, when the player cannot pay.
    std::optional<CostDetails> Pay(InvType type);
    // Tells the referee of a live battle, and raises the price after a use that was paid in coins.
    void CountUse(InvType type, const CostDetails& cost);
    void ReportUse(InvType type, const CostDetails& cost) const;
    void SetCostForBoosters();

    // The ad offered to a player who cannot pay for a hint or a retry, in BoosterOffer.cpp. The battle is
    // paused while it is open.
    static bool IsOfferOpen();
    void OfferAd(InvType type);
    void OnOfferAdFinished(const std::string& screen, bool watched);
    Task<> EndOfferOncePopupsAreGone();
    void OnOfferPaidFor();
    void EndOffer();
    static void ForgetOffer();
    void OnDestroyed() override;

    int& CoinUseCount(InvType type) { return coinUseCounts_.at(static_cast<std::size_t>(type)); }

    // The hint, in BoosterHint.cpp.
    void MakeReadyOnNewPuzzle();
    void ChooseHint();
    void ShowHints();
    void CalculateHintPositions();
    void ShowLine(const std::string& move, std::string_view color) const;
    void ShowLine2(const std::string& move, std::string_view color) const;
    void ShowArrow(HintArrow& arrow, HintSquares squares, std::string_view color) const;
    static Color GetColor(std::string_view name);
    void HideHints();
    void BeginHintsCooldown();
    void UpdateHintCooldown();

    View view_;
    int currentArena_ = -1;
    int puzzleNumber_ = -1;
    int playerMoveCounter_ = -1;
    bool isPuzzleOngoing_ = false;
    // The player's result for this puzzle is decided.
    bool isPuzzleEndBegan_ = false;
    bool wasLastMoveCorrect_ = false;

    // Each use that is paid in coins raises the price of the next.
    std::array<int, 3> coinUseCounts_{};

    HintMoves hint_;
    HintSquares bestSquares_;
    HintSquares secondBestSquares_;
    bool isHintShowing_ = false;

    float extraTimeForBooster_ = 0;
    bool isExtraTimeEnabled_ = false;
    bool isExtraTimeUsed_ = false;
};

}  // namespace torvik
