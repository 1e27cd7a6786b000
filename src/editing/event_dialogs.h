#pragma once
// The event dialogs (Withdrawal, Deposit, Transfer, Fundamentals, Mortgage, Loan), the
// Initial Values form and the Account Rate form. Each launcher runs its modal dialog on
// the record at the edit position (`eventCountLive`; add mode unless `editInPlace`) and
// returns kIdOk or kIdCancel, or 0 when it opened nothing.

#include "platform/dialog.h"
#include "session/session.h"

namespace velmora {

// Control ids; a field has the same id in every dialog that shows it. Help is kIdHelp.
enum EventDialogControl : int {
    kDescriptionField = 100,
    kStartAgeField = 101,
    kEndAgeField = 102, // End Age, Payoff Age
    kAmountField = 103,
    kApplyRateField = 104,
    kAccountPicker = 105, // Withdrawal Account, Deposit to, To Account, Select account
    kFromAccountPicker = 106,
    kOneTimeBox = 107,
    kInflationBox = 108, // every "Apply inflation rate to ..." box
    kSmartWithdrawalBox = 109,
    kMinimumSmartField = 110,
    kTaxDepositBox = 111,
    kTransferAllBox = 112,
    kTaxRateField = 113,
    kInflationRateField = 114,
    kChangeRateButton = 115,
    kRateField = 116,
    kDownPaymentField = 117,
    kYearsField = 118,
    kSellAgeField = 119,
    kMonthlyPaymentField = 120,
    kCalculateButton = 121,
    kTaxesField = 122,
    kClosingCostsField = 123,
    kAppreciationRateField = 124,
    kSellingPercentField = 125,
    kNoDownPaymentBox = 126,
    kAccelerateFromStartBox = 127,        // from the Mortgage Start Age
    kAccelerateFromInitialStartBox = 128, // from the Initial Values Start Age
    kExtraPrincipalField = 129,
    kScheduleButton = 130,
    kRefinanceButton = 131,
    kAcceleratedAnalysisButton = 132,
    kAccountNameField = 140,
    kEffectiveRateField = 141,
    kEffectiveRateButton = 142,
    kBirthMonthField = 150,
    kBirthDayField = 151,
    kUseBirthdayBox = 152,
    kInitialInvestmentField = 153,
    kInitialTaxFreeField = 154,
    kInitialRetirementField = 155,
    kInitialEquityField = 156,
    kInitialAssetsField = 157,
    kInvestmentRateField = 158,
    kTaxFreeRateField = 159,
    kRetirementRateField = 160,
    kEquityRateField = 161,
    kAssetRateField = 162,
    kTotalAmountField = 163,
};

int openWithdrawalDialog(Session& session);
int openDepositDialog(Session& session);
int openTransferDialog(Session& session);
int openFundamentalsDialog(Session& session);
int openMortgageDialog(Session& session);
int openLoanDialog(Session& session);
int openInitialValuesDialog(Session& session);
// Edits the working rate of `account` (the account picked in the Fundamentals dialog).
int openAccountRateDialog(Session& session, Account& account);

const DialogTemplate& withdrawalTemplate();
const DialogTemplate& depositTemplate();
const DialogTemplate& transferTemplate();
const DialogTemplate& fundamentalsTemplate();
const DialogTemplate& mortgageTemplate();
const DialogTemplate& loanTemplate();
const DialogTemplate& initialValuesTemplate();
const DialogTemplate& accountRateTemplate();

bool isEventDialogOpen(const Session& session, EventDialog which);
bool anyEventDialogOpen(const Session& session);

} // namespace velmora
