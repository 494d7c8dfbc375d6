// Where every game is recorded: the recordings folder, the oldest recordings removed, and a
// recording that cannot be written said once while the game goes on.
#include "case_names.h"
#include "flight_recorder.h"
#include "temp_folder.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace crumblet::test {
namespace {

namespace fs = std::filesystem;

struct File {
    const char* name;
    std::size_t bytes;
};

struct RemovalCase {
    const char* name;
    std::vector<File> files; // the new game's recording first
    int count;
    std::uintmax_t bytes;
    std::set<std::string> kept;
};
void PrintTo(const RemovalCase& c, std::ostream* os) { *os << c.name; }

class RemoveOldRecordings : public ::testing::TestWithParam<RemovalCase> {};

TEST_P(RemoveOldRecordings, KeepsTheNewestWithinCountAndSize)
{
    const RemovalCase& c = GetParam();
    TempFolder folder;
    for (const File& f : c.files)
        std::ofstream(folder.path() / f.name) << std::string(f.bytes, 'x');
    removeOldRecordings(folder.path(), folder.path() / c.files.front().name, c.count, c.bytes);
    std::set<std::string> left;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder.path()))
        left.insert(entry.path().filename().string());
    EXPECT_EQ(left, c.kept);
}

const RemovalCase kRemovals[] = {
    {"the newest by name, the new one among them",
     {{"2026-01-03_10-00-00.000.rec", 0}, {"2026-01-01_10-00-00.000.rec", 5}, {"2026-01-02_09-00-00.000.rec", 5},
      {"2026-01-02_10-00-00.000.rec", 5}},
     3, 1000,
     {"2026-01-03_10-00-00.000.rec", "2026-01-02_10-00-00.000.rec", "2026-01-02_09-00-00.000.rec"}},
    {"two in the same millisecond: the second is the newer",
     {{"2026-01-02_10-00-00.000_2.rec", 0}, {"2026-01-02_10-00-00.000.rec", 5}, {"2026-01-01_10-00-00.000.rec", 5}},
     2, 1000,
     {"2026-01-02_10-00-00.000_2.rec", "2026-01-02_10-00-00.000.rec"}},
    {"the size: older ones go once the kept ones would pass it",
     {{"2026-01-04_00-00-00.000.rec", 10}, {"2026-01-03_00-00-00.000.rec", 10}, {"2026-01-02_00-00-00.000.rec", 10},
      {"2026-01-01_00-00-00.000.rec", 1}},
     20, 25,
     {"2026-01-04_00-00-00.000.rec", "2026-01-03_00-00-00.000.rec"}},
    {"the new one stays however large",
     {{"2026-01-02_00-00-00.000.rec", 50}, {"2026-01-01_00-00-00.000.rec", 1}},
     20, 25,
     {"2026-01-02_00-00-00.000.rec"}},
    {"files not named as recordings stay",
     {{"2026-01-02_00-00-00.000.rec", 0}, {"2026-01-01_00-00-00.000.rec", 1}, {"bug.rec", 1}, {"notes.txt", 1}},
     1, 1000,
     {"2026-01-02_00-00-00.000.rec", "bug.rec", "notes.txt"}},
};
INSTANTIATE_TEST_SUITE_P(Cases, RemoveOldRecordings, ::testing::ValuesIn(kRemovals), PrintedName());

// Sets an environment variable for the test's length.
class Variable {
public:
    Variable(const char* name, std::optional<std::string> value) : name_(name)
    {
        if (const char* old = std::getenv(name))
            old_ = old;
        value ? setenv(name, value->c_str(), 1) : unsetenv(name);
    }
    ~Variable() { old_ ? setenv(name_, old_->c_str(), 1) : unsetenv(name_); }
    Variable(const Variable&) = delete;
    Variable& operator=(const Variable&) = delete;

private:
    const char* name_;
    std::optional<std::string> old_;
};

TEST(RecordingsFolder, IsInTheStateHomeWhenItIsAbsoluteElseInTheHomesOwn)
{
    const Variable home("HOME", "/home/player");
    {
        const Variable state("XDG_STATE_HOME", "/var/state");
        EXPECT_EQ(recordingsFolder(), fs::path("/var/state/crumblet/recordings"));
    }
    for (const std::optional<std::string>& ignored : {std::optional<std::string>(), std::optional<std::string>(""),
                                                     std::optional<std::string>("relative/state")}) {
        const Variable state("XDG_STATE_HOME", ignored);
        EXPECT_EQ(recordingsFolder(), fs::path("/home/player/.local/state/crumblet/recordings"))
            << "XDG_STATE_HOME=" << ignored.value_or("(unset)");
    }
}

TEST(FlightRecording, StartsInAFolderItMakesNamedByTheStartTime)
{
    TempFolder folder;
    const std::unique_ptr<RecordingWriter> writer = openFlightRecording(folder.path() / "a" / "b", "2.0");
    ASSERT_TRUE(writer && writer->ok());
    const fs::path path = writer->path();
    EXPECT_EQ(path.parent_path(), folder.path() / "a" / "b");
    // 2026-12-16_21-27-41.123.rec
    EXPECT_TRUE(std::isdigit(static_cast<unsigned char>(path.filename().string()[0])));
    EXPECT_EQ(path.filename().string().size(), std::string("2026-12-16_21-27-41.123.rec").size()) << path;
    const std::unique_ptr<RecordingWriter> second = openFlightRecording(folder.path() / "a" / "b", "2.0");
    ASSERT_TRUE(second && second->ok());
    EXPECT_NE(second->path(), writer->path());
}

TEST(FlightRecording, AFolderThatCannotBeMadeIsSaidOnceAndNothingRecords)
{
    TempFolder folder;
    std::ofstream(folder.path() / "file") << "x";
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(openFlightRecording(folder.path() / "file" / "recordings", "2.0"), nullptr);
    const std::string said = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find("not recording this game: cannot make the folder " + (folder.path() / "file" / "recordings").string()),
              std::string::npos)
        << said;
}

TEST(RecordingWriter, AFailedWriteIsSaidOnceWithThePathAndTheReasonAndKept)
{
    ::testing::internal::CaptureStderr();
    RecordingWriter writer("/dev/full", "2.0");
    ASSERT_TRUE(writer.ok()) << "opening /dev/full succeeds; its writes fail";
    writer.start(0);
    const Event e{1, 1, event::Late{}};
    for (int i = 0; i < 5'000; ++i) // more than the buffer holds
        writer.write(e);
    writer.flush();
    writer.flush();
    const std::string said = ::testing::internal::GetCapturedStderr();
    EXPECT_FALSE(writer.ok());
    EXPECT_EQ(writer.error(), "No space left on device");
    EXPECT_EQ(said, "crumblet: cannot write the recording /dev/full: No space left on device; the game goes on "
                    "unrecorded\n");
}

} // namespace
} // namespace crumblet::test
