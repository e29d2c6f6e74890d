/*
 * Each helper applies its own state first and calls the base method second, so whoever listens to
 * onShow or onHide finds the nodes or images already switched.
 */
#include "lobby/tutorial/FTUEFunction.h"

#include "engine/draw/Image.h"

namespace torvik {

void FTUE_EnableHelper::Show() {
    Toggle(true);
    FTUEFunction::Show();
}

void FTUE_EnableHelper::Hide() {
    Toggle(false);
    FTUEFunction::Hide();
}

void FTUE_EnableHelper::Toggle(bool isEnable) const {
    for (const auto& item : view_.itemsToshow) item->SetActive(isEnable);
    // Runs second, so a node listed in both ends up inactive on Show.
    for (const auto& item : view_.itemsToHide) item->SetActive(!isEnable);
}

void FTUE_ImageEnableHelper::Show() {
    ShowImage(true);
    FTUEFunction::Show();
}

void FTUE_ImageEnableHelper::Hide() {
    ShowImage(false);
    FTUEFunction::Hide();
}

void FTUE_ImageEnableHelper::ShowImage(bool isEnable) const {
    for (const auto& image : imagesToShow_) image->SetAlpha(isEnable ? 1 : 0);
}

}  // namespace torvik
