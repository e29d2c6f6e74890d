/*
 * Builds the tutorial as a stack of lesson pages in one book, with dots and buttons below. Each
 * entry of the lesson table becomes a page wrapped in a step that can be shown and hidden. The
 * steps, the dot manager and the buttons are gathered in a View, which is then moved into the
 * navigator; only after that can the clicks be subscribed to it.
 */
#include "scenes/tutorial/TutorialScene.h"

#include "lobby/tutorial/FTUEFunction.h"
#include "lobby/tutorial/IndicationDotManager.h"
#include "lobby/tutorial/PuzzleFTUENavigator.h"
#include "scenes/init/Splash.h"
#include "scenes/story/Odda.h"
#include "scenes/tutorial/TutorialPictures.h"
#include "ui/widgets/OndrixUIButton.h"

namespace torvik::scenes {
namespace {

struct Lesson {
    const char* title;
    void (*draw)(Node& card);
    const char* tip;
};

// The order here is the order of the pages. Whichever entry comes last also gets the changed
// caption on the Next button, and the table must not be empty.
constexpr Lesson kLessons[] = {
    {"The Duel", DrawDuel, "You and your rival race through the same puzzles. The higher score wins!"},
    {"Your Move", DrawMove, "You always play white. Drag a piece, or tap it and then tap where it goes."},
    {"Scoring", DrawScoring, "Being right counts most. Being first earns a little extra on top."},
    {"Boosters", DrawBoosters, "Stuck? These wait under the board, and are free in your first two duels."},
};

FTUEFunction& AddLesson(Node& book, const Lesson& lesson) {
    Node& page = book.AddChild().Fill().Column(80).AlignAlong(Align::Center);
    const DialogParts dialog = AddDialog(page, lesson.title, Tone::Gold, 960);
    // The fixed heights of the content and the tip are the same for every lesson, so the card and
    // Odda stay put when a page turns.
    lesson.draw(dialog.content.SetHeight(1120).AlignAlong(Align::Center));
    AddTip(page, lesson.tip, 960).node.SetHeight(220).AlignAlong(Align::Center);
    // The step sits on the book, not on the page it shows and hides, so it is not switched off
    // along with it.
    return book.Add<FTUE_EnableHelper>(FTUE_EnableHelper::View{.itemsToshow = {page}});
}

PageIndicationDot& AddDot(Node& row) {
    Image& dot = AddIcon(row, Box{.radius = Box::kRound, .border = 5, .borderColor = palette::kInk}, 48);
    return dot.GetNode().Add<PageIndicationDot>(PageIndicationDot::View{.dotImage = dot,
                                                                        .usedColor = kWhite,
                                                                        .unUsedColor = palette::kSlate,
                                                                        .focusColor = palette::kGold,
                                                                        .unfocusedSize = 0.66F});
}

}  // namespace

void BuildTutorialScene(Node& root) {
    AddEditionBackdrop(root);
    Node& page = AddPage(root, {60, 110, 60, 70}).Column(30);
    Node& book = page.AddChild("lessons").Grow();
    PuzzleFTUENavigator::View view;
    for (const Lesson& lesson : kLessons) view.ftueSteps.emplace_back(AddLesson(book, lesson));

    Node& dots = page.AddChild("dots").Row(16).SetHeight(56);
    // AddDot is handed over uncalled, together with the row, so that the manager can make the dots
    // itself.
    view.pageIndicationManager = dots.Add<IndicationDotManager>(IndicationDotManager::View{AddDot, dots});

    Node& controls = page.AddChild().Row(28);
    const ButtonParts previous = AddPageButton(controls, false, metrics::kButtonHeight);
    view.prevButton = previous.button;
    const ButtonParts next = AddButton(controls, "next", "Next");
    next.node.Grow();
    view.nextButton = next.button;
    // These subscriptions must come before the View is moved away below, since its list of steps
    // cannot be relied on afterwards. The onHide handler restores the caption when the player
    // pages back from the last lesson.
    view.ftueSteps.back()->onShow.Subscribe(&root,
                                            [caption = next.text] { caption->SetText("Let's play!"); });
    view.ftueSteps.back()->onHide.Subscribe(&root, [caption = next.text] { caption->SetText("Next"); });
    const ButtonParts close = AddCloseButton(page);
    close.node.Place(anchor::kTopRight, {-28, -28});

    auto& navigator = root.Add<PuzzleFTUENavigator>(std::move(view));
    previous.button.onClick.Subscribe(&navigator, &PuzzleFTUENavigator::ShowPrevious);
    next.button.onClick.Subscribe(&navigator, &PuzzleFTUENavigator::ShowNext);
    close.button.onClick.Subscribe(&navigator, &PuzzleFTUENavigator::OnCloseButton);
    for (const ButtonParts& button : {previous, next, close}) button.node.Add<OndrixUIButton>();
}

}  // namespace torvik::scenes
