/*
 * Turns events into lines of text and back, and moves those lines to and from a file. Both
 * directions run through each kind's fields(): lineOf() hands it a LineWriter that appends words,
 * parse() a LineReader that takes them off in the same order, so the two classes must offer the
 * same methods. RecordingReader reads the header while it is constructed, then one line per
 * next(), and stops for good at the first fault. RecordingWriter needs start() before the first
 * write() and writes nothing more after a failure. The reader accepts one spelling of each value,
 * the one the writer produces.
 */
#include "recording.h"

#include "rules_revision.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <system_error>
#include <utility>
#include <variant>
#include <vector>

namespace crumblet {
namespace {

// Empty words are kept: "a  b" gives "a", "" and "b", and an empty line gives one empty word, so a
// stray space shows up in the word count. The views point into the caller's text, which must stay
// unchanged while they are in use.
std::vector<std::string_view> words(std::string_view line)
{
    std::vector<std::string_view> out;
    std::size_t at = 0;
    // At equality the line ended in a space, and one more round adds the empty word after it.
    while (at <= line.size()) {
        const std::size_t space = line.find(' ', at);
        const std::size_t end = space == std::string_view::npos ? line.size() : space;
        out.push_back(line.substr(at, end - at));
        if (space == std::string_view::npos)
            break;
        at = space + 1;
    }
    return out;
}

// Gives nothing unless the whole word is a number from lowest to highest. Leading zeros are
// refused in base 10 only, because the hexadecimal words have a fixed width: "07" fails in base 10
// but is 7 in base 16.
template <class T>
std::optional<T> parseNumber(std::string_view word, T lowest, T highest, int base = 10)
{
    T value{};
    // One way to write each number: no leading zeros, no minus zero.
    const std::string_view digits = !word.empty() && word[0] == '-' ? word.substr(1) : word;
    // The first test also catches a lone minus; the last refuses a zero after a minus in either
    // base.
    if (digits.empty() || (digits.size() > 1 && digits[0] == '0' && base == 10) || (digits != word && digits[0] == '0'))
        return std::nullopt;
    // from_chars takes no plus sign or leading blank, and reports a value too big for T instead of
    // wrapping it. The check of end then refuses a tail, as in "12a".
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value, base);
    if (error != std::errc() || end != word.data() + word.size() || value < lowest || value > highest)
        return std::nullopt;
    return value;
}

// The inverse of escapeText(), and as strict: what that function would have written differently is
// refused. "=a\sb" gives "a b", and "=" alone gives an empty text, which differs from the nothing
// returned for a bad word.
std::optional<std::string> unescape(std::string_view word)
{
    if (word.empty() || word[0] != '=')
        return std::nullopt;
    std::string out;
    for (std::size_t i = 1; i < word.size(); ++i) {
        const char c = word[i];
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f)
            return std::nullopt;
        if (c != '\\') {
            out += c;
            continue;
        }
        // Steps onto the character after the backslash; a backslash that ends the word escapes
        // nothing.
        if (++i == word.size())
            return std::nullopt;
        if (word[i] == '\\')
            out += '\\';
        else if (word[i] == 's')
            out += ' ';
        else if (word[i] == 'x' && i + 2 < word.size()) {
            const auto byte = parseNumber<int>(word.substr(i + 1, 2), 0, 255, 16);
            // Only control characters may be written in hexadecimal, and only with capitals:
            // "\x0A" passes, while "\x0a" and "\x41" do not. The signs are listed because
            // parseNumber() would take a minus as part of the number.
            if (!byte || (*byte >= 0x20 && *byte != 0x7f) || word.substr(i + 1, 2).find_first_of("abcdef+-") != std::string_view::npos)
                return std::nullopt;
            out += static_cast<char>(*byte);
            i += 2;
        } else
            return std::nullopt;
    }
    // The limit counts bytes after unescaping, so "\x0A" counts as one, not four.
    if (out.size() > kMaxText)
        return std::nullopt;
    return out;
}

} // namespace

// The leading "=" keeps an empty text visible as a word, and escaping the spaces keeps words()
// from splitting a text. Bytes from 0x80 up pass unchanged, so UTF-8 text stays readable in the
// file.
std::string escapeText(const std::string& text)
{
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out = "=";
    for (const char c : text) {
        // Where char is signed, a byte from 0x80 up would be negative and pass for a control
        // character; the cast prevents that.
        const auto byte = static_cast<unsigned char>(c);
        if (c == '\\')
            out += "\\\\";
        else if (c == ' ')
            out += "\\s";
        else if (byte < 0x20 || byte == 0x7f) {
            out += "\\x";
            // High half first: a line feed, 10, gives 10 >> 4 = 0 and 10 & 15 = 10, so "\x0A".
            out += kHex[byte >> 4];
            out += kHex[byte & 15];
        } else
            out += c;
    }
    return out;
}

namespace {

// Writes each field of an event after the line's words so far.
class LineWriter {
public:
    explicit LineWriter(std::string& line) : line_(line) {}
    // The bounds and descriptions serve LineReader; they are accepted here so that one fields()
    // compiles against both classes.
    template <class T>
    void number(const T& value, T, T, std::string_view) { add(std::to_string(value)); }
    void choice(const bool& value, const char* yes, const char* no) { add(value ? yes : no); }
    void failure(const std::optional<std::string>& failure) { add(failure ? "failed " + escapeText(*failure) : "ok"); }
    void input(const Input& in)
    {
        add(std::string(nameOf(in.handler)));
        // The reader asks takesKey() the same question, so the key is on the line exactly when the
        // reader looks for it.
        if (takesKey(in.handler))
            add(std::to_string(in.key));
    }
    void word(const std::string& w, std::initializer_list<std::string_view>, const char*) { add(w); }
    void text(const std::string& t, const char*) { add(escapeText(t)); }
    void hex(const std::uint64_t& value, const char*)
    {
        // Sixteen digits and the terminating null. The zero padding matters, since the reader
        // wants exactly 16: 255 becomes 00000000000000ff.
        char digits[17];
        std::snprintf(digits, sizeof digits, "%016llx", static_cast<unsigned long long>(value));
        add(digits);
    }

private:
    void add(const std::string& w) { line_ += ' ' + w; }
    std::string& line_;
};

// Reads each field of an event from the line's words after its kind; the first that is not one
// says what the kind needs there.
class LineReader {
public:
    // Keeps a reference only, so the vector must outlive the reader.
    explicit LineReader(const std::vector<std::string_view>& words) : words_(words) {}
    template <class T>
    void number(T& value, T lowest, T highest, std::string_view what)
    {
        if (const auto v = next() ? parseNumber<T>(*next(), lowest, highest) : std::nullopt)
            take(value, *v);
        else
            needs(std::string(what));
    }
    void choice(bool& value, const char* yes, const char* no)
    {
        if (next() && (*next() == yes || *next() == no))
            take(value, *next() == yes);
        else
            needs(std::string(yes) + " or " + no);
    }
    void failure(std::optional<std::string>& failure)
    {
        if (next() && *next() == "ok") {
            take(failure, std::nullopt);
            return;
        }
        // A failure takes two words, so the one after "failed" must exist before it is unescaped.
        // The increment below passes "failed", and take() passes the reason.
        const auto reason = next() && *next() == "failed" && at_ + 1 < words_.size() ? unescape(words_[at_ + 1]) : std::nullopt;
        if (!reason)
            return needs("ok, or failed and the reason");
        ++at_;
        take(failure, *reason);
    }
    void input(Input& in)
    {
        const auto handler = next() ? handlerNamed(*next()) : std::nullopt;
        if (!handler)
            return needs("the name of one of the game's handlers");
        // The handler has to be stored first: it decides whether a key follows.
        take(in.handler, *handler);
        if (takesKey(in.handler))
            number(in.key, 0, kMaxKeyCode, "a key code from 0 to " + std::to_string(kMaxKeyCode));
    }
    void word(std::string& w, std::initializer_list<std::string_view> words, const char* what)
    {
        if (next() && std::find(words.begin(), words.end(), *next()) != words.end())
            take(w, std::string(*next()));
        else
            needs(what);
    }
    void text(std::string& t, const char* what)
    {
        if (const auto v = next() ? unescape(*next()) : std::nullopt)
            take(t, *v);
        else
            needs(std::string(what) + " as a text");
    }
    void hex(std::uint64_t& value, const char* what)
    {
        const auto w = next();
        // The length and the letter case are tested here because parseNumber() would accept fewer
        // digits and capitals too.
        const auto v = w && w->size() == 16 && w->find_first_of("ABCDEF+-") == std::string_view::npos
                           ? parseNumber<std::uint64_t>(*w, 0, ~std::uint64_t{0}, 16)
                           : std::nullopt;
        if (v)
            take(value, *v);
        else
            needs(what);
    }

    // Why the line is not the event: what its first wrong field needs, or that it has words past
    // its last field.
    std::optional<std::string> fault() const
    {
        // Meaningful only after fields() has run, when every word should have been taken.
        if (!fault_ && at_ < words_.size())
            return std::string("takes nothing more");
        return fault_;
    }

private:
    std::optional<std::string_view> next() const
    {
        // After a fault this yields nothing, so the remaining fields of the event fall through to
        // needs() without reading or storing a word.
        return !fault_ && at_ < words_.size() ? std::optional(words_[at_]) : std::nullopt;
    }
    template <class T, class V>
    void take(T& field, V&& value)
    {
        field = std::forward<V>(value);
        ++at_;
    }
    void needs(const std::string& what)
    {
        // Keeps the first fault; the later ones only follow from it.
        if (!fault_)
            fault_ = "needs " + what;
    }

    const std::vector<std::string_view>& words_;
    std::size_t at_ = 0;
    std::optional<std::string> fault_;
};

std::string_view nameOf(const EventData& data)
{
    return std::visit([](const auto& kind) { return std::remove_cvref_t<decltype(kind)>::name; }, data);
}

// The kind of event of this name, with its fields still to read.
template <std::size_t... I>
std::optional<EventData> kindNamed(std::string_view name, std::index_sequence<I...>)
{
    // The fold tries each alternative's index in turn. The names are all different, so at most one
    // matches, and data stays empty for an unknown name.
    std::optional<EventData> data;
    ((std::variant_alternative_t<I, EventData>::name == name ? void(data.emplace(std::in_place_index<I>)) : void()), ...);
    return data;
}

} // namespace

std::string lineOf(const Event& e)
{
    // A tick that waited 1 ms at time 1877 begins the line "1877 1"; without a waiting tick it
    // begins "1877 -".
    std::string line = std::to_string(e.time) + ' ' + (e.waited ? std::to_string(*e.waited) : "-") + ' ' +
                       std::string(nameOf(e.what));
    LineWriter writer(line);
    // fields() needs kinds it may change, because the reader fills them through the same function;
    // the copy leaves the caller's event const.
    EventData fields = e.what;
    std::visit([&writer](auto& kind) { kind.fields(writer); }, fields);
    return line;
}

RecordingReader::RecordingReader(const std::string& path)
{
    // Tested first because some systems let a folder be opened like a file and fail only on
    // reading. An error from the test itself counts as no folder, and opening the path then gives
    // the reason.
    std::error_code ec;
    if (std::filesystem::is_directory(path, ec)) {
        fail("is a folder, not a recording");
        return;
    }
    // Binary mode leaves the line ends as they are in the file; readLine() deals with CR LF
    // itself.
    auto file = std::make_unique<std::ifstream>(path, std::ios::binary);
    if (!*file) {
        fail(std::string("cannot be opened: ") + std::strerror(errno));
        return;
    }
    // On the early returns above stream_ stays null. That does no harm, since readLine() returns
    // before touching it once error_ is set.
    stream_ = std::move(file);
    readHeader();
}

RecordingReader::RecordingReader(std::unique_ptr<std::istream> stream) : stream_(std::move(stream)) { readHeader(); }

void RecordingReader::fail(std::string reason)
{
    // The first reason wins, so a caller may report its own failure after readLine() has already
    // given a more exact one.
    if (!error_)
        error_ = RecordingError{line_, std::move(reason)};
}

// One line without its end. False at the end of the file, after a line too long, and for a last
// line without its end (which a kill leaves behind; it is dropped).
bool RecordingReader::readLine(std::string& line)
{
    line.clear();
    if (error_ || ended_)
        return false;
    // Counted before reading, so a fault names the line being read, starting from 1; 0 remains for
    // a file that could not be opened.
    ++line_;
    for (;;) {
        const int c = stream_->get();
        if (c == EOF) {
            ended_ = true;
            cutOff_ = !line.empty();
            return false;
        }
        if (c == '\n') {
            // No line holds a CR of its own (texts escape it): one before the LF is the line end's.
            if (!line.empty() && line.back() == '\r')
                line.pop_back();
            return true;
        }
        // One extra character is let in if it is a CR, so a line of exactly kMaxLine characters
        // may still end in CR LF. If anything but the LF follows that CR, the first test refuses
        // the line.
        if (line.size() > kMaxLine || (line.size() == kMaxLine && c != '\r')) {
            fail("a line longer than " + std::to_string(kMaxLine) + " characters");
            return false;
        }
        line += static_cast<char>(c);
    }
}

void RecordingReader::readHeader()
{
    std::string line;
    if (!readLine(line)) {
        // A line too long has already set its own error. Otherwise no byte at all means an empty
        // file, and bytes without a line end mean something else.
        if (!error_)
            fail(line_ == 1 && !cutOff_ ? "is empty" : "is not a recording of this game");
        return;
    }
    const auto head = words(line);
    if (head.size() != 2 || head[0] != "crumblet-recording") {
        fail("is not a recording of this game");
        return;
    }
    const auto format = parseNumber<int>(head[1], 1, 1'000'000);
    if (!format) {
        fail("has no readable format version");
        return;
    }
    // Only the same format is read; older ones are refused like newer ones.
    if (*format != kRecordingFormat) {
        fail("is in recording format " + std::to_string(*format) + ", " + (*format > kRecordingFormat ? "newer" : "older") +
             " than this game reads (" + std::to_string(kRecordingFormat) + ")");
        return;
    }
    // "game " is 5 characters, so the line may have 6 to 69. The version is all that follows,
    // spaces included, which is why words() is not used.
    if (!readLine(line) || line.rfind("game ", 0) != 0 || line.size() == 5 || line.size() > 5 + kMaxGameVersion) {
        fail("has no game version line");
        return;
    }
    gameVersion_ = line.substr(5);
    // These views point into line, so the revision is parsed before the next readLine() overwrites
    // it. A failed read gives no words and ends in the same error as a wrong line.
    const auto rules = readLine(line) ? words(line) : std::vector<std::string_view>{};
    const auto revision = rules.size() == 2 && rules[0] == "rules" ? parseNumber<int>(rules[1], 1, kMaxRulesRevision) : std::nullopt;
    if (!revision) {
        fail("has no rules revision line");
        return;
    }
    rulesRevision_ = *revision;
    const auto clock = readLine(line) ? words(line) : std::vector<std::string_view>{};
    const auto value = clock.size() == 2 && clock[0] == "clock" ? parseNumber<std::int64_t>(clock[1], 0, kMaxTime) : std::nullopt;
    if (!value) {
        fail("has no start clock line");
        return;
    }
    // Starting lastTime_ at the clock makes parse() refuse an event earlier than the start.
    clock_ = lastTime_ = *value;
}

// Nothing comes back both at the end and at a fault; error() tells them apart, as every empty
// result of parse() has gone through fail().
std::optional<Event> RecordingReader::next()
{
    std::string line;
    if (!readLine(line))
        return std::nullopt;
    auto event = parse(line);
    if (!event)
        ended_ = true;
    return event;
}

std::optional<Event> RecordingReader::parse(const std::string& line)
{
    const auto w = words(line);
    if (w.size() < 3) {
        fail("an event needs a time, its place among the ticks and a kind");
        return std::nullopt;
    }
    Event e;
    const auto time = parseNumber<std::int64_t>(w[0], 0, kMaxTime);
    if (!time) {
        fail("the time \"" + std::string(w[0]) + "\" is not one");
        return std::nullopt;
    }
    // Equal times are fine: several events may come in the same millisecond.
    if (*time < lastTime_) {
        fail("the time goes back from " + std::to_string(lastTime_) + " to " + std::to_string(*time));
        return std::nullopt;
    }
    // The wait can't exceed the time itself, or the tick would have been due before time 0.
    const auto waited = w[1] == "-" ? std::nullopt : parseNumber<std::int64_t>(w[1], 0, *time);
    if (w[1] != "-" && !waited) {
        fail("the wait \"" + std::string(w[1]) + "\" is neither - nor a time from 0 to the event's");
        return std::nullopt;
    }
    e.time = lastTime_ = *time;
    e.waited = waited;
    auto data = kindNamed(w[2], std::make_index_sequence<std::variant_size_v<EventData>>());
    if (!data) {
        fail("no event is called \"" + std::string(w[2]) + "\"");
        return std::nullopt;
    }
    // Named, not a temporary, because the reader refers to it. It is empty for kinds without
    // fields, such as "end".
    const std::vector<std::string_view> fields(w.begin() + 3, w.end());
    LineReader reader(fields);
    std::visit([&reader](auto& kind) { kind.fields(reader); }, *data);
    if (const auto fault = reader.fault()) {
        fail(std::string(w[2]) + ": " + *fault);
        return std::nullopt;
    }
    // fields() of this kind reads nothing, so its one condition is checked here: "1877 1 late"
    // passes, "1877 - late" and "1877 0 late" do not.
    if (std::holds_alternative<event::Late>(*data) && (!e.waited || *e.waited == 0)) {
        fail("late: needs the time its ticks waited");
        return std::nullopt;
    }
    e.what = std::move(*data);
    return e;
}

namespace {
constexpr const char* kPlaysOn = "the game goes on unrecorded";
} // namespace

RecordingWriter::RecordingWriter(const std::string& path, std::string gameVersion)
    : RecordingWriter(std::fopen(path.c_str(), "wb"), path, std::move(gameVersion))
{
}

RecordingWriter::RecordingWriter(std::FILE* opened, std::string path, std::string gameVersion)
    : file_(opened), path_(std::move(path)), gameVersion_(std::move(gameVersion))
{
    if (!file_) {
        error_ = std::strerror(errno);
        return;
    }
    // Must come before anything is written to the stream. With full buffering of 65536 bytes,
    // lines reach the system when the buffer fills, at flush() or at close(), so a write error may
    // show only then.
    std::setvbuf(file_, nullptr, _IOFBF, 1 << 16);
}

// Writes the four lines readHeader() expects, in its order, so it has to precede every event.
void RecordingWriter::start(std::int64_t clock)
{
    if (writing() && std::fprintf(file_, "crumblet-recording %d\ngame %s\nrules %d\nclock %lld\n", kRecordingFormat,
                                  gameVersion_.c_str(), kRulesRevision, static_cast<long long>(clock)) < 0)
        failed(errno, kPlaysOn);
}

RecordingWriter::~RecordingWriter() { close(); }

void RecordingWriter::write(const Event& event)
{
    if (!writing())
        return;
    // The line end goes out with its line, so a recording cut short in the middle of an event ends
    // in a line without one, which the reader drops.
    const std::string line = lineOf(event) + '\n';
    if (std::fwrite(line.data(), 1, line.size(), file_) != line.size())
        failed(errno, kPlaysOn);
}

void RecordingWriter::flush()
{
    if (writing() && std::fflush(file_) != 0)
        failed(errno, kPlaysOn);
}

bool RecordingWriter::close()
{
    if (file_) {
        // A write that failed in someone else's flush of every stream leaves only the stream's mark.
        const bool marked = std::ferror(file_) != 0;
        // fclose() stands first so that it runs even when the stream is marked; the other order
        // would leave the file open.
        const bool whole = std::fclose(file_) == 0 && !marked;
        // The mark keeps no reason and errno may have changed since, so a general I/O error is
        // reported.
        const int error = marked ? EIO : errno;
        // Makes a second close(), and the destructor after it, do nothing but return the same
        // result.
        file_ = nullptr;
        if (!whole && error_.empty())
            failed(error, "its end is lost");
    }
    return ok();
}

// Said once, when it happens.
void RecordingWriter::failed(int error, const char* consequence)
{
    // Setting error_ is also what makes writing() false, which stops all later output.
    error_ = std::strerror(error);
    std::fprintf(stderr, "crumblet: cannot write the recording %s: %s; %s\n", path_.c_str(), error_.c_str(),
                 consequence);
}

} // namespace crumblet
