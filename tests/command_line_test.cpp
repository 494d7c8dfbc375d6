// The command line as the program reads it before anything needs a display: what each line asks
// for or why it is refused, and the --record files refused before the game starts.
#include "case_names.h"
#include "command_line.h"
#include "record_target.h"
#include "temp_folder.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace crumblet::test {
namespace {

namespace fs = std::filesystem;
using Answer = ParsedCommandLine::Answer;

// One command line and what parsing it must give. A Refused row is judged by `refusal` alone; Run,
// Help and Version rows are judged by `line`, where {} stands for a default CommandLine.
struct LineCase {
    const char* name;
    std::vector<std::string> arguments; // after the program's name
    Answer answer;
    CommandLine line;    // what a line to run asks for
    std::string refusal; // part of the refusal's reason
};
// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// LineCase; without it a failing row would be printed as raw bytes.
void PrintTo(const LineCase& c, std::ostream* os) { *os << c.name; }

class ParseCommandLine : public ::testing::TestWithParam<LineCase> {};

TEST_P(ParseCommandLine, TakesTheOptionsInAnyOrder)
{
    const LineCase& c = GetParam();
    // The parser expects the program's name in front, as in argv, so the row's own arguments start
    // at index 1.
    std::vector<std::string> arguments{"crumblet"};
    arguments.insert(arguments.end(), c.arguments.begin(), c.arguments.end());
    const ParsedCommandLine parsed = parseCommandLine(arguments);
    EXPECT_EQ(parsed.answer, c.answer) << parsed.error;
    if (c.answer == Answer::Refused) {
        // A substring is enough, so a row can quote just the part of the reason that tells it from
        // other refusals. After a refusal the contents of `parsed.line` are left unchecked.
        EXPECT_NE(parsed.error.find(c.refusal), std::string::npos) << parsed.error;
        return;
    }
    EXPECT_EQ(parsed.error, "");
    EXPECT_EQ(parsed.line.record, c.line.record);
    EXPECT_EQ(parsed.line.verify, c.line.verify);
    EXPECT_EQ(parsed.line.replay, c.line.replay);
    EXPECT_EQ(parsed.line.force, c.line.force);
    EXPECT_EQ(parsed.line.noRecord, c.line.noRecord);
}

// These helpers set the fields a row cares about and leave the others at their defaults, so the
// field-by-field comparison also catches an option that leaks into a second field.
CommandLine recordIn(std::string file, bool force = false)
{
    CommandLine line;
    line.record = std::move(file);
    line.force = force;
    return line;
}
CommandLine verify(std::string file, bool force = false)
{
    CommandLine line;
    line.verify = std::move(file);
    line.force = force;
    return line;
}
CommandLine replay(std::string file, bool force = false)
{
    CommandLine line;
    line.replay = std::move(file);
    line.force = force;
    return line;
}
CommandLine noRecord()
{
    CommandLine line;
    line.noRecord = true;
    return line;
}

// Rows come in contrasting groups. In `--verify --force a.rec` the flag is not taken as the file
// name, so a.rec is; with nothing after it, `--verify --force` lacks its value; `--record=--force`
// does name a file called --force. The toolkit's options must be skipped together with their
// values, or `offscreen` would count as an unexpected argument. Help wins over Version even when
// it comes second. Repeats are refused even with the same file twice, and -h with --help counts as
// a repeat because both spell one option.
const LineCase kLines[] = {
    {"nothing: a game recorded in the folder", {}, Answer::Run, {}, ""},
    {"--no-record", {"--no-record"}, Answer::Run, noRecord(), ""},
    {"--verify FILE --force", {"--verify", "a.rec", "--force"}, Answer::Run, verify("a.rec", true), ""},
    {"--verify --force FILE", {"--verify", "--force", "a.rec"}, Answer::Run, verify("a.rec", true), ""},
    {"--force --verify FILE", {"--force", "--verify", "a.rec"}, Answer::Run, verify("a.rec", true), ""},
    {"--replay --force FILE", {"--replay", "--force", "a.rec"}, Answer::Run, replay("a.rec", true), ""},
    {"--record --force FILE", {"--record", "--force", "a.rec"}, Answer::Run, recordIn("a.rec", true), ""},
    {"--record FILE --force", {"--record", "a.rec", "--force"}, Answer::Run, recordIn("a.rec", true), ""},
    {"a file named like a flag, written with =", {"--record=--force"}, Answer::Run, recordIn("--force"), ""},
    {"the toolkit's options among them", {"-platform", "offscreen", "--record", "a.rec", "-style", "fusion"},
     Answer::Run, recordIn("a.rec"), ""},
    {"--help", {"--verify", "a.rec", "--help"}, Answer::Help, {}, ""},
    {"--version", {"-v"}, Answer::Version, {}, ""},
    {"--help before --version", {"--version", "--help"}, Answer::Help, {}, ""},
    {"--force alone", {"--force"}, Answer::Refused, {}, "--force goes with --record, --verify or --replay"},
    {"--force with --no-record", {"--no-record", "--force"}, Answer::Refused, {}, "--force goes with"},
    {"--verify --force without a file", {"--verify", "--force"}, Answer::Refused, {}, "Missing value after '--verify'"},
    {"an empty file name", {"--record", ""}, Answer::Refused, {}, "The option needs a file name."},
    {"two files", {"--verify", "a.rec", "b.rec"}, Answer::Refused, {}, "Unexpected argument: b.rec"},
    {"two modes", {"--verify", "a.rec", "--replay", "b.rec"}, Answer::Refused, {}, "Only one of --record"},
    {"--verify twice", {"--verify", "a.rec", "--verify", "b.rec"}, Answer::Refused, {}, "--verify is given more than once"},
    {"--record twice", {"--record", "a.rec", "--record", "b.rec"}, Answer::Refused, {}, "--record is given more than once"},
    {"--replay twice, one file", {"--replay", "a.rec", "--replay", "a.rec"}, Answer::Refused, {}, "--replay is given more"},
    {"--force twice", {"--verify", "a.rec", "--force", "--force"}, Answer::Refused, {}, "--force is given more than once"},
    {"--no-record twice", {"--no-record", "--no-record"}, Answer::Refused, {}, "--no-record is given more than once"},
    {"-h and --help", {"-h", "--help"}, Answer::Refused, {}, "--help is given more than once"},
    {"--record and --no-record", {"--record", "a.rec", "--no-record"}, Answer::Refused, {}, "contradict each other"},
    {"an unknown option", {"--bogus"}, Answer::Refused, {}, "Unknown option 'bogus'"},
};
INSTANTIATE_TEST_SUITE_P(Cases, ParseCommandLine, ::testing::ValuesIn(kLines), PrintedName());

// One state of the disk and the answer recordTargetRefusal must give for it. `make` prepares the
// path before the question is asked, and `force` is passed on as if --force had been given.
struct TargetCase {
    const char* name;
    const char* file; // in a fresh folder; made by `make`
    void (*make)(const fs::path&);
    bool force;
    const char* refusal; // part of it, or nullptr when the file is taken
};
void PrintTo(const TargetCase& c, std::ostream* os) { *os << c.name; }

void nothing(const fs::path&) {}
// The temporary stream creates the file and closes it at the end of the statement. The braces
// matter: `std::ofstream(path);` would be read as the declaration of a variable named path.
void emptyFile(const fs::path& path) { std::ofstream{path}; }
void recording(const fs::path& path) { std::ofstream(path) << "crumblet-recording 3\n"; }
// A failed ASSERT here records the failure but returns from this helper alone; the calling test
// carries on.
void namedPipe(const fs::path& path) { ASSERT_EQ(mkfifo(path.c_str(), 0600), 0); }
void folder(const fs::path& path) { fs::create_directory(path); }

class RecordTarget : public ::testing::TestWithParam<TargetCase> {};

// For the row `no/game.rec` the maker does nothing, so the folder `no` is missing inside the fresh
// temporary folder and the refusal has to be about that folder.
TEST_P(RecordTarget, IsRefusedWhenItIsNotARegularFileOrHoldsSomething)
{
    const TargetCase& c = GetParam();
    TempFolder temp;
    const fs::path path = temp.path() / c.file;
    c.make(path);
    const std::optional<std::string> refusal = recordTargetRefusal(path.string(), c.force);
    if (!c.refusal) {
        EXPECT_EQ(refusal, std::nullopt);
        return;
    }
    ASSERT_TRUE(refusal);
    // The reason must follow the path directly, which is why each expected text starts with a
    // colon. Searching for it lets a row stop early, as `: no folder` does.
    EXPECT_NE(refusal->find(path.string() + c.refusal), std::string::npos) << *refusal;
}

// --force lifts one refusal, that of a regular file which already holds something. The pipe and
// folder rows pass true as well to show that it does not make other kinds of file acceptable.
const TargetCase kTargets[] = {
    {"a new file", "game.rec", nothing, false, nullptr},
    {"an empty file", "game.rec", emptyFile, false, nullptr},
    {"a recording", "game.rec", recording, false, ": exists already; --force replaces it"},
    {"a recording with --force", "game.rec", recording, true, nullptr},
    {"a named pipe", "pipe", namedPipe, false, ": is not a regular file"},
    {"a named pipe with --force", "pipe", namedPipe, true, ": is not a regular file"},
    {"a folder", "folder", folder, true, ": is not a regular file"},
    {"a file in a folder that is not there", "no/game.rec", nothing, false, ": no folder"},
};
INSTANTIATE_TEST_SUITE_P(Cases, RecordTarget, ::testing::ValuesIn(kTargets), PrintedName());

// The device exists whatever the test does, so it needs no temporary folder. The first look and
// the opening are compared word for word, so both must give the same message.
TEST(RecordTarget, ADeviceIsRefused)
{
    EXPECT_EQ(recordTargetRefusal("/dev/null", true), "/dev/null: is not a regular file");
    EXPECT_EQ(openRecordTarget("/dev/null", true).refusal, "/dev/null: is not a regular file");
}

// What is at the path when the game opens it, after a first look that passed: the opening decides
// again on the file it opened, before it empties anything, and waits on nothing.
struct OpeningCase {
    const char* name;
    void (*before)(const fs::path&); // at the first look
    void (*then)(const fs::path&);   // between the first look and the opening
    bool force;
    const char* refusal;  // part of it, or nullptr when the file is taken
    const char* content;  // what the file holds afterwards, when it is one
};
void PrintTo(const OpeningCase& c, std::ostream* os) { *os << c.name; }

// The old file has to go first: mkfifo fails when the name is already taken.
void replacedByPipe(const fs::path& path)
{
    fs::remove(path);
    namedPipe(path);
}
// As with the pipe, a folder cannot be created while a file still holds the name.
void replacedByFolder(const fs::path& path)
{
    fs::remove(path);
    folder(path);
}

class OpenRecordTarget : public ::testing::TestWithParam<OpeningCase> {};

TEST_P(OpenRecordTarget, DecidesOnTheFileItOpened)
{
    const OpeningCase& c = GetParam();
    TempFolder temp;
    const fs::path path = temp.path() / "game.rec";
    c.before(path);
    // The first look must pass, or the row would not show that the opening makes its own decision.
    // `then` changes the path after this line and before the opening.
    ASSERT_EQ(recordTargetRefusal(path.string(), c.force), std::nullopt);
    c.then(path);
    // The qualification is needed because the fixture class RecordTarget in this namespace hides
    // the program's type of the same name.
    const crumblet::RecordTarget target = openRecordTarget(path.string(), c.force);
    if (c.refusal) {
        EXPECT_EQ(target.file, nullptr);
        EXPECT_NE(target.refusal.find(path.string() + c.refusal), std::string::npos) << target.refusal;
    } else {
        ASSERT_NE(target.file, nullptr) << target.refusal;
        EXPECT_EQ(std::fputs("taken", target.file), 1);
        // The caller closes the file it was given. Closing also flushes the text, so this must
        // come before the file is read back below.
        std::fclose(target.file);
    }
    // Pipe and folder rows have a null `content` and skip this: opening a pipe for reading would
    // wait for a writer that never comes.
    if (c.content) {
        std::ifstream file(path);
        // The whole content is compared, so leftovers show. Writing `taken` over an unemptied
        // recording would leave `takenlet-recording 3`.
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(file), {}), c.content);
    }
}

// Refused rows that end as a recording check that its text survives, so nothing may be emptied
// before the decision. The pipes have no reader, so a plain blocking open for writing would hang
// the test instead of failing it.
const OpeningCase kOpenings[] = {
    {"a new file", nothing, nothing, false, nullptr, "taken"},
    {"an empty file", emptyFile, nothing, false, nullptr, "taken"},
    {"a recording with --force, emptied first", recording, nothing, true, nullptr, "taken"},
    {"a new file that became a recording", nothing, recording, false, ": exists already; --force replaces it",
     "crumblet-recording 3\n"},
    {"an empty file that became a recording", emptyFile, recording, false, ": exists already",
     "crumblet-recording 3\n"},
    {"a new file that became a named pipe", nothing, namedPipe, false, ": is not a regular file", nullptr},
    {"an empty file that became a named pipe, with --force", emptyFile, replacedByPipe, true,
     ": is not a regular file", nullptr},
    {"an empty file that became a folder", emptyFile, replacedByFolder, true, ": is not a regular file", nullptr},
};
INSTANTIATE_TEST_SUITE_P(Cases, OpenRecordTarget, ::testing::ValuesIn(kOpenings), PrintedName());

} // namespace
} // namespace crumblet::test
