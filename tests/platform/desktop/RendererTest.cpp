/*
 * Holds the software renderer's quick paths against plainer ones and asks for equal pixels:
 * patched frames against fresh ones, skipped hidden stamps against all stamps laid in order, lane
 * arithmetic against loops over channels. A DrawList goes to a Stamper, which turns its items into
 * stamps with cached rasters, and Composite lays those into a PixelView; SoftwareRenderer drives
 * both and returns the areas it changed. The fixture's renderer keeps its picture and cache
 * through a test, while Fresh and Still start without history. Random scenes use fixed seeds, and
 * counters guard against tests that pass without reaching their case.
 */
#include <gtest/gtest.h>

#include <numbers>
#include <random>
#include <thread>
#include <tuple>

#include "platform/desktop/draw/Compositor.h"
#include "platform/desktop/draw/Lanes.h"
#include "platform/desktop/draw/SoftwareRenderer.h"
#include "platform/desktop/raster/Fonts.h"
#include "support/Paths.h"
#include "tests/harness/Recorders.h"

namespace torvik::desktop {
namespace {

// In pixels, while item sizes are in units of half a pixel: an item that fills this screen from
// its corner has the size kScreen * 2.
constexpr Vec2 kScreen{200, 300};
// A pixel holds alpha in its top byte, then red, green and blue. This opaque black is also what
// Ink takes for bare background.
constexpr Pixel kBlackPixel = 0xFF000000;
constexpr Pixel kWhitePixel = 0xFFFFFFFF;
constexpr Color kRed = Color::Hex(0xFF0000);
const Box kButton{kRed, kWhite, 20, 4, kWhite, 8, kRed, 0.3F};

using Shape = decltype(DrawItem::shape);

// At half a pixel to the unit; `corner` is in pixels.
DrawItem Item(Shape shape, Vec2 corner, Vec2 size, float scale = 1, float degrees = 0) {
    // The halved scale turns units into pixels: a size of 120 at scale 1 covers 60 pixels, at 1.5
    // it covers 90. The clip is in pixels and spans kScreen, so tests on a larger screen must
    // replace it or their items are cut at 200 by 300.
    return {
        std::move(shape), size, Affine::Of(corner, degrees, Vec2{scale, scale} / 2), kWhite, {{}, kScreen}};
}

DrawList List(std::vector<DrawItem> items) {
    return {kScreen, 0.5F, std::move(items)};
}

// Tests pick from these by index or at random, so adding, removing or reordering a shape changes
// the scenes that the seeded tests draw.
std::vector<Shape> EveryKind() {
    return {kButton,
            Drawing{"coin"},
            Emoji{"🇵🇹"},
            Glyph{"♞", kWhite, kRed},
            TextRun{"Aя⭐", 40, FontWeight::ExtraBold, kWhite, 4, 2, kRed},
            Polygon{{{0, 0}, {120, 20}, {40, 50}, {100, 120}}}};
}

PixelRect Ink(const Bitmap& picture) {
    // Starts inside out, so that the first inked pixel sets each side; a picture with no ink keeps
    // a left beyond its right and counts as empty. Right and bottom are exclusive: a lone pixel at
    // (5, 7) gives {5, 7, 6, 8}.
    PixelRect ink{picture.Width(), picture.Height(), 0, 0};
    for (int y = 0; y < picture.Height(); ++y) {
        for (int x = 0; x < picture.Width(); ++x) {
            if (picture.Row(y)[x] == kBlackPixel) continue;
            // Rows are walked downwards, so the latest inked row is also the lowest and bottom
            // needs no maximum.
            ink = {std::min(ink.left, x), std::min(ink.top, y), std::max(ink.right, x + 1), y + 1};
        }
    }
    return ink;
}

class Renderer : public testing::Test {
protected:
    SoftwareRenderer Fresh() { return {fonts, ProjectFolder() / "assets/art"}; }
    // A renderer made for this one picture has no earlier frame to patch and no raster to borrow,
    // which makes its result the reference for renderers that have both.
    Bitmap Still(std::vector<DrawItem> items) { return Fresh().RenderStill(List(std::move(items))); }

    // Every stamp laid over the whole screen, back to front, from the stamps that RenderStill would use.
    Bitmap PaintedPlainly(const DrawList& list) {
        // With no helpers the jobs run on the calling thread, so the reference picture doesn't
        // depend on how work is shared out.
        Crew crew(0);
        Stamper stamper(fonts, ProjectFolder() / "assets/art", crew);
        // The same list twice tells the stamper that nothing moves between frames. Drawings may
        // still be in the making after that, so the last Update comes after AwaitDrawings, to take
        // up the finished ones; without it the stamps could hold a coarser raster than
        // RenderStill's.
        stamper.Update(list);
        stamper.Update(list);
        stamper.AwaitDrawings();
        stamper.Update(list);
        Bitmap picture(static_cast<int>(list.pixelSize.x), static_cast<int>(list.pixelSize.y));
        Clear(picture.Bounds(), PixelView::Of(picture));
        // The order of the stamps is the order of laying, and each gets the whole picture as its
        // area: no damage, no skipping of what is hidden.
        for (const Stamp& stamp : stamper.Stamps())
            Composite(stamp, picture.Bounds(), PixelView::Of(picture));
        return picture;
    }

    // Must stay declared before renderer: members are initialised in this order, and Fresh, which
    // makes the renderer, already uses the fonts.
    Fonts fonts;
    SoftwareRenderer renderer = Fresh();
};

TEST_F(Renderer, EveryKindOfShapeLandsInItsItemAndObeysItsClip) {
    for (const Shape& shape : EveryKind()) {
        DrawItem item = Item(shape, {50, 100}, {120, 120});
        const PixelRect ink = Ink(Still({item}));
        EXPECT_GT(ink.Width(), 40);
        // An intersection equal to the ink means that the ink lies within the bounds. The item
        // spans 50 to 110 across and 100 to 160 down; three pixels are allowed at either side,
        // none above or below.
        EXPECT_EQ(ink.Intersection({47, 100, 113, 160}), ink);

        item.clip = {{70, 125}, {85, 135}};
        const PixelRect clipped = Ink(Still({item}));
        EXPECT_FALSE(clipped.IsEmpty());
        EXPECT_EQ(clipped.Intersection({70, 125, 85, 135}), clipped);
    }
}

TEST_F(Renderer, TintMultipliesColourAndAlphaWhetherTurnedOrNot) {
    for (const float degrees : {0.0F, 20.0F}) {
        DrawItem veil = Item(Box{kWhite}, {50, 50}, {200, 200}, 1, degrees);
        veil.tint = kRed.WithAlpha(0.5F);
        // White times red at half alpha gives a red of 0x80, since 127.5 rounds up, and leaves 255
        // - 128 = 0x7F of the blue beneath. The pixel at column 80 of row 100 lies well inside the
        // veil at both angles, so edge smoothing plays no part.
        EXPECT_EQ(Still({Item(Box{Color::Hex(0x0000FF)}, {}, kScreen * 2), veil}).Row(100)[80], 0xFF80007F);
    }
}

TEST_F(Renderer, BoxesThatTouchBetweenPixelsLeaveNoSeam) {
    std::vector<DrawItem> squares;
    // Each square is 23.3 pixels wide, so neighbours meet inside a pixel. Smoothed edges covering
    // 0.3 and 0.7 of it would let 0.7 times 0.3, about a fifth, of the black through. Eight
    // squares reach 186.4, hence 186 whole white pixels.
    for (float i = 0; i < 8; ++i) squares.push_back(Item(Box{kWhite}, {i * 23.3F, 0}, {46.6F, 46.6F}));
    const Bitmap picture = Still(squares);
    EXPECT_EQ(std::count(picture.Row(10), picture.Row(10) + 186, kWhitePixel), 186);
}

TEST_F(Renderer, CapitalsAreCentredAndAsWideAsMeasured) {
    // Width is measured at a size of one, so it is multiplied by the text size of 100 to give
    // units; half of that is the width in pixels.
    const float width = fonts.Width("HEH", FontWeight::ExtraBold) * 100;
    const PixelRect ink = Ink(Still({Item(TextRun{"HEH", 100}, {20, 100}, {width, 200})}));
    // Top plus bottom is twice the centre, which spares a division: the item runs from 100 to 200
    // down, its middle is 150, and a tolerance of 2 on the sum lets the centre be off by one
    // pixel.
    EXPECT_NEAR(ink.top + ink.bottom, 2 * 150, 2);
    EXPECT_NEAR(ink.left + ink.right, 2 * 20 + width / 2, 2);
}

TEST_F(Renderer, ChessPiecesShareABaseAndKeepTheirHeights) {
    const PixelRect king = Ink(Still({Item(Glyph{"♚", kWhite, kRed}, {}, {400, 400})}));
    const PixelRect rook = Ink(Still({Item(Glyph{"♜", kWhite, kRed}, {}, {400, 400})}));
    EXPECT_NEAR(king.bottom, rook.bottom, 1);
    EXPECT_GT(king.Height(), rook.Height() + 5);
}

TEST_F(Renderer, DrawsAgainOnlyWhatChanged) {
    DrawList list = List({Item(kButton, {}, kScreen * 2), Item(Emoji{"🦊"}, {40, 40}, {30, 30})});
    renderer.Render(list);
    EXPECT_TRUE(renderer.Render(list).empty());

    // Only the stamp that changed, not the whole of its tiles.
    list.items[1].tint.a = 0.5F;
    // The fox's item is 15 pixels square from (40, 40), but the damage starts at row 41, as a
    // stamp's area follows its ink rather than its item.
    EXPECT_EQ(renderer.Render(list), (std::vector<PixelRect>{{40, 41, 55, 55}}));
    list.items[1].toPixels.origin.x += 10;
    // Both places must be drawn again: the old one, 40 to 55, to bare what was under it, and the
    // new one, 50 to 65. They overlap and come back as one area.
    EXPECT_EQ(renderer.Render(list), (std::vector<PixelRect>{{40, 41, 65, 55}}));
}

// Damage is narrowed to the stamps that came or went, which must not miss those that only changed places.
TEST_F(Renderer, StampsThatChangePlacesAreDrawnAgainWhileOthersMove) {
    // Fox and coin overlap in columns 60 to 70 and rows 50 to 70, so their order shows in the
    // pixels. The far button touches neither; when it moves, it makes damage elsewhere that could
    // hide a missed swap.
    const DrawItem fox = Item(Emoji{"🦊"}, {40, 40}, {60, 60});
    const DrawItem coin = Item(Drawing{"coin"}, {60, 50}, {60, 60});
    const DrawItem veil = Item(Box{kRed.WithAlpha(0.5F)}, {30, 30}, {100, 100});
    const DrawItem far = Item(kButton, {100, 200}, {60, 60});
    DrawItem moved = far;
    moved.toPixels.origin.y += 3;
    // The pairs cover a swap of opaque pictures, a swap with a translucent box, a stamp that gains
    // a twin, one that loses its twin, and a swap with nothing else moving. Twins matter because
    // matching stamps by equality alone can't tell one from two.
    const std::vector<std::pair<std::vector<DrawItem>, std::vector<DrawItem>>> frames{
        {{fox, coin, far}, {coin, fox, moved}}, {{fox, veil, far}, {veil, fox, moved}},
        {{fox, far}, {fox, fox, moved}},        {{fox, fox, far}, {fox, moved}},
        {{fox, coin, far}, {coin, fox, far}},
    };
    for (const auto& [before, after] : frames) {
        SoftwareRenderer patched = Fresh();
        // This picture is thrown away; the call is here to leave the earlier frame in the
        // renderer, so that the next one has something to patch.
        patched.RenderStill(List(before));
        ASSERT_TRUE(patched.RenderStill(List(after)) == Still(after))
            << before.size() << " to " << after.size();
    }
}

// A pixel comes out the same whatever area is being drawn, turned, grown, shrunk or flipped.
TEST_F(Renderer, AResampledStampIsTheSameDrawnWholeOrPixelByPixel) {
    for (const auto& [scale, degrees] :
         std::vector<std::pair<float, float>>{{1.3F, 0}, {0.7F, 12}, {1.1F, 180}, {1, 95}, {1.6F, -33}}) {
        DrawItem item = Item(kButton, {30, 40}, {180, 120}, scale, degrees);
        // Moves the turned item inwards, since turning about its corner could otherwise carry much
        // of it off the screen.
        item.toPixels.origin += Vec2{80, 90};
        Crew crew(0);
        Stamper stamper(fonts, ProjectFolder() / "assets/art", crew);
        stamper.Update(List({item}));
        ASSERT_EQ(stamper.Stamps().size(), 1U);
        const Stamp& stamp = stamper.Stamps()[0];
        // Aligned stamps are copied without resampling, so one of those would pass without testing
        // anything here.
        ASSERT_FALSE(stamp.IsAligned());
        Bitmap whole(static_cast<int>(kScreen.x), static_cast<int>(kScreen.y));
        Clear(whole.Bounds(), PixelView::Of(whole));
        // Copied after Clear, so that both pictures start from the same background.
        Bitmap pixelByPixel = whole;
        Composite(stamp, whole.Bounds(), PixelView::Of(whole));
        for (int y = 0; y < whole.Height(); ++y) {
            // Each call gets an area of one pixel. A sampling position that depended on where the
            // area begins, say through rounding errors added up along a row, would differ from the
            // drawing of the whole.
            for (int x = 0; x < whole.Width(); ++x)
                Composite(stamp, {x, y, x + 1, y + 1}, PixelView::Of(pixelByPixel));
        }
        EXPECT_GT(Ink(whole).Width(), 20) << degrees;
        EXPECT_TRUE(whole == pixelByPixel) << scale << " turned " << degrees;
    }
}

// A stamp covers, and samples, only its raster's ink and a pixel around it: laid over a busy picture, it
// leaves the same pixels as when it reads its whole raster over all it could reach, turned, scaled, stretched
// and tinted.
TEST_F(Renderer, AStampDrawnOnlyWhereItIsInkedChangesNoPixel) {
    std::mt19937 chance(5);
    Bitmap busy(static_cast<int>(kScreen.x), static_cast<int>(kScreen.y));
    for (int y = 0; y < busy.Height(); ++y) {
        for (int x = 0; x < busy.Width(); ++x) busy.Row(y)[x] = kBlackPixel | (chance() & 0xFFFFFF);
    }
    Crew crew(0);
    Stamper stamper(fonts, ProjectFolder() / "assets/art", crew);
    // Six shapes in seven placements make 42 stamps. The two counters ask that more than 20 were
    // really narrowed and more than 20 really resampled, or the equality below would prove little.
    int narrowed = 0;
    int resampled = 0;
    for (const Shape& shape : EveryKind()) {
        for (const auto& [size, scale, degrees] :
             std::vector<std::tuple<Vec2, float, float>>{{{120, 120}, 1, 0},
                                                         {{420, 90}, 1, 0},
                                                         {{160, 120}, 1.3F, 17},
                                                         {{420, 90}, 0.8F, -40},
                                                         {{120, 160}, 1.7F, 0},
                                                         {{160, 120}, 1, 180.5F},
                                                         {{420, 90}, 1.1F, 93}}) {
            DrawItem item = Item(shape, {40, 60}, size, scale, degrees);
            item.tint = std::array{kWhite, kRed, kWhite.WithAlpha(0.6F)}[chance() % 3];
            stamper.Update(List({item}));
            ASSERT_EQ(stamper.Stamps().size(), 1U);
            const Stamp& stamp = stamper.Stamps()[0];
            // What it was without knowing its ink.
            Stamp whole = stamp;
            // A copy of the raster itself, not of the pointer: the stamper's own raster must keep
            // its narrower ink, or both stamps would be drawn alike.
            auto raster = std::make_shared<Raster>(*stamp.raster);
            raster->inked = raster->bitmap.Bounds();
            whole.raster = raster;
            // The stretch widens a stamp on screen without adding columns to its raster, so it has
            // to be added to the bitmap's width here.
            const Rect all{{},
                           {static_cast<float>(raster->bitmap.Width() + stamp.stretch),
                            static_cast<float>(raster->bitmap.Height())}};
            // An aligned stamp leaves out the outermost pixel on each side of the raster, while a
            // resampled one takes the full extent, as its samples mix neighbouring pixels. The
            // result is cut to the picture, since Composite writes wherever the area says.
            whole.area = PixelRect::Nearest(stamp.toScreen.Bounds(stamp.IsAligned() ? all.Grown(-1) : all))
                             .Intersection(busy.Bounds());
            // The wide area has to contain the narrow one; only then does equality show that the
            // pixels left out would have changed nothing.
            ASSERT_EQ(whole.area.Intersection(stamp.area), stamp.area);
            narrowed += whole.area != stamp.area;
            resampled += !stamp.IsAligned();

            Bitmap inked = busy;
            Bitmap plain = busy;
            Composite(stamp, busy.Bounds(), PixelView::Of(inked));
            Composite(whole, busy.Bounds(), PixelView::Of(plain));
            // Two pictures left untouched would be equal too, so the stamp must have changed
            // something.
            EXPECT_NE(inked, busy);
            EXPECT_TRUE(inked == plain) << "size " << size.x << " scale " << scale << " turned " << degrees;
        }
    }
    EXPECT_GT(narrowed, 20);
    EXPECT_GT(resampled, 20);
}

TEST_F(Renderer, PatchedFramesEqualWholeOnes) {
    std::mt19937 chance(7);
    const auto upTo = [&](float most) { return std::uniform_real_distribution<float>(0, most)(chance); };
    const std::vector<Shape> shapes = EveryKind();
    std::vector<DrawItem> items(8, Item(kButton, {}, {100, 100}));
    for (int frame = 0; frame < 60; ++frame) {
        DrawItem& item = items[chance() % items.size()];
        // Corners start as far as 60 pixels beyond the top and left and may reach the right and
        // bottom edges, so clipping is exercised on all sides. Even frames keep a scale of 1 and
        // two in three aren't turned, which mixes aligned and resampled stamps.
        item = Item(shapes[chance() % shapes.size()], {upTo(260) - 60, upTo(360) - 60}, {160, 120},
                    frame % 2 == 0 ? 1 : upTo(2), frame % 3 == 0 ? upTo(360) : 0);
        item.tint.a = upTo(1);
        // The changed item also trades places with another, or with itself, so the stacking order
        // changes along with the shapes.
        std::swap(item, items[chance() % items.size()]);
        ASSERT_TRUE(renderer.RenderStill(List(items)) == Still(items)) << "frame " << frame;
    }
}

// Opaque boxes, whole or with round corners, stretched or not, hide what lies under them; only what shows
// through their corners and what is turned or translucent must be drawn under them. The screen is large
// enough for its rows to be shared out among threads, and each frame makes enough rasters for them too.
TEST_F(Renderer, WhatIsHiddenIsSkippedWithoutChangingAPixel) {
    constexpr Vec2 kLarge{720, 960};
    std::mt19937 chance(11);
    const auto upTo = [&](float most) { return std::uniform_real_distribution<float>(0, most)(chance); };
    const std::vector<Shape> shapes = EveryKind();
    for (int frame = 0; frame < 30; ++frame) {
        std::vector<DrawItem> items;
        for (int i = 0; i < 14; ++i) {
            const bool isCover = chance() % 2 == 0;
            // Where both conditions hold the button wins: item 9 has a remainder of 1 by four but
            // is divisible by three. The translucent covers can thus fall on items 1, 5 and 13;
            // what lies under those must still be drawn.
            const Shape shape =
                isCover ? Shape(i % 3 == 0 ? kButton : Box{kWhite.WithAlpha(i % 4 == 1 ? 0.6F : 1)})
                        : shapes[chance() % shapes.size()];
            const Vec2 size =
                isCover ? Vec2{upTo(1600) + 40, upTo(2000) + 40} : Vec2{160, 120} * (1 + upTo(3));
            DrawItem item = Item(shape, {upTo(800) - 60, upTo(1000) - 60}, size, frame % 4 == 0 ? upTo(2) : 1,
                                 frame % 5 == 0 ? upTo(360) : 0);
            item.tint = std::array{kWhite, kRed, kWhite.WithAlpha(0.5F)}[chance() % 3];
            // Item clips to the small screen, which would leave most of this larger one bare.
            item.clip = {{}, kLarge};
            items.push_back(std::move(item));
        }
        const DrawList list{kLarge, 0.5F, items};
        // The renderer is kept from frame to frame, so this checks patching and skipping together.
        ASSERT_TRUE(renderer.RenderStill(list) == PaintedPlainly(list)) << "frame " << frame;
    }
}

// Laying a pixel leaves an opaque one as it is and a clear one as nothing, whatever lies under: what lets
// the compositor skip the blend for both. Channels are weighed apart, so each value in each is all there is.
TEST(Blending, AnOpaquePixelReplacesAndAClearOneKeeps) {
    for (Pixel value = 0; value <= 0xFF; ++value) {
        // Repeats the value in all four channels: 0x40 becomes 0x40404040.
        const Pixel below = value * 0x01010101;
        EXPECT_EQ(Over(0, below), below);
        for (const Pixel opaque : {kBlackPixel, kWhitePixel, 0xFF123456, 0xFF000000 | (value * 0x010101)})
            EXPECT_EQ(Over(opaque, below), opaque);
    }
}

// A sample weighs each channel on its own, the row's two pixels first and then the two rows, rounding down
// each time, whatever lies in the other channels: a carry between them would tint soft edges.
TEST(Blending, ASampleMixesEachChannelOnItsOwn) {
    const auto plainly = [](const std::array<Pixel, 4>& four, std::uint32_t across, std::uint32_t down) {
        Pixel mixed = 0;
        for (int shift = 0; shift < 32; shift += 8) {
            const auto channel = [&](int i) { return four[i] >> shift & 0xFF; };
            // Weights are out of 256 but go up to 255, so the left pixel keeps at least 1/256.
            // With 255 on the left, 0 on the right and across at 128, the channel is 255 * 128 >>
            // 8 = 127.
            const std::uint32_t upper = (channel(0) * (256 - across) + channel(1) * across) >> 8;
            const std::uint32_t lower = (channel(2) * (256 - across) + channel(3) * across) >> 8;
            // The shift down by eight comes first and drops the fraction; shifting straight to the
            // channel's place would leave those bits in the channel below.
            mixed |= (upper * (256 - down) + lower * down) >> 8 << shift;
        }
        return mixed;
    };
    std::mt19937 chance(3);
    const std::array<Pixel, 6> extremes{0, kWhitePixel, kBlackPixel, 0x80808080, 0x00FF00FF, 0xFF00FF00};
    for (int trial = 0; trial < 600; ++trial) {
        std::array<Pixel, 4> four{};
        // Half the pixels are extremes such as 0x00FF00FF, where full channels stand beside empty
        // ones and a carry or borrow between them would show; the rest are random.
        for (Pixel& pixel : four) pixel = chance() % 2 == 0 ? extremes[chance() % extremes.size()] : chance();
        const std::array<Pixel, 2> above{four[0], four[1]};
        const std::array<Pixel, 2> below{four[2], four[3]};
        for (std::uint32_t across = 0; across < 256; ++across) {
            // Taking across and 255 - across as well runs both weights over their full range
            // together, without trying all 65,536 pairs for each of the 600 trials.
            for (const std::uint32_t down : {0U, 1U, 127U, 128U, 255U, across, 255 - across}) {
                ASSERT_EQ(lanes::Bilinear(above.data(), below.data(), across, down),
                          plainly(four, across, down))
                    << std::hex << four[0] << " " << four[1] << " " << four[2] << " " << four[3] << std::dec
                    << " across " << across << " down " << down;
            }
        }
    }
}

// A stamp on whole pixels, tinted in each of three ways and stretched or not, lays each of its pixels as Over
// would, one by one, whatever its alpha, over a busy picture, and from odd columns as from even ones.
TEST(Blending, AStampOnWholePixelsLaysEachPixelAsOver) {
    std::mt19937 chance(9);
    const std::array<Pixel, 5> extremes{0, kWhitePixel, kBlackPixel, 0x80808080, 0x01010101};
    const auto any = [&] {
        return chance() % 2 == 0 ? extremes[chance() % extremes.size()] : static_cast<Pixel>(chance());
    };
    // The odd width leaves a pixel over at the end of a row for code that works on several at a
    // time.
    Bitmap busy(61, 40);
    for (int y = 0; y < busy.Height(); ++y) std::generate_n(busy.Row(y), busy.Width(), any);
    auto raster = std::make_shared<Raster>(Raster{.bitmap = Bitmap(23, 17)});
    for (int y = 0; y < 17; ++y) std::generate_n(raster->bitmap.Row(y), 23, any);
    const auto tinted = [](Pixel pixel, Pixel tint) {
        Pixel result = 0;
        for (int shift = 0; shift < 32; shift += 8)
            result |= ((pixel >> shift & 0xFF) * ((tint >> shift & 0xFF) + 1)) >> 8 << shift;
        // A tint with four equal channels only fades, and goes through Faded, whose rounding is
        // the one to match. Of the tints below, 0x99999999 takes that way and 0x80402010 the sum
        // by channels.
        return tint == (tint >> 24) * 0x01010101 ? Faded(pixel, tint >> 24) : result;
    };
    for (const Pixel tint : {0xFFFFFFFFU, 0x99999999U, 0x01010101U, 0x80402010U, 0xFF804020U}) {
        for (const int stretch : {0, 7}) {
            // The first area is the whole 23 by 17 raster; the others begin inside it, at column 5
            // and row 3, and at column 2 and row 2. They catch a reader that starts from the
            // raster's corner instead of the area's.
            for (const auto& [left, top, area] : std::vector<std::tuple<int, int, PixelRect>>{
                     {3, 2, {3, 2, 26, 19}}, {4, 5, {9, 8, 26, 20}}, {10, 1, {12, 3, 27, 14}}}) {
                const Stamp stamp{.raster = raster,
                                  .stretch = stretch,
                                  .toScreen = {.origin = {static_cast<float>(left), static_cast<float>(top)}},
                                  .tint = tint,
                                  .area = area};
                ASSERT_TRUE(stamp.IsAligned());
                Bitmap drawn = busy;
                Composite(stamp, busy.Bounds(), PixelView::Of(drawn));
                Bitmap plain = busy;
                const int middle = stamp.MiddleColumn();
                for (int y = area.top; y < area.bottom; ++y) {
                    for (int x = area.left; x < area.right; ++x) {
                        const int column = x - left;
                        // Columns up to the middle are read as they are, the middle one is then
                        // repeated for the length of the stretch, and the rest are read from
                        // further left. With a middle of 11 and a stretch of 7, columns 12 to 18
                        // read 11 and column 19 reads 12.
                        const int read = column <= middle ? column : std::max(middle, column - stretch);
                        plain.Row(y)[x] =
                            Over(tinted(raster->bitmap.Row(y - top)[read], tint), busy.Row(y)[x]);
                    }
                }
                ASSERT_TRUE(drawn == plain) << std::hex << tint << std::dec << " stretch " << stretch
                                            << " at " << area.left << ", " << area.top;
            }
        }
    }
}

// A scaled box's opaque middle is opaque pixel for pixel, at every scale and offset a pulse passes through,
// stretched or not, tinted or not; and it is most of the box, so that what lies under it is skipped.
TEST_F(Renderer, AScaledStampIsOpaqueWhereverItSaysItIs) {
    Crew crew(0);
    Stamper stamper(fonts, ProjectFolder() / "assets/art", crew);
    int scaled = 0;
    for (const Shape& shape : {Shape{kButton}, Shape{Box{kRed}}}) {
        for (const Vec2 size : {Vec2{180, 120}, Vec2{420, 90}}) {
            for (int step = 1; step <= 40; ++step) {
                // The divisors 7 and 11 give a different fraction of a pixel across and down at
                // nearly every step, while the scale climbs from 1.006 to 1.244.
                DrawItem item = Item(shape, {30 + step / 7.0F, 40 + step / 11.0F}, size, 1 + step * 0.0061F);
                item.tint = step % 2 == 0 ? kWhite : kRed;
                stamper.Update(List({item}));
                const Stamp& stamp = stamper.Stamps().at(0);
                if (stamp.IsAligned()) continue;
                ++scaled;
                // Three times as wide as the item's clip: an opaque area claimed beyond the clip
                // would meet zeros there and fail.
                Bitmap picture(static_cast<int>(kScreen.x) * 3, static_cast<int>(kScreen.y));
                // Filled with zeros rather than cleared, so that the alpha read back comes from
                // the stamp alone and not from an opaque background.
                for (int y = 0; y < picture.Height(); ++y) std::fill_n(picture.Row(y), picture.Width(), 0);
                Composite(stamp, picture.Bounds(), PixelView::Of(picture));
                const PixelRect opaque = OpaqueArea(stamp);
                // An empty opaque area would let the loop below pass without looking at a pixel.
                // More than a third of the stamp's area is required, and the products are taken in
                // 64 bits.
                EXPECT_GT(std::int64_t{opaque.Width()} * opaque.Height(),
                          std::int64_t{stamp.area.Width()} * stamp.area.Height() / 3)
                    << "step " << step;
                for (int y = opaque.top; y < opaque.bottom; ++y) {
                    for (int x = opaque.left; x < opaque.right; ++x)
                        ASSERT_EQ(picture.Row(y)[x] >> 24, 0xFFU)
                            << "step " << step << " at " << x << ", " << y;
                }
            }
        }
    }
    EXPECT_GT(scaled, 100);
}

// A button pulsing over a crowd, with more moving over it, patched frame by frame, as the lobby draws it; the
// same stamps laid plainly over the whole screen, frame after frame, give the same pictures.
TEST_F(Renderer, WhatAPulsingButtonHidesIsSkippedInMotion) {
    constexpr Vec2 kLarge{720, 960};
    const std::vector<Shape> under{kButton, Box{kRed}, Box{kWhite.WithAlpha(0.5F)}};
    Crew crew(0);
    // Kept through all frames and given the same lists as the renderer, because the raster chosen
    // for a moving item depends on the frames before. PaintedPlainly would bring each list to rest
    // and could choose others.
    Stamper plain(fonts, ProjectFolder() / "assets/art", crew);
    Bitmap picture(static_cast<int>(kLarge.x), static_cast<int>(kLarge.y));
    int skipping = 0;
    for (int frame = 0; frame < 24; ++frame) {
        const float beat = std::sin(static_cast<float>(frame) / 6);
        std::vector<DrawItem> items;
        for (int i = 0; i < 12; ++i) {
            items.push_back(Item(under[i % under.size()], {i * 50.0F + beat * 9, i * 70.0F - beat * 5},
                                 {260, 200}, i % 3 == 0 ? 1.1F + beat / 10 : 1));
        }
        // Its scale stays between about 1.02 and 1.1 over the 24 frames, so it is drawn enlarged
        // throughout, apart from frames where its stamp happens to be aligned.
        items.push_back(Item(kButton, {120 - beat * 20, 300 - beat * 12}, {520, 260}, 1.05F + beat / 20));
        items.push_back(Item(Box{kWhite.WithAlpha(0.7F)}, {300, 380 + beat * 30}, {120, 120}));
        for (DrawItem& item : items) item.clip = {{}, kLarge};
        const DrawList list{kLarge, 0.5F, items};
        renderer.Render(list);
        plain.Update(list);
        Clear(picture.Bounds(), PixelView::Of(picture));
        for (const Stamp& stamp : plain.Stamps()) Composite(stamp, picture.Bounds(), PixelView::Of(picture));
        ASSERT_TRUE(renderer.Picture() == picture) << "frame " << frame;
        // The button is the last item but one, under the small translucent box, and its stamp
        // holds the same place from the end.
        const Stamp& button = plain.Stamps().at(plain.Stamps().size() - 2);
        // Counts the frames where the button is resampled and still claims an opaque area, the
        // case this test is about; more than half of the 24 must be such.
        if (!button.IsAligned() && !OpaqueArea(button).IsEmpty()) ++skipping;
    }
    EXPECT_GT(skipping, 12);
}

// As a new scene under its veil: what the veil hides whole is made aside, and is there when the veil lifts.
TEST_F(Renderer, WhatACoverHidesWaitsBehindItAndShowsWhenItLifts) {
    const std::vector<Shape> shapes = EveryKind();
    std::vector<DrawItem> items;
    for (int i = 0; i < 12; ++i)
        items.push_back(Item(shapes[i % shapes.size()], {i * 13.0F - 20, i * 23.0F - 10}, {140, 110}));
    // At half a pixel to the unit this is 220 by 320 pixels from (-10, -10), so it reaches ten
    // pixels past each edge and its own corners and border can't let anything show.
    const DrawItem cover = Item(Box{kRed}, {-10, -10}, kScreen * 2 + Vec2{40, 40});
    items.insert(items.end(), {cover, Item(Emoji{"🦊"}, {40, 40}, {30, 30})});
    // Taken after the last insertion, since growing the vector could move its items and leave the
    // reference dangling.
    DrawItem& veil = items[items.size() - 2];

    Crew crew(0);
    Stamper stamper(fonts, ProjectFolder() / "assets/art", crew);
    // The cover comes alone first, so its raster is ready when the twelve items appear beneath it.
    stamper.Update(List({cover}));
    stamper.Update(List(items));
    EXPECT_EQ(stamper.Stamps().size(), 2U) << "only the cover and what lies on it";

    renderer.Render(List({cover}));
    // At 1 the veil hides all below it, at 0.9 they must show through at once, and at 0 it is
    // gone. Changing it through the reference alters the items that the next list copies.
    for (const float opacity : {1.0F, 0.9F, 0.0F}) {
        veil.tint.a = opacity;
        const DrawList list = List(items);
        renderer.Render(list);
        ASSERT_TRUE(renderer.Picture() == PaintedPlainly(list)) << "under a veil of " << opacity;
    }
}

// Into a window's pixels, whose rows may be longer than the picture's; large enough to be shared out.
TEST_F(Renderer, CopiesOutJustTheAreasAskedFor) {
    constexpr int kWidth = 600;
    constexpr int kHeight = 500;
    constexpr int kPitch = kWidth + 24;
    // Covers 650 by 550 pixels from (-10, -10), more than the whole picture.
    DrawItem cover = Item(kButton, {-10, -10}, {1300, 1100});
    cover.clip = {{}, {kWidth, kHeight}};
    renderer.Render({{kWidth, kHeight}, 0.5F, {cover}});
    const std::vector<PixelRect> areas{{0, 0, kWidth, 300}, {40, 300, 90, 470}};
    // The fill marks pixels that nobody wrote, so a copy that strays outside the areas is seen.
    std::vector<Pixel> window(static_cast<std::size_t>(kPitch) * kHeight, 0x12345678);
    renderer.CopyOut(areas, {window.data(), kWidth, kHeight, kPitch});
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kPitch; ++x) {
            // Columns from 600 on lie in neither area, so this also checks that the 24 spare
            // pixels at the end of each row are left alone.
            const bool isAsked = std::ranges::any_of(areas, [&](PixelRect area) {
                return x >= area.left && x < area.right && y >= area.top && y < area.bottom;
            });
            const Pixel expected = isAsked ? renderer.Picture().Row(y)[x] : 0x12345678;
            ASSERT_EQ(window[static_cast<std::size_t>(y) * kPitch + x], expected) << x << ", " << y;
        }
    }
}

// As in the window: the first frame is drawn into the picture before the window opens, and every later one
// straight into the window's pixels, whose rows are longer, and which it sometimes loses. Large enough for
// the rows to be shared out among threads.
TEST_F(Renderer, DrawsStraightIntoTheWindowAsIntoItsPicture) {
    constexpr int kWidth = 600;
    constexpr int kHeight = 500;
    constexpr int kPitch = kWidth + 24;
    constexpr Pixel kLost = 0x12345678;
    std::vector<Pixel> window(static_cast<std::size_t>(kPitch) * kHeight, kLost);
    const PixelView pixels{window.data(), kWidth, kHeight, kPitch};
    const auto isLikePicture = [&] {
        for (int y = 0; y < kHeight; ++y) {
            const Pixel* row = pixels.Row(y);
            // The first 600 pixels of a row must match the picture, and the 24 after them must
            // still hold the mark, as a write there would be outside the window's visible part.
            if (!std::equal(row, row + kWidth, renderer.Picture().Row(y)) ||
                std::any_of(row + kWidth, row + kPitch, [&](Pixel pixel) { return pixel != kLost; }))
                return false;
        }
        return true;
    };

    std::mt19937 chance(5);
    const auto upTo = [&](float most) { return std::uniform_real_distribution<float>(0, most)(chance); };
    const std::vector<Shape> shapes = EveryKind();
    std::vector<DrawItem> items(6, Item(Box{kRed}, {}, {2 * kWidth, 2 * kHeight}));
    SoftwareRenderer direct = Fresh();
    for (int frame = 0; frame < 40; ++frame) {
        DrawItem& item = items[chance() % items.size()];
        const bool isCover = chance() % 3 == 0;
        item = Item(isCover ? Shape(kButton) : shapes[chance() % shapes.size()],
                    {upTo(700) - 60, upTo(600) - 60}, isCover ? Vec2{upTo(1200), upTo(1000)} : Vec2{160, 120},
                    frame % 2 == 0 ? 1 : upTo(2), frame % 3 == 0 ? upTo(360) : 0);
        item.tint.a = frame % 4 == 0 ? upTo(1) : 1;
        item.clip = {{}, {kWidth, kHeight}};
        const DrawList list{{kWidth, kHeight}, 0.5F, items};

        std::vector<PixelRect> damage = renderer.Render(list);
        // The first list goes into the picture of direct, then again into the window below. The
        // other renderer is given it twice as well, so that both have seen the same frames; and as
        // the window holds nothing yet, the whole of it must be reported as drawn.
        if (frame == 0) {
            direct.Render(list);
            renderer.Render(list);
            damage = {pixels.Bounds()};
        }
        // On frames 7, 17, 27 and 37 the window's pixels are lost. Forget tells direct not to
        // build on them, and it must then draw and report the whole window, though the list
        // changed only in part.
        if (frame % 10 == 7) {
            direct.Forget();
            for (int y = 0; y < kHeight; ++y) std::fill_n(pixels.Row(y), kWidth, kLost);
            damage = {pixels.Bounds()};
        }
        // The areas must match as well as the pixels: a window is shown by them, so one left out
        // would leave old pixels on screen.
        ASSERT_EQ(direct.Render(list, pixels), damage) << "frame " << frame;
        ASSERT_TRUE(isLikePicture()) << "frame " << frame;
        // Once it draws into the window, the renderer no longer keeps a picture of its own, and so
        // can't patch from one.
        ASSERT_TRUE(direct.Picture().Bounds().IsEmpty());
    }
}

TEST_F(Renderer, AnimationMakesFewRastersAndComesToRestSharp) {
    for (const Shape& shape : EveryKind()) {
        const std::size_t before = renderer.Cache().RastersMade();
        // The scale grows from 0.025 to 60 / 40 = 1.5 and ends where the resting item below
        // stands. A raster for each size would make 60, but at most 4 are allowed.
        for (float frame = 1; frame <= 60; ++frame)
            renderer.Render(List({Item(shape, {}, {120, 120}, frame / 40)}));
        EXPECT_LE(renderer.Cache().RastersMade() - before, 4U);

        // Scaled by one and a half, it looks as it would on a screen that much denser.
        const DrawItem resting = Item(shape, {}, {120, 120}, 1.5F);
        renderer.Render(List({resting}));
        EXPECT_TRUE(renderer.Picture() == Fresh().RenderStill({kScreen, 0.75F, {resting}}));
    }
}

// Within the enlargement a rung allows, a pulsing picture is drawn from its raster at rest; beyond it, from
// rungs of its own.
TEST_F(Renderer, APicturePulsingNearItsRestBorrowsItsRasterAtRest) {
    for (const Shape& shape : {Shape{Drawing{"coin"}}, Shape{Emoji{"🇵🇹"}}, Shape{Glyph{"♞", kWhite, kRed}}}) {
        const auto pulse = [&](float top) {
            const std::size_t before = renderer.Cache().RastersMade();
            for (float frame = 0; frame <= 20; ++frame) {
                // The sine runs from 0 to pi over 21 frames, so the scale leaves 1, peaks at top
                // in frame 10 and comes back to about 1.
                const float scale = 1 + (top - 1) * std::sin(frame / 20 * std::numbers::pi_v<float>);
                renderer.Render(List({Item(shape, {}, {180, 180}, scale)}));
            }
            return renderer.Cache().RastersMade() - before;
        };
        // The raster at rest has to exist before the first pulse, or making it would be counted
        // there. The small pulse also comes before the large one, whose rungs would be in the
        // cache by then.
        renderer.Render(List({Item(shape, {}, {180, 180})}));
        EXPECT_EQ(pulse(1.2F), 0U);
        EXPECT_GT(pulse(1.9F), 0U);
    }
}

// A picture coming in to its size, as a popup or a screen's part does, is drawn in motion from the raster it
// will rest with, rather than from a larger rung of the ladder that is dropped when it stops.
TEST_F(Renderer, APictureGrowingToItsSizeMakesOnlyTheRasterItRestsWith) {
    for (const Shape& shape : {Shape{Drawing{"coin"}}, Shape{Emoji{"🇵🇹"}}, Shape{Glyph{"♞", kWhite, kRed}}}) {
        SoftwareRenderer growing = Fresh();
        // Grows from 0.85 to 0.85 + 0.15, which may miss 1 by a rounding error; the render after
        // the loop gives the scale as exactly 1.
        for (float frame = 0; frame <= 10; ++frame)
            growing.Render(List({Item(shape, {}, {180, 180}, 0.85F + 0.015F * frame)}));
        growing.Render(List({Item(shape, {}, {180, 180})}));
        EXPECT_EQ(growing.Cache().RastersMade(), 1U);
        EXPECT_TRUE(growing.RenderStill(List({Item(shape, {}, {180, 180})})) ==
                    Still({Item(shape, {}, {180, 180})}));
    }
}

TEST_F(Renderer, ALargeDrawingShowsAtOnceAndSharpensLater) {
    const DrawList list = List({Item(Drawing{"coin"}, {-100, -100}, {1100, 1100})});
    renderer.Render(list);
    // A copy, as the renderer goes on drawing into its own picture and the comparison below needs
    // the first state.
    const Bitmap early = renderer.Picture();
    EXPECT_FALSE(Ink(early).IsEmpty());

    const auto patience = std::chrono::steady_clock::now() + std::chrono::minutes(1);
    // The list doesn't change, so a frame that reports damage means a sharper raster has arrived.
    // If none comes within a minute the loop ends and the comparison after it fails, instead of
    // hanging.
    while (renderer.Render(list).empty() && std::chrono::steady_clock::now() < patience)
        std::this_thread::yield();
    EXPECT_FALSE(renderer.Picture() == early);
    EXPECT_TRUE(renderer.Picture() == Fresh().RenderStill(list));
}

TEST_F(Renderer, MemoryStaysBounded) {
    // The box covers 4000 by 1000 pixels, which at four bytes each would take 16 million bytes.
    // Staying below 200,000 means that its raster can't hold the plain middle at full size.
    renderer.Render(List({Item(kButton, {}, {8000, 2000})}));
    EXPECT_LT(renderer.Cache().Bytes(), 200'000U);

    for (float frame = 0; frame < 200; ++frame) {
        // One corner moves with the frame, so each polygon is a new shape. At 200 by 300 pixels a
        // raster takes about 240,000 bytes, and 200 of them would come to 48 million, well over
        // the bound of ten megabytes: old ones must be dropped.
        renderer.Render(List({Item(Polygon{{{0, 0}, {400, frame}, {400, 600}}}, {}, {400, 600})}));
        ASSERT_LE(renderer.Cache().Bytes(), 10U << 20);
    }
}

TEST_F(Renderer, AbsurdItemsDoNoHarm) {
    // Made before the first render, so that it hears what is logged from then on.
    const harness::CapturedLog log;
    for (const Shape& shape : EveryKind()) {
        for (const float absurd : {0.0F, -1.0F, 1e-9F, 1e4F, 1e30F, NAN, INFINITY}) {
            // The value is tried as a position, as a width and as a scale. Nothing is asked of the
            // picture; rendering just has to return, even for NaN, for which every ordering
            // comparison is false.
            renderer.RenderStill(List({Item(shape, {absurd, 0}, {100, 100}), Item(shape, {}, {absurd, 100}),
                                       Item(shape, {}, {100, 100}, absurd)}));
        }
    }
    const std::vector<DrawItem> empty{Item(Drawing{"absent"}, {}, {99, 99}), Item(Emoji{}, {}, {99, 99}),
                                      Item(Glyph{}, {}, {99, 99}), Item(Polygon{}, {}, {99, 99})};
    // An unknown drawing, an empty emoji or glyph and a polygon without points each leave the
    // background as it was.
    EXPECT_TRUE(Ink(renderer.RenderStill(List(empty))).IsEmpty());
    EXPECT_EQ(log.Count("absent.svg"), 1);
}

TEST(Fonts, FindAGlyphForOtherScriptsAndJoinEmojiSequences) {
    Fonts fonts;
    for (const char* text : {"Привет", "Ελλάδα", "مرحبا", "हिन्दी", "日本", "♞✓…"}) {
        // Glyph 0 is the one a font shows for characters it lacks, so any other index means that
        // some font was found for the character.
        for (const ShapedGlyph& glyph : fonts.Shape(text, FontWeight::Medium).glyphs)
            EXPECT_NE(glyph.index, 0U) << text;
    }
    for (const char* emoji : {"🇧🇷", "⚔️", "1️⃣", "👍🏽", "👩‍🚀"}) {
        const ShapedLine line = fonts.Shape(std::string("a") + emoji + "b", FontWeight::ExtraBold);
        // One glyph for "a", one for "b" and one for the whole sequence between them, though it is
        // several code points long: the astronaut is a woman, a joiner and a rocket, and a flag is
        // two letters.
        ASSERT_EQ(line.glyphs.size(), 3U) << emoji;
        // The keycap begins with an ordinary digit, which a text font has too; the sequence must
        // go to the pictorial face as a whole.
        EXPECT_TRUE(line.glyphs[1].face->IsPictorial()) << emoji;
    }
}

}  // namespace
}  // namespace torvik::desktop
