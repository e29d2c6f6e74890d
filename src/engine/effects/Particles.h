// Small pictures thrown from anywhere in its node's rectangle: a burst, a steady stream, or both.
#pragma once

#include <vector>

#include "engine/draw/Graphic.h"

namespace torvik {

class Particles final : public Graphic {
public:
    struct Between {
        float low = 0;
        float high = low;
    };

    struct Recipe {
        // Each particle takes one of each at random.
        std::vector<Sprite> sprites;
        std::vector<Color> colors{kWhite};
        int burst = 0;
        float perSecond = 0;
        Between seconds{0.6F, 1};
        Between size{20, 40};
        Between speed{200, 500};
        // Degrees anticlockwise from the right.
        Between direction{0, 360};
        Between spin;
        float gravity = 0;
        bool playsWhenShown = true;
    };

    explicit Particles(Recipe recipe) : recipe_(std::move(recipe)) {}

    void Play();
    // Those in the air fly on.
    void Stop() { streaming_ = false; }

    void Paint(const Painter& painter, Rect rect) const override;

private:
    struct Particle {
        Vec2 position;
        Vec2 velocity;
        float size = 0;
        float spin = 0;
        float age = 0;
        float lifetime = 0;
        std::size_t sprite = 0;
        Color color;
    };

    void OnEnabled() override;
    void OnDisabled() override;
    void OnFrame() override;
    void Emit();

    Recipe recipe_;
    std::vector<Particle> particles_;
    float due_ = 0;
    bool streaming_ = false;
};

}  // namespace torvik
