#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace crumblet {

// The pattern of a text the rules write, in Japanese: %1 to %9 stand for its arguments. Written
// with gameText() so that lupdate, told that gameText is QT_TRANSLATE_NOOP, finds it.
struct TextPattern {
    const char* context;
    const char* source;
    bool operator==(const TextPattern& other) const;
};

constexpr TextPattern gameText(const char* context, const char* source) { return {context, source}; }

// A text the rules write: a pattern and its arguments, or a value shown as it stands in every
// language (a number, a file name, a failure's own message). Its Japanese rendering is what the
// state, the digests and the recordings hold; a window shows the pattern in the player's language
// with the arguments filled in, each as it is shown itself: a value is never translated.
class Text {
public:
    Text() = default;
    Text(TextPattern pattern, std::vector<Text> arguments = {});
    // A value shown as it stands.
    Text(std::string value) : japanese_(std::move(value)) {}
    Text(const char* value) : japanese_(value) {}
    static Text number(std::int64_t n) { return Text(std::to_string(n)); }

    const std::string& japanese() const { return japanese_; }
    // None for a value.
    const std::optional<TextPattern>& pattern() const { return pattern_; }
    const std::vector<Text>& arguments() const { return arguments_; }

    bool operator==(const Text& other) const = default;

private:
    std::optional<TextPattern> pattern_;
    std::vector<Text> arguments_;
    std::string japanese_;
};

// The pattern with each %1 to %9 replaced by its argument, once: a % within an argument stays. A
// placeholder without its argument stays as it stands.
std::string fillIn(std::string_view pattern, const std::vector<std::string>& arguments);

} // namespace crumblet
