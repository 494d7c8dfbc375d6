/*
 * Checks the recording reader from three sides: good text is read and written back, bad text is
 * refused with a line and a reason, and the tables of the format's page are turned into recordings
 * to try. Most texts go from a string through an in-memory stream into a RecordingReader, which is
 * read to its end before its error and cut-off flag are asked for. The file tests do the same
 * through a temporary folder, once with what a RecordingWriter wrote. The page tests parse the
 * markdown tables, build a recording for each name or bound, and compare the page's set of names
 * or rows with the code's in both directions.
 */
#include "recording.h"

#include "case_names.h"
#include "temp_folder.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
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

// Stops at the first empty next(), which comes at the end of the recording, at a refused line and
// at a cut-off last line alike. The caller has to ask the reader which of these it was.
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
    // The streamed part is evaluated only when the assertion fails, that is, only when there is an
    // error to dereference.
    ASSERT_FALSE(reader.error()) << reader.error()->line << ": " << reader.error()->reason;
    EXPECT_EQ(reader.gameVersion(), "2.0");
    EXPECT_EQ(reader.startClock(), 100);
    std::string again;
    // lineOf gives a line without its end, so the end is added here. Comparing the whole text also
    // catches events lost, added or put in another order.
    for (const Event& e : read)
        again += lineOf(e) + '\n';
    EXPECT_EQ(again, events);
    // Stops the test on a wrong count, because the checks below index into the vector. The indexes
    // follow the lines above from 0: 5 is the first close, 7 the key input, 13 the digest.
    ASSERT_EQ(read.size(), 15u);
    ASSERT_TRUE(read[5].as<event::Close>());
    EXPECT_EQ(read[5].as<event::Close>()->answer, " 2\t\\");
    ASSERT_TRUE(read[7].as<event::TakenInput>());
    EXPECT_EQ(read[7].as<event::TakenInput>()->input, (Input{Handler::FormKeyDown, 102}));
    // The second word of a line is the wait: 3 in "2051 3 late", while a "-" as in the key input's
    // line is read as no value, which is not the same as 0.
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
    // The second event has no line end after "dig", and this alone marks it as cut off. With a
    // line end the same words would be a malformed event.
    RecordingReader reader(inMemory(kHeader + "100 - marker no\n2000 3 dig"));
    EXPECT_EQ(readAll(reader).size(), 1u);
    EXPECT_FALSE(reader.error());
    EXPECT_TRUE(reader.lastLineCutOff());
}

// One text the reader must refuse, with what it must say about it.
struct Malformed {
    const char* name;
    std::string text;
    int line;
    // Only a part of the reader's reason, so a case can quote just the words that tell it from the
    // others.
    const char* reason;
};

// GoogleTest finds this by the type's namespace and prints a case by its name instead of by its
// bytes.
void PrintTo(const Malformed& m, std::ostream* os) { *os << m.name; }

class MalformedRecording : public ::testing::TestWithParam<Malformed> {};

TEST_P(MalformedRecording, IsRefusedWithItsLineAndReason)
{
    const Malformed& m = GetParam();
    RecordingReader reader(inMemory(m.text));
    // The events are not looked at: a refusal may come in the header or after good events, and
    // reading on until next() gives nothing reaches both.
    readAll(reader);
    ASSERT_TRUE(reader.error()) << "read as a recording";
    EXPECT_EQ(reader.error()->line, m.line);
    EXPECT_NE(reader.error()->reason.find(m.reason), std::string::npos) << reader.error()->reason;
}

const std::string kEvent = "100 - marker no\n";

// Cases with their own header write the format as 4, and two reasons quote it, so they must change
// along with kRecordingFormat. Each text should break one rule only, or another reason may come
// first. The 5000-letter text fits a line of 16384 bytes, so the limit on texts must refuse it,
// while 20000 letters break the limit on lines. Of the two huge times the first still fits 64 bits
// and the second does not. A wait of 101 at time 100 would have begun before time 0.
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
        Malformed{"late on time", kHeader + "100 0 late\n", 5, "late: needs the time its ticks waited"},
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

// GoogleTest makes a new fixture for each test, so the files of one test are not seen by the
// other.
class RecordingFile : public ::testing::Test {
protected:
    test::TempFolder folder;
};

TEST_F(RecordingFile, AMissingFileAFolderAndAnEmptyFileAreRefusedByName)
{
    // The error is asked for without a call to next(): a file that cannot be read is already
    // refused when the reader is constructed.
    EXPECT_NE(RecordingReader((folder.path() / "missing.rec").string()).error()->reason.find("cannot be opened"),
              std::string::npos);
    EXPECT_EQ(RecordingReader(folder.path().string()).error()->reason, "is a folder, not a recording");
    // The temporary stream creates the file and closes it at the end of the statement, before the
    // reader opens it.
    std::ofstream(folder.path() / "empty.rec").flush();
    EXPECT_EQ(RecordingReader((folder.path() / "empty.rec").string()).error()->reason, "is empty");
}

TEST_F(RecordingFile, WhatTheWriterWritesTheReaderReads)
{
    const std::string path = (folder.path() / "game.rec").string();
    // Time 120, waited 2: later than the clock of 40 given to start() below, and with a wait no
    // longer than the time, as the reader demands.
    const Event input{120, 2, event::TakenInput{{Handler::FormKeyUp, 100}}};
    {
        // The inner scope destroys the writer, and so finishes with the file, before the reader
        // opens it. start() comes before the first event because the clock belongs to the header.
        RecordingWriter writer(path, "2.0");
        ASSERT_TRUE(writer.ok());
        writer.start(40);
        writer.write(input);
    }
    RecordingReader reader(path);
    const auto events = readAll(reader);
    ASSERT_FALSE(reader.error());
    EXPECT_EQ(reader.startClock(), 40);
    // Just the event written: neither start() nor the end of the writer adds one of its own.
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(lineOf(events[0]), "120 2 input FormKeyUp 100");
    // The folder "no" does not exist, and the writer reports this through ok() instead of creating
    // it.
    EXPECT_FALSE(RecordingWriter((folder.path() / "no" / "such.rec").string(), "2.0").ok());
}

// The recording format's page, held against the reader: a reader written from the page alone takes
// what ours takes and refuses what ours refuses.

// The rows of the table in the page's section of this title, each as its cells.
std::vector<std::vector<std::string>> documentedTable(const std::string& title)
{
    // If the page cannot be opened there are no rows, and the comparison of sets at the end of
    // each page test fails.
    std::ifstream doc(std::string(CRUMBLET_DOCS_DIR) + "/recording-format.md");
    std::vector<std::vector<std::string>> rows;
    bool inSection = false;
    // Counts the table lines of the section and is not reset, so a section can hold one table: the
    // heading and rule of a second would be read as rows.
    int tableLine = 0;
    for (std::string line; std::getline(doc, line);) {
        // A line starting with "### " does not match, so subsections stay within their section.
        // The title has to match the whole line.
        if (line.starts_with("## "))
            inSection = line == "## " + title;
        if (!inSection || !line.starts_with('|') || ++tableLine <= 2) // the heading and its rule
            continue;
        std::vector<std::string> cells;
        // Starts after the leading bar and ends a cell at each further bar, so "| a | b |" gives
        // "a" and "b". A bar inside a cell would split it.
        for (std::size_t at = 1, bar; (bar = line.find('|', at)) != std::string::npos; at = bar + 1) {
            const std::string cell = line.substr(at, bar - at);
            const std::size_t first = cell.find_first_not_of(' ');
            // Trims the spaces around the cell. A blank cell is kept as an empty string, so the
            // columns after it keep their index and boundIn can read it as no bound.
            cells.push_back(first == std::string::npos ? "" : cell.substr(first, cell.find_last_not_of(' ') + 1 - first));
        }
        rows.push_back(cells);
    }
    return rows;
}

// What a cell writes as code: `FormKeyDown`, `255` …
std::vector<std::string> codeIn(const std::string& cell)
{
    std::vector<std::string> codes;
    for (std::size_t open = cell.find('`'); open != std::string::npos; open = cell.find('`', open)) {
        const std::size_t close = cell.find('`', open + 1);
        codes.push_back(cell.substr(open + 1, close - open - 1));
        // Goes past the closing mark, which would otherwise be taken for the next opening one.
        open = close + 1;
    }
    return codes;
}

// The same four lines as kHeader, but with each value open to choice, so that the bounds of the
// header's own values can be tried too.
std::string header(const std::string& game, const std::string& rules, const std::string& clock)
{
    return "crumblet-recording " + std::to_string(kRecordingFormat) + "\ngame " + game + "\nrules " + rules +
           "\nclock " + clock + "\n";
}

// Reads the text to its end and checks whether it was taken whole. The text must end with a line
// end, since a cut-off last line counts as refused here although the reader reports no error for
// it.
void expectRead(const std::string& text, bool taken)
{
    RecordingReader reader(inMemory(text));
    readAll(reader);
    const bool read = !reader.error() && !reader.lastLineCutOff();
    // Shows only the first 300 bytes, as the texts for the length bounds run to thousands.
    EXPECT_EQ(read, taken) << (read ? "taken: " : "refused: ") << (reader.error() ? reader.error()->reason : "")
                           << "\n" << text.substr(0, 300);
}

TEST(RecordingFormatPage, NamesEveryHandlerTheReaderTakesAndNoOther)
{
    std::set<std::string> documented;
    for (const auto& row : documentedTable("Handlers"))
        for (const std::string& name : codeIn(row.at(0)))
            documented.insert(name);
    std::set<std::string> taken;
    // Walks the handlers by number until one has no name, so their values must run from 0 without
    // a gap: those after a gap would be missed.
    for (int h = 0; nameOf(static_cast<Handler>(h)) != "?"; ++h)
        taken.insert(std::string(nameOf(static_cast<Handler>(h))));
    // Without this, an empty list of handlers would agree with a page that could not be read.
    ASSERT_FALSE(taken.empty());
    EXPECT_EQ(documented, taken);
    for (const std::string& name : documented) {
        // A name on the page that the reader does not know gets no key here, and expectRead then
        // reports the refusal. For handlers that take a key, 7 is just a valid code.
        const auto handler = handlerNamed(name);
        expectRead(kHeader + "100 - input " + name + (handler && takesKey(*handler) ? " 7" : "") + "\n", true);
    }
}

// A recording with the value in its place, for a bound the page lists; nothing where the value
// cannot be written (a length below 0).
using WithValue = std::function<std::optional<std::string>(std::int64_t)>;

// The time of the events whose place is bounded by their time.
constexpr std::int64_t kEventTime = 1000;

// The clock is 0 here, not kHeader's 100, so that low event times are not refused for going back
// before the clock.
std::string event(const std::string& line) { return header("2.0", "1", "0") + line + "\n"; }

// A text of this length, unescaped: its characters as they stand, or each escaped.
std::optional<std::string> plainText(std::int64_t length)
{
    // The length is checked before the cast, which would turn -1 into an enormous size.
    return length < 0 ? std::nullopt : std::optional("=" + std::string(static_cast<std::size_t>(length), 'a'));
}
std::optional<std::string> escapedText(std::int64_t length)
{
    // Each "\s" is two bytes in the line but one in the text, so a reader that measured the text
    // as written would refuse this at half the allowed length.
    std::string text = "=";
    for (std::int64_t i = 0; i < length; ++i)
        text += "\\s";
    return length < 0 ? std::nullopt : std::optional(text);
}

// An event line this long that nothing else refuses: its text as short as escapes make it.
std::optional<std::string> lineOfLength(std::int64_t length)
{
    const std::string start = "100 - close =";
    const std::int64_t room = length - static_cast<std::int64_t>(start.size());
    // An escape takes 4 bytes of the line and gives 1 of the text, so each shortens the text by 3.
    // The + 2 rounds the division up: with room 10 bytes over kMaxText, 12 / 3 = 4 escapes shorten
    // it by 12, to 2 below the limit. With room to spare the result is 0.
    const std::int64_t escaped = std::max<std::int64_t>(0, (room - static_cast<std::int64_t>(kMaxText) + 2) / 3);
    // Such a length cannot be written: it is shorter than the start of the line, or has no room
    // for the escapes it needs.
    if (room < 0 || room < 4 * escaped)
        return std::nullopt;
    // The letters fill what the escapes leave, so the line is exactly the length asked for, not
    // counting the line end that event() adds.
    return event(start + std::string(static_cast<std::size_t>(room - 4 * escaped), 'a') + [&] {
        std::string controls;
        for (std::int64_t i = 0; i < escaped; ++i)
            controls += "\\x01";
        return controls;
    }());
}

// Each bound of the page, by its row, and the places its value is written in.
const std::map<std::string, std::vector<WithValue>>& boundedValues()
{
    // Puts the number between the two parts: "100 - cursor " and " 0 0" with 1 give "100 - cursor
    // 1 0 0". The strings are captured by copy, as the function outlives this call.
    const auto at = [](std::string before, std::string after = "") -> WithValue {
        return [=](std::int64_t v) { return std::optional(event(before + std::to_string(v) + after)); };
    };
    // Gives two ways for each place, with the text plain and with it escaped, so the limit is held
    // to the unescaped length in both.
    const auto text = [](std::string before, std::string after = "") {
        std::vector<WithValue> ways;
        for (const auto written : {plainText, escapedText})
            ways.push_back([=](std::int64_t n) {
                const std::optional<std::string> t = written(n);
                return t ? std::optional(event(before + *t + after)) : std::nullopt;
            });
        return ways;
    };
    // Built once, on the first call. The test below compares an iterator from one call with the
    // end from another, which needs both to come from the same map.
    static const std::map<std::string, std::vector<WithValue>> values = [&] {
        // The keys are the first cells of the page's table word for word, backticks included, so a
        // row reworded there must be reworded here.
        std::map<std::string, std::vector<WithValue>> m = {
            {"the header's `clock`", {[](std::int64_t v) { return std::optional(header("2.0", "1", std::to_string(v))); }}},
            {"an event's time", {at("", " - end")}},
            {"an event's place among the ticks, when not `-`", {at(std::to_string(kEventTime) + " ", " end")}},
            {"a `late` event's place", {at(std::to_string(kEventTime) + " ", " late")}},
            {"the `rules` revision", {[](std::int64_t v) { return std::optional(header("2.0", std::to_string(v), "0")); }}},
            {"the length in bytes of the `game` version",
             {[](std::int64_t n) {
                 return n < 0 ? std::nullopt : std::optional(header(std::string(static_cast<std::size_t>(n), 'x'), "1", "0"));
             }}},
            {"a `seed`", {at("100 - seed ")}},
            {"a key code", {at("100 - input FormKeyDown "), at("100 - input FormKeyUp ")}},
            {"a number of readings", {at("100 - cursor ", " 0 0"), at("100 - window ", " 0 0"), at("100 - width ", " 1")}},
            {"a `cursor` or `window` x or y",
             {at("100 - cursor 1 ", " 0"), at("100 - cursor 1 0 "), at("100 - window 1 ", " 0"), at("100 - window 1 0 ")}},
            {"a `width`", {at("100 - width 1 ")}},
            {"a `digest`'s level", {at("100 - digest 0123456789abcdef ")}},
            {"the length in bytes of a line, without its end", {lineOfLength}},
        };
        // Four places with two ways each make eight recordings to try for each bound. An open
        // event has two texts, and each is tried in turn while the other stays short.
        auto& texts = m["the length in bytes of a text, unescaped"];
        for (const auto& place : {text("100 - close "), text("100 - open message ", " =b"), text("100 - open error =b "),
                                  text("100 - background failed ")})
            texts.insert(texts.end(), place.begin(), place.end());
        return m;
    }();
    return values;
}

// A bound as the page writes it: a number, the event's own time, or none.
std::optional<std::int64_t> boundIn(const std::string& cell)
{
    if (cell.empty())
        return std::nullopt;
    // This works because the rows with such a bound write their events at kEventTime.
    if (cell == "the event's time")
        return kEventTime;
    const std::vector<std::string> code = codeIn(cell);
    // The cell must be one code and nothing else, so that a remark beside the number fails the
    // test instead of being ignored. The size is checked first because code[0] needs an element.
    if (code.size() != 1 || cell != "`" + code[0] + "`") {
        ADD_FAILURE() << "not a bound: " << cell;
        return std::nullopt;
    }
    return std::stoll(code[0]);
}

// Each value the page bounds is taken at its bounds and refused just past them.
TEST(RecordingFormatPage, StatesTheBoundsTheReaderHolds)
{
    std::set<std::string> documented;
    for (const auto& row : documentedTable("Bounds")) {
        // The columns are the value, its lowest and its highest.
        ASSERT_EQ(row.size(), 3u) << row.at(0);
        SCOPED_TRACE(row[0]);
        documented.insert(row[0]);
        const auto places = boundedValues().find(row[0]);
        // A row without an entry fails the test, but the rows after it are still tried.
        if (places == boundedValues().end()) {
            ADD_FAILURE() << "the reader is not held to it here";
            continue;
        }
        const std::optional<std::int64_t> from = boundIn(row[1]);
        const std::optional<std::int64_t> to = boundIn(row[2]);
        // A row with neither bound would pass without anything being tried.
        EXPECT_TRUE(from || to);
        // Pairs each bound with the step that leads out of the range. For a range of 0 to 255, 0
        // and 255 must be taken, -1 and 256 refused.
        for (const WithValue& with : places->second)
            for (const auto& [bound, past] : {std::pair(from, std::int64_t{-1}), std::pair(to, std::int64_t{1})}) {
                if (!bound)
                    continue;
                // The bound itself must be possible to write, or the page states one that no
                // recording could reach.
                ASSERT_TRUE(with(*bound));
                expectRead(*with(*bound), true);
                // Nothing is tried where the value past the bound cannot be written, such as a
                // length of -1.
                if (const auto beyond = with(*bound + past))
                    expectRead(*beyond, false);
            }
    }
    std::set<std::string> held;
    for (const auto& [row, places] : boundedValues())
        held.insert(row);
    // Adds the other direction to the check in the loop: an entry of boundedValues that has no row
    // on the page fails here.
    EXPECT_EQ(documented, held);
}

} // namespace
} // namespace crumblet
