/*
 * Runs two half-screen doors across a change of scene. AddDoors builds them hidden and answers
 * with an action; calling it shuts them, waits for another scene to become active, opens them and
 * destroys them.
 */
#include "scenes/matchmaking/Doors.h"

#include "engine/scene/Scenes.h"
#include "engine/scene/Screen.h"
#include "engine/tween/Tween.h"
#include "scenes/kit/Kit.h"

namespace torvik::scenes {
namespace {

class Doors final : public Component {
public:
    Doors(Node& upper, Node& lower) : upper_(upper), lower_(lower) {}

    Task<> CloseAndOpen() {
        // Remembered before the first wait, as the doors later open on the first scene with a
        // different name.
        const std::string scene = Scenes::ActiveName();
        Scenes::KeepAcrossLoads(GetNode());
        co_await Seconds(0.7F);
        // Set before the frame is shown, or the doors would appear shut for a moment.
        SetOpenness(1);
        GetNode().SetActive(true);
        co_await tween::Float(*this, 1, 0, 0.6F, {this, &Doors::SetOpenness}).SetEase(Ease::OutBounce);
        co_await Until([&] { return Scenes::ActiveName() != scene; });
        co_await tween::Float(*this, 0, 1, 0.35F, {this, &Doors::SetOpenness}).SetEase(Ease::InCubic);
        GetNode().Destroy();
    }

private:
    // 0 is shut and 1 is open. Each door covers half the canvas, so on a height of 2000 a share of
    // 1 moves each by 1000, just out of sight.
    void SetOpenness(float share) {
        const float travel = share * Screen::CanvasSize().y / 2;
        upper_.SetOffset({0, travel});
        lower_.SetOffset({0, -travel});
    }

    Node& upper_;
    Node& lower_;
};

Node& AddDoor(Node& parent, Tone tone, Vec2 seam, char piece) {
    // A seam at the bottom edge marks the upper door, which spans 0.5 to 1 of the height; the
    // other spans 0 to 0.5.
    const float from = seam == anchor::kBottom ? 0.5F : 0;
    Node& door = AddPanel(parent, surface::Flat(tone, 0)).Fill().SetAnchors({0, from}, {1, from + 0.5F});
    AddPanel(door, surface::Flat(Tone::Gold, 0)).SetHeight(18).Place(seam).FillWidth();
    AddIcon(door, icon::ChessPiece(piece), 460);
    return door;
}

}  // namespace

Action AddDoors(Node& root) {
    Node& frame =
        root.AddChild("doors").Fill().SetSortingOrder(layer::kSheet).IgnorePointer().SetActive(false);
    Node& upper = AddDoor(frame, Tone::Red, anchor::kBottom, 'k');
    Node& lower = AddDoor(frame, Tone::Blue, anchor::kTop, 'K');
    return {&frame.Add<Doors>(upper, lower), &Doors::CloseAndOpen};
}

}  // namespace torvik::scenes
