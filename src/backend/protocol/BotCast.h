// The bots that stand in for other players: in battles when nobody else comes, and on the boards of a
// backend that serves one player. A bot's name is also the id of its face.
#pragma once

#include <array>
#include <string_view>

namespace torvik {

struct CastBot {
    std::string_view name;
    std::string_view face;  // an emoji
    std::string_view country;
};

inline constexpr std::array<CastBot, 30> kBotCast{{
    {"Bao", "🐼", "CHN"},     {"Amara", "🦁", "KEN"},  {"Ravi", "🐯", "IND"},   {"Matilda", "🐨", "AUS"},
    {"Tiago", "🐸", "BRA"},   {"Ingrid", "🐺", "NOR"}, {"Hana", "🐰", "JPN"},   {"Otto", "🐻", "DEU"},
    {"Sofia", "🦉", "GRC"},   {"Mateo", "🐧", "ARG"},  {"Elif", "🐱", "TUR"},   {"Marek", "🐶", "POL"},
    {"Dewi", "🐵", "IDN"},    {"Nuno", "🐙", "PRT"},   {"Linh", "🐲", "VNM"},   {"Isla", "🦄", "GBR"},
    {"Remy", "🦝", "CAN"},    {"Minji", "🐹", "KOR"},  {"Thabo", "🦓", "ZAF"},  {"Chiara", "🐮", "ITA"},
    {"Colette", "🐔", "FRA"}, {"Diego", "🦜", "MEX"},  {"Yasmin", "🐪", "EGY"}, {"Rosa", "🦙", "PER"},
    {"Wyatt", "🦅", "USA"},   {"Lucia", "🐴", "ESP"},  {"Niran", "🐘", "THA"},  {"Aino", "🦌", "FIN"},
    {"Zuri", "🦒", "TZA"},    {"Tane", "🐳", "NZL"},
}};

}  // namespace torvik
