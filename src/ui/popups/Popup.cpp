/*
 * Close and JustHide both mark the popup as closed, but only Close lets the listeners know.
 */
#include "ui/popups/Popup.h"

namespace torvik {

void Popup::SetIdentity(std::string id, int priority) {
    id_ = std::move(id);
    priority_ = priority;
}

void Popup::Close() {
    isOpen_ = false;
    // The listeners are moved out before they run, so one that they add for the next showing is
    // kept.
    std::exchange(onClosed_, {}).Raise();
}

void Popup::JustHide() {
    onClosed_.Clear();
    isOpen_ = false;
}

void Popup::Show(Action onCloseListener) {
    isOpen_ = true;
    if (onCloseListener) ListenClose(std::move(onCloseListener));
}

void Popup::ListenClose(Action listener) {
    onClosed_.Resubscribe(std::move(listener));
}

}  // namespace torvik
