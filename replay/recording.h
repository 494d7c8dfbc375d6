#pragma once

#include "geometry.h"
#include "input.h"

#include <cstdint>
#include <cstdio>
#include <istream>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace crumblet {

// A recording is text, one line each: a header, then one event a line in the order the game took
// them from outside. Every event starts with the scheduler time it came at and its place among the
// timer ticks: "-" when every tick due by then had had its turn, else how long the earliest tick
// still waiting had been due (a pump that came late, a box opened inside a pump's ticks). Which
// settled ticks were skipped does not show in it, so a recording does not depend on the skipping.
//
//   crumblet-recording 4
//   game 2.0
//   rules 1
//   clock 12
//   12 - seed 3735928559
//   40 - background ok
//   40 - seed 1813211918
//   40 - marker no
//   40 - open input =開始レベル設定 =開始レベルを入力してください(1-2500)：
//   1873 - close =5
//   1875 - input FormKeyDown 102
//   1877 1 late
//   2012 - digest 5f0c2e71a94b03d8 5
//   …
//   93012 - end
//
// The header names the program's version (for people) and the rules' revision it played (for the
// replay). The digest is the one of state_digest.h: a change of what it covers raises the format.
// docs/recording-format.md defines the format and the digest in full.
//
// A text starts with "=" and is escaped: a backslash as \\, a space as \s, other control characters
// as \xHH. A line may end in CR LF (a recording edited on Windows).
inline constexpr int kRecordingFormat = 4;

// Beyond these no game goes: a value past them is not a recording of ours, and the reader refuses
// it. docs/recording-format.md lists them; a test holds the two together.
inline constexpr std::int64_t kMaxTime = 10'000'000'000'000; // milliseconds: some three centuries
inline constexpr int kMaxRulesRevision = 1'000'000;
inline constexpr std::size_t kMaxGameVersion = 64; // bytes
inline constexpr std::size_t kMaxText = 4096; // bytes, unescaped
inline constexpr int kMaxKeyCode = 255;
inline constexpr std::int64_t kMaxReads = 1'000'000'000'000;
inline constexpr int kMaxCoordinate = 10'000'000;
inline constexpr int kMaxLevel = 1'000'000'000;

// The events, each kind with its fields. Each kind's fields() walks them in the order of the line,
// for the writer and for the reader alike (recording.cpp), so that the two cannot disagree.
namespace event {

struct Seed { // a reseed's value read from the clock
    static constexpr std::string_view name = "seed";
    std::uint32_t value = 0;
    template <class Io>
    void fields(Io& io) { io.number(value, 0u, 0xffffffffu, "a value from 0 to 4294967295"); }
};

struct Marker { // whether the demonstration marker was there
    static constexpr std::string_view name = "marker";
    bool present = false;
    template <class Io>
    void fields(Io& io) { io.choice(present, "yes", "no"); }
};

struct Background { // the background picture: ok, or why it failed
    static constexpr std::string_view name = "background";
    std::optional<std::string> failure;
    template <class Io>
    void fields(Io& io) { io.failure(failure); }
};

struct Late { // a pump that came after its earliest due tick: it runs the ticks waiting
    static constexpr std::string_view name = "late";
    template <class Io>
    void fields(Io&) {}
};

struct TakenInput { // an input, before its handler ran
    static constexpr std::string_view name = "input";
    Input input{Handler::FormResize};
    template <class Io>
    void fields(Io& io) { io.input(input); }
};

struct Open { // a box opened: its kind, caption and text
    static constexpr std::string_view name = "open";
    std::string kind; // input, message or error
    std::string caption; // the error report's is the program's own: empty
    std::string text;
    template <class Io>
    void fields(Io& io)
    {
        io.word(kind, {"input", "message", "error"}, "the kind of box (input, message or error)");
        io.text(caption, "the box's caption");
        io.text(text, "the box's text");
    }
};

struct Close { // the box closed, with its answer
    static constexpr std::string_view name = "close";
    std::string answer; // the prompt's text, ok or closed, or empty for an error report
    template <class Io>
    void fields(Io& io) { io.text(answer, "the answer"); }
};

// A reading of the outside, written when it changed: after how many readings, and what it read.
struct Reading {
    std::int64_t reads = 1;
    template <class Io>
    void readCount(Io& io) { io.number(reads, std::int64_t{1}, kMaxReads, "a read count"); }
};

// A position read: the cursor's, or the main window's outer one.
struct Position : Reading {
    Point at{0, 0};
    template <class Io>
    void fields(Io& io)
    {
        readCount(io);
        io.number(at.x, -kMaxCoordinate, kMaxCoordinate, "a position");
        io.number(at.y, -kMaxCoordinate, kMaxCoordinate, "a position");
    }
};

struct Cursor : Position { // the cursor's position
    static constexpr std::string_view name = "cursor";
};

struct Window : Position { // the main window's outer position
    static constexpr std::string_view name = "window";
};

struct Width : Reading { // the main window's outer width
    static constexpr std::string_view name = "width";
    int width = 1;
    template <class Io>
    void fields(Io& io)
    {
        readCount(io);
        io.number(width, 1, kMaxCoordinate, "a width");
    }
};

struct Digest { // the whole game state's digest, and the level: once a second, after a pump
    static constexpr std::string_view name = "digest";
    std::uint64_t value = 0;
    int level = 1;
    template <class Io>
    void fields(Io& io)
    {
        io.hex(value, "16 hexadecimal digits");
        io.number(level, 1, kMaxLevel, "a level");
    }
};

struct End { // the game ended
    static constexpr std::string_view name = "end";
    template <class Io>
    void fields(Io&) {}
};

} // namespace event

// The table of kinds: a recording's events are these and no others.
using EventData = std::variant<event::Seed, event::Marker, event::Background, event::Late, event::TakenInput,
                               event::Open, event::Close, event::Cursor, event::Window, event::Width,
                               event::Digest, event::End>;

struct Event {
    std::int64_t time = 0;
    std::optional<std::int64_t> waited; // how long the earliest tick still waiting had been due
    EventData what;

    template <class Kind>
    const Kind* as() const { return std::get_if<Kind>(&what); }
};

// When the recorder takes a digest: after the first pump of every second of game time, counted
// from the start. A replay knows from it when the recording owes one.
class DigestSeconds {
public:
    explicit DigestSeconds(std::int64_t start) : next_(start) {}
    // The start of the second whose digest comes next.
    std::int64_t next() const { return next_; }
    bool due(std::int64_t now)
    {
        if (now < next_)
            return false;
        next_ += (now - next_) / 1000 * 1000 + 1000;
        return true;
    }

private:
    std::int64_t next_;
};

// One event as its line, without the line end.
std::string lineOf(const Event& event);
std::string escapeText(const std::string& text);

// Where a recording could not be read: the line (0 for the file itself) and why.
struct RecordingError {
    int line = 0;
    std::string reason;
};

// Reads a recording one event at a time, refusing anything that is not one: never more than a line
// in memory, and no line longer than kMaxLine.
class RecordingReader {
public:
    static constexpr std::size_t kMaxLine = 16384;

    // Opens and reads the header; error() says why when it fails.
    explicit RecordingReader(const std::string& path);
    // Reads the header from a stream opened in binary mode (a file, or text already in memory).
    explicit RecordingReader(std::unique_ptr<std::istream> stream);

    // The next event, or nothing at the end of the recording or at an error.
    std::optional<Event> next();

    const std::optional<RecordingError>& error() const { return error_; }
    // A last line without its line end, left by a game that was killed while writing it.
    bool lastLineCutOff() const { return cutOff_; }
    int line() const { return line_; }
    const std::string& gameVersion() const { return gameVersion_; }
    int rulesRevision() const { return rulesRevision_; }
    std::int64_t startClock() const { return clock_; }

private:
    void readHeader();
    bool readLine(std::string& line);
    std::optional<Event> parse(const std::string& line);
    void fail(std::string reason);

    std::unique_ptr<std::istream> stream_;
    int line_ = 0;
    bool cutOff_ = false;
    bool ended_ = false;
    std::optional<RecordingError> error_;
    std::string gameVersion_;
    int rulesRevision_ = 0;
    std::int64_t clock_ = 0;
    std::int64_t lastTime_ = 0;
};

// Writes a recording as the game goes. Kept in a buffer and handed to the system at least once a
// second of play (and whenever a box opens), so that a game killed or crashed leaves everything up
// to then.
class RecordingWriter {
public:
    // Creates the file, or replaces what is there. Nothing is written when it cannot be created;
    // ok() says so, error() why. A write that fails later (no space, an I/O error) is said at once
    // on the standard error stream, and nothing more is written: ok() is false from then on,
    // error() keeps the first reason.
    RecordingWriter(const std::string& path, std::string gameVersion);
    // Writes into a file its caller opened and checked (null: it could not be, with errno's reason);
    // `path` names it in what is said.
    RecordingWriter(std::FILE* opened, std::string path, std::string gameVersion);
    ~RecordingWriter(); // closes the file if close() has not
    RecordingWriter(const RecordingWriter&) = delete;
    RecordingWriter& operator=(const RecordingWriter&) = delete;

    bool ok() const { return error_.empty(); }
    const std::string& error() const { return error_; }
    const std::string& path() const { return path_; }
    // The header, with the rules' revision and the clock the game's scheduler started at.
    void start(std::int64_t clock);
    void write(const Event& event);
    void flush();
    // Hands the rest to the system and closes the file: false, said once like a failed write, when
    // the recording is not whole. Nothing is written after it.
    bool close();

private:
    bool writing() const { return file_ != nullptr && error_.empty(); }
    void failed(int error, const char* consequence);

    std::FILE* file_ = nullptr;
    std::string path_;
    std::string gameVersion_;
    std::string error_;
};

} // namespace crumblet
