// The cache folder: names that are not plain never reach the file system, files are replaced whole,
// and reads are bounded.
#include "platform/sdk/CacheFolder.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "platform/engine/Debug.h"

namespace lanehop::test {
namespace {

namespace fs = std::filesystem;

// The cache is a subfolder of a root named after the process id, so a name that climbs out, such
// as "../outside", would land in the root, where the test can look for it.
class CacheFolderTest : public ::testing::Test {
protected:
    void SetUp() override {
        root = fs::path(::testing::TempDir()) / ("lanehop-cache-" + std::to_string(getpid()));
        fs::remove_all(root);
        fs::create_directories(root / "cache");
        CacheFolder::SetPath((root / "cache").string());
        Debug::SetEchoToStderr(false);
    }
    void TearDown() override {
        Debug::SetEchoToStderr(true);
        CacheFolder::SetPath({});
        fs::remove_all(root);
    }
    fs::path root;
};

TEST_F(CacheFolderTest, OnlyPlainNamesAreFilesInTheFolder) {
    // The embedded NUL needs the explicit length: built from the bare literal, the string would
    // end at "a" and no longer hold a NUL. The last entry is one byte over the longest name
    // allowed.
    const std::string refused[] = {"",
                                   ".",
                                   "..",
                                   "../outside",
                                   "a/b",
                                   "a\\b",
                                   "/etc/passwd",
                                   std::string("a\0b", 3),
                                   "with space",
                                   "caf\xc3\xa9",
                                   std::string(CacheFolder::kMaxNameBytes + 1, 'a')};
    for (const std::string& name : refused) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(CacheFolder::IsPlainName(name));
        EXPECT_EQ(CacheFolder::FilePath(name), "");
        EXPECT_FALSE(CacheFolder::Write(name, "x"));
        EXPECT_FALSE(CacheFolder::Read(name, 100));
        EXPECT_FALSE(CacheFolder::Exists(name));
    }
    EXPECT_FALSE(fs::exists(root / "outside"));
    // Three dots are an ordinary name although one and two are refused, and a name of exactly
    // kMaxNameBytes still fits.
    const std::string kept[] = {"adsMore.json", "icon-01_b.png", "...",
                                std::string(CacheFolder::kMaxNameBytes, 'z')};
    for (const std::string& name : kept) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(CacheFolder::Write(name, "bytes"));
        EXPECT_TRUE(fs::exists(root / "cache" / name));
        EXPECT_EQ(CacheFolder::Read(name, 100).value_or(""), "bytes");
    }
}

TEST_F(CacheFolderTest, AFileIsReplacedWholeAndReadOnlyWithinItsLimit) {
    ASSERT_TRUE(CacheFolder::Write("list.json", std::string(50, 'a')));
    // Five bytes replace fifty. Writing over the old file without cutting it would leave 45 old
    // bytes behind, and the read below with a limit of 5 would fail. That limit is inclusive: 5
    // bytes pass at 5 and are refused at 4.
    ASSERT_TRUE(CacheFolder::Write("list.json", "short"));
    EXPECT_EQ(CacheFolder::Read("list.json", 5).value_or("(none)"), "short");
    EXPECT_FALSE(CacheFolder::Read("list.json", 4)) << "a file over the limit is not read at all";
    EXPECT_FALSE(fs::exists(root / "cache" / "list.json.part"));
    fs::create_directories(root / "cache" / "folder.png");
    EXPECT_FALSE(CacheFolder::Exists("folder.png")) << "only plain files count";
    EXPECT_FALSE(CacheFolder::Read("folder.png", 100));
    EXPECT_TRUE(CacheFolder::Remove("list.json"));
    EXPECT_FALSE(CacheFolder::Exists("list.json"));
    // Removing a file that does not exist counts as success, so a caller need not check first.
    EXPECT_TRUE(CacheFolder::Remove("never-there"));
}

}  // namespace
}  // namespace lanehop::test
