/*
 * Keeps a single instance alive across scene loads and throws from its frame callback at a fixed
 * interval of frames.
 */
#include "core/devtools/CrashlyticsTest.h"

#include <stdexcept>

#include "engine/base/ProcessState.h"
#include "engine/scene/Scenes.h"

namespace torvik::Extern {
namespace {

constexpr int kFramesBetweenExceptions = 600;

}  // namespace

void CrashlyticsTest::OnCreated() {
    auto& instance = ProcessState<Ref<CrashlyticsTest>>();
    if (instance) return GetNode().Destroy();
    instance = this;
    Scenes::KeepAcrossLoads(GetNode());
}

void CrashlyticsTest::OnFrame() {
    // The counter starts at 0, so the first frame throws; after that 600 frames pass before the
    // next throw.
    if (updatesBeforeException_-- > 0) return;
    // Reset before the throw, because nothing after it runs.
    updatesBeforeException_ = kFramesBetweenExceptions;
    throw std::runtime_error("test exception please ignore");
}

}  // namespace torvik::Extern
