// Bounded reads and the replacement of a user's file: what a read of a folder, a device or a
// huge file gives, which paths are one file, and that a save leaves no temporary behind.

#include <gtest/gtest.h>

#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <string>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "common/file_io.h"
#include "test_support.h"

namespace velmora {
namespace {

using testing::folderEntries;
using testing::readText;
using testing::TempDir;
using testing::writeText;

// Each row pairs a path and a byte limit with the failure kind, the number of bytes kept and the
// sentence readFailureText builds around the noun "a test file". A failure keeps no bytes. The
// ten-byte file at limit 10 reads whole, but at limit 9 it fails as TooLarge instead of giving
// nine bytes. /dev/zero never ends, so any limit is passed, while /dev/null reads as an empty
// success.
TEST(ReadFileLimited, WhatEachKindOfFileGives) {
    TempDir dir;
    writeText("ten.txt", "0123456789");
    std::filesystem::create_directory("folder");
    struct Case {
        const char* path;
        std::size_t limit;
        LimitedRead::Failure failure;
        std::size_t size;
        const char* why;
    };
    const Case cases[] = {
        {"ten.txt", 10, LimitedRead::Failure::None, 10, ""},
        {"ten.txt", 9, LimitedRead::Failure::TooLarge, 0, "is larger than a test file can be"},
        {"folder", 100, LimitedRead::Failure::Folder, 0, "is a folder, not a test file"},
        {"missing", 100, LimitedRead::Failure::CannotOpen, 0,
         "cannot be read: No such file or directory"},
        {"/dev/zero", 1000, LimitedRead::Failure::TooLarge, 0, "is larger than a test file can be"},
        {"/dev/null", 1000, LimitedRead::Failure::None, 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        const LimitedRead read = readFileLimited(c.path, c.limit);
        EXPECT_EQ(read.failure, c.failure);
        EXPECT_EQ(read.bytes.size(), c.size);
        // A successful read gives an empty text, so a caller can show the text only when it is not
        // empty.
        EXPECT_EQ(readFailureText(read, "a test file"), c.why);
    }
}

// Identity comes from the file itself. A "./" prefix, an absolute path from dir.file, a hard link
// and a symbolic link all name a.ret. b.ret has the same byte but is another file.
TEST(SameFile, ByDeviceAndInodeNotByName) {
    TempDir dir;
    writeText("a.ret", "a");
    writeText("b.ret", "a");
    // The hard link shares a.ret's inode, and the symbolic link must be followed to reach it, as
    // the soft.ret check expects.
    ASSERT_EQ(::link("a.ret", "hard.ret"), 0);
    ASSERT_EQ(::symlink("a.ret", "soft.ret"), 0);
    EXPECT_TRUE(sameFile("a.ret", "./a.ret"));
    EXPECT_TRUE(sameFile("a.ret", dir.file("a.ret")));
    EXPECT_TRUE(sameFile("a.ret", "hard.ret"));
    EXPECT_TRUE(sameFile("soft.ret", "a.ret"));
    EXPECT_FALSE(sameFile("a.ret", "b.ret")); // same bytes, another file
    EXPECT_FALSE(sameFile("a.ret", "missing.ret"));
    // A path that cannot be looked up gives false on either side, even when both sides name the
    // same missing file.
    EXPECT_FALSE(sameFile("missing.ret", "missing.ret"));
}

// The first half checks the one-call form. The second half checks the streaming form:
// beginReplaceFile opens a stream and fills temp with the temporary's name, then finishReplaceFile
// puts that file in place of the target, or abandonReplaceFile drops it.
TEST(ReplaceFile, LeavesOnlyTheFileAndKeepsItsPermissions) {
    TempDir dir;
    ASSERT_TRUE(replaceFile("plan.ret", std::string("first")));
    // The mode is changed only after the first save, so the second save must carry 0640 over to
    // the file it writes.
    ASSERT_EQ(::chmod("plan.ret", 0640), 0);
    ASSERT_TRUE(replaceFile("plan.ret", std::string("second")));
    EXPECT_EQ(readText("plan.ret"), "second");
    struct stat st {};
    ASSERT_EQ(::stat("plan.ret", &st), 0);
    // The mask drops the file-type bits and keeps the permission, setuid, setgid and sticky bits.
    EXPECT_EQ(st.st_mode & 07777, 0640u);

    std::string temp;
    std::FILE* stream = beginReplaceFile("rows.txt", temp);
    ASSERT_NE(stream, nullptr);
    std::fputs("rows\n", stream);
    ASSERT_TRUE(finishReplaceFile(stream, temp, "rows.txt"));
    stream = beginReplaceFile("rows.txt", temp);
    ASSERT_NE(stream, nullptr);
    std::fputs("half", stream);
    // The abandoned save had written "half", yet the earlier contents stay.
    abandonReplaceFile(stream, temp);
    EXPECT_EQ(readText("rows.txt"), "rows\n");
    // Only the two targets are listed, so neither the finished save nor the abandoned one left its
    // temporary behind.
    EXPECT_EQ(folderEntries("."), (std::vector<std::string>{"plan.ret", "rows.txt"}));
}

TEST(ReplaceFile, AFailureSaysWhyAndChangesNothing) {
    TempDir dir;
    std::filesystem::create_directory("taken");
    // errno is cleared before each call, so each check sees only what that failing save set.
    errno = 0;
    EXPECT_FALSE(replaceFile("no-such-folder/plan.ret", std::string("x")));
    EXPECT_EQ(errno, ENOENT);
    errno = 0;
    // The target is an existing folder. The exact errno is left open; it only has to be set, and
    // the folder must survive untouched.
    EXPECT_FALSE(replaceFile("taken", std::string("x")));
    EXPECT_NE(errno, 0);
    EXPECT_TRUE(std::filesystem::is_directory("taken"));
    EXPECT_EQ(folderEntries("."), (std::vector<std::string>{"taken"}));
}

// A save killed while it writes leaves nothing: its new file has no name until it is whole.
TEST(ReplaceFile, ASaveKilledWhileWritingLeavesNoFile) {
    TempDir dir;
    writeText("plan.ret", "old");
    // The save runs in a child process that kills itself with SIGKILL. That signal cannot be
    // caught, so no code in the child gets a chance to tidy up, and the folder shows exactly what
    // the file system kept.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        std::string temp;
        std::FILE* stream = beginReplaceFile("plan.ret", temp);
        // _exit leaves at once, without running exit handlers or flushing the stdio streams copied
        // from the parent.
        if (stream == nullptr)
            ::_exit(1);
        std::fputs("half of a new scenario", stream);
        // The flush pushes the bytes out of the stdio buffer, so the partial contents really were
        // written before the kill.
        std::fflush(stream);
        ::kill(::getpid(), SIGKILL);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    // A signalled status shows the child reached the kill, rather than leaving through _exit(1)
    // because beginReplaceFile failed.
    ASSERT_TRUE(WIFSIGNALED(status));
    EXPECT_EQ(folderEntries("."), (std::vector<std::string>{"plan.ret"}));
    EXPECT_EQ(readText("plan.ret"), "old");
}

// What a save that was killed between naming its new file and renaming it leaves: the next
// save of the same file removes it, unless a save in progress still holds it.
TEST(ReplaceFile, StaleTemporariesOfTheSameFileAreRemoved) {
    TempDir dir;
    // Each name is a dot, the target's name, ".velmora-" and six characters. The one built on
    // other.ret belongs to another file and must survive.
    writeText(".plan.ret.velmora-Ab12Cd", "killed");
    writeText(".other.ret.velmora-Ab12Cd", "another file's");
    writeText(".plan.ret.velmora-busy01", "in progress");
    // An exclusive flock held on this temporary stands for a save still in progress, so the
    // cleanup has to skip it.
    const int busy = ::open(".plan.ret.velmora-busy01", O_RDONLY);
    ASSERT_GE(busy, 0);
    ASSERT_EQ(::flock(busy, LOCK_EX), 0);

    ASSERT_TRUE(replaceFile("plan.ret", std::string("saved")));
    EXPECT_EQ(folderEntries("."),
              (std::vector<std::string>{".other.ret.velmora-Ab12Cd", ".plan.ret.velmora-busy01",
                                        "plan.ret"}));
    ::close(busy);
    // Closing the descriptor released the lock, so this save removes the once-busy temporary as
    // well.
    ASSERT_TRUE(replaceFile("plan.ret", std::string("again")));
    EXPECT_EQ(folderEntries("."),
              (std::vector<std::string>{".other.ret.velmora-Ab12Cd", "plan.ret"}));
}

} // namespace
} // namespace velmora
