// The base of every modal popup. A popup is opened by raising EventsModel::ShowPopup, never directly. The
// base only keeps the open state and the close listeners: each kind shows and hides its own node.
#pragma once

#include <any>
#include <string>

#include "engine/scene/Component.h"

namespace torvik {

class Popup : public Component {
public:
    // Given by the popup layer's table. A popup replaces an open one only if its priority is higher.
    void SetIdentity(std::string id, int priority);
    const std::string& ID() const { return id_; }
    int Priority() const { return priority_; }

    bool IsOpen() const { return isOpen_; }
    void SetIsOpen(bool isOpen) { isOpen_ = isOpen; }
    // True once it has started.
    bool isAvailable() const { return isAvailable_; }

    // Runs the close listeners and forgets them.
    virtual void Close();
    // Takes the kind's own record out of `config`: `std::any_cast<Record>(&config)`. It may be hidden still.
    virtual void Configure(const std::any& /*config*/) {}
    // For a popup that lay under another: forgets the close listeners without running them.
    virtual void JustHide();
    virtual void Show(Action onCloseListener);

    // Whether it stays open when the scene beneath it is replaced. Most popups are about their scene.
    virtual bool OutlivesScene() const { return false; }
    // Whether, rather than being dropped, it waits for the popups in its way to close, and comes back when
    // one took its place before it was answered. Most popups are dropped.
    virtual bool WaitsItsTurn() const { return false; }

    // An equal listener is held once.
    void ListenClose(Action listener);

protected:
    void OnStarted() override { isAvailable_ = true; }

private:
    int priority_ = 0;
    std::string id_;
    bool isOpen_ = false;
    Event<> onClosed_;
    bool isAvailable_ = false;
};

}  // namespace torvik
