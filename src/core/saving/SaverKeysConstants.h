// The names under which things are saved. Saves depend on them, so they never change.
#pragma once

namespace torvik::SaverKeysConstants {

// Keys of the PreferenceStore, and prefixes of such keys.
inline constexpr const char* adsCooldown = "keys-rewardAdsCooldown";
inline constexpr const char* transactionCoolDown = "transaction_cd_";
inline constexpr const char* systemProgressKey = "sys_progress";
inline constexpr const char* userReviewTaken = "user_review_taken";
inline constexpr const char* self_country = "profile-country";
inline constexpr const char* self_username = "profile-username";
inline constexpr const char* self_dp = "profile-dp";
inline constexpr const char* self_history_battle_max = "history-battleMax";
inline constexpr const char* self_history_battle_min = "history-battleMin";
inline constexpr const char* self_history_battle_prefix = "history-battle-";

// Names given to the SystemProgressSaver.
inline constexpr const char* pendingBadgeViews = "badge_pending_viewupdate";
inline constexpr const char* pendingBadgeRewards = "badge_pending_rewards";
inline constexpr const char* completedSubMilestones = "subMs_completed_list";
inline constexpr const char* completedMilestones = "completed_ms_all";
inline constexpr const char* milestoneHighestCompletion = "ms_highest";
inline constexpr const char* ad_perDay_lastUsed = "ads-perDay-lastUsed";
inline constexpr const char* ad_perDay_usedCount = "ads-perDay-usedCount";
inline constexpr const char* sfx_muted_state = "sfx_enable_state";
inline constexpr const char* haptics_enable_state = "haptics_enable_state";
inline constexpr const char* iapStrategyProgress = "iap-strategy-progress";

}  // namespace torvik::SaverKeysConstants
