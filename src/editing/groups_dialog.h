#pragma once
// Groups ("groups"): the ten group names and each group's random-rate range.

#include "platform/dialog.h"

namespace velmora {

class Session;

// Controls of "groups": row r (0..9) has its name, minimum and maximum rate at these ids + r.
namespace groups_dialog {
inline constexpr int kName = 201;
inline constexpr int kMinRate = 211;
inline constexpr int kMaxRate = 221;
inline constexpr int kHelpContext = 1541;
} // namespace groups_dialog

DialogTemplate groupsTemplate();

// Runs the dialog; kIdOk when the rows were stored.
int openGroupsDialog(Session& session);

} // namespace velmora
