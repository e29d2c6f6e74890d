/*
 * Implements the properties that take more than reading or writing one key as it stands: a node
 * that may be absent, flags kept as ints, a level kept by name, a pair spread over two keys and
 * the first version run. Constructing a saver records that version if none is stored yet.
 */
#include "core/saving/ProgressSaver.h"

#include "platform/Platform.h"
#include "platform/device/Device.h"
#include "support/Log.h"

namespace torvik {
namespace {

constexpr SavedText kCurrNode{"progress-node"};
constexpr SavedInt kFtueComplete{"progress-ftueComplete"};
// Negated, so that a fresh installation is at its first match.
constexpr SavedInt kPastFirstMatch{"progress-firstMatch"};
constexpr SavedText kExpertise{"player-expertise"};
constexpr SavedInt kBigMilestone{"ProgressMs"};
constexpr SavedInt kSubMilestone{"ProgressSMs"};
constexpr SavedText kStartAppVersion{"analytics-startAppVersion"};

}  // namespace

ProgressSaver::ProgressSaver() {
    RememberStartAppVersion();
    Log::Info("ProgressSaver :: initialized");
}

std::optional<std::string> ProgressSaver::CurrNode() const {
    // Tests the key and not the text, so a saved empty node stays distinct from no node at all.
    return PreferenceStore::HasKey(kCurrNode.key) ? std::optional(kCurrNode.Get()) : std::nullopt;
}

void ProgressSaver::SetCurrNode(std::string_view node) {
    kCurrNode.Set(node);
}

bool ProgressSaver::IsFtueComplete() const {
    // Any stored value but 1, and an absent key, reads as not complete.
    return kFtueComplete.Get() == 1;
}

void ProgressSaver::SetIsFtueComplete(bool isComplete) {
    kFtueComplete.Set(isComplete ? 1 : 0);
}

bool ProgressSaver::IsFirstMatch() const {
    return kPastFirstMatch.Get() == 0;
}

void ProgressSaver::SetIsFirstMatch(bool isFirst) {
    kPastFirstMatch.Set(isFirst ? 0 : 1);
}

ExpertiseLevel ProgressSaver::PlayerExpertise() const {
    // With nothing saved this parses empty text, which gives NOT_DETERMINED.
    return ParseExpertiseLevel(kExpertise.Get());
}

void ProgressSaver::SetPlayerExpertise(ExpertiseLevel level) {
    kExpertise.Set(NameOf(level));
}

std::pair<int, int> ProgressSaver::MsProgress() const {
    // Both halves must exist. If only the big milestone 3 were saved, the result would be {1, 0}
    // and not {3, 0}.
    if (!PreferenceStore::HasKey(kBigMilestone.key) || !PreferenceStore::HasKey(kSubMilestone.key))
        return {1, 0};
    return {kBigMilestone.Get(), kSubMilestone.Get()};
}

void ProgressSaver::SetMsProgress(std::pair<int, int> progress) {
    kBigMilestone.Set(progress.first);
    kSubMilestone.Set(progress.second);
}

std::string ProgressSaver::StartAppVersion() const {
    return PreferenceStore::GetString(kStartAppVersion.key, Platform::Current().device->appVersion);
}

void ProgressSaver::RememberStartAppVersion() {
    // Written only while the key is absent, so later updates of the app leave the first version in
    // place.
    if (!PreferenceStore::HasKey(kStartAppVersion.key))
        kStartAppVersion.Set(Platform::Current().device->appVersion);
}

}  // namespace torvik
