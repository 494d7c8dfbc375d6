#include "recording.h"

#include "case_names.h"
#include "temp_folder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <vector>

namespace crumblet {
namespace {

const std::string kHeader = "crumblet-recording " + std::to_string(kRecordingFormat) + "\ngame 2.0\nrules 1\nclock 100\n";

// A recording held in memory rather than in a file.
std::unique_ptr<std::istream> inMemory(const std::string& text)
{
    return std::make_unique<std::istringstream>(text, std::ios::in | std::ios::binary);
}

std::vector<Event> readAll(RecordingReader& reader)
{
    std::vector<Event> events;
    while (auto e = reader.next())
        events.push_back(*e);
    return events;
}

// Every kind of event, as the recorder writes it: read back, each writes the same line again.
TEST(RecordingReader, ReadsEveryKindOfEventAndWritesEachLineAsItCame)
{
    const std::string events =
        "100 - seed 4294967295\n"
        "100 - background failed =\"bimg.bmp\"\\scannot\\sbe\\sopened\n"
        "100 - background ok\n"
        "100 - marker yes\n"
        "100 0 open input =開始レベル設定 =開始レベルを入力してください(1-2500)：\n"
        "2008 - close =\\s2\\x09\\\\\n"
        "2008 - close =\n"
        "2009 - input FormKeyDown 102\n"
        "2009 - input Form2.FormShow\n"
        "2051 3 late\n"
        "2051 0 cursor 1 -5 900\n"
        "2051 - window 14 293 144\n"
        "2100 - width 1 634\n"
        "2100 0 digest 00c83e520fdf431a 2500\n"
        "2500 - end\n";
    RecordingReader reader(inMemory(kHeader + events));
    const std::vector<Event> read = readAll(reader);
    ASSERT_FALSE(reader.error()) << reader.error()->line << ": " << reader.error()->reason;
    EXPECT_EQ(reader.gameVersion(), "2.0");
    EXPECT_EQ(reader.startClock(), 100);
    std::string again;
    for (const Event& e : read)
        again += lineOf(e) + '\n';
    EXPECT_EQ(again, events);
    ASSERT_EQ(read.size(), 15u);
    ASSERT_TRUE(read[5].as<event::Close>());
    EXPECT_EQ(read[5].as<event::Close>()->answer, " 2\t\\");
    ASSERT_TRUE(read[7].as<event::TakenInput>());
    EXPECT_EQ(read[7].as<event::TakenInput>()->input, (Input{Handler::FormKeyDown, 102}));
    EXPECT_EQ(read[9].waited, 3);
    EXPECT_EQ(read[7].waited, std::nullopt);
    ASSERT_TRUE(read[10].as<event::Cursor>());
    EXPECT_EQ(read[10].as<event::Cursor>()->at, (Point{-5, 900}));
    ASSERT_TRUE(read[13].as<event::Digest>());
    EXPECT_EQ(read[13].as<event::Digest>()->value, 0x00c83e520fdf431aull);
    EXPECT_EQ(read[1].as<event::Background>()->failure, "\"bimg.bmp\" cannot be opened");
    EXPECT_EQ(read[2].as<event::Background>()->failure, std::nullopt);
    EXPECT_FALSE(reader.lastLineCutOff());
}

// A game killed while writing leaves its last line without an end: everything before it is read,
// the cut line is dropped and said to be cut off, and nothing is wrong with the recording.
TEST(RecordingReader, ALastLineCutOffByAKillIsDroppedNotRefused)
{
    RecordingReader reader(inMemory(kHeader + "100 - marker no\n2000 3 dig"));
    EXPECT_EQ(readAll(reader).size(), 1u);
    EXPECT_FALSE(reader.error());
    EXPECT_TRUE(reader.lastLineCutOff());
}

struct Malformed {
    const char* name;
    std::string text;
    int line;
    const char* reason;
};

void PrintTo(const Malformed& m, std::ostream* os) { *os << m.name; }

class MalformedRecording : public ::testing::TestWithParam<Malformed> {};

TEST_P(MalformedRecording, IsRefusedWithItsLineAndReason)
{
    const Malformed& m = GetParam();
    RecordingReader reader(inMemory(m.text));
    readAll(reader);
    ASSERT_TRUE(reader.error()) << "read as a recording";
    EXPECT_EQ(reader.error()->line, m.line);
    EXPECT_NE(reader.error()->reason.find(m.reason), std::string::npos) << reader.error()->reason;
}

const std::string kEvent = "100 - marker no\n";

INSTANTIATE_TEST_SUITE_P(
    Recordings, MalformedRecording,
    ::testing::Values(
        Malformed{"empty", "", 1, "is empty"},
        Malformed{"not ours", "GIF89a\x01\x02\n", 1, "is not a recording of this game"},
        Malformed{"header cut off", "crumblet-recor", 1, "is not a recording of this game"},
        Malformed{"newer format", "crumblet-recording 5\ngame 9.0\nclock 0\n", 1, "format 5, newer than this game reads (4)"},
        Malformed{"older format", "crumblet-recording 3\ngame 2.0\nclock 0\n100 0 end\n", 1, "format 3, older than this game reads (4)"},
        Malformed{"format not a number", "crumblet-recording one\n", 1, "no readable format version"},
        Malformed{"no game version", "crumblet-recording 4\nclock 0\n", 2, "no game version"},
        Malformed{"no clock", "crumblet-recording 4\ngame 2.0\nrules 1\n100 - end\n", 4, "no start clock"},
        Malformed{"no rules revision", "crumblet-recording 4\ngame 2.0\nclock 0\n", 3, "no rules revision line"},
        Malformed{"rules revision zero", "crumblet-recording 4\ngame 2.0\nrules 0\nclock 0\n", 3, "no rules revision line"},
        Malformed{"negative clock", "crumblet-recording 4\ngame 2.0\nrules 1\nclock -1\n", 4, "no start clock"},
        Malformed{"too few words", kHeader + "100 0\n", 5, "needs a time, its place among the ticks and a kind"},
        Malformed{"time not a number", kHeader + "1e3 0 end\n", 5, "the time \"1e3\" is not one"},
        Malformed{"time with a leading zero", kHeader + "0100 - end\n", 5, "is not one"},
        Malformed{"time before the clock", kHeader + "99 - end\n", 5, "goes back from 100 to 99"},
        Malformed{"time going back", kHeader + "200 - marker no\n150 0 end\n", 6, "goes back from 200 to 150"},
        Malformed{"absurd time", kHeader + "99999999999999999 - end\n", 5, "is not one"},
        Malformed{"time overflowing", kHeader + "99999999999999999999999 - end\n", 5, "is not one"},
        Malformed{"negative wait", kHeader + "100 -1 end\n", 5, "the wait \"-1\""},
        Malformed{"minus zero", kHeader + "100 -0 end\n", 5, "the wait \"-0\""},
        Malformed{"wait longer than the time itself", kHeader + "100 101 digest 00c83e520fdf431a 1\n", 5, "the wait \"101\""},
        Malformed{"late without its wait", kHeader + "100 - late\n", 5, "late: needs the time its ticks waited"},
        Malformed{"late on time", kHeader + "100 - late\n", 5, "late: needs the time its ticks waited"},
        Malformed{"coordinate with a leading zero", kHeader + "100 - cursor 1 -05 2\n", 5, "cursor: needs a position"},
        Malformed{"unknown event", kHeader + kEvent + "100 - teleport\n", 6, "no event is called \"teleport\""},
        Malformed{"double space", kHeader + "100  0 end\n", 5, "the wait \"\" is neither"},
        Malformed{"trailing word", kHeader + "100 - end now\n", 5, "end: takes nothing more"},
        Malformed{"seed too big", kHeader + "100 - seed 4294967296\n", 5, "seed: needs a value from 0 to 4294967295"},
        Malformed{"marker maybe", kHeader + "100 - marker maybe\n", 5, "marker: needs yes or no"},
        Malformed{"background failed without reason", kHeader + "100 - background failed\n", 5, "background: needs ok, or failed and the reason"},
        Malformed{"unknown handler", kHeader + "100 - input FormClick\n", 5, "input: needs the name of one of the game's handlers"},
        Malformed{"key missing", kHeader + "100 - input FormKeyDown\n", 5, "input: needs a key code from 0 to 255"},
        Malformed{"key out of range", kHeader + "100 - input FormKeyUp 256\n", 5, "needs a key code"},
        Malformed{"key on a click", kHeader + "100 - input Form3.it1Click 1\n", 5, "input: takes nothing more"},
        Malformed{"box of no kind", kHeader + "100 - open dialog =x =y\n", 5, "open: needs the kind of box (input, message or error)"},
        Malformed{"box without its caption", kHeader + "100 - open message =レベル1クリア!!\n", 5, "open: needs the box's text as a text"},
        Malformed{"text without its mark", kHeader + "100 - close 5\n", 5, "needs the answer as a text"},
        Malformed{"bad escape", kHeader + "100 - close =\\q\n", 5, "needs the answer as a text"},
        Malformed{"escaped printable", kHeader + "100 - close =\\x41\n", 5, "needs the answer as a text"},
        Malformed{"escape cut short", kHeader + "100 - close =\\x0\n", 5, "needs the answer as a text"},
        Malformed{"raw control character", kHeader + "100 - close =a\tb\n", 5, "needs the answer as a text"},
        Malformed{"text too long", kHeader + "100 - close =" + std::string(5000, 'a') + "\n", 5, "needs the answer"},
        Malformed{"line too long", kHeader + "100 - close =" + std::string(20000, 'a') + "\n", 5, "a line longer than 16384"},
        Malformed{"cursor without reads", kHeader + "100 - cursor 0 1 2\n", 5, "cursor: needs a read count"},
        Malformed{"cursor far away", kHeader + "100 - cursor 1 10000001 2\n", 5, "cursor: needs a position"},
        Malformed{"zero width", kHeader + "100 - width 1 0\n", 5, "width: needs a width"},
        Malformed{"short digest", kHeader + "100 - digest 12ab 1\n", 5, "digest: needs 16 hexadecimal digits"},
        Malformed{"digest in capitals", kHeader + "100 - digest 00C83E520FDF431A 1\n", 5, "digest: needs 16 hexadecimal digits"},
        Malformed{"level zero", kHeader + "100 - digest 00c83e520fdf431a 0\n", 5, "digest: needs a level"}),
    test::PrintedName());

class RecordingFile : public ::testing::Test {
protected:
    test::TempFolder folder;
};

TEST_F(RecordingFile, AMissingFileAFolderAndAnEmptyFileAreRefusedByName)
{
    EXPECT_NE(RecordingReader((folder.path() / "missing.rec").string()).error()->reason.find("cannot be opened"),
              std::string::npos);
    EXPECT_EQ(RecordingReader(folder.path().string()).error()->reason, "is a folder, not a recording");
    std::ofstream(folder.path() / "empty.rec").flush();
    EXPECT_EQ(RecordingReader((folder.path() / "empty.rec").string()).error()->reason, "is empty");
}

TEST_F(RecordingFile, WhatTheWriterWritesTheReaderReads)
{
    const std::string path = (folder.path() / "game.rec").string();
    const Event input{120, 2, event::TakenInput{{Handler::FormKeyUp, 100}}};
    {
        RecordingWriter writer(path, "2.0");
        ASSERT_TRUE(writer.ok());
        writer.start(40);
        writer.write(input);
    }
    RecordingReader reader(path);
    const auto events = readAll(reader);
    ASSERT_FALSE(reader.error());
    EXPECT_EQ(reader.startClock(), 40);
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(lineOf(events[0]), "120 2 input FormKeyUp 100");
    EXPECT_FALSE(RecordingWriter((folder.path() / "no" / "such.rec").string(), "2.0").ok());
}

} // namespace
} // namespace crumblet
