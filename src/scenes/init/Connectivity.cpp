/*
 * Creates the node that watches the connection, together with the three things it can show.
 * ExtraUtils receives the status light and the loading panel as references and the toast as a
 * callback, so it needs to know nothing of how a toast is built. The panel and the toast start
 * switched off.
 */
#include "scenes/init/Connectivity.h"

#include "core/EnvManager.h"
#include "core/ExtraUtils.h"
#include "engine/tween/Tween.h"
#include "scenes/init/Splash.h"
#include "scenes/kit/Kit.h"

namespace torvik::scenes {
namespace {

constexpr float kToastSeconds = 2;

Node& AddLoadingPanel(Node& parent) {
    Node& panel = AddShade(parent).SetName("loadingPanel").SetSortingOrder(layer::kLoading).SetActive(false);
    Node& words = AddPanel(panel, surface::kCard)
                      .SetWidth(820)
                      .Pad({60, 40, 60, 70})
                      .Column(16)
                      .AlignAcross(Align::Center);
    AddHoppingPawns(words);
    AddLabel(words, "Reconnecting...", font::kOnCard.Sized(60));
    AddLabel(words, "The game goes on as soon as\nyou are back online.", font::kMessage);
    return panel;
}

Image& AddStatusLight(Node& parent) {
    Image& light = AddIcon(parent, Box{.radius = Box::kRound}, 18);
    // Whether the light shows is decided once, when it is built: it stays off in production.
    light.GetNode()
        .Place(anchor::kTopLeft, {8, -8})
        .SetSortingOrder(layer::kDeveloper)
        .SetActive(!EnvManager::isEnvProd());
    return light;
}

Callback<const std::string&> AddNativeToast(Node& parent) {
    Node& toast = AddPanel(parent, Box{.top = Color::Hex(0x303238, 0.94F), .radius = 48}, "nativeToast");
    toast.Place(anchor::kBottom, {0, 220}).Pad(Insets::Axes(48, 26)).SetMaxSize({960, 400});
    toast.SetSortingOrder(layer::kToast).IgnorePointer().SetActive(false);
    const Ref<Label> label = AddLabel(toast, "", font::kMessage.Sized(38).Colored(kWhite));
    return {&toast, [&toast, label](const std::string& message) {
                label->SetText(message);
                // Ends the countdown of an earlier message. With messages at 0 s and 1.5 s, the
                // first countdown would otherwise hide the second message at 2 s; this way it
                // stays until 3.5 s.
                tween::Kill(toast.SetActive(true));
                tween::Delay(toast, kToastSeconds, {&toast, [&toast] { toast.SetActive(false); }});
            }};
}

}  // namespace

void AddConnectivityWatchdog(Node& parent) {
    Node& node = parent.AddChild("Connectivity").Fill();
    node.Add<ExtraUtils>(ExtraUtils::View{.onlineStatusImage = AddStatusLight(node),
                                          .loadingPanel = AddLoadingPanel(node),
                                          .showToast = AddNativeToast(node)});
}

}  // namespace torvik::scenes
