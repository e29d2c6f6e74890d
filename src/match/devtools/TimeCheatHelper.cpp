/*
 * Shows the server's time and shifts it by the typed months, days, hours and minutes. The text is
 * redrawn at the start and on ON_SERVER_TIME_UPDATED, not by ProcessCheat itself.
 */
#include "match/devtools/TimeCheatHelper.h"

#include "core/DI.h"
#include "core/EventsModel.h"
#include "core/devtools/CheatRules.h"
#include "core/time/DateTimeProvider.h"
#include "core/time/Dates.h"

namespace torvik {

void TimeCheatHelper::OnStarted() {
    view_.cheatButton->AddListener(this, &TimeCheatHelper::ProcessCheat);
    view_.closeButton->AddListener(this, &TimeCheatHelper::Close);
    EventsModel::ON_SERVER_TIME_UPDATED.Subscribe(this, &TimeCheatHelper::ShowServerTime);
    // Fills the text at once, without waiting for the first update.
    ShowServerTime();
}

void TimeCheatHelper::ShowServerTime() const {
    view_.timeDisplayText->SetText(Dates::Format(DI::di().dateTimeProvider->serverTime()));
}

void TimeCheatHelper::ProcessCheat() const {
    const auto span = Cheats::ReadSpan(view_.monthInputField->Text(), view_.dayInputField->Text(),
                                       view_.hourInputField->Text(), view_.minuteInputField->Text());
    // Input that gives no span leaves the clock as it is.
    if (span) DI::di().dateTimeProvider->AddCheatOffset(*span);
}

void TimeCheatHelper::ResetTimeCheat() {
    DI::di().dateTimeProvider->ResetTimeCheat();
}

}  // namespace torvik
