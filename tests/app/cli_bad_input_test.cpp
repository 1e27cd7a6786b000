// velmora-cli on bad input, run as a user runs it: folders where files belong, outputs that
// are inputs, files far larger than any valid one, failed saves and exports, unsorted
// events and ages that are not ages. Every failure exits 1 or 2 with a message that names
// the file, and leaves nothing behind.

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

#include "cli_runner.h"
#include "test_support.h"

namespace velmora::testing {
namespace {

bool contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

// Turns a JSON scenario into a .ret file through from-json; the ASSERT returns only from this
// helper, so a test body calling it keeps running after a failed conversion.
void convert(const std::string& json, const std::string& ret) {
    const CliRun run = runCli("from-json '" + json + "' -o " + ret);
    ASSERT_EQ(run.exitCode, 0) << run.err;
}

// A Mortgage stored after a later Withdrawal and before an earlier Deposit: the list shows
// the Mortgage (age 40) first, the Deposit (50) second, the Withdrawal (70) third.
constexpr const char* kUnsorted = R"({
  "header": {"startAge": 45.0, "endAge": 80.0},
  "accounts": {"accounts": [{"name": "Savings", "amount": 1000.0, "type": 2, "id": 0,
                             "slot": 0}], "nextAccountId": 1},
  "events": [
    {"kind": 6, "description": "Travel", "startAge": 70.0, "endAge": 75.0, "amount": 5000.0,
     "accountId": 0},
    {"kind": 4, "description": "House", "startAge": 40.0, "endAge": 70.0, "amount": 200000.0,
     "downPayment": 40000.0, "rate": 6.0, "years": 30, "appreciationRate": 3.0,
     "accountId": 0},
    {"kind": 2, "description": "Salary", "startAge": 50.0, "endAge": 60.0, "amount": 9000.0,
     "accountId": 0}
  ]
})";

// Every test gets s.ret converted from the bundled sample, an empty folder d to name where a file
// belongs, and b.vmi, a one-line tab balance report.
struct BadInput : ::testing::Test {
    TempDir dir;
    void SetUp() override {
        convert(VELMORA_SAMPLE_JSON, "s.ret");
        std::filesystem::create_directory("d");
        writeText("b.vmi", "Savings\t1,500.00\n");
    }
};

TEST_F(BadInput, AFolderIsNamedWhereverAFileIsExpected) {
    const char* commands[] = {
        "info d",
        "to-json d",
        "events d",
        "run d",
        "export d --tab x.vme",
        "report networth d",
        "print d -o x.pdf",
        "graph networth d -o x.png",
        "montecarlo d --runs 2 --random-accounts --seed 1",
        "calc schedule d --event 1",
        "calc tradeoff --scenario d",
        "update-accounts d --tab b.vmi -o x.ret",
        "from-json d -o x.ret",
        "import-accounts --tab d -o x.ret",
        "update-accounts s.ret --csv d -o x.ret",
    };
    for (const char* command : commands) {
        SCOPED_TRACE(command);
        const CliRun run = runCli(command);
        // Whatever kind of file a command expects in d's place, it exits 1 with a message that
        // starts by naming d as a folder.
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_TRUE(contains(run.err, "velmora-cli: d is a folder, not a")) << run.err;
    }
    // None of the outputs the commands name may exist afterwards, so no command left a file
    // behind.
    for (const char* name : {"x.vme", "x.pdf", "x.png", "x.ret"})
        EXPECT_FALSE(std::filesystem::exists(name)) << name;
}

// Numbers at the ends of their type are refused like any other out of range.
TEST_F(BadInput, ExtremeNumbersAreRefusedWithoutOverflow) {
    struct Case {
        const char* command;
        const char* message;
    };
    // -2147483648 and 2147483647 are the ends of a 32-bit int; each must meet the same range
    // message as any other bad value, and the event number comes back unchanged in the message.
    const Case cases[] = {
        {"graph accounts s.ret -o g.png --first-account -2147483648",
         "--first-account must lie between 1 and 8"},
        {"graph networth s.ret -o g.png --from -2147483648 --to 2147483647",
         "--from and --to must be ages of the run"},
        {"calc schedule s.ret --event -2147483648", "s.ret has no event -2147483648"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        const CliRun run = runCli(c.command);
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_TRUE(contains(run.err, c.message)) << run.err;
    }
    EXPECT_FALSE(std::filesystem::exists("g.png"));
}

// A file name is bytes: one that is not UTF-8 still appears in the JSON output.
TEST_F(BadInput, AFileNameThatIsNotUtf8IsPrinted) {
    // A hard link gives the sample a second name holding a byte that is not valid UTF-8, so the
    // same scenario is read under that name.
    ASSERT_EQ(::link("s.ret", "caf\xe9.ret"), 0);
    const CliRun run = runCli("montecarlo 'caf\xe9.ret' --runs 2 --random-accounts --seed 1 --json");
    EXPECT_EQ(run.exitCode, 0) << run.err;
    // The JSON output keeps the name, with the invalid byte written as the three bytes the
    // expected string shows.
    EXPECT_TRUE(contains(run.out, "\"scenario\": \"caf\xef\xbf\xbd.ret\"")) << run.out;
}

TEST_F(BadInput, AnOutputThatIsAnInputIsRefusedWhateverItsName) {
    writeText("x.json", readText(VELMORA_SAMPLE_JSON));
    // hard.png is a hard link and soft.pdf a symbolic link to s.ret, and ./s.ret spells s.ret
    // another way, so the check must compare files, not names.
    ASSERT_EQ(::link("s.ret", "hard.png"), 0);
    ASSERT_EQ(::symlink("s.ret", "soft.pdf"), 0);
    struct Case {
        const char* command;
        const char* input;
    };
    const Case cases[] = {
        {"run s.ret --save s.ret", "s.ret"},
        {"run s.ret --save ./s.ret", "s.ret"},
        {"print s.ret -o s.ret", "s.ret"},
        {"print s.ret -o soft.pdf", "s.ret"},
        {"report networth s.ret --pdf s.ret", "s.ret"},
        {"graph networth s.ret -o hard.png", "s.ret"},
        {"export s.ret --csv hard.png", "s.ret"},
        {"montecarlo s.ret --runs 2 --random-accounts --csv s.ret", "s.ret"},
        {"from-json x.json -o x.json", "x.json"},
        {"import-accounts --tab b.vmi -o b.vmi", "b.vmi"},
        {"update-accounts s.ret --tab b.vmi -o b.vmi", "b.vmi"},
    };
    const std::vector<std::uint8_t> scenario = readBytes("s.ret");
    const std::string json = readText("x.json");
    const std::string balances = readText("b.vmi");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        // --yes lifts any overwrite confirmation, so each refusal comes from the input check
        // alone: exit 2, the input named, nothing on stdout, and all three inputs byte for byte as
        // before.
        const CliRun run = runCli(std::string("--yes ") + c.command);
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_TRUE(contains(run.err, std::string("is the input file ") + c.input)) << run.err;
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(readBytes("s.ret"), scenario);
        EXPECT_EQ(readText("x.json"), json);
        EXPECT_EQ(readText("b.vmi"), balances);
    }
    // A folder is no place to write either.
    const CliRun folder = runCli("run s.ret --save d");
    EXPECT_EQ(folder.exitCode, 2);
    EXPECT_EQ(folder.err, "velmora-cli: d is a folder; give a file name to write\n");
    // Writing the updated scenario over itself is what Save does, and stays allowed.
    const CliRun update = runCli("update-accounts s.ret --tab b.vmi -o s.ret");
    EXPECT_EQ(update.exitCode, 0) << update.err;
    EXPECT_NE(readBytes("s.ret"), scenario);
}

TEST_F(BadInput, AWriteThatFailsNamesTheFileAndTheCause) {
    struct Case {
        const char* command;
        const char* message;
    };
    // Each message names the action, the path and the system's error text for the missing folder
    // nope; the exit is 1 and stdout stays empty.
    const Case cases[] = {
        {"run s.ret --save nope/r.sch",
         "velmora-cli: cannot save the results to nope/r.sch: No such file or directory\n"},
        {"export s.ret --tab nope/x.vme",
         "velmora-cli: cannot write nope/x.vme: No such file or directory\n"},
        {"report networth s.ret --pdf nope/x.pdf",
         "velmora-cli: cannot print the report to nope/x.pdf: No such file or directory\n"},
        {"print s.ret -o nope/x.pdf",
         "velmora-cli: cannot print the schedule to nope/x.pdf: No such file or directory\n"},
        {"graph networth s.ret -o nope/x.png",
         "velmora-cli: cannot write the graph to nope/x.png: No such file or directory\n"},
        {"montecarlo s.ret --runs 2 --random-accounts --csv nope/x.csv",
         "velmora-cli: cannot write nope/x.csv: No such file or directory\n"},
        {"from-json x.json -o nope/x.ret",
         "velmora-cli: cannot write nope/x.ret: No such file or directory\n"},
        {"new -o nope/x.ret", "FILE ERROR: Cannot open file!\nvelmora-cli: cannot write "
                              "nope/x.ret: No such file or directory\n"},
    };
    // from-json needs an input it can read; {} is enough to bring it as far as the write.
    writeText("x.json", "{}");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        const CliRun run = runCli(c.command);
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_TRUE(contains(run.err, c.message)) << run.err;
        EXPECT_EQ(run.out, "");
    }
}

TEST_F(BadInput, AnExportThatFailsLeavesNoFile) {
    // A start age of 0 is refused by the run.
    writeText("young.json", R"({"header": {"startAge": 0.0, "endAge": 80.0}})");
    convert("young.json", "young.ret");
    // Comparing this listing after the failed export shows that neither the output nor any
    // temporary file was left.
    const std::vector<std::string> before = folderEntries(".");

    const CliRun fresh = runCli("export young.ret --tab rows.vme");
    EXPECT_EQ(fresh.exitCode, 1);
    EXPECT_TRUE(contains(fresh.err, "START AGE ERROR: ")) << fresh.err;
    EXPECT_TRUE(contains(fresh.err, "velmora-cli: the scenario was not run; rows.vme was not "
                                    "written"))
        << fresh.err;
    EXPECT_EQ(folderEntries("."), before); // no file, no temporary

    writeText("old.csv", "old rows\n");
    // With --yes an existing file may be replaced, yet a failed export keeps old.csv's contents.
    const CliRun existing = runCli("--yes export young.ret --csv old.csv");
    EXPECT_EQ(existing.exitCode, 1);
    EXPECT_EQ(readText("old.csv"), "old rows\n");

    // And one that works replaces the file whole.
    const CliRun works = runCli("--yes export s.ret --csv old.csv");
    EXPECT_EQ(works.exitCode, 0) << works.err;
    // The file now starts with the Age header, so the old text did not stay in front.
    EXPECT_EQ(readText("old.csv").substr(0, 4), "Age,");
}

TEST_F(BadInput, FilesFarLargerThanAnyValidOneAreRefusedUnread) {
    // 3 GB that take no disk space.
    {
        std::FILE* f = std::fopen("huge.ret", "wb");
        ASSERT_NE(f, nullptr);
        // ftruncate sets the length to 3 << 30 bytes without writing them; /dev/zero, below, never
        // reaches an end of file.
        ASSERT_EQ(::ftruncate(::fileno(f), 3LL << 30), 0);
        std::fclose(f);
    }
    struct Case {
        const char* command;
        const char* message;
    };
    // Each kind of input has its own size limit, named in the message; a balance report given to
    // update-accounts meets the report limit even when its name ends in .ret.
    const Case cases[] = {
        {"info huge.ret",
         "velmora-cli: huge.ret is larger than a scenario file can be (31460 bytes at most)\n"},
        {"info /dev/zero", "velmora-cli: /dev/zero is larger than a scenario file can be (31460 "
                           "bytes at most)\n"},
        {"run /dev/zero", "is larger than a scenario file can be"},
        {"from-json /dev/zero -o x.ret",
         "velmora-cli: /dev/zero is larger than a JSON scenario can be (4194304 bytes at most)\n"},
        {"import-accounts --tab /dev/zero -o x.ret",
         "velmora-cli: /dev/zero is larger than any balance report can be (1048576 bytes at "
         "most)\n"},
        {"update-accounts s.ret --csv huge.ret -o x.ret",
         "velmora-cli: huge.ret is larger than any balance report can be"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        const CliRun run = runCli(c.command);
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_TRUE(contains(run.err, c.message)) << run.err;
        EXPECT_EQ(run.out, "");
    }
    EXPECT_FALSE(std::filesystem::exists("x.ret"));
    // No output and no intermediate file of the --tab or --csv import is left.
    EXPECT_FALSE(std::filesystem::exists("tabout.tmp"));
    EXPECT_FALSE(std::filesystem::exists("csvout.tmp"));
}

TEST_F(BadInput, ANumberOutsideItsFieldIsRefusedByName) {
    // 1e39 lies beyond the largest single-precision value, so the field path and the value appear
    // in the message and x.ret is not made.
    writeText("big.json", R"({"accounts": {"accounts": [{"name": "A", "amount": 1e39}]}})");
    const CliRun big = runCli("from-json big.json -o x.ret");
    EXPECT_EQ(big.exitCode, 1);
    EXPECT_EQ(big.err, "velmora-cli: big.json: accounts.accounts[0].amount: 1e+39 does not fit "
                       "the field (a single-precision number)\n");
    EXPECT_FALSE(std::filesystem::exists("x.ret"));
    // The raw form of a byte-exact round trip may hold anything a float can.
    writeText("raw.json", R"({"accounts": {"accounts": [{"name": "A", "amount": "0x7f800000"}]}})");
    EXPECT_EQ(runCli("from-json raw.json -o x.ret").exitCode, 0);
}

TEST_F(BadInput, EventNumbersCountInTheListsOrder) {
    writeText("unsorted.json", kUnsorted);
    convert("unsorted.json", "u.ret");

    // events lists Initial Rates first, then the events in the order kUnsorted's comment gives,
    // not their stored order.
    const CliRun events = runCli("events u.ret");
    ASSERT_EQ(events.exitCode, 0) << events.err;
    // The head lines: Initial Rates, then the events in list order.
    std::vector<std::string> heads;
    // Walks stdout line by line; a last line without a newline ends the loop by setting start to
    // the size.
    for (std::size_t start = 0; start < events.out.size();) {
        const std::size_t end = events.out.find('\n', start);
        const std::string line = events.out.substr(start, end - start);
        // A head line starts with exactly one blank; its name is read from column 6, six
        // characters long, so Initial Rates appears cut to Initia.
        if (line.size() > 6 && line[0] == ' ' && line[1] != ' ')
            heads.push_back(line.substr(6, 6));
        start = end == std::string::npos ? events.out.size() : end + 1;
    }
    EXPECT_EQ(heads, (std::vector<std::string>{"Initia", "House ", "Salary", "Travel"}));

    // --event 1 is the first event of the list, the House mortgage starting at 40, so its schedule
    // has a row for age 40; in stored order it would be Travel.
    const CliRun first = runCli("calc schedule u.ret --event 1");
    EXPECT_EQ(first.exitCode, 0) << first.err;
    EXPECT_TRUE(contains(first.out, "\n40 ")) << first.out;
    const CliRun second = runCli("calc schedule u.ret --event 2");
    // Event 2 in list order is the Salary deposit, which has no schedule; event 4 lies past the
    // three events.
    EXPECT_EQ(second.exitCode, 1);
    EXPECT_EQ(second.err, "velmora-cli: event 2 of u.ret is not a Mortgage\n");
    const CliRun fourth = runCli("calc schedule u.ret --event 4");
    EXPECT_EQ(fourth.err, "velmora-cli: u.ret has no event 4 (it has 3)\n");
}

TEST_F(BadInput, AStartAgeThatIsNotAnAgeStopsTheSchedule) {
    std::string json = kUnsorted;
    // Only the first "45.0" changes, the header's start age, replaced by a raw value that is not
    // an age; another "45.0" placed earlier in kUnsorted would change the wrong field.
    json.replace(json.find("45.0"), 4, "\"0x7fc00000\"");
    writeText("nan.json", json);
    convert("nan.json", "nan.ret");
    const CliRun run = runCli("calc schedule nan.ret --event 1");
    // The schedule refuses the start age with START AGE ERROR, exits 1 and prints nothing.
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(contains(run.err, "START AGE ERROR: ")) << run.err;
    EXPECT_EQ(run.out, "");
}

} // namespace
} // namespace velmora::testing
