// The cost of a frame, undrawn and drawn in software at 540 x 960 or at TORVIK_BENCH_SIZE.
#include <benchmark/benchmark.h>

#include "app/Game.h"
#include "bench/BenchSize.h"
#include "engine/async/Task.h"
#include "engine/draw/Image.h"
#include "engine/draw/Label.h"
#include "engine/scene/Scenes.h"
#include "engine/tween/Tween.h"
#include "platform/desktop/draw/SoftwareRenderer.h"
#include "platform/desktop/raster/Fonts.h"

namespace torvik {
namespace {

// Measures single engine frames over two made-up scenes. Frame sets up fonts, renderer and engine,
// lets BuildCrowd or BuildRipple fill the root, and then steps a sixtieth of a second per
// iteration, drawing only when asked. The tweens loop forever and the routines never finish, so
// the load does not fade however many iterations run.
constexpr float kFrame = 1.0F / 60;
const Box kBackdrop{Color::Hex(0x9BFFE6), Color::Hex(0x12B4E8)};

Task<> KeepWaiting(float seconds) {
    while (true) co_await Seconds(seconds);
}

void Pulse(const Tween& tween) {
    tween.SetLoops(Tween::kForever, Loop::Yoyo);
}

void Decorate(Node& node, int index) {
    switch (index % 4) {
        // Only multiples of 4 come here, so the remainder gives just 25 different texts, 0 to 96,
        // repeated over the crowd.
        case 0: node.Add<Label>(std::to_string(index % 100), TextStyle{.size = 26, .outline = kBlack}); break;
        case 1: node.Add<Image>(Emoji{"🦊"}); break;
        case 2: node.Add<Image>(Glyph{"♞", kWhite, kBlack}); break;
        default: node.Add<Image>(Box{.top = kWhite, .radius = 10, .lip = 4, .lipColor = kBlack});
    }
}

// 1,000 nodes, with 100 running tweens scattered among them and 50 waiting routines.
void BuildCrowd(Node& root) {
    Node& grid = root.AddChild().Grid(25, {42, 46});
    for (int i = 0; i < 1000; ++i) Decorate(grid.AddChild(), i);
    const std::vector<Ref<Node>> nodes = grid.Children();
    for (int i = 0; i < 100; ++i) {
        // Picks one node out of every ten, at a shifting place: i = 8 gives 81, and i = 99 gives
        // 991. As i % 7 stays below 10, no node is picked twice.
        Node& node = *nodes[i * 10 + i % 7];
        const float seconds = 0.4F + static_cast<float>(i) / 200;
        if (i % 4 == 0) Pulse(tween::Scale(node, 1.6F, seconds));
        if (i % 4 == 1) Pulse(tween::MoveOffset(node, {60, 40}, seconds));
        if (i % 4 == 2) Pulse(tween::Rotate(node, 180, seconds));
        if (i % 4 == 3) Pulse(tween::Fade(node, 0.2F, seconds));
        // Even values of i only, which makes 50 routines. Each wakes again after its own number of
        // seconds, from 0.4 up to 0.895.
        if (i % 2 == 0) node.Run(KeepWaiting(seconds));
    }
}

// 64 squares, half of them with a piece, all scaling and fading at once.
void BuildRipple(Node& root) {
    Node& board = root.AddChild().Grid(8, {126, 126});
    for (int i = 0; i < 64; ++i) {
        Node& square = board.AddChild();
        // Adding the row number shifts the colours by one in each row: squares 7 and 8, the end of
        // one row and the start of the next, are both dark.
        square.Add<Image>(Box{Color::Hex((i + i / 8) % 2 == 0 ? 0xE8F6FF : 0x5AA9D6)});
        if (i < 16 || i >= 48) square.AddChild().Fill().Add<Image>(Glyph{"♛", kWhite, kBlack});
        const float seconds = 0.3F + static_cast<float>(i) / 300;
        Pulse(tween::Scale(square, 0.7F, seconds));
        Pulse(tween::Fade(square, 0.3F, seconds));
    }
}

void Frame(benchmark::State& state, void (*build)(Node&), bool isDrawn) {
    desktop::Fonts fonts;
    desktop::SoftwareRenderer renderer(fonts, AssetFolder("art"));
    // The engine is given the address of fonts, which is declared earlier and therefore outlives
    // it.
    Engine engine({.text = &fonts, .pixelSize = BenchSize().value_or(Vec2{540, 960})});
    Scenes::Root().AddChild().Fill().Add<Image>(kBackdrop);
    build(Scenes::Root());
    DrawList list;
    for (auto _ : state) {
        engine.Step(kFrame);
        if (!isDrawn) continue;
        engine.Draw(list);
        benchmark::DoNotOptimize(renderer.Render(list));
    }
}

BENCHMARK_CAPTURE(Frame, ThousandNodesUndrawn, BuildCrowd, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Frame, ThousandNodesDrawn, BuildCrowd, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Frame, RipplingBoardDrawn, BuildRipple, true)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace torvik
