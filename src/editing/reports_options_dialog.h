#pragma once
// Reports Options ("options"): the three alternative report titles and the report drawing
// switches.

#include "platform/dialog.h"

namespace velmora {

class Session;

namespace reports_options_dialog {
inline constexpr int kUseTitle1 = 601; // titles 2 and 3 follow
inline constexpr int kTitle1 = 604;    // titles 2 and 3 follow
inline constexpr int kColorBanding = 607;
inline constexpr int kBoxing = 608;
inline constexpr int kColumns = 609;
inline constexpr int kFonts = 610;
inline constexpr int kHelpContext = 1559;
} // namespace reports_options_dialog

DialogTemplate reportsOptionsTemplate();

// kIdOk when stored.
int openReportOptionsDialog(Session& session);

} // namespace velmora
