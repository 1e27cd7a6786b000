/*
 * Runs a program through a shell pipe and collects its standard output, exit code and standard
 * error. runCli points it at the built command-line tool. Standard error passes through stderr.txt
 * in the current folder, so runs must not overlap.
 */
#include "cli_runner.h"

#include <cstdio>
#include <sys/wait.h>

#include "test_support.h"

namespace velmora::testing {

CliRun runCli(const std::string& arguments) {
    return runProgram(VELMORA_CLI, arguments);
}

CliRun runProgram(const std::string& program, const std::string& arguments) {
    const std::string command = "'" + program + "' " + arguments + " 2>stderr.txt";
    CliRun run;
    std::FILE* pipe = ::popen(command.c_str(), "r");
    if (pipe == nullptr)
        return run;
    char buffer[4096];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;)
        run.out.append(buffer, n);
    const int status = ::pclose(pipe);
    // A run ended by a signal, or a failed popen, leaves exitCode at -1.
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.err = readText("stderr.txt");
    return run;
}

} // namespace velmora::testing
