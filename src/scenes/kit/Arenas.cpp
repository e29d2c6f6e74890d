/*
 * Keeps the colours, props and pieces of every arena in one table and draws skies and island
 * pictures from it. LookOfArena is the only access to the table and limits the index, so ArenaSky
 * and AddArenaPicture can be called with any number. AddArenaBackdrop adds a component that
 * repaints the sky when the arena changes, whereas a picture made by AddArenaPicture keeps the
 * arena it was built for.
 */
#include "scenes/kit/Arenas.h"

#include <array>

#include "core/EventsModel.h"
#include "core/GameRuntimeData.h"
#include "scenes/kit/Floor.h"
#include "scenes/kit/Kit.h"

namespace torvik::scenes {
namespace {

constexpr Color Hex(std::uint32_t rgb) {
    return Color::Hex(rgb);
}

// clang-format off
constexpr std::array<ArenaLook, kArenaCount> kArenas{{
    // The sky and the boosters' shelf; then the squares, the ground, the rock and what stands there.
    {Hex(0x99FFED), Hex(0x0EB7E8), Hex(0x022A23), Hex(0x0EB7E8),
     Hex(0xE9F6FF), Hex(0x5BA9D8), Hex(0x84E34C), Hex(0xC99263), "🌳", "🌲", "🕊️", "RKn"},
    {Hex(0xE78DDB), Hex(0x9780E2), Hex(0x604D93), Hex(0x7762D1),
     Hex(0xFFF1F7), Hex(0xC987CF), Hex(0xA5E887), Hex(0xC98F8F), "🌸", "⛩️", "🪁", "QBn"},
    {Hex(0x24B9FF), Hex(0x0262F2), Hex(0x0088B2), Hex(0x0067FF),
     Hex(0xE6FBF7), Hex(0x45B8B2), Hex(0xFFE9B8), Hex(0xF28B82), "🐚", "🌴", "🦜", "PNr"},
    {Hex(0xF3B75A), Hex(0xEF7134), Hex(0xCA7E00), Hex(0xBE6F00),
     Hex(0xFFF4DC), Hex(0xDDA05A), Hex(0xFFD977), Hex(0xD6814A), "🌵", "🌴", "☀️", "BRp"},
    {Hex(0x97F4AD), Hex(0x18B6CD), Hex(0x00FCFF), Hex(0x007C89),
     Hex(0xF1F8DF), Hex(0x76AB5E), Hex(0x5CC456), Hex(0x94795C), "🍄", "🌲", "🦋", "NKb"},
    {Hex(0xF7F5C7), Hex(0xAC99D2), Hex(0xEDFFC2), Hex(0xCEA0FF),
     Hex(0xF6FAFF), Hex(0xA39BD9), Hex(0xFFFFFF), Hex(0x9CC5F0), "⛄", "🏔️", "❄️", "RBn"},
    {Hex(0xDD8D58), Hex(0xC13A24), Hex(0xFFF38A), Hex(0xFF5C45),
     Hex(0xFFECDD), Hex(0xD5775B), Hex(0xFF9A4D), Hex(0x7A5560), "🔥", "🌋", "☄️", "PNq"},
    {Hex(0x79BDC5), Hex(0x3977C3), Hex(0x528AE2), Hex(0x92E5FF),
     Hex(0xE8EDF6), Hex(0x7C8DB2), Hex(0x9FD0C0), Hex(0x7E88A8), "🛡️", "🏰", "🌩️", "NRb"},
    {Hex(0xDAA775), Hex(0xC3B559), Hex(0xFFEBC2), Hex(0xE2B652),
     Hex(0xF7EEDC), Hex(0xB08A62), Hex(0xC4D96B), Hex(0x9A7B5C), "🌻", "🏰", "🌤️", "BKr"},
    {Hex(0xDAA775), Hex(0xC3B559), Hex(0xFFEBC2), Hex(0xE2B652),
     Hex(0xFFF8E1), Hex(0xA583CB), Hex(0xFFD84A), Hex(0xB58AE6), "💎", "🏛️", "👑", "QKq"},
}};
// clang-format on

class SkyOfCurrentArena final : public Component {
    void OnCreated() override {
        // The first painting can't wait for an event, since none may come while the scene is open.
        // After that, each ON_BIG_MS_CHANGE repaints.
        Repaint();
        EventsModel::ON_BIG_MS_CHANGE.Subscribe(this, &SkyOfCurrentArena::Repaint);
    }
    void Repaint() const {
        // Needs an Image on the same node, so this component belongs on a backdrop and not on an
        // empty node.
        GetNode().Get<Image>()->SetSprite(ArenaSky(GameRuntimeData::CurrentArenaIndex()));
    }
};

}  // namespace

const ArenaLook& LookOfArena(int index) {
    // An index out of range gives the nearest arena instead of an exception from at(): -1 becomes
    // 0, and kArenaCount becomes the last one.
    return kArenas.at(static_cast<std::size_t>(std::clamp(index, 0, kArenaCount - 1)));
}

Box ArenaSky(int index) {
    return {.top = LookOfArena(index).skyTop, .bottom = LookOfArena(index).skyBottom};
}

void AddArenaBackdrop(Node& parent) {
    struct Cloud {
        Vec2 where;
        float size;
    };
    Node& sky = AddBackdrop(parent).GetNode();
    // Follows the current arena by itself, which is why AddBackdrop above is given no colours.
    sky.Add<SkyOfCurrentArena>();
    AddChequeredFloor(sky, 0.16F);
    // The positions are shares of the sky, the sizes are fixed. On a sky 1000 wide, the first
    // cloud has its centre at 20 and reaches from -150 to 190, so part of it is cut off at the
    // edge.
    for (const Cloud cloud :
         {Cloud{{0.02F, 0.56F}, 340}, Cloud{{0.66F, 0.78F}, 240}, Cloud{{0.98F, 0.6F}, 340}}) {
        AddIcon(sky, Drawing{"cloud"}, cloud.size)
            .GetNode()
            .Place(cloud.where, anchor::kCenter, {})
            .SetOpacity(0.32F);
    }
}

Node& AddArenaPicture(Node& parent, int index, float width) {
    const ArenaLook& look = LookOfArena(index);
    Node& picture = parent.AddChild("arenaPicture").SetSize(width, width * 0.9F);
    // In shares of the width, from the picture's centre.
    const auto put = [&](Sprite sprite, Vec2 center, float size, Color tint = kWhite) {
        // Size and position both grow with the width: at 300, the middle piece is 0.54 * 300 = 162
        // large and sits 0.12 * 300 = 36 above the centre.
        Image& image = AddIcon(picture, std::move(sprite), size * width);
        image.SetColor(tint);
        image.GetNode().Place(anchor::kCenter, center * width);
    };
    // The order is the order of drawing: ground over rock, then the props, then the pieces. Only
    // rock and ground are tinted; the others keep the default white and so their own colours.
    put(Drawing{"island-rock"}, {0, -0.2F}, 1, look.rock);
    put(Drawing{"island-ground"}, {0, -0.2F}, 1, look.ground);
    put(Emoji{std::string(look.skyProp)}, {-0.29F, 0.33F}, 0.15F);
    put(Emoji{std::string(look.leftProp)}, {-0.32F, 0.06F}, 0.27F);
    put(Emoji{std::string(look.rightProp)}, {0.31F, 0.08F}, 0.3F);
    // The middle piece is drawn before its neighbours, which overlap it in front. With "RKn", the
    // king stands in the middle, the rook on the left and the knight on the right.
    put(icon::ChessPiece(look.pieces[1]), {0, 0.12F}, 0.54F);
    put(icon::ChessPiece(look.pieces[0]), {-0.19F, -0.07F}, 0.29F);
    put(icon::ChessPiece(look.pieces[2]), {0.19F, -0.07F}, 0.29F);
    return picture;
}

}  // namespace torvik::scenes
