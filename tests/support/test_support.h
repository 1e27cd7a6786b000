#pragma once
// What most tests need: a session with a scripted Ui and a fixed clock, and a fresh working
// folder (the program's fixed file names are relative to it).

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "platform/clock.h"
#include "platform/scripted_ui.h"
#include "session/session.h"

namespace velmora::testing {

// Makes a new empty folder the current directory for the test's lifetime.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::string& path() const { return path_; }
    std::string file(const std::string& name) const { return path_ + "/" + name; }

private:
    std::string path_;
    std::string previous_;
};

// A session as the program has it after start-up, on 12 December 2026.
struct TestSession {
    ScriptedUi ui;
    FixedClock clock{Date{2026, 12, 12}, TimeOfDay{14, 5, 9}, 1'797'000'000};
    Session session{ui, clock};
};

// Loads a JSON scenario into the session the way opening its .ret file would: the JSON is
// converted by the code under test and read back through the scenario file reader. The
// path is what messages and titles show. Fails the test (and returns false) on bad JSON.
bool loadJsonScenario(Session& session, const std::string& json,
                      const std::string& path = "fixture.ret");
// The same for a fixture file in tests/data.
bool loadJsonFixture(Session& session, const std::string& name);
std::string testDataPath(const std::string& name);

std::string readText(const std::string& path);
void writeText(const std::string& path, const std::string& text);
void writeBytes(const std::string& path, std::span<const std::uint8_t> bytes);
// The file's bytes; empty when it cannot be read.
std::vector<std::uint8_t> readBytes(const std::string& path);
// The names in a folder, sorted.
std::vector<std::string> folderEntries(const std::string& folder);

// While it lives, no file in `folder` can be created or written past a few bytes, as in a
// read-only folder or on a full disk. (A read-only folder does not stop root, so the file
// size limit of the process is lowered as well.)
class WritesFail {
public:
    explicit WritesFail(const std::string& folder);
    ~WritesFail();
    WritesFail(const WritesFail&) = delete;
    WritesFail& operator=(const WritesFail&) = delete;

private:
    std::string folder_;
    unsigned long long previousLimit_ = 0;
    void (*previousHandler_)(int) = nullptr;
};

} // namespace velmora::testing
