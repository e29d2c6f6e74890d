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

    int totalOptions() const { return static_cast<int>(botFlags.size()); }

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

struct BotFaceConfig {
    // Ids with their pictures.
    std::vector<DataPair<std::string, Sprite>> dpOptions;
};

struct BotCast {
    BotFaceConfig botFaceConfig;
    // One for each tutorial battle, in order.
    BotFaceConfig ftueBotFaceConfig;
    BotFlagConfig botFlagConfig;
};

namespace Ondrix {

class BotListManager final : public Component {
public:
    explicit BotListManager(BotCast cast) : cast_(std::move(cast)) {}

    // Makes the two face lists anew.
    void CureDataForOndrix();

private:
    void OnStarted() override;

    BotCast cast_;
    std::vector<BotFace> arrSpriteBotFaces_;
    std::vector<BotFace> arrSpriteFTUEBotFaces_;
};

}  // namespace Ondrix

namespace OndrixUtils {

const BotFace& GetNewBotFace();
// The first face for an unknown id.
Sprite GetBotFace(const std::string& id);
bool IsBotFace(const std::string& id);
std::string GetBotFlag(const std::string& id);

}  // namespace OndrixUtils
}  // namespace torvik
