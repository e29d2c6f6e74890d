// Hands a text to another app. The base class is the device that has no such sheet.
#pragma once

#include <string>

#include "engine/base/Callback.h"

namespace torvik {

class ShareSheet {
public:
    struct Request {
        std::string title;
        std::string subject;
        std::string text;
        // Goes straight to the messenger app, where that is installed.
        bool prefersMessenger = false;
    };

    virtual ~ShareSheet() = default;

    // False when there is no sheet. One that covers the game without taking its focus calls `onClosed`.
    virtual bool Open(const Request& /*request*/, Action /*onClosed*/) { return false; }
    virtual void Close() {}
};

}  // namespace torvik
