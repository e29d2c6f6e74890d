// The game's bus: components announce what happened without knowing who listens. Handlers run at once, in
// the order they subscribed, and drop out with their owner. Online battles have a bus of their own.
#pragma once

#include <any>
#include <string>

#include "engine/base/BusEvent.h"

namespace torvik {

namespace Kestrin::Model {
class PropertyCollection;
}
using Kestrin::Model::PropertyCollection;

enum class HapticType;
enum class PopupType;
struct AdData;
struct EventData;
struct MatchResultData;
struct MatchStatsData;
struct RewardData;
struct SelfMetaData;
struct SoundConf;

struct EventsModel {
    using Text = const std::string&;
    // The new count, the previous count, and whether to animate.
    using CountChanged = BusEvent<int, int, bool>;

    // Start-up, in the order of the chain.
    static inline const BusEvent<> ENV_INITIALIZED;
    static inline const BusEvent<> FIREBASE_INITIALIZED;
    static inline const BusEvent<> FIREBASE_READY;
    static inline const BusEvent<> EXPERTISE_SHOWING;
    static inline const BusEvent<> PLAYER_EXPERTISE_READY;
    static inline const BusEvent<> S3_INITIALIZED;
    static inline const BusEvent<> S3_FILES_READY;
    static inline const BusEvent<> SERVER_ECO_INITIALIZED;
    static inline const BusEvent<> SERVER_ECO_READY;
    static inline const BusEvent<> IAP_CONFIG_READY;
    static inline const BusEvent<> BOOSTER_CONFIG_INITIALIZED;
    static inline const BusEvent<> ECONOMY_READY;
    static inline const BusEvent<> INVENTORY_READY;
    static inline const BusEvent<> NAKAMA_READY;
    static inline const BusEvent<> ALL_PREREQUISITES_READY;
    static inline const BusEvent<> JOURNEY_INITIALIZED;
    static inline const BusEvent<> JOURNEY_READY;
    static inline const BusEvent<> RETRY_PREREQUISITES;

    // Connectivity.
    static inline const BusEvent<> SHOW_NO_INTERNET_POPUP;
    static inline const BusEvent<> ON_INTERNET_LOST;
    static inline const BusEvent<> ON_INTERNET_RESTORED;
    static inline const BusEvent<> ON_MATCH_REJOINED;

    // Journey and scene flow.
    static inline const BusEvent<const PropertyCollection&> PlayerJourneyNextStepDiscoveredEvent;
    static inline const BusEvent<Text> SCREEN_TRANSITION;
    // The battle node's name, or the friendly room's id.
    static inline const BusEvent<Text> STARTING_BATTLE;
    static inline const BusEvent<> FTUE_COMPLETE;
    static inline const BusEvent<> ON_SHARING_COMPLETE;

    // Battle flow.
    // Puzzles played, moves, is a retry.
    static inline const BusEvent<int, int, bool> PUZZLE_STARTED_AFTER_ROCKET_TIMER;
    static inline const BusEvent<> BEGIN_OPP_SIMULATION;
    static inline const BusEvent<> DRAG_START;
    static inline const BusEvent<> PLAYER_MOVE_SENT_TO_SERVER;
    static inline const BusEvent<int> PLAYER_MOVE_REGISTERED;    // the player's moves so far
    static inline const BusEvent<bool> OPPONENT_ANSWER;          // correct
    static inline const BusEvent<bool> PUZZLE_ENDED_FOR_PLAYER;  // the last answer was correct
    static inline const BusEvent<bool> PUZZLE_ENDED;             // the same
    // Seconds left: own, opponent's.
    static inline const BusEvent<float, float> GAME_END_BEGIN_ON_PLAYER_WIN;
    static inline const BusEvent<> GAME_END_BEGIN_ON_PLAYER_LOSE;
    static inline const BusEvent<Text> PlayerTimeDepletedEvent;  // "player" or "opp"
    static inline const BusEvent<> SHOW_WARNING_BG;
    static inline const BusEvent<> HIDE_WARNING_BG;
    static inline const BusEvent<Text> ShowXpProgressEvent;   // the caller
    static inline const BusEvent<Text> HideExpProgressEvent;  // the caller
    static inline const BusEvent<const MatchResultData&> ON_BATTLE_END;
    static inline const BusEvent<> SAFETY_STOP_OPP_SIMULATION;
    static inline const BusEvent<> CHEAT_WIN_PUZZLE;
    static inline const BusEvent<> CHEAT_LOOSE_PUZZLE;
    static inline const BusEvent<float> START_ROCKET_TIMER;
    static inline const BusEvent<> FORCE_STOP_ROCKET_TIMER;

    // Boosters.
    static inline const BusEvent<> ON_OPP_USED_HINT;
    static inline const BusEvent<> ON_OPP_USED_RETRY;
    static inline const BusEvent<float> ON_OPP_USED_EXTRA_TIME;     // seconds added
    static inline const BusEvent<float> ON_PLAYER_USED_EXTRA_TIME;  // seconds added
    static inline const BusEvent<> ENABLE_EXTRA_TIME;
    static inline const BusEvent<> DISABLE_EXTRA_TIME;
    static inline const BusEvent<> OOC_HINT_IAP_CLAIMED;
    static inline const BusEvent<> OOC_RETRY_IAP_CLAIMED;

    // Economy, counter bar, ads and store.
    static inline const BusEvent<Text> ON_BIG_MS_CHANGE;  // the new arena key
    static inline const BusEvent<Text> ON_SUB_MS_CHANGE;
    static inline const BusEvent<> ON_TROPHY_CHANGE;
    static inline const CountChanged UPDATE_HUD_COINS;
    static inline const CountChanged UPDATE_HUD_TROPHY;
    static inline const CountChanged UPDATE_INVENTORY_HINT_VIEW;
    static inline const CountChanged UPDATE_INVENTORY_RETRY_VIEW;
    static inline const CountChanged UPDATE_INVENTORY_EXTRA_TIME_VIEW;
    static inline const BusEvent<> INVENTORY_CHANGED;
    static inline const BusEvent<bool> HUD_SWITCH_SHOPBUTTON;
    static inline const BusEvent<> HUD_CLICK_COINBUTTON;
    static inline const BusEvent<> HIDE_HUD;
    static inline const BusEvent<> SHOW_HUD;
    static inline const BusEvent<const AdData&, Callback<bool>> SHOW_AD;  // answers whether it was watched
    static inline const BusEvent<Callback<bool>, const AdData&> SHOW_REWARD_AD;
    static inline const BusEvent<const RewardData&, Action> ON_AD_REWARD;
    static inline const BusEvent<> CHEAT_RESET_AD_COOLDOWN;
    static inline const BusEvent<> ON_IAP_OPENED;
    static inline const BusEvent<> ON_IAP_CLOSED;
    static inline const BusEvent<> ACTIVATE_SETTINGS_POPUP;

    // Profile.
    static inline const BusEvent<Text> SELF_USERNAME_UPDATED;
    static inline const BusEvent<Text> SELF_COUNTRY_UPDATED;
    static inline const BusEvent<Text> SELF_DP_UPDATED;
    static inline const BusEvent<const SelfMetaData&> SELF_METADATA_UPDATED;
    static inline const BusEvent<Text> SELF_DP_OPTION_SELECTED;
    static inline const BusEvent<> SELF_PROFILE_ACTIVATED;
    static inline const BusEvent<> SELF_PROFILE_DEACTIVATED;

    // Sound and haptics.
    static inline const BusEvent<HapticType> Vibrate;
    static inline const BusEvent<> MUTE_SFX;
    static inline const BusEvent<> UNMUTE_SFX;
    static inline const BusEvent<> MUTE_BGM;
    static inline const BusEvent<> UNMUTE_BGM;
    static inline const BusEvent<> PAUSE_BGM;
    static inline const BusEvent<const SoundConf&> PLAY_SFX;
    static inline const BusEvent<const SoundConf&> PLAY_BGM;
    static inline const BusEvent<Text> STOP_SFX;

    // Popups and toasts. A popup's configuration is one of the PopupModels, or empty.
    static inline const BusEvent<PopupType, const std::any&> ShowPopup;
    static inline const BusEvent<> CLOSE_POPUP;
    // Closes the popup of that type, whether it is showing or waiting its turn, and leaves any other be.
    static inline const BusEvent<PopupType> CLOSE_POPUP_OF;
    static inline const BusEvent<PopupType, const std::any&> SHOW_OVERLAP_POPUP;
    static inline const BusEvent<Text> SHOW_NATIVE_TOASTER;
    static inline const BusEvent<Text> SHOW_BOTTOM_TOASTER;
    static inline const BusEvent<Text> SHOW_SLIDING_TOASTER;

    // Solutions review.
    static inline const BusEvent<const MatchStatsData&> SHOW_SOLUTIONS;
    static inline const BusEvent<int> CHANGE_SOLUTION_IDX;
    static inline const BusEvent<int> SOLUTION_SHOWN;  // the battle number

    // Analytics and time.
    static inline const BusEvent<const EventData&> SendEvent;
    static inline const BusEvent<Text> ON_SERVER_TIME_UPDATED;
};

}  // namespace torvik
