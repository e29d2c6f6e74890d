// The base of the result screen's views, each of which presents a record of its own.
#pragma once

#include <any>

#include "engine/scene/Component.h"
#include "support/Log.h"

namespace torvik {

class DisplayView : public Component {
public:
    // Given a record of another type, a view calls LogTypeMissMatch and shows nothing.
    virtual void Display(const std::any& data) = 0;
    virtual void Show() { SetDisplaying(true); }
    virtual void Hide() { SetDisplaying(false); }
    bool isDisplaying() const { return isDisplaying_; }

    // A view may run it when its presentation has finished.
    Action OnDisplayComplete;

protected:
    static void LogTypeMissMatch() {
        Log::Write(Log::Level::Exception, "Data type missmatch Please pass proper data type");
    }

private:
    void SetDisplaying(bool isDisplaying) {
        isDisplaying_ = isDisplaying;
        GetNode().SetActive(isDisplaying);
    }

    bool isDisplaying_ = true;
};

}  // namespace torvik
