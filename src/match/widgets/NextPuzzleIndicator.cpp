/*
 * Brings up the banner before a puzzle, steps its pips and takes it away again after a fixed time.
 * IndicatePuzzleNumber writes the texts, ends the routines of an earlier banner and starts new
 * ones side by side: one for the pips, where there are several puzzles, and one that switches the
 * node off. The pips' fades are tweens on the slider's own node, which SetValue clears itself.
 */
#include "match/widgets/NextPuzzleIndicator.h"

#include <fmt/format.h>

#include <stdexcept>

#include "core/sound/Sounds.h"
#include "engine/draw/Image.h"
#include "engine/draw/Label.h"
#include "engine/tween/Tween.h"

namespace torvik {
namespace {

constexpr float sliderDelay = 0.5F;
// The pips are gone by 0.5 + 1.5 + 0.3 = 2.3 s, just before this.
constexpr float kBannerSeconds = 2.4F;

}  // namespace

void QuestionNumberSlider::SetValue(int numerator, int denominator) {
    if (numerator <= 0) throw std::invalid_argument("intNumerator must be greater than or equal to 0");
    if (denominator <= 1) throw std::invalid_argument("intDenominator must be greater than or equal to 2");
    Node& base = GetNode();
    // The parent node is the whole pip and the image its lit part. With 2 of 3 and five pips
    // built, three are shown and two of them lit.
    for (int i = 0; i < std::ssize(arrGoSingleItem_); ++i) {
        arrGoSingleItem_[i]->GetNode().Parent()->SetActive(i < denominator);
        arrGoSingleItem_[i]->SetEnabled(i < numerator);
    }
    // From the second puzzle on, SetValue runs twice, 0.5 s apart. The first call's fade-out, due
    // at 1.5 s, would otherwise dim the pips 1 s into the second.
    tween::Kill(base);
    tween::Fade(base, 1, 0.2F);
    tween::Fade(base, 0, 0.3F).SetDelay(1.5F);
}

void NextPuzzleIndicator::IndicatePuzzleNumber(int number, int totalPuzzles, const std::string& multiplier) {
    view_.multiplierText->SetText("X" + multiplier);
    view_.header->SetText(fmt::format("Puzzle # {} of {}", number, totalPuzzles));
    if (number >= totalPuzzles) IndicateLastPuzzle();
    // The earlier banner's vanish routine would otherwise switch this one off too soon.
    StopRoutines();
    // Off and on, so that its entrance plays even if it is still showing.
    GetNode().SetActive(false).SetActive(true);
    OndrixUtils::PlaySoundFX("sfxNextQuestion");
    view_.questionNumberSlider->GetNode().SetActive(totalPuzzles > 1);
    if (totalPuzzles > 1) Run(UpdateSlider(number, totalPuzzles));
    Run(WaitABitAndVanishTheNextQuestionAnimation());
}

void NextPuzzleIndicator::IndicateLastPuzzle() {
    view_.header->SetText("LAST PUZZLE!");
}

Task<> NextPuzzleIndicator::UpdateSlider(int number, int totalPuzzles) {
    // For the first puzzle the step before would be 0, which SetValue refuses with an exception.
    if (number > 1) {
        view_.questionNumberSlider->SetValue(number - 1, totalPuzzles);
        co_await Seconds(sliderDelay);
    }
    view_.questionNumberSlider->SetValue(number, totalPuzzles);
}

Task<> NextPuzzleIndicator::WaitABitAndVanishTheNextQuestionAnimation() {
    co_await Seconds(kBannerSeconds);
    GetNode().SetActive(false);
}

}  // namespace torvik
