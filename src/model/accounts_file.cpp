/*
 * Encodes the scenario's account table and per-account settings into an accounts file and loads
 * them back. Writing always builds a full-length buffer, with the table first and the extras
 * starting at kOldAccountsFileSize. Reading accepts either the full length or the older table-only
 * length. For an old file it fills the extras with fixed defaults. Both paths finish with
 * repairLoadedAccounts.
 */
#include "model/accounts_file.h"

#include "common/file_io.h"
#include "common/text_format.h"
#include "model/record_codec.h"
#include "model/scenario.h"
#include "session/session.h"

namespace velmora {

// These asserts tie the record sizes to the two file lengths, so the offset kOldAccountsFileSize
// used for the extras stays correct if either record changes.
static_assert(kEncodedSize<AccountTable> == kOldAccountsFileSize);
static_assert(kEncodedSize<AccountTable> + kEncodedSize<AccountExtras> == kAccountsFileSize);

namespace {

void showInvalidFile(Session& session, const std::string& path) {
    showError(session.ui,
              strprintf("The file %s does not appear to be a valid accounts file!", path.c_str()),
              "FILE WARNING");
}

} // namespace

std::vector<std::uint8_t> encodeAccountsFile(const Scenario& scenario) {
    std::vector<std::uint8_t> bytes(kAccountsFileSize);
    encodeRecord(scenario.accounts, bytes.data());
    encodeRecord(scenario.extras, bytes.data() + kOldAccountsFileSize);
    return bytes;
}

bool writeAccountsFile(Session& session, const std::string& path) {
    if (fileExists(path) &&
        !askYesNo(session.ui, path + " exists - Overwrite anyway?", "FILE WARNING")) {
        // Only the declined path clears fileDialogBusy. It returns true so that the caller shows
        // no write-failure message.
        session.fileDialogBusy = false;
        return true;
    }
    return replaceFile(path, encodeAccountsFile(session.scenario));
}

bool readAccountsFile(Session& session, const std::string& path) {
    // Reading stops one byte past the longest valid file: a larger one is refused unread.
    const LimitedRead read = readFileLimited(path, kAccountsFileSize);
    // A plain read error gives false with no message. Any other failure, such as a file longer
    // than kAccountsFileSize, gets the invalid-file warning.
    if (read.failure == LimitedRead::Failure::ReadError)
        return false;
    if (!read.ok()) {
        showInvalidFile(session, path);
        return false;
    }
    return readAccountsBytes(session, read.bytes, path);
}

bool readAccountsBytes(Session& session, std::span<const std::uint8_t> bytes,
                       const std::string& path) {
    // Only the two exact lengths are accepted. A 5000-byte file, for example, is refused before
    // the scenario is touched.
    if (bytes.size() != kOldAccountsFileSize && bytes.size() != kAccountsFileSize) {
        showInvalidFile(session, path);
        return false;
    }
    Scenario& s = session.scenario;
    decodeRecord(s.accounts, bytes.data());
    if (bytes.size() == kAccountsFileSize) {
        decodeRecord(s.extras, bytes.data() + kOldAccountsFileSize);
    } else {
        // An old file carries no extras, so all kMaxAccounts entries (used or not) get their slot
        // set to their own index, fixed penalty defaults and no asset-allocation selection.
        for (std::size_t k = 0; k < kMaxAccounts; ++k) {
            s.accounts.accounts[k].slot = static_cast<std::int16_t>(k);
            s.extras.penaltyRate[k] = 10.0f;
            s.extras.penaltyAge[k] = 59.0f;
            s.extras.aaSelected[k] = 0;
        }
    }
    repairLoadedAccounts(s.accounts);
    return true;
}

} // namespace velmora
