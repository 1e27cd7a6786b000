// velmora-cli on scenario files, run as a user runs it: new, to-json, from-json, and its
// exit codes (0 done, 1 the work failed, 2 bad usage).

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "common/text_format.h"
#include "model/scenario.h"
#include "model/scenario_file.h"
#include "model/scenario_json.h"
#include "cli_runner.h"
#include "test_support.h"

namespace velmora::testing {
namespace {

TEST(CliScenario, NewWritesTheScenarioOfNewByHand) {
    TempDir dir;
    // With no --today or -C, new writes the default scenario with zero events.
    const CliRun run = runCli("new -o fresh.ret");
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.err, "");
    const std::vector<std::uint8_t> bytes = readBytes("fresh.ret");
    EXPECT_EQ(bytes.size(), 7460u);
    // The bytes must equal what the encoder gives for newByHandScenario directly, so the command
    // adds nothing of its own.
    EXPECT_EQ(bytes, encodeScenarioFile(newByHandScenario(), 0));
}

TEST(CliScenario, JsonAndBackGivesTheSameBytes) {
    TempDir dir;
    // A scenario with bytes that only the raw forms carry: reserved areas and what follows
    // the terminators of its texts.
    Scenario s;
    int eventCount = 0;
    std::string error;
    // eventCount comes back from the JSON reader and must be handed to the encoder, or the written
    // file would not match the one the command reads.
    ASSERT_TRUE(scenarioFromJson(Json::parse(readText(testDataPath("three_events.json"))), s,
                                 eventCount, error))
        << error;
    s.events[1].reserved150 = {1, 2, 3, 4};
    s.events[1].description[40] = 'z';
    s.accounts.accounts[0].name[29] = 'q';
    s.groups.reserved290[449] = 0xEE;
    s.extras.reserved1834[0] = 0x80;
    s.extras.reserved904 = 2.5f;
    s.preferences.reserved44[10] = 9;
    setBufferText(s.reportTitles.title2, "\xe9t\xe9");
    const std::vector<std::uint8_t> original = encodeScenarioFile(s, eventCount);
    writeBytes("three.ret", original);

    const CliRun toJson = runCli("to-json three.ret");
    ASSERT_EQ(toJson.exitCode, 0) << toJson.err;
    writeText("three.json", toJson.out);
    // The raw bytes put into title2 must appear in the JSON as the text written here, not as
    // undecodable bytes.
    EXPECT_NE(toJson.out.find("\"title2\": \"\u00e9t\u00e9\""), std::string::npos);

    const CliRun fromJson = runCli("from-json three.json -o back.ret");
    ASSERT_EQ(fromJson.exitCode, 0) << fromJson.err;
    // Only an exact byte match shows that the reserved areas and text tails set above survive JSON
    // in both directions.
    EXPECT_EQ(readBytes("back.ret"), original);
}

TEST(CliScenario, TheSampleConvertsAndReadsBack) {
    TempDir dir;
    const CliRun convert =
        runCli(std::string("from-json '") + VELMORA_SAMPLE_JSON + "' -o s.ret");
    ASSERT_EQ(convert.exitCode, 0) << convert.err;
    const CliRun toJson = runCli("to-json s.ret");
    ASSERT_EQ(toJson.exitCode, 0) << toJson.err;
    writeText("s.json", toJson.out);
    ASSERT_EQ(runCli("from-json s.json -o s2.ret").exitCode, 0);
    // The two .ret files are compared, not the JSON texts, so only the binary form must survive
    // the second round trip.
    EXPECT_EQ(readBytes("s2.ret"), readBytes("s.ret"));
}

TEST(CliScenario, FailedWorkExitsWithOne) {
    TempDir dir;
    // The 79-byte zero file is refused as not a scenario. broken.json stops mid-object, and
    // unknown.json names a header key the record lacks.
    writeBytes("short.ret", std::vector<std::uint8_t>(79, 0));
    writeText("broken.json", "{\"header\": ");
    writeText("unknown.json", "{\"header\": {\"taxRat\": 5}}");
    struct Case {
        const char* arguments;
        const char* message;
    };
    // Each message is matched whole. A failed write prints the file layer's line before the
    // command's own line.
    const Case cases[] = {
        {"to-json missing.ret",
         "velmora-cli: cannot open missing.ret: No such file or directory\n"},
        {"to-json short.ret", "FILE WARNING: short.ret doesn't seem to be a valid Velmora "
                              "Retirement and Financial Planner file.\n"},
        {"from-json broken.json -o x.ret", "velmora-cli: broken.json is not valid JSON\n"},
        {"from-json unknown.json -o x.ret",
         "velmora-cli: unknown.json: header.taxRat: not a field of this record\n"},
        {"from-json missing.json -o x.ret",
         "velmora-cli: cannot open missing.json: No such file or directory\n"},
        {"--today 2026-13-01 new -o x.ret",
         "velmora-cli: --today takes a date as YYYY-MM-DD, not 2026-13-01\n"},
        {"-C no-such-folder new -o x.ret",
         "velmora-cli: cannot change to the folder no-such-folder\n"},
        {"new -o no-such-folder/x.ret", "FILE ERROR: Cannot open file!\nvelmora-cli: cannot write "
                                        "no-such-folder/x.ret: No such file or directory\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments);
        const CliRun run = runCli(c.arguments);
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_EQ(run.err, c.message);
        // Failures write nothing to standard output, so a shell redirect of to-json gets no
        // partial JSON.
        EXPECT_EQ(run.out, "");
    }
    // No failing case may leave x.ret behind, including the unwritable path and the bad --today
    // and -C options placed before new.
    EXPECT_FALSE(std::filesystem::exists("x.ret"));
}

TEST(CliScenario, BadUsageExitsWithTwo) {
    TempDir dir;
    for (const char* arguments :
         {"", "frobnicate", "new", "to-json", "from-json a.json", "new -o a.ret --colour"}) {
        SCOPED_TRACE(arguments);
        const CliRun run = runCli(arguments);
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_NE(run.err, "");
    }
    // a.ret is named by the last case yet never created, so usage is checked before anything is
    // written.
    EXPECT_FALSE(std::filesystem::exists("a.ret"));
}

} // namespace
} // namespace velmora::testing
