// Remembers, across restarts and for each account, whether this device holds changes to the wallet or the
// booster stock that the account has not received. While it does, the device's totals win at sign-in.
#pragma once

#include <string_view>

namespace torvik {

struct SelfMetaData;

namespace WalletSync {

void NoteChange();
// Told whenever the server is known to hold `record`.
void NoteReceived(std::string_view userId, const SelfMetaData& record);
bool HasUnsentChanges(std::string_view userId);

}  // namespace WalletSync
}  // namespace torvik
