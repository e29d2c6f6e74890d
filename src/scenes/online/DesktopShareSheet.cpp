/*
 * Puts the invitation and the command for joining on the clipboard, then draws a dialog that shows
 * both. The sheet is a node of its own under the scene root, and sheet_ is the only record of it,
 * so there is one at a time. Both buttons end in onClosed, but neither removes the sheet: within
 * this class only Close does that.
 */
#include "scenes/online/DesktopShareSheet.h"

#include <fmt/format.h>

#include "core/device/ShareHandler.h"
#include "engine/scene/Scenes.h"
#include "scenes/kit/Kit.h"

namespace torvik::scenes {
namespace {

void AddWell(Node& content, std::string text) {
    Node& well = AddPanel(content, surface::kWell).Column().Pad(28);
    AddLabel(well, std::move(text), font::kNote.Colored(palette::kInk).Aligned(Align::Start));
}

}  // namespace

// For "Play me LINK" the link is "LINK". A text without a space is taken whole, since rfind then
// gives npos and adding 1 wraps it to 0.
bool DesktopShareSheet::Open(const Request& request, Action onClosed) {
    // The link is the text's last word, and full of characters that a shell would act on.
    const std::string link = request.text.substr(request.text.rfind(' ') + 1);
    const std::string command =
        fmt::format("scripts/play --server {}", serverHost_.empty() ? "ADDRESS" : serverHost_);
    copy_(fmt::format("{}\n\nTo join, run: {} '{}'", request.text, command, link));

    // Without this, opening twice would leave the first sheet on screen with nothing pointing to
    // it.
    Close();
    sheet_ = Scenes::Root().AddChild("shareSheet").Fill().SetSortingOrder(layer::kSystem);
    AddShade(*sheet_);
    const DialogParts dialog = AddDialog(*sheet_, "Invitation Copied", Tone::Purple, 960);
    dialog.content.Column(28);
    AddLabel(dialog.content, "Paste it into a message to your friend.", font::kMessage.Sized(42));
    AddWell(dialog.content, request.text);
    AddLabel(dialog.content, "Your friend joins by running:", font::kMessage.Sized(42));
    // The well above already shows the real link, so the word LINK stands for it here; the
    // clipboard has it in full.
    AddWell(dialog.content, command + " 'LINK'");
    if (serverHost_.empty()) {
        AddLabel(dialog.content,
                 "A friend needs a server to reach you.\nRun build/torvik-server --listen ADDRESS,\nthen "
                 "start both games with --server ADDRESS.",
                 font::kNote.Colored(palette::kDanger));
    }
    // Only the cross counts as a dismissal. "Done" goes straight to onClosed.
    AddButton(dialog.content, "ok", "Done").button.onClick.Subscribe(onClosed);
    AddCloseButton(dialog.card).button.onClick.Subscribe(sheet_.Get(), [onClosed] {
        ShareHandler::OnShareDismissed("closed");
        onClosed();
    });
    return true;
}

// Does nothing before the first Open, when sheet_ is still empty.
void DesktopShareSheet::Close() {
    if (sheet_) sheet_->Destroy();
}

}  // namespace torvik::scenes
