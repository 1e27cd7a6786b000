/*
 * Builds the save dialog and the header line of the accounts export, in a tab form (*.vme) or a
 * comma form (*.csv) chosen by the `comma` flag.
 */
#include "editing/account_export.h"

#include "common/text_format.h"
#include "model/scenario.h"
#include "shell/session.h"

namespace velmora {

std::optional<std::string> chooseExportFile(Session& session, bool comma) {
    // Each form lists its own file type first, then plain text and all files; only the comma form
    // also offers *.prn.
    const FileDialog dialog = comma ? FileDialog{"Export Results To a Comma-delimited File (*.CSV)",
                                                 {{"Export CSV Files (*.CSV)", "*.csv"},
                                                  {"Text Files (*.TXT)", "*.txt"},
                                                  {"'123' Files (*.PRN)", "*.prn"},
                                                  {"All Files (*.*)", "*.*"}},
                                                 "csv",
                                                 false}
                                    : FileDialog{"Export Results To a Tab-delimited File (*.VME)",
                                                 {{"Export Tab Files (*.VME)", "*.vme"},
                                                  {"Text Files (*.TXT)", "*.txt"},
                                                  {"All Files (*.*)", "*.*"}},
                                                 "vme",
                                                 false};
    return session.ui.saveFileName(dialog);
}

std::string exportHeaderLine(const AccountTable& table, bool comma) {
    // Every field, the first included, is printed with this format, so the delimiter follows each
    // field.
    const char* field = comma ? "%s," : "%s\t";
    std::string line = strprintf(field, "Age");
    for (const Account& a : usedAccounts(table))
        line += strprintf(field, std::string(bufferText(a.name)).c_str());
    line += strprintf(field, "Equity");
    // With accounts "A" and "B" the comma header is "Age,A,B,Equity,Total,\n" and the tab header
    // is "Age\tA\tB\tEquity\tTotal\n".
    line += comma ? "Total,\n" : "Total\n";
    return line;
}

} // namespace velmora
