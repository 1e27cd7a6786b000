#include "test_support.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <unistd.h>

#include <gtest/gtest.h>

#include "model/scenario_file.h"
#include "model/scenario_json.h"

namespace velmora::testing {

TempDir::TempDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "velmora-test-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr)
        throw std::runtime_error("cannot create a temporary folder");
    path_ = pattern;
    previous_ = std::filesystem::current_path().string();
    std::filesystem::current_path(path_);
}

TempDir::~TempDir() {
    std::error_code ignored;
    std::filesystem::current_path(previous_, ignored);
    std::filesystem::remove_all(path_, ignored);
}

bool loadJsonScenario(Session& session, const std::string& json, const std::string& path) {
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

} // namespace velmora::testing
