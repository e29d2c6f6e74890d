// A tab of a row that grows when it is selected. It knows nothing of its neighbours: whoever owns the row
// deselects them.
#pragma once

#include <string>

#include "engine/draw/Label.h"
#include "engine/input/Button.h"

namespace torvik {
namespace Ondrix {

class MainMenuTabManager final : public Component {
public:
    struct View {
        std::string strTabName;
        Ref<Label> goTabText;
        // Grows in a column of the tab's own.
        Ref<Button> btTabButton;
        Sprite sprHighlightedImage;
        Sprite sprDownlightedImage;
        bool boolIsEnabled = true;
    };

    explicit MainMenuTabManager(View view) : view_(std::move(view)) {}

    bool boolIsTabSelected() const { return boolIsTabSelected_; }
    void SetSelected(bool selected);
    void OnTabTapped();

private:
    void OnStarted() override;

    View view_;
    bool boolIsTabSelected_ = false;
};

}  // namespace Ondrix

using Ondrix::MainMenuTabManager;

}  // namespace torvik
