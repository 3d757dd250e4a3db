/*
 * Checks how AppPaths picks the data, config and assets folders, and what it reports when it finds
 * none. The folders follow environment variables, so ScopedEnv guards set the inputs and put the
 * old values back when their scope ends. The first two tests compare returned paths, while the
 * last two build small trees under the temporary directory to see what is found there or can be
 * created.
 */
#include "app/AppPaths.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include <unistd.h>

namespace app {
namespace {

// Sets (or, for null, unsets) an environment variable for one test and restores it after.
class ScopedEnv {
public:
    // The old value is copied before setenv, because the pointer from getenv may not survive the
    // change. The name is kept as a bare pointer, so it must outlive the guard; string literals
    // do.
    ScopedEnv(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        value ? ::setenv(name, value, 1) : ::unsetenv(name);
    }
    // An empty optional means the variable was unset, which differs from set but empty, so it is
    // unset again.
    ~ScopedEnv() { old_ ? ::setenv(name_, old_->c_str(), 1) : ::unsetenv(name_); }
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    const char* name_;
    std::optional<std::string> old_;
};

TEST(AppPaths, FollowsTheXdgVariablesThenHome) {
    struct Case {
        const char* xdg;
        const char* home;
        std::optional<std::filesystem::path> data;
    };
    // An empty XDG_DATA_HOME counts as unset. With neither variable there is no base folder, so
    // the result is nullopt and the error is filled.
    const Case table[] = {
        {"/xdg/data", "/home/p", "/xdg/data/kariera"},
        {nullptr, "/home/p", "/home/p/.local/share/kariera"},
        {"", "/home/p", "/home/p/.local/share/kariera"},
        {"relative/dir", "/home/p", "/home/p/.local/share/kariera"},  // XDG ignores relative paths
        {nullptr, nullptr, std::nullopt},
    };
    for (const Case& row : table) {
        const ScopedEnv xdg("XDG_DATA_HOME", row.xdg);
        const ScopedEnv home("HOME", row.home);
        std::string error;
        EXPECT_EQ(AppPaths::DataDirectory(std::nullopt, error), row.data) << (row.xdg ? row.xdg : "(unset)");
        EXPECT_EQ(error.empty(), row.data.has_value());
        // A folder given by the caller beats both variables and is returned without an added
        // kariera, even in the row where HOME is unset.
        EXPECT_EQ(AppPaths::DataDirectory(std::filesystem::path("/given"), error), std::filesystem::path("/given"));
    }
    const ScopedEnv config("XDG_CONFIG_HOME", nullptr);
    const ScopedEnv home("HOME", "/home/p");
    EXPECT_EQ(AppPaths::ConfigDirectory(), std::filesystem::path("/home/p/.config/kariera"));
}

TEST(AppPaths, AssetsComeFromTheVariableOrTheSourceTree) {
    std::string error;
    {
        const ScopedEnv assets("KARIERA_ASSETS", nullptr);
        EXPECT_EQ(AppPaths::AssetsDirectory(error), std::filesystem::path(KARIERA_SOURCE_DIR) / "assets");
    }
    const auto temp = std::filesystem::temp_directory_path();
    {
        const ScopedEnv assets("KARIERA_ASSETS", temp.c_str());
        EXPECT_EQ(AppPaths::AssetsDirectory(error), temp);
    }
    // A variable that names a missing folder is an error that quotes the path; the source tree is
    // not used in its place.
    const ScopedEnv assets("KARIERA_ASSETS", "/no/such/assets");
    EXPECT_EQ(AppPaths::AssetsDirectory(error), std::nullopt);
    EXPECT_NE(error.find("/no/such/assets"), std::string::npos);
}

// An installed program finds share/kariera from its own folder, under whatever prefix; a folder
// without the language files is not taken for the assets.
TEST(AppPaths, InstalledAssetsLieBesideTheProgramUnderAnyPrefix) {
    // The process id keeps test runs that go on at the same time apart, and remove_all clears what
    // an earlier process with that id left.
    const auto root = std::filesystem::temp_directory_path() / ("kariera-prefix-" + std::to_string(::getpid()));
    std::filesystem::remove_all(root);
    for (const char* prefix : {"usr", "opt/games/kariera", "home/p/.local"}) {
        std::filesystem::create_directories(root / prefix / "bin");
        // The program file is not created at all, so the answer comes from its path and the
        // folders around it.
        EXPECT_EQ(AppPaths::AssetsBeside(root / prefix / "bin" / "kariera"), std::nullopt) << prefix;
        std::filesystem::create_directories(root / prefix / "share" / "kariera");
        EXPECT_EQ(AppPaths::AssetsBeside(root / prefix / "bin" / "kariera"), std::nullopt) << prefix;
        std::filesystem::create_directories(root / prefix / "share" / "kariera" / "lang");
        EXPECT_EQ(AppPaths::AssetsBeside(root / prefix / "bin" / "kariera"), root / prefix / "share" / "kariera")
            << prefix;
    }
    std::filesystem::remove_all(root);
}

TEST(AppPaths, CreatesMissingDirectoriesAndReportsWhatBlocksThem) {
    const auto root = std::filesystem::temp_directory_path() / ("kariera-paths-" + std::to_string(::getpid()));
    std::filesystem::remove_all(root);
    std::string error;
    EXPECT_TRUE(AppPaths::CreateDirectory(root / "a" / "b", error)) << error;
    EXPECT_TRUE(std::filesystem::is_directory(root / "a" / "b"));
    EXPECT_TRUE(AppPaths::CreateDirectory(root / "a" / "b", error));  // already there
    // The temporary stream closes at the end of the statement, so a regular file now stands where
    // the next call needs a directory.
    std::ofstream(root / "file") << "x";
    EXPECT_FALSE(AppPaths::CreateDirectory(root / "file" / "sub", error));
    EXPECT_NE(error.find("file/sub"), std::string::npos);
    std::filesystem::remove_all(root);
}

}  // namespace
}  // namespace app
