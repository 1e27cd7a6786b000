#pragma once
// The Add Event palette ("events"): a small tool window with one button per event dialog.

#include "platform/dialog.h"

namespace velmora {

class Session;

enum AddEventPaletteControl : int {
    kPaletteOkButton = 106,
    kPaletteWithdrawalButton = 109,
    kPaletteDepositButton = 110,
    kPaletteLoanButton = 111,
    kPaletteMortgageButton = 112,
    kPaletteFundamentalsButton = 113,
    kPaletteTransferButton = 114,
};

const DialogTemplate& addEventPaletteTemplate();

// Command 10: guarded. Shows the palette, or brings it to the front when it is open, and
// selects the Scenario folder.
void showAddEventPalette(Session& session);

} // namespace velmora
