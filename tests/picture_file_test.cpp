// Reading the background picture file.
#include "picture_file.h"
#include "temp_folder.h"

#include <QImage>

#include <gtest/gtest.h>

#include <linux/capability.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <vector>

#if defined(__SANITIZE_ADDRESS__)
// Under the address sanitizer every allocation of a gigabyte or more stops the test with a report,
// so no read here may even try one.
extern "C" const char* __asan_default_options()
{
    // The sanitizer's runtime looks this function up by its exact name at startup. Without
    // allocator_may_return_null=0 an oversized request could come back as a null pointer that the
    // reader handles, and the test would pass although the allocation had been tried.
    return "max_allocation_size_mb=1024:allocator_may_return_null=0";
}
#endif

namespace crumblet::test {
namespace {

// The build must define the macro as a string. The tests expect the folders "bad" and "good"
// beneath it.
const std::filesystem::path kBitmaps = CRUMBLET_BITMAPS_DIR;

// GoogleTest builds a new fixture for each test, so each one works with its own TempFolder object.
struct PictureFileTest : ::testing::Test {
    TempFolder folder;
    std::string path(const char* name) const { return (folder.path() / name).string(); }

    // A picture of one colour, but for its bottom-right pixel, saved as a Windows bitmap.
    std::string savedBitmap(const char* name, int width, int height, QColor colour, QColor corner) const
    {
        // The odd corner pixel lets a caller tell a whole, upright picture from one that is
        // flipped or cut short. The save is checked with EXPECT because ASSERT macros return
        // without a value and cannot be used in a function that returns a string.
        QImage image(width, height, QImage::Format_RGB32);
        image.fill(colour);
        image.setPixelColor(width - 1, height - 1, corner);
        EXPECT_TRUE(image.save(QString::fromStdString(path(name)), "BMP"));
        return path(name);
    }
};

// Requires that no image comes back and that the Japanese message holds both the path exactly as
// passed and the given reason. Both are looked for as substrings, so the rest of the wording is
// free to change.
void expectRefusedByName(const std::string& file, const std::string& why)
{
    const PictureLoad load = readBitmapFile(file);
    EXPECT_FALSE(load.image) << file;
    EXPECT_NE(load.error.japanese().find(file), std::string::npos) << load.error.japanese();
    EXPECT_NE(load.error.japanese().find(why), std::string::npos) << load.error.japanese();
}

TEST_F(PictureFileTest, ReadsAWindowsBitmapExactly)
{
    // Three 24-bit pixels take 9 bytes and are padded to 12 in a bitmap row, so a reader that
    // ignores the padding misplaces the second row.
    QImage image(3, 2, QImage::Format_RGB888);
    image.fill(QColor(8, 8, 8));
    // Red and blue differ, so swapped channels would show, and the pixel sits in the last column
    // of the last row, so a flipped picture would too.
    image.setPixelColor(2, 1, QColor(255, 0, 1));
    ASSERT_TRUE(image.save(QString::fromStdString(path("bimg.bmp")), "BMP"));
    const PictureLoad load = readBitmapFile(path("bimg.bmp"));
    ASSERT_TRUE(load.image);
    EXPECT_EQ(load.image->width, 3);
    EXPECT_EQ(load.image->height, 2);
    EXPECT_EQ(load.image->at(0, 0), rgb(8, 8, 8));
    EXPECT_EQ(load.image->at(2, 1), rgb(255, 0, 1));
}

TEST_F(PictureFileTest, WhatCannotBeReadIsReportedByName)
{
    // The temporary stream closes at the end of this statement, so the text is on disk before the
    // file is read.
    std::ofstream(path("text.bmp")) << "not a bitmap";
    // A valid PNG under a bitmap's name: the content has to decide, and a format Qt could
    // otherwise decode must still be refused.
    QImage png(4, 4, QImage::Format_RGB32);
    png.fill(Qt::red);
    ASSERT_TRUE(png.save(QString::fromStdString(path("png.bmp")), "PNG"));
    std::filesystem::create_directory(path("folder.bmp"));
    for (const char* name : {"missing.bmp", "text.bmp", "png.bmp", "folder.bmp"}) {
        const PictureLoad load = readBitmapFile(path(name));
        EXPECT_FALSE(load.image) << name;
        EXPECT_NE(load.error.japanese().find(name), std::string::npos) << load.error.japanese();
    }
    EXPECT_NE(readBitmapFile(path("missing.bmp")).error.japanese().find("見つかりません"), std::string::npos);
}

// Fragments of the reader's Japanese messages. Rewording one of those messages means changing the
// matching fragment here.
const char* const kNotABitmap = "ビットマップとして読み込めません";
const char* const kTooLarge = "大きすぎます";
const char* const kCutShort = "途中で切れています";

// Where the full size is expected in the message, the numbers are part of the check. A height of
// 2147483648 is the magnitude of the smallest 32-bit int and does not fit in an int itself, so it
// comes out right only if the sign is removed in a wider type.
TEST(BadBitmapFiles, AreEachRefusedByNameWithTheReason)
{
    const struct {
        const char* name;
        const char* why;
    } cases[] = {
        {"empty.bmp", kNotABitmap},
        {"truncated_header.bmp", kNotABitmap},
        {"truncated_pixels.bmp", kCutShort},
        {"pixels_past_the_end.bmp", kCutShort},
        {"rle8_truncated.bmp", kCutShort},
        {"wrong_magic.bmp", kNotABitmap},
        {"png_inside.bmp", kNotABitmap},
        {"zero_width.bmp", kNotABitmap},
        {"zero_height.bmp", kNotABitmap},
        {"negative_width.bmp", kNotABitmap},
        {"height_int_min.bmp", "大きすぎます (4 × 2147483648 ピクセル)"},
        {"declared_60000x60000.bmp", "大きすぎます (60000 × 60000 ピクセル)"},
        {"declared_16384x16384.bmp", kTooLarge},
        {"bit_count_7.bmp", kNotABitmap},
        {"unknown_compression.bmp", kNotABitmap},
        {"header_size_huge.bmp", kNotABitmap},
        {"palette_count_huge.bmp", kNotABitmap},
    };
    for (const auto& c : cases)
        expectRefusedByName((kBitmaps / "bad" / c.name).string(), c.why);

    // A file added to the folder without a line here would go untested.
    std::vector<std::string> inFolder;
    for (const auto& entry : std::filesystem::directory_iterator(kBitmaps / "bad"))
        inFolder.push_back(entry.path().filename().string());
    std::vector<std::string> listed;
    for (const auto& c : cases)
        listed.emplace_back(c.name);
    // Directory iteration has no set order, so both lists are sorted before they are compared.
    // Equality works both ways: it also fails when a listed file is missing from the folder.
    std::sort(inFolder.begin(), inFolder.end());
    std::sort(listed.begin(), listed.end());
    EXPECT_EQ(inFolder, listed);
}

// The four colours of the palette of the run-length files; black is not among them.
const std::vector<Pixel> kFourColours = {rgb(10, 20, 30), rgb(200, 40, 40), rgb(40, 200, 40), rgb(40, 40, 200)};

std::vector<Pixel> sixteenColours()
{
    // Runs from rgb(0, 8, 255) at 0 to rgb(240, 23, 15) at 15. Green is at least 8, so no entry is
    // black and a pixel left at zero cannot pass as a palette colour.
    std::vector<Pixel> colours;
    for (int i = 0; i < 16; ++i)
        colours.push_back(rgb(16 * i, 8 + i, 255 - 16 * i));
    return colours;
}

TEST(GoodBitmapFiles, LoadWithEveryPixelSet)
{
    // Pixels that a run-length file skips come out as its colour 0, never as leftover memory.
    const struct {
        const char* name;
        int width;
        int height;
        // Allowing a set of colours checks that each pixel was given a value without fixing where
        // the runs end up. The skipping file allows only colour 0, and the file with an index
        // beyond its palette only black.
        std::vector<Pixel> colours; // every pixel is one of these
    } cases[] = {
        {"1x1.bmp", 1, 1, {rgb(200, 30, 40)}},
        {"top_down_2x3.bmp", 2, 3, {rgb(255, 0, 0), rgb(0, 255, 0), rgb(0, 0, 255)}},
        {"rle8_skips_every_pixel.bmp", 3, 2, {rgb(10, 20, 30)}},
        {"rle8_runs_outside.bmp", 4, 4, kFourColours},
        {"rle4_runs_outside.bmp", 4, 4, sixteenColours()},
        {"index_beyond_palette.bmp", 2, 2, {kBlack}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const PictureLoad load = readBitmapFile((kBitmaps / "good" / c.name).string());
        // The image and its size are asserted first because the loops below use the expected size
        // as bounds for at().
        ASSERT_TRUE(load.image) << load.error.japanese();
        ASSERT_EQ(load.image->width, c.width);
        ASSERT_EQ(load.image->height, c.height);
        for (int y = 0; y < c.height; ++y)
            for (int x = 0; x < c.width; ++x)
                EXPECT_NE(std::find(c.colours.begin(), c.colours.end(), load.image->at(x, y)), c.colours.end())
                    << "pixel " << x << ", " << y << ": " << std::hex << load.image->at(x, y);
    }

    // A top-down file keeps its first stored row on top.
    const PictureLoad topDown = readBitmapFile((kBitmaps / "good" / "top_down_2x3.bmp").string());
    // Read as bottom-up, the file would give blue at the top and red at the bottom. The colour
    // check in the loop above would accept that, so the order is checked here.
    ASSERT_TRUE(topDown.image);
    EXPECT_EQ(topDown.image->at(1, 0), rgb(255, 0, 0));
    EXPECT_EQ(topDown.image->at(1, 1), rgb(0, 255, 0));
    EXPECT_EQ(topDown.image->at(1, 2), rgb(0, 0, 255));
}

// Takes from this thread the power to read any file whatever its permissions, which root has, and
// gives it back at the end; a user without it meets a file it may not read.
class WithoutReadingAnyFile {
public:
    // Lowers only the effective set and leaves the permitted set alone, which is what allows the
    // destructor to raise the capabilities again. If either system call fails, lowered_ stays
    // false and nothing is restored.
    WithoutReadingAnyFile()
    {
        if (syscall(SYS_capget, &header_, saved_) != 0)
            return;
        // Version 3 of the interface splits the capabilities over two 32-bit structs. Both of
        // those cleared here have numbers below 32 and so lie in the first.
        __user_cap_data_struct lowered[2] = {saved_[0], saved_[1]};
        lowered[0].effective &= ~(1u << CAP_DAC_OVERRIDE | 1u << CAP_DAC_READ_SEARCH);
        lowered_ = syscall(SYS_capset, &header_, lowered) == 0;
    }
    ~WithoutReadingAnyFile()
    {
        if (lowered_)
            syscall(SYS_capset, &header_, saved_);
    }
    // A copy would restore the saved capabilities a second time, possibly while another guard
    // still relies on their being lowered.
    WithoutReadingAnyFile(const WithoutReadingAnyFile&) = delete;
    WithoutReadingAnyFile& operator=(const WithoutReadingAnyFile&) = delete;

private:
    // Process id 0 stands for the calling thread.
    __user_cap_header_struct header_{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct saved_[2]{};
    bool lowered_ = false;
};

TEST_F(PictureFileTest, WhatIsNoReadableFileIsRefusedByName)
{
    const std::filesystem::path inFolder = folder.path() / "folder";
    std::filesystem::create_directories(inFolder / "bimg.bmp");
    expectRefusedByName((inFolder / "bimg.bmp").string(), "フォルダです");

    // Link targets are resolved from the folder that holds the link, so bare names suffice, and
    // the first link can be made before its target exists.
    std::filesystem::create_symlink("loop_b.bmp", folder.path() / "loop_a.bmp");
    std::filesystem::create_symlink("loop_a.bmp", folder.path() / "loop_b.bmp");
    expectRefusedByName(path("loop_a.bmp"), "循環しています");

    // Following the link leads to nothing, so the reason expected is the same as for a missing
    // file.
    std::filesystem::create_symlink("nowhere.bmp", folder.path() / "dangling.bmp");
    expectRefusedByName(path("dangling.bmp"), "見つかりません");

    // Opening a named pipe for reading would wait for a writer for ever.
    ASSERT_EQ(mkfifo(path("pipe.bmp").c_str(), 0600), 0);
    // The reader has to find out the file's type before a blocking open. If it did not, this test
    // would hang rather than fail.
    expectRefusedByName(path("pipe.bmp"), "通常のファイルではありません");
}

TEST_F(PictureFileTest, AFileWithoutReadPermissionIsRefusedByName)
{
    // The picture is valid and is written before its permissions are removed, so the missing
    // permission is the only reason left to refuse it.
    const std::string file = savedBitmap("bimg.bmp", 2, 2, Qt::blue, Qt::blue);
    std::filesystem::permissions(file, std::filesystem::perms::none);

    // Must stay alive until the read below, and is destroyed before the fixture's folder.
    const WithoutReadingAnyFile withoutOverride;
    // Tries a real open instead of asking for the user id, since what counts is whether this
    // process can still read the file.
    if (std::ifstream(file).is_open())
        GTEST_SKIP() << "this process reads files without read permission (root that cannot give up "
                        "CAP_DAC_OVERRIDE), so an unreadable file cannot be made here";
    expectRefusedByName(file, "読み取りが許可されていません");
}

TEST_F(PictureFileTest, AFullSizeBackgroundLoadsWhole)
{
    // The two corners checked below lie in the first and last rows, so a picture that is flipped
    // or loaded only in part fails.
    const PictureLoad load =
        readBitmapFile(savedBitmap("bimg.bmp", 632, 453, QColor(30, 90, 160), QColor(250, 200, 0)));
    ASSERT_TRUE(load.image) << load.error.japanese();
    EXPECT_EQ(load.image->width, 632);
    EXPECT_EQ(load.image->height, 453);
    EXPECT_EQ(load.image->at(0, 0), rgb(30, 90, 160));
    EXPECT_EQ(load.image->at(631, 452), rgb(250, 200, 0));
}

#if !defined(__SANITIZE_ADDRESS__)
// The first number in statm is the total virtual size in pages. The result is 0 when the file
// cannot be opened or parsed.
std::int64_t addressSpaceBytes()
{
    long pages = 0;
    if (FILE* statm = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(statm, "%ld", &pages) != 1)
            pages = 0;
        std::fclose(statm);
    }
    return std::int64_t{pages} * sysconf(_SC_PAGESIZE);
}

// Run in a child, with half a gigabyte of address space beyond what it already holds; tells by its
// exit code whether the huge headers were refused as too large and the background still loaded.
[[noreturn]] void readUnderATightAddressSpace(const std::vector<std::string>& huge, const std::string& background)
{
    // The allowance is 536870912 bytes. A 16384 x 16384 picture at four bytes a pixel needs 1 GiB
    // and cannot fit, while the background needs about 1.1 MB.
    const auto limit = static_cast<rlim_t>(addressSpaceBytes() + (std::int64_t{512} << 20));
    // The hard limit is lowered along with the soft one, which an unprivileged process cannot
    // undo, so this must not run in the test process itself.
    const rlimit tight{limit, limit};
    // The exit codes tell the failures apart: 3 when the limit could not be set, 1 when a huge
    // file was not refused as too large, 2 when the background did not load.
    if (setrlimit(RLIMIT_AS, &tight) != 0)
        _exit(3);
    for (const std::string& file : huge) {
        const PictureLoad load = readBitmapFile(file);
        if (load.image || load.error.japanese().find(kTooLarge) == std::string::npos) {
            std::fprintf(stderr, "%s: %s\n", file.c_str(), load.error.japanese().c_str());
            _exit(1);
        }
    }
    // Read after the huge files, so it also shows that refusing them left enough address space for
    // ordinary work.
    const PictureLoad load = readBitmapFile(background);
    if (!load.image || load.image->width != 632 || load.image->height != 453) {
        std::fprintf(stderr, "%s: %s\n", background.c_str(), load.error.japanese().c_str());
        _exit(2);
    }
    // Leaves at once, without running the exit handlers and static destructors that the child
    // inherited from the test program.
    _exit(0);
}
#endif

TEST_F(PictureFileTest, AHugeDeclaredSizeIsRefusedWithinATightAddressSpace)
{
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the address sanitizer reserves terabytes of address space; here every allocation "
                    "of a gigabyte or more is stopped instead, and the limit is tried in the normal build";
#else
    // Saved by the parent, before the limit exists, so only the reading happens in tight memory.
    const std::string background = savedBitmap("bimg.bmp", 632, 453, QColor(30, 90, 160), QColor(250, 200, 0));
    const std::vector<std::string> huge = {(kBitmaps / "bad" / "declared_60000x60000.bmp").string(),
                                           (kBitmaps / "bad" / "declared_16384x16384.bmp").string()};
    // The statement runs in a child process, so the limit ends with it and later tests keep their
    // address space. A crash or any other exit code fails the test.
    EXPECT_EXIT(readUnderATightAddressSpace(huge, background), ::testing::ExitedWithCode(0), "");
#endif
}

} // namespace
} // namespace crumblet::test
