/*
 * Holds the fixed table of avatars and looks it up in both directions: from an id to its face, and
 * from a face to its tile colour. The manager registers itself in DI, which is where other code
 * reaches the table.
 */
#include "online/profile/DpOptionManager.h"

#include <algorithm>
#include <numeric>

#include "core/DI.h"
#include "support/Log.h"

namespace torvik {
namespace GameNakama {
namespace {

constexpr Color kPeach = Color::Hex(0xFFB870);
constexpr Color kSky = Color::Hex(0x9FD4FF);
constexpr Color kMint = Color::Hex(0xA8EBC0);
constexpr Color kLilac = Color::Hex(0xCDB8FF);
constexpr Color kRose = Color::Hex(0xFFB3C7);
constexpr Color kButter = Color::Hex(0xFFE48A);

// Accounts store the ids, so an id keeps its face for good.
constexpr DpOption kOptions[] = {
    {"zero", "🦊", kPeach},  {"panda", "🐼", kSky},      {"lion", "🦁", kMint},   {"frog", "🐸", kLilac},
    {"koala", "🐨", kRose},  {"penguin", "🐧", kButter}, {"tiger", "🐯", kSky},   {"rabbit", "🐰", kLilac},
    {"owl", "🦉", kMint},    {"unicorn", "🦄", kButter}, {"bear", "🐻", kRose},   {"cat", "🐱", kLilac},
    {"dog", "🐶", kSky},     {"monkey", "🐵", kButter},  {"wolf", "🐺", kPeach},  {"octopus", "🐙", kMint},
    {"dragon", "🐲", kRose}, {"pig", "🐷", kMint},       {"hamster", "🐹", kSky}, {"raccoon", "🦝", kButter},
    {"chick", "🐥", kLilac}, {"robot", "🤖", kPeach},    {"alien", "👽", kRose},  {"ghost", "👻", kLilac},
};

}  // namespace

Sprite DPOptionConfig::GetDpSprite(std::string_view id) const {
    const DpOption* option = std::ranges::find(kOptions, id, &DpOption::id);
    if (option == std::end(kOptions)) {
        Log::Warning("DPOptionConfig.GetDpSprite: id not found: " + std::string(id));
        // The first entry stands in for an unknown id, so callers get a drawable face even for an
        // id that has no entry.
        option = std::begin(kOptions);
    }
    return Emoji{std::string(option->face)};
}

std::span<const DpOption> DPOptionConfig::GetDpOptions() const {
    return kOptions;
}

Color DPOptionConfig::TileColorOf(const Sprite& face) {
    const auto* emoji = std::get_if<Emoji>(&face);
    // A sprite that is not an emoji has no text to look up, so all of those share one colour.
    if (!emoji) return kSky;
    const DpOption* option = std::ranges::find(kOptions, emoji->text, &DpOption::face);
    if (option != std::end(kOptions)) return option->tile;
    // The sum of the text's bytes picks the tile, so the same face gets the same colour each time.
    // With 24 options, a sum of 65 gives index 17, the pig's mint. Adding or removing options can
    // change these colours.
    return kOptions[std::accumulate(emoji->text.begin(), emoji->text.end(), 0U) % std::size(kOptions)].tile;
}

}  // namespace GameNakama

void ProfileUtils::DpOptionManager::OnCreated() {
    // The first manager stays registered; a later one removes its own node.
    if (DI::di().dpOptionManager) return GetNode().Destroy();
    DI::di().SetDpOptionManager(*this);
}

}  // namespace torvik
