// Where every game is recorded: the recordings folder, the oldest recordings removed, and a
// recording that cannot be written said once while the game goes on.
#include "case_names.h"
#include "exit_status.h"
#include "flight_recorder.h"
#include "temp_folder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <ctime>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace crumblet::test {
namespace {

namespace fs = std::filesystem;

// One file put into the folder before the pruning. Its age is told by its name alone: the cases
// list the new recording first, so it is also written first, and an order by modification time
// would take it for the oldest.
struct File {
    const char* name;
    std::size_t bytes;
};

// The limits and the outcome of one pruning. The count takes in the new game's recording, so a
// count of 3 leaves room for two older ones.
struct RemovalCase {
    const char* name;
    // Must not be empty, since the test takes the front element as the recording of the current
    // game.
    std::vector<File> files; // the new game's recording first
    int count;
    std::uintmax_t bytes;
    // The whole content expected in the folder afterwards, files that are no recordings included.
    std::set<std::string> kept;
};
// GoogleTest finds this by argument-dependent lookup and prints the case's name where it would
// otherwise dump the bytes of the struct.
void PrintTo(const RemovalCase& c, std::ostream* os) { *os << c.name; }

class RemoveOldRecordings : public ::testing::TestWithParam<RemovalCase> {};

TEST_P(RemoveOldRecordings, KeepsTheNewestWithinCountAndSize)
{
    const RemovalCase& c = GetParam();
    TempFolder folder;
    // The stream is a temporary, closed at the end of the statement, so each file has its full
    // size on disk before the pruning measures it.
    for (const File& f : c.files)
        std::ofstream(folder.path() / f.name) << std::string(f.bytes, 'x');
    removeOldRecordings(folder.path(), folder.path() / c.files.front().name, c.count, c.bytes);
    std::set<std::string> left;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder.path()))
        left.insert(entry.path().filename().string());
    // Comparing whole sets catches both a recording removed too many and one left too many.
    EXPECT_EQ(left, c.kept);
}

// In the size case the limit is 25: 10 + 10 = 20 fits and the third file would make 30, so it
// goes. The last file, of 1 byte, goes too although 20 + 1 would fit: once the limit is passed,
// everything older is removed and no gap is left in the kept run. A new recording of 50 bytes
// stays over the same limit. With a count of 1, bug.rec and notes.txt stay because they use up no
// place.
const RemovalCase kRemovals[] = {
    {"the newest by name, the new one among them",
     {{"2026-01-03_10-00-00.000Z.rec", 0}, {"2026-01-01_10-00-00.000Z.rec", 5}, {"2026-01-02_09-00-00.000Z.rec", 5},
      {"2026-01-02_10-00-00.000Z.rec", 5}},
     3, 1000,
     {"2026-01-03_10-00-00.000Z.rec", "2026-01-02_10-00-00.000Z.rec", "2026-01-02_09-00-00.000Z.rec"}},
    {"two in the same millisecond: the second is the newer",
     {{"2026-01-02_10-00-00.000Z_2.rec", 0}, {"2026-01-02_10-00-00.000Z.rec", 5}, {"2026-01-01_10-00-00.000Z.rec", 5}},
     2, 1000,
     {"2026-01-02_10-00-00.000Z_2.rec", "2026-01-02_10-00-00.000Z.rec"}},
    {"the size: older ones go once the kept ones would pass it",
     {{"2026-01-04_00-00-00.000Z.rec", 10}, {"2026-01-03_00-00-00.000Z.rec", 10}, {"2026-01-02_00-00-00.000Z.rec", 10},
      {"2026-01-01_00-00-00.000Z.rec", 1}},
     20, 25,
     {"2026-01-04_00-00-00.000Z.rec", "2026-01-03_00-00-00.000Z.rec"}},
    {"the new one stays however large",
     {{"2026-01-02_00-00-00.000Z.rec", 50}, {"2026-01-01_00-00-00.000Z.rec", 1}},
     20, 25,
     {"2026-01-02_00-00-00.000Z.rec"}},
    {"files not named as recordings stay",
     {{"2026-01-02_00-00-00.000Z.rec", 0}, {"2026-01-01_00-00-00.000Z.rec", 1}, {"bug.rec", 1}, {"notes.txt", 1}},
     1, 1000,
     {"2026-01-02_00-00-00.000Z.rec", "bug.rec", "notes.txt"}},
};
INSTANTIATE_TEST_SUITE_P(Cases, RemoveOldRecordings, ::testing::ValuesIn(kRemovals), PrintedName());

// The choice itself, over listings as the folder gives them: sizes that could not be read, names
// in local time from an earlier version beside names in UTC.
struct ChoiceCase {
    // A listing is handed over directly here, with no folder behind it, so a case can hold an
    // unread size, which is hard to bring about with real files.
    const char* name;
    std::vector<ListedFile> listing; // the new game's recording first
    int count;
    std::set<std::string> removed;
};
void PrintTo(const ChoiceCase& c, std::ostream* os) { *os << c.name; }

class RecordingsToRemove : public ::testing::TestWithParam<ChoiceCase> {};

TEST_P(RecordingsToRemove, RemovesOnlyWhatIsSurelyOlderThanTheKept)
{
    const ChoiceCase& c = GetParam();
    // The size limit is fixed at 1000 while the longest listing adds up to 7 x 5 = 35 bytes, so
    // known sizes never decide a case: the count, the names and the unread sizes do.
    const std::vector<std::string> removed = recordingsToRemove(c.listing, c.listing.front().name, c.count, 1000);
    EXPECT_EQ(std::set<std::string>(removed.begin(), removed.end()), c.removed);
    // The set above hides a name returned twice, so the length of the list is compared with that
    // of the set.
    EXPECT_EQ(removed.size(), std::set<std::string>(removed.begin(), removed.end()).size()) << "removed twice";
}

// An empty optional stands for a size that could not be read, which keeps it apart from a file of
// 0 bytes.
const std::optional<std::uintmax_t> kUnread;

// A name with Z is in UTC, one without it in local time of an unknown zone. Two local names from
// the hour that the clocks repeat cannot be put in order: 02:10 may come after 02:30, so both stay
// even though the count of 2 is passed. A local name goes once it is older by more than zones and
// clock changes can explain, as the one three days before the kept recording is. In the last case
// month 13, the suffix _1, the ending .part and the letter Y each make a name no recording's,
// which leaves two that count, just the limit.
const ChoiceCase kChoices[] = {
    {"a size that cannot be read, all within the count: nothing removed",
     {{"2026-01-04_00-00-00.000Z.rec", 5}, {"2026-01-03_00-00-00.000Z.rec", kUnread},
      {"2026-01-02_00-00-00.000Z.rec", 5}, {"2026-01-01_00-00-00.000Z.rec", 5}},
     20, {}},
    {"a size that cannot be read beyond the count: that one stays, an older one goes",
     {{"2026-01-04_00-00-00.000Z.rec", 5}, {"2026-01-02_00-00-00.000Z.rec", kUnread},
      {"2026-01-03_00-00-00.000Z.rec", 5}, {"2026-01-01_00-00-00.000Z.rec", 5}},
     2, {"2026-01-01_00-00-00.000Z.rec"}},
    {"names in UTC across the end of summer time: the older one goes",
     // 02:30 summer time, then 02:10 winter time forty minutes later, in UTC
     {{"2026-10-25_01-15-00.000Z.rec", 5}, {"2026-10-25_01-10-00.000Z.rec", 5}, {"2026-10-25_00-30-00.000Z.rec", 5}},
     2, {"2026-10-25_00-30-00.000Z.rec"}},
    {"local names across the end of summer time: the newer, named earlier, stays",
     {{"2026-10-25_01-15-00.000Z.rec", 5}, {"2026-10-25_02-30-00.000.rec", 5}, {"2026-10-25_02-10-00.000.rec", 5}},
     2, {}},
    {"a local name beside a UTC one within the time zones: both stay",
     // 20:00 in Tokyo came before 12:00 UTC; the names sort the other way
     {{"2026-03-02_00-00-00.000Z.rec", 5}, {"2026-03-01_20-00-00.000.rec", 5}, {"2026-03-01_12-00-00.000Z.rec", 5}},
     2, {}},
    {"local names older than a day and more than every time zone: they go",
     {{"2026-03-05_13-00-00.000Z.rec", 5}, {"2026-03-05_12-00-00.000Z.rec", 5}, {"2026-03-02_12-00-00.000.rec", 5},
      {"2026-03-01_12-00-00.000_2.rec", 5}},
     2, {"2026-03-02_12-00-00.000.rec", "2026-03-01_12-00-00.000_2.rec"}},
    {"the same millisecond: the suffixed one is the newer",
     {{"2026-01-03_00-00-00.000Z.rec", 5}, {"2026-01-02_00-00-00.000Z.rec", 5}, {"2026-01-02_00-00-00.000Z_2.rec", 5}},
     2, {"2026-01-02_00-00-00.000Z.rec"}},
    {"names that are not of recordings are neither counted nor removed",
     {{"2026-01-03_00-00-00.000Z.rec", 5}, {"2026-13-01_00-00-00.000Z.rec", 5}, {"2026-01-01_00-00-00.000Z_1.rec", 5},
      {"2026-01-01_00-00-00.000Z.rec.part", 5}, {"2026-01-01_00-00-00.000Y.rec", 5}, {"bug.rec", 5},
      {"2026-01-02_00-00-00.000Z.rec", 5}},
     2, {}},
};
INSTANTIATE_TEST_SUITE_P(Cases, RecordingsToRemove, ::testing::ValuesIn(kChoices), PrintedName());

TEST(ListFolder, GivesEveryFileWithItsSize)
{
    TempFolder folder;
    std::ofstream(folder.path() / "a.rec") << "abc";
    // A folder inside the folder is expected to be left out, so the listing has one entry and not
    // two.
    fs::create_directory(folder.path() / "sub");
    const std::optional<std::vector<ListedFile>> listing = listFolder(folder.path());
    // The optional is dereferenced from here on, so an empty one has to end the test at this
    // point.
    ASSERT_TRUE(listing);
    ASSERT_EQ(listing->size(), 1u);
    EXPECT_EQ(listing->front().name, "a.rec");
    EXPECT_EQ(listing->front().bytes, std::optional<std::uintmax_t>(3));
}

TEST(ListFolder, AFolderThatCannotBeListedGivesNothingAndLosesNothing)
{
    TempFolder folder;
    const fs::path file = folder.path() / "2026-01-01_00-00-00.000Z.rec";
    std::ofstream(file) << "x";
    // Three ways for a listing to fail: a path that does not exist, a path that is a plain file,
    // and a path that leads through a plain file. The result is an empty optional and not an empty
    // list, so a caller can tell a failure from a folder with nothing in it.
    for (const fs::path& unlistable : {folder.path() / "missing", file, file / "below"}) {
        EXPECT_EQ(listFolder(unlistable), std::nullopt) << unlistable;
        // Limits of 0 files and 0 bytes ask for the most removal possible, so the file still being
        // there afterwards shows that a failed listing removes nothing.
        EXPECT_NO_THROW(removeOldRecordings(unlistable, unlistable / "current.rec", 0, 0)) << unlistable;
    }
    EXPECT_TRUE(fs::exists(file));
}

// Sets an environment variable for the test's length.
class Variable {
public:
    // The name is kept as a pointer and read again by the destructor, so it must outlive the
    // object; the tests pass string literals. No value means unset, which differs from an empty
    // value.
    Variable(const char* name, std::optional<std::string> value) : name_(name)
    {
        // The old value is copied before the change, because setenv may invalidate the pointer
        // that getenv returned.
        if (const char* old = std::getenv(name))
            old_ = old;
        value ? setenv(name, value->c_str(), 1) : unsetenv(name);
    }
    // An empty old_ means the variable was not set before, so it is unset again and not left as an
    // empty string.
    ~Variable() { old_ ? setenv(name_, old_->c_str(), 1) : unsetenv(name_); }
    // A copy would put the old value back a second time, perhaps over a later change.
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
        // The inner block ends this setting before the loop below makes its own.
        const Variable state("XDG_STATE_HOME", "/var/state");
        EXPECT_EQ(recordingsFolder(), fs::path("/var/state/crumblet/recordings"));
    }
    // Unset, empty and relative: in each of these the folder is expected below HOME.
    for (const std::optional<std::string>& ignored : {std::optional<std::string>(), std::optional<std::string>(""),
                                                     std::optional<std::string>("relative/state")}) {
        const Variable state("XDG_STATE_HOME", ignored);
        EXPECT_EQ(recordingsFolder(), fs::path("/home/player/.local/state/crumblet/recordings"))
            << "XDG_STATE_HOME=" << ignored.value_or("(unset)");
    }
}

// 2026-12-16 21:27:41.123 UTC
const std::chrono::system_clock::time_point kStart =
    std::chrono::sys_days(std::chrono::year(2026) / 12 / 16) + std::chrono::hours(21) + std::chrono::minutes(27) +
    std::chrono::seconds(41) + std::chrono::milliseconds(123);

// Each zone puts the start elsewhere in local time, as the C library shows it once TZ is set (the
// zones written out, so that no time zone database is needed): the name stays the start in UTC.
TEST(RecordingName, IsTheStartInUtcWhateverTheTimeZone)
{
    struct Zone {
        // A POSIX zone string, in which the offset counts westwards: JST-9 is nine hours ahead of
        // UTC, so 21:27:41 becomes 06:27:41 on the next day.
        const char* tz;
        const char* start; // kStart there, to the second
        const char* yearEnd; // the last millisecond of 2026 in UTC, there
    };
    // One millisecond before the new year in UTC. In the zones ahead of UTC the local year is
    // already the next one, so a name taken from local time would be wrong even in its year.
    const std::chrono::system_clock::time_point yearEnd =
        std::chrono::sys_days(std::chrono::year(2027) / 1 / 1) - std::chrono::milliseconds(1);
    // The time is floored to whole seconds first, because to_time_t may round or truncate as the
    // implementation likes.
    const auto local = [](std::chrono::system_clock::time_point at) {
        const std::time_t t = std::chrono::system_clock::to_time_t(std::chrono::floor<std::chrono::seconds>(at));
        std::tm tm{};
        char text[32] = "";
        // If the conversion fails the text stays empty, matches no expected time and so fails the
        // check.
        if (localtime_r(&t, &tm))
            std::strftime(text, sizeof text, "%Y-%m-%d_%H-%M-%S", &tm);
        return std::string(text);
    };
    // Tokyo; New York, Berlin and Auckland with their summer times (Auckland's in force in December).
    for (const Zone& zone : {Zone{"JST-9", "2026-12-17_06-27-41", "2027-01-01_08-59-59"},
                             Zone{"EST5EDT,M3.2.0,M11.1.0", "2026-12-16_16-27-41", "2026-12-31_18-59-59"},
                             Zone{"CET-1CEST,M3.5.0,M10.5.0/3", "2026-12-16_22-27-41", "2027-01-01_00-59-59"},
                             Zone{"NZST-12NZDT,M9.5.0,M4.1.0/3", "2026-12-17_10-27-41", "2027-01-01_12-59-59"}}) {
        const Variable tz("TZ", zone.tz);
        // localtime_r need not look at TZ by itself, so the changed variable takes effect for
        // certain only through this call.
        tzset();
        // Proves that the zone has taken hold. Without this, the names below could match UTC
        // merely because the local time was still UTC.
        EXPECT_EQ(local(kStart), zone.start) << zone.tz << " is not in force";
        EXPECT_EQ(local(yearEnd), zone.yearEnd) << zone.tz << " is not in force";
        EXPECT_EQ(recordingName(kStart), "2026-12-16_21-27-41.123Z.rec") << zone.tz;
        // 123 ms and 999 µs are still written as .123: the fraction is cut off, not rounded up to
        // .124. The number 2 becomes the suffix _2 after the Z.
        EXPECT_EQ(recordingName(kStart + std::chrono::microseconds(999), 2), "2026-12-16_21-27-41.123Z_2.rec") << zone.tz;
        EXPECT_EQ(recordingName(yearEnd), "2026-12-31_23-59-59.999Z.rec") << zone.tz;
    }
    // The loop's Variable has put the old TZ back by now; reading it again keeps the last zone
    // from lingering into the tests that follow.
    tzset();
}

TEST(FlightRecording, StartsInAFolderItMakesNamedByTheStartTime)
{
    TempFolder folder;
    // Neither a nor b exists yet, so opening has to make the whole path and not just its last
    // folder.
    const std::unique_ptr<RecordingWriter> writer = openFlightRecording(folder.path() / "a" / "b", "2.0", kStart);
    ASSERT_TRUE(writer && writer->ok());
    EXPECT_EQ(writer->path(), (folder.path() / "a" / "b" / "2026-12-16_21-27-41.123Z.rec").string());
    EXPECT_TRUE(fs::exists(writer->path()));
}

TEST(FlightRecording, TwoGamesStartedInTheSameMillisecondEachHaveAFileAndNoneIsOverwritten)
{
    TempFolder folder;
    // Another program's recording, made between this one's choice of a name and its opening.
    std::ofstream(folder.path() / "2026-12-16_21-27-41.123Z_2.rec") << "theirs";
    const std::unique_ptr<RecordingWriter> first = openFlightRecording(folder.path(), "2.0", kStart);
    // Opened with the same start time while the first writer is still open. The plain name and _2
    // are both taken, so the search goes on to _3.
    const std::unique_ptr<RecordingWriter> second = openFlightRecording(folder.path(), "2.0", kStart);
    ASSERT_TRUE(first && first->ok() && second && second->ok());
    EXPECT_EQ(fs::path(first->path()).filename(), "2026-12-16_21-27-41.123Z.rec");
    EXPECT_EQ(fs::path(second->path()).filename(), "2026-12-16_21-27-41.123Z_3.rec");
    std::ifstream theirs(folder.path() / "2026-12-16_21-27-41.123Z_2.rec");
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(theirs), {}), "theirs");
}

TEST(FlightRecording, AGameStillPlayingKeepsItsRecordingWhateverNewerGamesStartAndEnd)
{
    TempFolder folder;
    std::unique_ptr<RecordingWriter> playing = openFlightRecording(folder.path(), "2.0", kStart);
    ASSERT_TRUE(playing && playing->ok());
    playing->start(0);
    // More newer games than are kept start and end while it plays, each pruning as it starts and ends.
    for (int i = 1; i <= kKeptRecordings + 1; ++i) {
        // Each start is a second later than the one before, so the names differ and all sort as
        // newer than the recording still being played.
        std::unique_ptr<RecordingWriter> newer =
            openFlightRecording(folder.path(), "2.0", kStart + std::chrono::seconds(i));
        ASSERT_TRUE(newer && newer->ok());
        newer->start(0);
        // The path is copied while the writer is at hand, and the pruning after the close names it
        // as the current recording.
        const fs::path path = newer->path();
        EXPECT_EQ(closeRecording(newer.get(), true, 0), 0);
        removeOldRecordings(folder.path(), path, kKeptRecordings, kKeptRecordingBytes);
    }
    ASSERT_TRUE(fs::exists(playing->path())) << "pruned while its game plays";
    // Writing after all the pruning shows that the open recording is still usable. The empty
    // optional comes out as a dash, so the line reads "5 - end".
    playing->write({5, std::nullopt, event::End{}});
    const std::string path = playing->path();
    EXPECT_EQ(closeRecording(playing.get(), true, 0), 0);
    std::ifstream kept(path);
    const std::string text(std::istreambuf_iterator<char>(kept), {});
    EXPECT_NE(text.find("crumblet-recording"), std::string::npos);
    EXPECT_NE(text.find("5 - end\n"), std::string::npos) << text;
    // The newest 20 besides it: nothing else was kept for its sake.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.path()), {}), kKeptRecordings + 1);

    // Its game over, it is the oldest like any other and goes with the next game.
    const std::unique_ptr<RecordingWriter> next =
        openFlightRecording(folder.path(), "2.0", kStart + std::chrono::seconds(kKeptRecordings + 2));
    ASSERT_TRUE(next && next->ok());
    // The recording was spared only while its writer was open. It is closed now, so the pruning
    // done by the opening of the next game takes it.
    EXPECT_FALSE(fs::exists(path));
}

TEST(FlightRecording, AFolderThatCannotBeMadeIsSaidOnceAndNothingRecords)
{
    TempFolder folder;
    // A plain file stands where a folder is needed, so making the folder below it fails whatever
    // rights the user running the test has.
    std::ofstream(folder.path() / "file") << "x";
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(openFlightRecording(folder.path() / "file" / "recordings", "2.0", kStart), nullptr);
    const std::string said = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find("not recording this game: cannot make the folder " + (folder.path() / "file" / "recordings").string()),
              std::string::npos)
        << said;
}

TEST(RecordingWriter, AFailedWriteIsSaidOnceWithThePathAndTheReasonAndKept)
{
    ::testing::internal::CaptureStderr();
    // On Linux /dev/full accepts being opened and answers writes with "no space left", which gives
    // a full disk without filling one.
    RecordingWriter writer("/dev/full", "2.0");
    ASSERT_TRUE(writer.ok()) << "opening /dev/full succeeds; its writes fail";
    writer.start(0);
    const Event e{1, 1, event::Late{}};
    for (int i = 0; i < 5'000; ++i) // more than the buffer holds
        writer.write(e);
    writer.flush();
    // The second flush meets a writer that has already failed and must not report again; the exact
    // comparison below would show a second message.
    writer.flush();
    const std::string said = ::testing::internal::GetCapturedStderr();
    EXPECT_FALSE(writer.ok());
    EXPECT_EQ(writer.error(), "No space left on device");
    EXPECT_EQ(said, "crumblet: cannot write the recording /dev/full: No space left on device; the game goes on "
                    "unrecorded\n");
}

// The exit status once the game's recording is closed: a close that fails (the end could not be
// handed to the system) is a recording that is not whole.
enum class Made { Nothing, Whole, FailsAtClose };
// One way for a game to end: what became of its recording, whether one was wanted, the status the
// game loop ended with, and the status the program is then expected to give.
struct ClosingCase {
    const char* name;
    Made made;
    bool wanted;
    int loopStatus;
    int status;
};
void PrintTo(const ClosingCase& c, std::ostream* os) { *os << c.name; }

class CloseRecording : public ::testing::TestWithParam<ClosingCase> {};

TEST_P(CloseRecording, DecidesTheStatusOnceTheRecordingIsClosed)
{
    const ClosingCase& c = GetParam();
    TempFolder folder;
    ::testing::internal::CaptureStderr(); // which flushes every stream: before the writer has one
    std::unique_ptr<RecordingWriter> writer;
    if (c.made != Made::Nothing) {
        // Less than the buffer holds: /dev/full fails only when the close hands it to the system.
        writer = std::make_unique<RecordingWriter>(c.made == Made::Whole ? (folder.path() / "game.rec").string()
                                                                         : std::string("/dev/full"),
                                                   "2.0");
        writer->start(0);
        writer->write({1, std::nullopt, event::End{}});
    }
    // The pointer is null when no recording was made, so closeRecording has to tell "none wanted"
    // from "wanted but missing" by its second argument.
    EXPECT_EQ(closeRecording(writer.get(), c.wanted, c.loopStatus), c.status);
    const std::string said = ::testing::internal::GetCapturedStderr();
    if (c.made == Made::FailsAtClose)
        EXPECT_EQ(said, "crumblet: cannot write the recording /dev/full: No space left on device; its end is lost\n");
    else
        EXPECT_EQ(said, "");
    if (writer) { // closed once: nothing said again
        // Closing again gives the result of the first close, so a failure is not forgotten by a
        // later call.
        EXPECT_EQ(writer->close(), c.made == Made::Whole);
    }
}

// A recording that was wanted but is missing or not whole decides the status, even over a
// signal's: kExitBySignal + 15 turns into kExitUnrecorded when the close fails. With a whole
// recording, or none wanted, the loop's own status passes through unchanged.
const ClosingCase kClosings[] = {
    {"none asked for", Made::Nothing, false, 0, 0},
    {"none made though asked for", Made::Nothing, true, 0, kExitUnrecorded},
    {"whole", Made::Whole, true, 0, 0},
    {"the close fails", Made::FailsAtClose, true, 0, kExitUnrecorded},
    {"whole after a signal: the signal's status", Made::Whole, true, kExitBySignal + 15, kExitBySignal + 15},
    {"the close fails after a signal: the failed recording wins", Made::FailsAtClose, true, kExitBySignal + 15,
     kExitUnrecorded},
    {"none made though asked for, after a signal", Made::Nothing, true, kExitBySignal + 1, kExitUnrecorded},
};
INSTANTIATE_TEST_SUITE_P(Cases, CloseRecording, ::testing::ValuesIn(kClosings), PrintedName());

} // namespace
} // namespace crumblet::test
