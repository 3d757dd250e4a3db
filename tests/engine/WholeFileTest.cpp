// Writing a file whole or not at all: what a success leaves, and that a full disk, a missing
// folder or a folder in the target's place leave the old file and no part of the new one.

#include "engine/WholeFile.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace engine::testing {
namespace {

namespace fs = std::filesystem;

std::string Read(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

fs::path Part(fs::path file) { return file += ".part"; }

TEST(WholeFile, ReplacesTheFileOnlyWithACompleteCopy) {
    const testsupport::TempDir dir("kariera-whole");
    const fs::path file = dir.path() / "out.bin";
    ASSERT_FALSE(WriteWholeFile(file, "first"));
    ASSERT_FALSE(WriteWholeFile(file, std::string("sec\0ond", 7)));
    EXPECT_EQ(Read(file), std::string("sec\0ond", 7));
    EXPECT_FALSE(fs::exists(Part(file)));

    // A full disk: the part is written where every write fails for want of space.
    fs::create_symlink("/dev/full", Part(file));
    const auto full = WriteWholeFile(file, std::string(1 << 16, 'x'));
    ASSERT_TRUE(full);
    EXPECT_NE(full->find("cannot write"), std::string::npos) << *full;
    EXPECT_EQ(Read(file), std::string("sec\0ond", 7)) << "the old file stays";
    EXPECT_FALSE(fs::exists(fs::symlink_status(Part(file))));

    // A folder that is not there, and a folder in the target's place.
    EXPECT_TRUE(WriteWholeFile(dir.path() / "missing" / "out.bin", "x"));
    EXPECT_FALSE(fs::exists(dir.path() / "missing"));
    const fs::path folder = dir.path() / "folder.bin";
    fs::create_directory(folder);
    EXPECT_TRUE(WriteWholeFile(folder, "x"));
    EXPECT_TRUE(fs::is_directory(folder));
    EXPECT_FALSE(fs::exists(Part(folder)));
}

}  // namespace
}  // namespace engine::testing
