/*
 * Switches the objective line and the warning background as the battle's events come in. OnStarted
 * subscribes to them and then puts both away, so the screen begins without either. The pulse has
 * no end of its own: it runs until OnHideWarningBG kills this component's tweens.
 */
#include "match/widgets/TKUISetter.h"

#include "core/DI.h"
#include "core/EventsModel.h"
#include "core/GameRuntimeData.h"
#include "economy/config/ServerEconomyManager.h"
#include "engine/tween/Tween.h"

namespace torvik {

int TKUISetter::currentArena() {
    return DI::di().serverEconomyManager->GetMSIndex(GameRuntimeData::currBigMSkey());
}

void TKUISetter::OnStarted() {
    EventsModel::PUZZLE_STARTED_AFTER_ROCKET_TIMER.Subscribe(this, &TKUISetter::SetObjectiveText);
    EventsModel::SHOW_WARNING_BG.Subscribe(this, &TKUISetter::OnShowWarningBG);
    EventsModel::HIDE_WARNING_BG.Subscribe(this, &TKUISetter::OnHideWarningBG);
    // A drag takes the line away before its two seconds are up; SetObjectiveText then hides it a
    // second time, which changes nothing.
    EventsModel::DRAG_START.Subscribe(this, [this] { view_.objectiveText->SetActive(false); });
    // A live puzzle can end with time on the clock.
    EventsModel::PUZZLE_ENDED_FOR_PLAYER.Subscribe(this, &TKUISetter::OnHideWarningBG);
    EventsModel::HIDE_HUD.Raise();
    view_.objectiveText->SetActive(false);
    OnHideWarningBG();
}

Task<> TKUISetter::SetObjectiveText() {
    view_.objectiveText->SetActive(true);
    co_await Seconds(2);
    view_.objectiveText->SetActive(false);
}

void TKUISetter::OnShowWarningBG() {
    // A second warning would otherwise set another sequence going on the same image.
    OnHideWarningBG();
    view_.warningImage->SetActive(true).SetOpacity(0);
    SetupWarningAnimSequence();
}

void TKUISetter::SetupWarningAnimSequence() {
    Node& warning = *view_.warningImage;
    // One pass lasts 0.5 + 0.2 + 0.5 + 0.2 = 1.4 s, and Yoyo plays the next one backwards. It
    // starts from the opacity of 0 that OnShowWarningBG has set.
    tween::Sequence(*this)
        .Append(tween::Fade(warning, 1, 0.5F))
        .AppendInterval(0.2F)
        .Append(tween::Fade(warning, 0, 0.5F))
        .AppendInterval(0.2F)
        .SetLoops(Tween::kForever, Loop::Yoyo);
}

void TKUISetter::OnHideWarningBG() {
    tween::Kill(*this);
    view_.warningImage->SetActive(false);
}

}  // namespace torvik
