// The export of account results: header and rows, tab- and comma-delimited.

#include <cstdio>
#include <filesystem>

#include "engine/export_rows.h"
#include "engine_fixture.h"

namespace velmora::testing {
namespace {

class ExportRowsTest : public EngineTest {
protected:
    // Exports as the export command does: header, then a run with the flag set.
    std::string exportTo(bool comma) {
        std::FILE* file = std::fopen("export.txt", "w");
        EXPECT_NE(file, nullptr);
        syncInitialValues(session.scenario);
        writeExportHeader(session, file, comma);
        session.exportFile = file;
        (comma ? session.exportCsvActive : session.exportTabActive) = true;
        EXPECT_EQ(RunScenario(session, 0), 1);
        session.exportCsvActive = false;
        session.exportTabActive = false;
        EXPECT_EQ(session.exportFile, nullptr); // the run took the file and closed it
        return readText("export.txt");
    }
};

// B is listed first but comes second in access order.
constexpr const char* kTwoAccounts = R"({"header": {"startAge": 60, "endAge": 62, "taxRate": 0},
  "accounts": {"accounts": [
    {"name": "B", "accessOrder": "2", "type": 4, "id": 2, "amount": 200, "rate": 50},
    {"name": "A", "accessOrder": "1", "type": 2, "id": 1, "amount": 100},
    {"name": "House", "accessOrder": "3", "type": 1, "id": 3, "amount": 1000}]}})";

TEST_F(ExportRowsTest, TabExportHasAColumnPerAccountThenEquityAndTotal) {
    load(kTwoAccounts);
    // B grows 50 % a year: 200, 300, 450. Equity 1,000 counts twice in the total, as the
    // Equity column is added to the balances.
    EXPECT_EQ(exportTo(false), "Age\tA\tB\tHouse\tEquity\tTotal\n"
                               "60.00\t100.00\t200.00\t1000.00\t1000.00\t2300.00\n"
                               "61.00\t100.00\t300.00\t1000.00\t1000.00\t2400.00\n"
                               "62.00\t100.00\t450.00\t1000.00\t1000.00\t2550.00\n");
}

TEST_F(ExportRowsTest, CommaExportHasTheSameColumns) {
    load(kTwoAccounts);
    EXPECT_EQ(exportTo(true), "Age,A,B,House,Equity,Total,\n"
                              "60.00,100.00,200.00,1000.00,1000.00,2300.00\n"
                              "61.00,100.00,300.00,1000.00,1000.00,2400.00\n"
                              "62.00,100.00,450.00,1000.00,1000.00,2550.00\n");
}

TEST_F(ExportRowsTest, CommaExportQuotesNamesWithCommasOrQuotes) {
    load(R"({"header": {"startAge": 60, "endAge": 60},
      "accounts": {"accounts": [
        {"name": "Smith, Jones & Co", "accessOrder": "1", "type": 2, "id": 1, "amount": 1},
        {"name": "The \"Rainy Day\" fund", "accessOrder": "2", "type": 2, "id": 2},
        {"name": "Plain", "accessOrder": "3", "type": 2, "id": 3}]}})");
    const std::string csv = exportTo(true);
    EXPECT_EQ(csv.substr(0, csv.find('\n')),
              "Age,\"Smith, Jones & Co\",\"The \"\"Rainy Day\"\" fund\",Plain,Equity,Total,");
    // The tab export keeps the names as they are.
    load(R"({"header": {"startAge": 60, "endAge": 60},
      "accounts": {"accounts": [{"name": "Smith, Jones", "type": 2, "id": 1}]}})");
    const std::string tab = exportTo(false);
    EXPECT_EQ(tab.substr(0, tab.find('\n')), "Age\tSmith, Jones\tEquity\tTotal");
}

TEST_F(ExportRowsTest, RunWithoutTheFlagWritesNoRows) {
    load(kTwoAccounts);
    run();
    EXPECT_FALSE(std::filesystem::exists("export.txt"));
}

} // namespace
} // namespace velmora::testing
