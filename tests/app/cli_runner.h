#pragma once
// Runs the built velmora-cli as a user does, in the current folder.

#include <string>

namespace velmora::testing {

struct CliRun {
    int exitCode = -1; // -1 when it did not exit normally
    std::string out;
    std::string err; // also left in "stderr.txt"
};

CliRun runCli(const std::string& arguments);
// Any program the same way.
CliRun runProgram(const std::string& program, const std::string& arguments);

} // namespace velmora::testing
