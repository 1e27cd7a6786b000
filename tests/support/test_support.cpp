/*
 * Gives tests a private working folder and a way to load scenarios from JSON, plus small file
 * helpers. TempDir creates a unique folder under the system temporary directory, makes it the
 * current directory, and on destruction switches back and deletes it. loadJsonScenario converts
 * JSON into a Scenario, encodes it as scenario file bytes and reads those back into the session,
 * reporting each failing stage through ADD_FAILURE. WritesFail makes a folder read-only and lowers
 * the process file size limit, and its destructor restores both.
 */
#include "test_support.h"

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "model/scenario_file.h"
#include "model/scenario_json.h"

namespace velmora::testing {

TempDir::TempDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "velmora-test-XXXXXX").string();
    // mkdtemp replaces the XXXXXX in place, so afterwards pattern holds the name of the folder it
    // created.
    if (::mkdtemp(pattern.data()) == nullptr)
        throw std::runtime_error("cannot create a temporary folder");
    path_ = pattern;
    previous_ = std::filesystem::current_path().string();
    std::filesystem::current_path(path_);
}

TempDir::~TempDir() {
    // A destructor must not throw, so errors are swallowed; the old directory is restored first so
    // the folder being removed is no longer the current one.
    std::error_code ignored;
    std::filesystem::current_path(previous_, ignored);
    std::filesystem::remove_all(path_, ignored);
}

bool loadJsonScenario(Session& session, const std::string& json, const std::string& path) {
    // With exceptions disabled, bad JSON yields a discarded value instead of throwing.
    const Json parsed = Json::parse(json, nullptr, false);
    if (parsed.is_discarded()) {
        ADD_FAILURE() << "fixture " << path << " is not valid JSON";
        return false;
    }
    Scenario scenario;
    int eventCount = 0;
    std::string error;
    if (!scenarioFromJson(parsed, scenario, eventCount, error)) {
        ADD_FAILURE() << "fixture " << path << ": " << error;
        return false;
    }
    const std::vector<std::uint8_t> bytes = encodeScenarioFile(scenario, eventCount);
    // Set before readScenarioBytes runs, so the reader already has the path that is shown to the
    // user.
    session.scenarioPath = path;
    if (!readScenarioBytes(session, bytes)) {
        ADD_FAILURE() << "fixture " << path << " did not load";
        return false;
    }
    return true;
}

std::string testDataPath(const std::string& name) {
    return std::string(VELMORA_TEST_DATA_DIR) + "/" + name;
}

bool loadJsonFixture(Session& session, const std::string& name) {
    const std::string path = testDataPath(name);
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        ADD_FAILURE() << "no fixture " << path;
        return false;
    }
    std::ostringstream text;
    text << in.rdbuf();
    // Passes the bare fixture name, not the full path, as the path shown in messages.
    return loadJsonScenario(session, text.str(), name);
}

std::string readText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void writeText(const std::string& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary);
    out << text;
}

void writeBytes(const std::string& path, std::span<const std::uint8_t> bytes) {
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
}

std::vector<std::uint8_t> readBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    // A stream that failed to open gives an empty range, which makes the result empty as the
    // header promises.
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::vector<std::string> folderEntries(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    // directory_iterator has no set order, so sorting makes results comparable between runs.
    std::sort(names.begin(), names.end());
    return names;
}

WritesFail::WritesFail(const std::string& folder) : folder_(folder) {
    ::chmod(folder_.c_str(), 0555);
    rlimit limit{};
    ::getrlimit(RLIMIT_FSIZE, &limit);
    previousLimit_ = limit.rlim_cur;
    // Only the soft limit drops, to 16 bytes; the hard limit is left alone so the destructor can
    // raise the soft limit again.
    limit.rlim_cur = 16;
    // Writing past the limit raises SIGXFSZ, which ends the process by default; ignoring it first
    // makes the write fail with an error instead.
    previousHandler_ = std::signal(SIGXFSZ, SIG_IGN);
    ::setrlimit(RLIMIT_FSIZE, &limit);
}

WritesFail::~WritesFail() {
    // The limits are read again so the hard limit stays as it is while the soft limit gets its
    // saved value back.
    rlimit limit{};
    ::getrlimit(RLIMIT_FSIZE, &limit);
    limit.rlim_cur = static_cast<rlim_t>(previousLimit_);
    ::setrlimit(RLIMIT_FSIZE, &limit);
    std::signal(SIGXFSZ, previousHandler_);
    ::chmod(folder_.c_str(), 0755);
}

} // namespace velmora::testing
