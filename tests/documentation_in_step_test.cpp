// The controls and the exit statuses are written for players in three places: the README, --help
// and the manual page. Each is read here and held against the game's own: the controls against the
// key table and the controllers' mapping (every row names exactly the keys, keypad keys and
// controller controls bound to what it does, and the rows together cover every binding once), the
// statuses against their constants.
#include "command_line.h"
#include "controller_mapping.h"
#include "key_bindings.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QKeyEvent>
#include <QRegularExpression>

#include <csignal>

#include <cctype>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace crumblet::test {
namespace {

using Codes = std::set<int>;

// ---- The bindings, as the game has them ----

int keyCode(Qt::Key key, bool keypad)
{
    const QKeyEvent event(QEvent::KeyPress, key, keypad ? Qt::KeypadModifier : Qt::NoModifier);
    return keypadCodeOf(event);
}

class Taken final : public ControllerSink {
public:
    void controlDown(int, std::uint32_t, int code) override { codes.insert(code); }
    void controlUp(int, std::uint32_t) override {}
    Codes codes;
};

Codes buttonCodes(PadButton button)
{
    Taken taken;
    ControllerMapping mapping(taken);
    mapping.button(0, button, true);
    return taken.codes;
}

// Both ways along the axis, or one way of it.
Codes axisCodes(PadAxis axis, std::vector<double> values)
{
    Taken taken;
    ControllerMapping mapping(taken);
    for (double value : values) {
        mapping.axis(0, axis, value);
        mapping.axis(0, axis, 0.0);
    }
    return taken.codes;
}

// Every control a player can name, with the codes it plays; the ones that play nothing among them,
// so that a text naming one is caught.
std::map<std::string, Codes> bindings()
{
    std::map<std::string, Codes> named;
    const auto add = [&named](const std::string& name, const Codes& codes) {
        for (int code : codes)
            if (code != 0)
                named[name].insert(code);
        named.try_emplace(name);
    };
    add("left", {keyCode(Qt::Key_Left, false)});
    add("right", {keyCode(Qt::Key_Right, false)});
    add("up", {keyCode(Qt::Key_Up, false)});
    add("down", {keyCode(Qt::Key_Down, false)});
    add("space", {keyCode(Qt::Key_Space, false)});
    for (int digit = 0; digit <= 9; ++digit)
        add("keypad " + std::to_string(digit), {keyCode(static_cast<Qt::Key>(Qt::Key_0 + digit), true)});
    // A d-pad the mapping database does not know arrives as a hat: the same d-pad to a player.
    add("d-pad left", buttonCodes(PadButton::DpadLeft));
    add("d-pad left", axisCodes(PadAxis::HatX, {-1.0}));
    add("d-pad right", buttonCodes(PadButton::DpadRight));
    add("d-pad right", axisCodes(PadAxis::HatX, {1.0}));
    add("d-pad up", buttonCodes(PadButton::DpadUp));
    add("d-pad up", axisCodes(PadAxis::HatY, {-1.0}));
    add("d-pad down", buttonCodes(PadButton::DpadDown));
    add("d-pad down", axisCodes(PadAxis::HatY, {1.0}));
    add("south", buttonCodes(PadButton::South));
    add("east", buttonCodes(PadButton::East));
    add("west", buttonCodes(PadButton::West));
    add("north", buttonCodes(PadButton::North));
    add("left stick", axisCodes(PadAxis::LeftX, {-1.0, 1.0}));
    add("left stick", axisCodes(PadAxis::LeftY, {-1.0, 1.0}));
    return named;
}

// ---- The texts ----

std::string fileText(const std::string& path)
{
    std::ifstream file(path);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

std::vector<std::string> lines(const std::string& text)
{
    std::vector<std::string> all;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        all.push_back(line);
    return all;
}

std::vector<std::string> split(const std::string& text, const std::string& separator)
{
    std::vector<std::string> parts;
    std::size_t from = 0;
    for (std::size_t at; (at = text.find(separator, from)) != std::string::npos; from = at + separator.size())
        parts.push_back(text.substr(from, at - from));
    parts.push_back(text.substr(from));
    return parts;
}

std::string replaced(const std::string& text, const char* pattern, const char* with)
{
    return QString::fromStdString(text).replace(QRegularExpression(pattern), with).toStdString();
}

std::string trimmed(const std::string& text)
{
    const std::size_t first = text.find_first_not_of(' ');
    return first == std::string::npos ? std::string() : text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// One row's controls as each text writes them: groups split by `group`, the alternatives in a group
// by `alternative`, a prefix ("keypad", "d-pad") carried from the first alternative to the others.
// What is in brackets (the buttons' letters) and the word "button" are the reader's help only.
std::set<std::string> controlNames(std::string text, const std::string& group, const std::string& alternative)
{
    text = replaced(text, R"( ?\([^)]*\))", "");
    for (const auto& [arrow, word] : {std::pair{"←", "left"}, {"→", "right"}, {"↑", "up"}, {"↓", "down"}})
        text = replaced(text, arrow, word);
    text = replaced(text, " or ", alternative.c_str());
    text = replaced(text, " button", "");
    for (char& c : text)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    std::set<std::string> names;
    for (const std::string& g : split(text, group)) {
        std::string prefix;
        bool first = true;
        for (std::string name : split(g, alternative)) {
            name = trimmed(name);
            if (first) {
                const std::size_t space = name.rfind(' ');
                prefix = space == std::string::npos || name == "left stick" ? "" : name.substr(0, space + 1);
                first = false;
            } else {
                name = prefix + name;
            }
            names.insert(name);
        }
    }
    return names;
}

using Rows = std::vector<std::set<std::string>>;

// The README's table: the keys' and the controllers' columns.
Rows readmeRows(const std::string& text)
{
    Rows rows;
    bool inTable = false;
    for (const std::string& line : lines(text)) {
        if (line.rfind("| Keys | Game controller |", 0) == 0)
            inTable = true;
        else if (inTable && line.rfind("|---", 0) != 0 && line.rfind("| ", 0) == 0) {
            const std::vector<std::string> cells = split(line, " | ");
            if (cells.size() >= 2)
                rows.push_back(controlNames(cells[0].substr(2) + ", " + cells[1], ",", "/"));
        } else if (inTable && line.rfind("|---", 0) != 0)
            break;
    }
    return rows;
}

// --help's lines between "Controls" and the pad's line: the controls, two spaces, what they do.
Rows helpRows(const std::string& text)
{
    Rows rows;
    bool inControls = false;
    const QRegularExpression row(R"(^  (\S.*?) {2,}\S.*$)");
    for (const std::string& line : lines(text)) {
        const QRegularExpressionMatch m = row.match(QString::fromStdString(line));
        if (line.rfind("Controls", 0) == 0)
            inControls = true;
        else if (inControls && m.hasMatch())
            rows.push_back(controlNames(m.captured(1).toStdString(), ",", "/"));
        else if (inControls)
            break;
    }
    return rows;
}

// The manual page's tagged paragraphs after "Play with the keys": each tag an .RB line whose
// arguments, quoted or bare, make the text joined without a space.
Rows manualRows(const std::string& text)
{
    Rows rows;
    bool inControls = false;
    for (const std::string& line : lines(text)) {
        if (line.rfind("Play with the keys", 0) == 0)
            inControls = true;
        else if (inControls && line.rfind(".RB ", 0) == 0) {
            std::string joined;
            for (std::size_t at = 4; at < line.size();) {
                if (line[at] == ' ') {
                    ++at;
                    continue;
                }
                const bool quoted = line[at] == '"';
                const std::size_t end = quoted ? line.find('"', at + 1) : line.find(' ', at);
                joined += line.substr(at + quoted, (end == std::string::npos ? line.size() : end) - at - quoted);
                at = end == std::string::npos ? line.size() : end + quoted;
            }
            rows.push_back(controlNames(joined, ";", ","));
        } else if (inControls && line.rfind(".PP", 0) == 0)
            break;
    }
    return rows;
}

struct Text {
    const char* name;
    Rows (*read)();
};
void PrintTo(const Text& t, std::ostream* os) { *os << t.name; }

const Text kTexts[] = {
    {"README", [] { return readmeRows(fileText(CRUMBLET_SOURCE_DIR "/README.md")); }},
    {"help", [] { return helpRows(helpText().toStdString()); }},
    {"manual", [] { return manualRows(fileText(CRUMBLET_SOURCE_DIR "/packaging/crumblet.6")); }},
};

class ControlsInStep : public ::testing::TestWithParam<Text> {};

TEST_P(ControlsInStep, EachRowNamesExactlyTheControlsBoundToWhatItDoes)
{
    int argc = 1;
    char name[] = "crumblet";
    char* argv[] = {name, nullptr};
    const QCoreApplication app(argc, argv); // the help's usage line names it
    const std::map<std::string, Codes> bound = bindings();
    const Rows rows = GetParam().read();
    ASSERT_FALSE(rows.empty()) << "no controls found in the " << GetParam().name;
    Codes covered;
    for (const std::set<std::string>& row : rows) {
        std::string shown;
        for (const std::string& n : row)
            shown += "[" + n + "]";
        Codes codes;
        for (const std::string& n : row) {
            const auto it = bound.find(n);
            ASSERT_NE(it, bound.end()) << "not a control the game knows: " << n << " in " << shown;
            ASSERT_FALSE(it->second.empty()) << n << " plays nothing, but is written in " << shown;
            codes.insert(it->second.begin(), it->second.end());
        }
        std::set<std::string> expected;
        for (const auto& [n, c] : bound)
            for (int code : c)
                if (codes.count(code))
                    expected.insert(n);
        EXPECT_EQ(row, expected) << "the row " << shown << " leaves out or adds controls";
        for (int code : codes)
            EXPECT_TRUE(covered.insert(code).second) << "code " << code << " in two rows, again in " << shown;
    }
    Codes all;
    for (const auto& [n, c] : bound)
        all.insert(c.begin(), c.end());
    EXPECT_EQ(covered, all) << "a binding no row names";
}

INSTANTIATE_TEST_SUITE_P(Texts, ControlsInStep, ::testing::ValuesIn(kTexts),
                         [](const ::testing::TestParamInfo<Text>& text) { return std::string(text.param.name); });

// ---- The exit statuses ----

std::set<int> everyStatus()
{
    return {0,
            kExitPartsFromRecording,
            kExitRefused,
            kExitUnrecorded,
            kExitNoDisplay,
            kExitBySignal + SIGHUP,
            kExitBySignal + SIGINT,
            kExitBySignal + SIGTERM};
}

// The numbers standing alone in `text`.
std::set<int> numbersIn(const std::string& text)
{
    std::set<int> numbers;
    const QRegularExpression number(R"((^|[^0-9A-Za-z.-])([0-9]{1,3})(?=$|[^0-9A-Za-z-]))");
    for (const QRegularExpressionMatch& m : number.globalMatch(QString::fromStdString(text)))
        numbers.insert(m.captured(2).toInt());
    return numbers;
}

// The lines from the first one starting with `from` up to the first one after it starting with `to`,
// or up to an empty line.
std::string section(const std::string& text, const std::string& from, const std::string& to = {})
{
    std::string part;
    bool in = false;
    for (const std::string& line : lines(text)) {
        if (!in && line.rfind(from, 0) == 0)
            in = true;
        else if (in && (to.empty() ? line.empty() : line.rfind(to, 0) == 0))
            break;
        if (in)
            part += line + '\n';
    }
    return part;
}

TEST(ExitStatusesInStep, EachTextListsEveryStatusTheProgramGivesAndNoOther)
{
    int argc = 1;
    char name[] = "crumblet";
    char* argv[] = {name, nullptr};
    const QCoreApplication app(argc, argv);
    const std::string readme = section(fileText(CRUMBLET_SOURCE_DIR "/README.md"), "| Status | When |");
    std::string readmeStatuses;
    for (const std::string& line : lines(readme))
        if (line.rfind("| ", 0) == 0)
            readmeStatuses += split(line, " | ")[0].substr(2) + '\n';
    EXPECT_EQ(numbersIn(readmeStatuses), everyStatus()) << "README:\n" << readme;
    const std::string manual = section(fileText(CRUMBLET_SOURCE_DIR "/packaging/crumblet.6"), ".SH EXIT STATUS", ".SH ");
    std::string manualStatuses;
    const std::vector<std::string> manualLines = lines(manual);
    for (std::size_t i = 0; i + 1 < manualLines.size(); ++i)
        if (manualLines[i] == ".TP")
            manualStatuses += manualLines[i + 1] + '\n';
    EXPECT_EQ(numbersIn(manualStatuses), everyStatus()) << "manual:\n" << manual;
    const std::string help = section(helpText().toStdString(), "Exit status:");
    EXPECT_EQ(numbersIn(help), everyStatus()) << "help:\n" << help;
}

} // namespace
} // namespace crumblet::test
