// The one theme: colours, type, surfaces, icons and what lies above what. Lengths are canvas units.
#pragma once

#include "engine/draw/Sprite.h"
#include "engine/draw/TextStyle.h"

namespace torvik::scenes {

namespace palette {
inline constexpr Color kInk = Color::Hex(0x16214D);
inline constexpr Color kSlate = Color::Hex(0x4A5A8C);
inline constexpr Color kPaper = Color::Hex(0xF4FAFF);
inline constexpr Color kMist = Color::Hex(0xD5F1FF);
inline constexpr Color kGold = Color::Hex(0xFFD84A);
inline constexpr Color kGood = Color::Hex(0xB4F58C);
inline constexpr Color kBad = Color::Hex(0xFFA3A3);
inline constexpr Color kDanger = Color::Hex(0xE23B4E);
inline constexpr Color kSkyTop = Color::Hex(0x97FFE9);
inline constexpr Color kSkyBottom = Color::Hex(0x0FB4E8);
}  // namespace palette

namespace font {
// White with a dark outline: readable on any backdrop.
inline constexpr TextStyle kBody{.size = 46, .outline = palette::kInk};
inline constexpr TextStyle kHero = kBody.Sized(116);
inline constexpr TextStyle kTitle = kBody.Sized(72);
inline constexpr TextStyle kHeading = kBody.Sized(56);
inline constexpr TextStyle kSmall = kBody.Sized(36);
inline constexpr TextStyle kNumber = kHeading.Colored(palette::kGold);
// Without an outline: for dark glass, and for light cards.
inline constexpr TextStyle kOnGlass{.size = 40, .color = palette::kMist};
inline constexpr TextStyle kOnCard{.size = 46, .color = palette::kInk};
inline constexpr TextStyle kMessage{
    .size = 46, .color = palette::kInk, .weight = FontWeight::Medium, .wraps = true};
inline constexpr TextStyle kNote{
    .size = 34, .color = palette::kSlate, .weight = FontWeight::Medium, .wraps = true};
}  // namespace font

// Green is the screen's one main action, blue the others, gold what gives something, red what takes away.
enum class Tone { Green, Blue, Gold, Red, Purple, Grey };

namespace surface {
// A button's face, with its lip and sheen.
Box Raised(Tone tone, float radius = 40);
// The same colours lying flat: ribbons, tags, the fill of a bar.
Box Flat(Tone tone, float radius = 32);
// Flat and round with a white rim: tags, counts and ticks that sit on something else.
Box Rimmed(Tone tone, float rim = 5);
// Dark and solid with a white rim: notices over a busy screen.
Box Plaque(float radius = 56, float rim = 8);

// Dark and see-through, over a backdrop.
inline constexpr Box kGlass{.top = palette::kInk.WithAlpha(0.5F), .radius = 36};
inline constexpr Box kPill{.top = palette::kInk.WithAlpha(0.6F), .radius = Box::kRound};
// Light and solid, and a hollow within it.
inline constexpr Box kCard{
    .top = kWhite, .bottom = Color::Hex(0xDCEFFC), .radius = 44, .lip = 10, .lipColor = Color::Hex(0x9DBBDD)};
inline constexpr Box kWell{.top = Color::Hex(0xC6DFF4), .radius = 32};
// Dark and solid: tab bars, toasts.
inline constexpr Box kNight{.top = Color::Hex(0x24377A), .bottom = palette::kInk};
// Over everything that a dialog blocks.
inline constexpr Box kShade{.top = Color::Hex(0x0A1030, 0.72F)};
}  // namespace surface

namespace icon {
inline const Drawing kCoin{"coin"};
inline const Drawing kTrophy{"trophy"};
inline const Drawing kHint{"hint"};
inline const Drawing kRetry{"retry"};
inline const Drawing kExtraTime{"extra-time"};
inline const Drawing kStar{"mark-star"};
inline const Drawing kGift{"gift"};
inline const Drawing kLock{"lock"};
inline const Drawing kCrown{"crown"};
inline const Drawing kMedal{"medal"};
inline const Drawing kScroll{"scroll"};
inline const Drawing kSwords{"swords"};
inline const Drawing kMagnifier{"magnifier"};
// Points up.
inline const Drawing kHand{"hand"};
// White with a dark outline, for buttons.
inline const Drawing kClose{"close"};
inline const Drawing kCheck{"check"};
inline const Drawing kPlus{"plus"};
inline const Drawing kGear{"gear"};
inline const Drawing kVideo{"video"};
// Points right; turn the node for the other ways.
inline const Drawing kChevron{"chevron"};
// Plain white, to be tinted.
inline const Drawing kSparkle{"sparkle"};
inline const Drawing kGlow{"glow"};
inline const Drawing kRays{"rays"};

// By its letter in a position: KQRBNP white, kqrbnp black. No picture for any other.
Sprite ChessPiece(char letter);
}  // namespace icon

// Sorting orders. A scene's own nodes are at 0.
namespace layer {
inline constexpr int kHud = 100;
// Scenes loaded over another, and full-screen sheets.
inline constexpr int kSheet = 200;
inline constexpr int kTutorial = 300;
inline constexpr int kPopup = 400;
inline constexpr int kEffects = 500;
inline constexpr int kLoading = 600;
// What stands for the device itself: an advert, the purchase and share sheets.
inline constexpr int kSystem = 700;
inline constexpr int kToast = 800;
inline constexpr int kDeveloper = 900;
}  // namespace layer

namespace metrics {
inline constexpr float kPageWidth = 1080;
inline constexpr float kMargin = 40;
inline constexpr float kHudHeight = 150;
inline constexpr float kTabBarHeight = 180;
inline constexpr float kButtonHeight = 140;
}  // namespace metrics

}  // namespace torvik::scenes
