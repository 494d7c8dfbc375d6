#include "recording.h"

#include "rules_revision.h"

#include <array>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <filesystem>
#include <system_error>
#include <utility>
#include <vector>

namespace crumblet {
namespace {

// Beyond these no game goes: a value past them is not a recording of ours.
constexpr std::int64_t kMaxTime = 10'000'000'000'000; // some three centuries
constexpr std::int64_t kMaxCount = 1'000'000'000'000;
constexpr int kMaxCoordinate = 10'000'000;
constexpr int kMaxLevel = 1'000'000'000;
constexpr std::size_t kMaxText = 4096;

constexpr std::array<std::pair<EventKind, std::string_view>, 12> kKinds{{
    {EventKind::seed, "seed"},
    {EventKind::marker, "marker"},
    {EventKind::background, "background"},
    {EventKind::late, "late"},
    {EventKind::input, "input"},
    {EventKind::open, "open"},
    {EventKind::close, "close"},
    {EventKind::cursor, "cursor"},
    {EventKind::window, "window"},
    {EventKind::width, "width"},
    {EventKind::digest, "digest"},
    {EventKind::end, "end"},
}};

std::string_view nameOf(EventKind kind)
{
    for (const auto& [k, name] : kKinds)
        if (k == kind)
            return name;
    return "?";
}

std::vector<std::string_view> words(std::string_view line)
{
    std::vector<std::string_view> out;
    std::size_t at = 0;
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

template <class T>
std::optional<T> number(std::string_view word, T lowest, T highest, int base = 10)
{
    T value{};
    // One way to write each number: no leading zeros, no minus zero.
    const std::string_view digits = !word.empty() && word[0] == '-' ? word.substr(1) : word;
    if (digits.empty() || (digits.size() > 1 && digits[0] == '0' && base == 10) || (digits != word && digits[0] == '0'))
        return std::nullopt;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value, base);
    if (error != std::errc() || end != word.data() + word.size() || value < lowest || value > highest)
        return std::nullopt;
    return value;
}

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
        if (++i == word.size())
            return std::nullopt;
        if (word[i] == '\\')
            out += '\\';
        else if (word[i] == 's')
            out += ' ';
        else if (word[i] == 'x' && i + 2 < word.size()) {
            const auto byte = number<int>(word.substr(i + 1, 2), 0, 255, 16);
            if (!byte || (*byte >= 0x20 && *byte != 0x7f) || word.substr(i + 1, 2).find_first_of("abcdef+-") != std::string_view::npos)
                return std::nullopt;
            out += static_cast<char>(*byte);
            i += 2;
        } else
            return std::nullopt;
    }
    if (out.size() > kMaxText)
        return std::nullopt;
    return out;
}

} // namespace

std::string escapeText(const std::string& text)
{
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out = "=";
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '\\')
            out += "\\\\";
        else if (c == ' ')
            out += "\\s";
        else if (byte < 0x20 || byte == 0x7f) {
            out += "\\x";
            out += kHex[byte >> 4];
            out += kHex[byte & 15];
        } else
            out += c;
    }
    return out;
}

std::string lineOf(const Event& e)
{
    std::string line = std::to_string(e.time) + ' ' + (e.waited ? std::to_string(*e.waited) : "-") + ' ' +
                       std::string(nameOf(e.kind));
    const auto add = [&line](const std::string& word) { line += ' ' + word; };
    switch (e.kind) {
    case EventKind::seed: add(std::to_string(e.value)); break;
    case EventKind::marker: add(e.word); break;
    case EventKind::background:
        add(e.word);
        if (e.word != "ok")
            add(escapeText(e.text));
        break;
    case EventKind::input:
        add(std::string(nameOf(e.input.handler)));
        if (takesKey(e.input.handler))
            add(std::to_string(e.input.key));
        break;
    case EventKind::open:
        add(e.word);
        add(escapeText(e.caption));
        add(escapeText(e.text));
        break;
    case EventKind::close: add(escapeText(e.text)); break;
    case EventKind::cursor:
    case EventKind::window:
        add(std::to_string(e.reads));
        add(std::to_string(e.x));
        add(std::to_string(e.y));
        break;
    case EventKind::width:
        add(std::to_string(e.reads));
        add(std::to_string(e.x));
        break;
    case EventKind::digest: {
        char hex[17];
        std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(e.value));
        add(hex);
        add(std::to_string(e.level));
        break;
    }
    case EventKind::late:
    case EventKind::end: break;
    }
    return line;
}

RecordingReader::RecordingReader(const std::string& path)
{
    std::error_code ec;
    if (std::filesystem::is_directory(path, ec)) {
        fail("is a folder, not a recording");
        return;
    }
    file_.open(path, std::ios::binary);
    if (!file_) {
        fail(std::string("cannot be opened: ") + std::strerror(errno));
        return;
    }
    readHeader();
}

RecordingReader RecordingReader::fromText(std::string text)
{
    RecordingReader reader;
    reader.fromText_ = true;
    reader.text_ = std::move(text);
    reader.readHeader();
    return reader;
}

void RecordingReader::fail(std::string reason)
{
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
    ++line_;
    for (;;) {
        int c;
        if (fromText_)
            c = textAt_ < text_.size() ? static_cast<unsigned char>(text_[textAt_++]) : EOF;
        else
            c = file_.get();
        if (c == EOF) {
            ended_ = true;
            cutOff_ = !line.empty();
            return false;
        }
        if (c == '\n')
            return true;
        if (line.size() == kMaxLine) {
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
        if (!error_)
            fail(line_ == 1 && !cutOff_ ? "is empty" : "is not a recording of this game");
        return;
    }
    const auto head = words(line);
    if (head.size() != 2 || head[0] != "crumblet-recording") {
        fail("is not a recording of this game");
        return;
    }
    const auto format = number<int>(head[1], 1, 1'000'000);
    if (!format) {
        fail("has no readable format version");
        return;
    }
    if (*format != kRecordingFormat) {
        fail("is in recording format " + std::to_string(*format) + ", " + (*format > kRecordingFormat ? "newer" : "older") +
             " than this game reads (" + std::to_string(kRecordingFormat) + ")");
        return;
    }
    if (!readLine(line) || line.rfind("game ", 0) != 0 || line.size() > 64 || line.size() == 5) {
        fail("has no game version line");
        return;
    }
    gameVersion_ = line.substr(5);
    const auto rules = readLine(line) ? words(line) : std::vector<std::string_view>{};
    const auto revision = rules.size() == 2 && rules[0] == "rules" ? number<int>(rules[1], 1, 1'000'000) : std::nullopt;
    if (!revision) {
        fail("has no rules revision line");
        return;
    }
    rulesRevision_ = *revision;
    const auto clock = readLine(line) ? words(line) : std::vector<std::string_view>{};
    const auto value = clock.size() == 2 && clock[0] == "clock" ? number<std::int64_t>(clock[1], 0, kMaxTime) : std::nullopt;
    if (!value) {
        fail("has no start clock line");
        return;
    }
    clock_ = lastTime_ = *value;
}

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
    const auto time = number<std::int64_t>(w[0], 0, kMaxTime);
    if (!time) {
        fail("the time \"" + std::string(w[0]) + "\" is not one");
        return std::nullopt;
    }
    if (*time < lastTime_) {
        fail("the time goes back from " + std::to_string(lastTime_) + " to " + std::to_string(*time));
        return std::nullopt;
    }
    const auto waited = w[1] == "-" ? std::nullopt : number<std::int64_t>(w[1], 0, *time);
    if (w[1] != "-" && !waited) {
        fail("the wait \"" + std::string(w[1]) + "\" is neither - nor a time from 0 to the event's");
        return std::nullopt;
    }
    e.time = lastTime_ = *time;
    e.waited = waited;
    bool known = false;
    for (const auto& [k, name] : kKinds)
        if (name == w[2]) {
            e.kind = k;
            known = true;
        }
    if (!known) {
        fail("no event is called \"" + std::string(w[2]) + "\"");
        return std::nullopt;
    }
    const std::size_t n = w.size() - 3;
    const auto arg = [&w](std::size_t i) { return w[3 + i]; };
    const auto bad = [this, &e](const char* what) {
        fail(std::string(nameOf(e.kind)) + ": " + what);
        return std::nullopt;
    };
    switch (e.kind) {
    case EventKind::seed: {
        const auto v = n == 1 ? number<std::uint64_t>(arg(0), 0, 0xffffffffu) : std::nullopt;
        if (!v)
            return bad("needs a value from 0 to 4294967295");
        e.value = *v;
        break;
    }
    case EventKind::marker:
        if (n != 1 || (arg(0) != "yes" && arg(0) != "no"))
            return bad("needs yes or no");
        e.word = arg(0);
        break;
    case EventKind::background:
        if (n == 1 && arg(0) == "ok")
            e.word = "ok";
        else if (n == 2 && arg(0) == "failed") {
            const auto text = unescape(arg(1));
            if (!text)
                return bad("the reason is not a text");
            e.word = "failed";
            e.text = *text;
        } else
            return bad("needs ok, or failed and the reason");
        break;
    case EventKind::input: {
        const auto handler = n >= 1 ? handlerNamed(arg(0)) : std::nullopt;
        if (!handler)
            return bad("names no handler of the game");
        e.input.handler = *handler;
        if (takesKey(*handler)) {
            const auto key = n == 2 ? number<int>(arg(1), 0, 255) : std::nullopt;
            if (!key)
                return bad("needs a key code from 0 to 255");
            e.input.key = *key;
        } else if (n != 1)
            return bad("this handler takes nothing more");
        break;
    }
    case EventKind::open: {
        if (n != 3 || (arg(0) != "input" && arg(0) != "message" && arg(0) != "error"))
            return bad("needs the kind of box (input, message or error), its caption and its text");
        const auto caption = unescape(arg(1));
        const auto text = unescape(arg(2));
        if (!caption || !text)
            return bad("the box's caption or text is not a text");
        e.word = arg(0);
        e.caption = *caption;
        e.text = *text;
        break;
    }
    case EventKind::close: {
        const auto text = n == 1 ? unescape(arg(0)) : std::nullopt;
        if (!text)
            return bad("needs the answer as a text");
        e.text = *text;
        break;
    }
    case EventKind::cursor:
    case EventKind::window:
    case EventKind::width: {
        const std::size_t values = e.kind == EventKind::width ? 1 : 2;
        const auto reads = n == values + 1 ? number<std::int64_t>(arg(0), 1, kMaxCount) : std::nullopt;
        const int lowest = e.kind == EventKind::width ? 1 : -kMaxCoordinate;
        const auto x = reads ? number<int>(arg(1), lowest, kMaxCoordinate) : std::nullopt;
        const auto y = x && values == 2 ? number<int>(arg(2), -kMaxCoordinate, kMaxCoordinate) : std::optional<int>(0);
        if (!reads || !x || !y)
            return bad(values == 1 ? "needs a read count and a width" : "needs a read count and a position");
        e.reads = *reads;
        e.x = *x;
        e.y = *y;
        break;
    }
    case EventKind::digest: {
        const auto v = n == 2 && arg(0).size() == 16 ? number<std::uint64_t>(arg(0), 0, ~std::uint64_t{0}, 16) : std::nullopt;
        const auto level = v ? number<int>(arg(1), 1, kMaxLevel) : std::nullopt;
        if (!v || !level || arg(0).find_first_of("ABCDEF+-") != std::string_view::npos)
            return bad("needs 16 hexadecimal digits and a level");
        e.value = *v;
        e.level = *level;
        break;
    }
    case EventKind::late:
        if (!e.waited || *e.waited == 0)
            return bad("needs the time its ticks waited");
        [[fallthrough]];
    case EventKind::end:
        if (n != 0)
            return bad("takes nothing more");
        break;
    }
    return e;
}

RecordingWriter::RecordingWriter(const std::string& path, std::string gameVersion)
    : gameVersion_(std::move(gameVersion))
{
    file_ = std::fopen(path.c_str(), "wb");
    if (!file_) {
        error_ = std::strerror(errno);
        return;
    }
    std::setvbuf(file_, nullptr, _IOFBF, 1 << 16);
}

void RecordingWriter::start(std::int64_t clock)
{
    if (file_)
        std::fprintf(file_, "crumblet-recording %d\ngame %s\nrules %d\nclock %lld\n", kRecordingFormat,
                     gameVersion_.c_str(), kRulesRevision, static_cast<long long>(clock));
}

RecordingWriter::~RecordingWriter()
{
    if (file_)
        std::fclose(file_);
}

void RecordingWriter::write(const Event& event)
{
    if (!file_)
        return;
    const std::string line = lineOf(event) + '\n';
    std::fwrite(line.data(), 1, line.size(), file_);
}

void RecordingWriter::flush()
{
    if (file_)
        std::fflush(file_);
}

} // namespace crumblet
