#pragma once
// Minimum Required Distribution Options ("MRW") and the life expectancy table of each MRD
// table ("mrdtable").

#include "platform/dialog.h"

namespace velmora {

class Session;

namespace mrd_options_dialog {
inline constexpr int kProportionalBox = 401;
inline constexpr int kEqualBox = 402;
inline constexpr int kAccountOrderBox = 403;
inline constexpr int kPenaltyRate = 404;
inline constexpr int kTargetAccount = 405;
inline constexpr int kEditTable1 = 406; // tables 2 and 3 follow
inline constexpr int kHelpContext = 1572;
} // namespace mrd_options_dialog

namespace mrd_table_dialog {
inline constexpr int kDescription = 501;
inline constexpr int kStartAge = 502;
inline constexpr int kCaption = 503;
inline constexpr int kAgeLabel = 510; // + i for the 30 ages
inline constexpr int kValue = 540;    // + i for the 30 values
inline constexpr int kHelpContext = 1573;
} // namespace mrd_table_dialog

DialogTemplate mrdOptionsTemplate();
DialogTemplate mrdTableTemplate();

// The options dialog has no Cancel: kIdOk when stored, kIdCancel when its window was closed.
int openMrdOptionsDialog(Session& session);
// Table 1..3. kIdOk when stored.
int openMrdTableDialog(Session& session, int table);

// Adds the MRD marker event of every table an account is assigned to, unless it exists.
void addMrdMarkersInUse(Session& session);

} // namespace velmora
