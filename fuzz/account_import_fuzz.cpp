// Any bytes as a balance file: the converters, Update Accounts and Create New Accounts must
// take or skip every line, never read or write out of bounds, and never let the account
// table grow past its 50 records.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>

#include "common/text_format.h"
#include "editing/account_import.h"
#include "model/scenario.h"
#include "platform/clock.h"
#include "platform/headless_dialog.h"
#include "platform/scripted_ui.h"
#include "session/session.h"

namespace {

// Every Account Information dialog is confirmed, every question answered Yes.
void confirmEverything(velmora::ScriptedUi& ui) {
    ui.unscriptedAnswer = velmora::MessageAnswer::Yes;
    for (int i = 0; i < 2 * velmora::kMaxAccounts; ++i)
        ui.dialogScripts.push_back([](velmora::HeadlessDialog& d) { d.click(velmora::kIdOk); });
}

void checkTable(const velmora::Session& session) {
    const int count = session.scenario.accounts.accountCount;
    if (count < 0 || count > velmora::kMaxAccounts)
        __builtin_trap();
}

} // namespace

// The converters write their intermediate files into the working folder: work in a private
// one, with the corpus folders and files named on the command line made absolute first.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    for (int i = 1; i < *argc; ++i) {
        char* argument = (*argv)[i];
        if (argument[0] == '-')
            continue;
        if (char* absolute = ::realpath(argument, nullptr))
            (*argv)[i] = absolute; // kept for the whole run
    }
    static char folder[] = "/tmp/velmora-import-fuzz-XXXXXX";
    if (::mkdtemp(folder) == nullptr || ::chdir(folder) != 0)
        std::abort();
    std::atexit([] {
        for (const char* name :
             {"balances.txt", velmora::kTabIntermediateFile, velmora::kCommaIntermediateFile})
            std::remove(name);
        ::rmdir(folder);
    });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::FILE* file = std::fopen("balances.txt", "wb");
    if (file == nullptr)
        std::abort();
    std::fwrite(data, 1, size, file);
    std::fclose(file);

    for (const bool comma : {false, true}) {
        velmora::ScriptedUi ui;
        confirmEverything(ui);
        velmora::FixedClock clock;
        velmora::Session session(ui, clock);
        for (const char* name : {"Checking", "Savings", "IRA"}) {
            velmora::Account& a =
                session.scenario.accounts
                    .accounts[static_cast<std::size_t>(session.scenario.accounts.accountCount)];
            velmora::setBufferText(a.name, name);
            velmora::assignAccountId(session.scenario.accounts);
        }
        velmora::updateAccountsFromFile(session, "balances.txt", comma);
        checkTable(session);

        velmora::ScriptedUi createUi;
        confirmEverything(createUi);
        velmora::Session created(createUi, clock);
        velmora::createAccountsFromFile(created, "balances.txt", comma);
        checkTable(created);
    }
    return 0;
}
