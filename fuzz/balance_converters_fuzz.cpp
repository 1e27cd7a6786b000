// Any bytes as a balance report, through the tab and the comma converter alone: every line
// read is either written to the intermediate file or skipped with a reason, and what is
// written is a name of 1 to 28 characters, a TAB and a cleaned amount.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>

#include "common/line_sink.h"
#include "editing/account_import.h"

namespace {

class CountedNotes final : public velmora::LineSink {
public:
    int count = 0;
    void line(std::string_view text) override {
        if (text.empty())
            __builtin_trap();
        ++count;
    }
};

std::string readAll(const char* path) {
    std::string text;
    if (std::FILE* f = std::fopen(path, "rb")) {
        char buffer[4096];
        for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, f)) > 0;)
            text.append(buffer, n);
        std::fclose(f);
    }
    return text;
}

bool amountCharacter(char c) {
    return (c >= '0' && c <= '9') || c == '-' || c == ',' || c == '.';
}

// The intermediate file's lines; traps on a line that breaks its form.
int checkIntermediate(const std::string& text, char separator) {
    int lines = 0;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = text.find('\n', start);
        if (end == std::string::npos)
            __builtin_trap(); // every record ends in a newline
        const std::string line = text.substr(start, end - start);
        const std::size_t tab = line.rfind('\t');
        if (tab == std::string::npos)
            __builtin_trap();
        const std::string name = line.substr(0, tab);
        const std::string amount = line.substr(tab + 1);
        // The name is what stood before the first separator (it may hold a TAB when the
        // separator is a comma), cut to 28 characters.
        if (name.size() < 2 || name.size() > 28 || name.find(separator) != std::string::npos)
            __builtin_trap();
        if (amount.size() < 2)
            __builtin_trap();
        for (char c : amount) {
            if (!amountCharacter(c))
                __builtin_trap();
        }
        ++lines;
        start = end + 1;
    }
    return lines;
}

} // namespace

// The converters write into the working folder: work in a private one.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    for (int i = 1; i < *argc; ++i) {
        char* argument = (*argv)[i];
        if (argument[0] == '-')
            continue;
        if (char* absolute = ::realpath(argument, nullptr))
            (*argv)[i] = absolute; // kept for the whole run
    }
    static char folder[] = "/tmp/velmora-convert-fuzz-XXXXXX";
    if (::mkdtemp(folder) == nullptr || ::chdir(folder) != 0)
        std::abort();
    std::atexit([] {
        for (const char* name :
             {"report.txt", velmora::kTabIntermediateFile, velmora::kCommaIntermediateFile})
            std::remove(name);
        ::rmdir(folder);
    });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::FILE* file = std::fopen("report.txt", "wb");
    if (file == nullptr)
        std::abort();
    std::fwrite(data, 1, size, file);
    std::fclose(file);

    for (const bool comma : {false, true}) {
        CountedNotes notes;
        velmora::ImportReport report;
        report.notes = &notes;
        const bool converted = comma ? velmora::convertCommaFile("report.txt", &report)
                                     : velmora::convertTabFile("report.txt", &report);
        if (!converted)
            __builtin_trap(); // a small file in a writable folder always converts
        const int written = checkIntermediate(
            readAll(comma ? velmora::kCommaIntermediateFile : velmora::kTabIntermediateFile),
            comma ? ',' : '\t');
        if (written + report.skipped != report.linesRead || notes.count != report.skipped)
            __builtin_trap();
    }
    return 0;
}
