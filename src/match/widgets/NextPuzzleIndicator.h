// The banner before a puzzle: its number, a pip for each puzzle of the battle, and its multiplier.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace torvik {

class Image;
class Label;

class QuestionNumberSlider final : public Component {
public:
    // The lit part of each pip, in a node of its own.
    explicit QuestionNumberSlider(std::vector<Ref<Image>> arrGoSingleItem)
        : arrGoSingleItem_(std::move(arrGoSingleItem)) {}

    // Flashes `denominator` pips, the first `numerator` of them lit. Throws for fewer than two.
    void SetValue(int numerator, int denominator);

private:
    std::vector<Ref<Image>> arrGoSingleItem_;
};

class NextPuzzleIndicator final : public Component {
public:
    struct View {
        Ref<Label> header;
        Ref<Label> multiplierText;
        Ref<QuestionNumberSlider> questionNumberSlider;
    };

    explicit NextPuzzleIndicator(View view) : view_(std::move(view)) {}

    // `number` counts from 1. The banner leaves by itself. A battle of one puzzle shows no pips.
    void IndicatePuzzleNumber(int number, int totalPuzzles, const std::string& multiplier);
    void IndicateLastPuzzle();

private:
    void OnCreated() override { GetNode().SetActive(false); }
    Task<> UpdateSlider(int number, int totalPuzzles);
    Task<> WaitABitAndVanishTheNextQuestionAnimation();

    View view_;
};

}  // namespace torvik
