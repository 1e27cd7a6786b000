// The export's file dialog and header line.

#include <gtest/gtest.h>

#include <algorithm>

#include "common/text_format.h"
#include "editing/account_export.h"
#include "model/scenario.h"
#include "test_support.h"

namespace velmora {
namespace {

using testing::TestSession;

// The header is "Age", then one column per used account, then "Equity" and "Total". The tab form
// ends in a newline; the comma form puts a comma after every field, the last one included.
TEST(AccountExport, HeaderLines) {
    TestSession t;
    AccountTable& table = t.session.scenario.accounts;
    EXPECT_EQ(exportHeaderLine(table, false), "Age\tEquity\tTotal\n");
    EXPECT_EQ(exportHeaderLine(table, true), "Age,Equity,Total,\n");
    setBufferText(table.accounts[0].name, "A");
    setBufferText(table.accounts[1].name, "B");
    table.accountCount = 2;
    EXPECT_EQ(exportHeaderLine(table, false), "Age\tA\tB\tEquity\tTotal\n");
    EXPECT_EQ(exportHeaderLine(table, true), "Age,A,B,Equity,Total,\n");
    // A count from a damaged file never reads past the table.
    table.accountCount = 900;
    const std::string full = exportHeaderLine(table, false);
    // A count of 900 is clamped to kMaxAccounts. That gives kMaxAccounts + 3 columns, and so
    // kMaxAccounts + 2 tabs.
    EXPECT_EQ(std::count(full.begin(), full.end(), '\t'), kMaxAccounts + 2);
}

// fileNames answers the file dialogs in order, and std::nullopt acts as a cancelled dialog,
// returned as nullopt. The tab dialog offers three filters with default extension vme; the comma
// dialog offers four with csv.
TEST(AccountExport, FileDialogs) {
    TestSession t;
    t.ui.fileNames = {std::string("out.vme"), std::nullopt};
    EXPECT_EQ(chooseExportFile(t.session, false), "out.vme");
    EXPECT_EQ(chooseExportFile(t.session, true), std::nullopt);
    ASSERT_EQ(t.ui.fileDialogs.size(), 2u);
    const FileDialog& tab = t.ui.fileDialogs[0];
    EXPECT_EQ(tab.title, "Export Results To a Tab-delimited File (*.VME)");
    EXPECT_EQ(tab.defaultExtension, "vme");
    ASSERT_EQ(tab.filters.size(), 3u);
    EXPECT_EQ(tab.filters[0].label, "Export Tab Files (*.VME)");
    EXPECT_EQ(tab.filters[0].pattern, "*.vme");
    EXPECT_EQ(tab.filters[2].label, "All Files (*.*)");
    const FileDialog& comma = t.ui.fileDialogs[1];
    EXPECT_EQ(comma.title, "Export Results To a Comma-delimited File (*.CSV)");
    EXPECT_EQ(comma.defaultExtension, "csv");
    ASSERT_EQ(comma.filters.size(), 4u);
    EXPECT_EQ(comma.filters[0].label, "Export CSV Files (*.CSV)");
    EXPECT_EQ(comma.filters[2].label, "'123' Files (*.PRN)");
}

} // namespace
} // namespace velmora
