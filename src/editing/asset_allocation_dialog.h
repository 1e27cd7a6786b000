#pragma once
// Asset Allocation Withdrawal Options ("AA"): the withdrawal mode, its start age and minimum,
// stored in the account table and as the Asset Allocation event (kind 7).

#include "platform/dialog.h"

namespace velmora {

class Session;

namespace asset_allocation_dialog {
inline constexpr int kProportionalBox = 301;
inline constexpr int kEqualBox = 302;
inline constexpr int kStartAge = 303;
inline constexpr int kMinimum = 304;
inline constexpr int kHelpContext = 1571;
} // namespace asset_allocation_dialog

inline constexpr const char* kAssetAllocationDescription =
    "Asset allocation withdrawal option in effect.";

DialogTemplate assetAllocationTemplate();

// Writes the event at the edit position (eventCountLive): appended in add mode, replaced in
// place while editInPlace is set. kIdOk when stored; Cancel sets eventDialogCancelled.
int openAssetAllocationDialog(Session& session);

} // namespace velmora
