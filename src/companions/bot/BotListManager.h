// The cast of bots. It publishes their faces and flags when it starts, for CreateNewBot to choose from.
#pragma once

#include <string>
#include <vector>

#include "core/util/Containers.h"
#include "engine/draw/Sprite.h"
#include "engine/scene/Component.h"

namespace torvik {
namespace Offline::BotConfigs {

struct BotFlagConfig {
    // An id without a pair gets the default flag or, failing that, the first pair's.
    std::string GetBotFlag(const std::string& id) const;

    // Face ids with their country codes.
    std::vector<DataPair<std::string, std::string>> botFlags;
    std::string defaultFlag;
};

}  // namespace Offline::BotConfigs

using Offline::BotConfigs::BotFlagConfig;

struct BotFace {
    // Also the bot's name.
    std::string id;
    Sprite sprite;
};

struct BotCast {
    std::vector<BotFace> arrSpriteBotFaces;
    // One for each tutorial battle, in order.
    std::vector<BotFace> arrSpriteFTUEBotFaces;
    BotFlagConfig botFlagConf;
};

namespace Ondrix {

class BotListManager final : public Component {
public:
    explicit BotListManager(BotCast cast) : cast_(std::move(cast)) {}

private:
    void OnStarted() override;

    BotCast cast_;
};

}  // namespace Ondrix

namespace OndrixUtils {

const BotFace& GetNewBotFace();
// The first face for an unknown id.
Sprite GetBotFace(const std::string& id);
std::string GetBotFlag(const std::string& id);

}  // namespace OndrixUtils
}  // namespace torvik
