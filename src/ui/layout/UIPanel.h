// The base of full-screen panels. While one shows, the counter bar hides its shop button.
#pragma once

#include "engine/scene/Component.h"

namespace torvik {

class UIPanel : public Component {
public:
    virtual void Show();
    virtual void Hide();
    void SwitchActive(bool state) { state ? Show() : Hide(); }
};

}  // namespace torvik
