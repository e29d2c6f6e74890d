// Sends the wallet and the booster stock to the account, and remembers, across restarts and for each account,
// whether this device holds changes that the account has not received. While it does, the device's totals win
// at sign-in.
#pragma once

namespace torvik {

struct SelfMetaData;

namespace WalletSync {

void NoteChange();

// Both do nothing while signed out.
void PushWallet();
void PushStock();

// Null while signed out.
const SelfMetaData* AccountRecord();
// Only while signed in.
bool HasUnsentChanges();

}  // namespace WalletSync
}  // namespace torvik
