// The store's cards, which the out-of-resource popups hold too. A tile shares its row equally with the
// others.
#pragma once

#include <string>
#include <vector>

#include "economy/store/SKUView.h"
#include "scenes/kit/Kit.h"

namespace torvik::scenes {

namespace art {
inline const Drawing kCoinStack{"coin-stack"};
inline const Drawing kCoinPile{"coin-pile"};
inline const Drawing kCoinSack{"coin-sack"};
inline const Drawing kCoinChest{"coin-chest"};
inline const Drawing kRoyalChest{"royal-chest"};
inline const Drawing kSatchel{"satchel"};
inline const Drawing kGiftBox{"gift-box"};
inline const Drawing kGiftBoxOpen{"gift-box-open"};
inline const Drawing kGiftLid{"gift-lid"};
}  // namespace art

struct CardLook {
    // Its id in the economy file, which its buttons are named after.
    std::string id;
    // Several lie in a heap.
    std::vector<Sprite> pictures;
    // A card sold for money takes its title from the store.
    std::string title;
    std::string tag;
};

using Card = Economy::Purchasing::PurchaseModuleBase;

Node& AddCardRow(Node& column);
// `placement` is where it is, for analytics.
Card& AddMoneyTile(Node& row, const CardLook& look, std::string placement);
Card& AddMoneyBanner(Node& column, const CardLook& look, Tone tone, std::string placement);
Card& AddCoinTile(Node& row, const CardLook& look, bool sparesEntryFee = false);
Card& AddAdTile(Node& row, const CardLook& look, std::string placement);

// A square of that size, with light behind the pictures.
Node& AddShowcase(Node& parent, const std::vector<Sprite>& pictures, float size);
// A raised surface in that colour, without a button's sheen.
Box BannerSurface(Tone tone);
// An icon and a number, hidden until it has one.
RewardPanelView& AddAmountPanel(Node& row, Sprite picture, const TextStyle& style);
RewardPanels AddAmountPanels(Node& parent, const TextStyle& style);

inline std::vector<Sprite> AllBoosters() {
    return {icon::kRetry, icon::kExtraTime, icon::kHint};
}

}  // namespace torvik::scenes
