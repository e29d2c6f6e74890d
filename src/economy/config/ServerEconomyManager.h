// Reads the economy and milestone files once they are downloaded, holds them for the whole process, and
// announces them to the start-up chain.
#pragma once

#include "economy/config/ServerEconomyModel.h"
#include "engine/scene/Component.h"

namespace torvik::Economy::Server {

class ServerEconomyManager final : public Component {
public:
    bool isReady() const { return isReady_; }
    const ServerEconomyModel& ecoModel() const { return ecoModel_; }
    const ServerMilestoneModel& milestoneModel() const { return milestoneModel_; }

    // The arena's index from 0, or -1 for an unknown id.
    int GetMSIndex(std::string_view msID) const;

private:
    void OnCreated() override;
    void OnStarted() override;
    void MakeReady();

    ServerEconomyModel ecoModel_;
    ServerMilestoneModel milestoneModel_;
    bool isReady_ = false;
};

}  // namespace torvik::Economy::Server
