// The avatars that a player can choose from: a face, shown on a softly coloured tile.
#pragma once

#include <span>
#include <string_view>

#include "engine/draw/Sprite.h"
#include "engine/scene/Component.h"
#include "online/OnlineFwd.h"

namespace torvik {
namespace GameNakama {

struct DpOption {
    std::string_view id;
    std::string_view face;
    Color tile;
};

class DPOptionConfig {
public:
    // An unknown id gives the default face.
    Sprite GetDpSprite(std::string_view id) const;
    std::span<const DpOption> GetDpOptions() const;
    int totalOptions() const { return static_cast<int>(GetDpOptions().size()); }

    // The colour behind a face. Faces from elsewhere, such as the bots', get a steady one too.
    static Color TileColorOf(const Sprite& face);
};

}  // namespace GameNakama

namespace ProfileUtils {

class DpOptionManager final : public Component {
public:
    const DPOptionConfig& config() const { return config_; }

private:
    void OnCreated() override;

    DPOptionConfig config_;
};

}  // namespace ProfileUtils
}  // namespace torvik
