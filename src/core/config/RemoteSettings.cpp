/*
 * Turns the raw remote values into one RemoteSettings. From reads three JSON records through
 * ReadRecord, then goes through kFallbackKeys to fill the file names that the experiment left
 * empty. The experiment's record must be read first, since a name found there wins over the name
 * under the single key.
 */
#include "core/config/RemoteSettings.h"

#include "core/saving/JsonConverter.h"
#include "platform/services/RemoteConfigService.h"

namespace torvik {

TORVIK_JSON_FIELDS(ExperimentConfigSetStruct, journey, journeyEasy, journeyMedium, journeyHard, economy,
                   iapConfig, features, milestone, booster);
TORVIK_JSON_FIELDS(FeConfig, adFrequency, showAdMinMatchCount, mmTime, expertiseEnabled);
TORVIK_JSON_FIELDS(DevConfig, crashlyticsLogsEnabled);

namespace {

using Files = ExperimentConfigSetStruct;

constexpr std::pair<std::string Files::*, const char*> kFallbackKeys[] = {
    {&Files::journey, "Journey"},
    {&Files::journeyEasy, "JourneyEasy"},
    {&Files::journeyMedium, "JourneyMedium"},
    {&Files::journeyHard, "JourneyHard"},
    {&Files::economy, "Economy"},
    {&Files::iapConfig, "IapConfig"},
    {&Files::features, "Features"},
    {&Files::milestone, "Milestone"},
    {&Files::booster, "Boosters"},
};

template <class Record>
Record ReadRecord(const RemoteValues& values, const std::string& key) {
    // An empty value is not an error: it gives the record's defaults, such as an adFrequency of 1.
    const std::string text = values.GetString(key);
    try {
        return text.empty() ? Record{} : JsonConverter::FromJson<Record>(text);
    } catch (const Json::exception& error) {
        // The parser's message does not say which value was bad, so the key goes in front of it.
        throw std::runtime_error(key + ": " + error.what());
    }
}

}  // namespace

RemoteSettings RemoteSettings::From(const RemoteValues& values) {
    RemoteSettings settings{.files = ReadRecord<Files>(values, "ExperimentConfigSet"),
                            .feConfig = ReadRecord<FeConfig>(values, "FeConfigs"),
                            .devConfig = ReadRecord<DevConfig>(values, "DevConfig")};
    for (const auto& [field, key] : kFallbackKeys) {
        // `name` refers into `settings`, so the assignment fills the record itself. If the single
        // key is empty too, the name stays empty.
        if (std::string& name = settings.files.*field; name.empty()) name = values.GetString(key);
    }
    return settings;
}

}  // namespace torvik
