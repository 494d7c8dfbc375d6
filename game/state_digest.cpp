#include "state_digest.h"

#include "game.h"
#include "xxh64.h"

#include <functional>
#include <string_view>
#include <vector>

namespace crumblet {

namespace {

// A picture by its place among the game's pictures (0 for p1, 1 for p2 … in the order of Pictures),
// so that two games with pictures of their own compare alike; -1 for none, -2 for one that is not
// among them.
static_assert(sizeof(Pictures) % sizeof(Picture) == 0, "Pictures holds pictures and nothing else");
std::int32_t pictureId(const Game& g, const Picture* p)
{
    if (!p)
        return -1;
    const auto* first = reinterpret_cast<const char*>(&g.pictures);
    const auto* at = reinterpret_cast<const char*>(p);
    const bool among = std::less_equal<const char*>()(first, at) && std::less<const char*>()(at, first + sizeof(Pictures));
    return among ? static_cast<std::int32_t>(static_cast<std::size_t>(at - first) / sizeof(Picture)) : -2;
}

// Walks every field once, in the order of the digest's definition (docs/recording-format.md). The
// visitor takes (name, value) for single values, (name, text) for texts and (name, first, count)
// for the tables.
template <class Visitor>
void visitState(const Game& g, Visitor& v)
{
    const GameState& s = g.state;
    v("state.jumpSpeed", s.jumpSpeed);
    v("state.walkStep", s.walkStep);
    v("state.mouthOpen", s.mouthOpen);
    v("state.caughtCount", s.caughtCount);
    v("state.level", s.level);
    v("state.jumpCharge", s.jumpCharge);
    v("state.elapsedSeconds", s.elapsedSeconds);
    v("state.netMode", s.netMode);
    v("state.slowInUse", s.slowInUse);

    // The breads of the level: the rest are not read before a new flight rewrites them.
    const std::size_t breads = static_cast<std::size_t>(s.level) + 1;
    v("state.breadX", s.breadX.data(), breads);
    v("state.breadY", s.breadY.data(), breads);
    v("state.breadDY", s.breadDY.data(), breads);
    v("state.breadSpeed", s.breadSpeed.data(), breads);
    v("state.breadLive", s.breadLive.data(), breads);
    v("state.breadItem", s.breadItem.data(), breads);
    std::vector<std::int32_t> pictures(breads);
    for (std::size_t i = 0; i < breads; ++i)
        pictures[i] = pictureId(g, s.breadItemPicture[i]);
    v("state.breadItemPicture", pictures.data(), breads);
    v("state.inventory", s.inventory.data(), s.inventory.size());

    const std::pair<const char*, const Sprite*> sprites[] = {
        {"state.c", &s.c}, {"state.cr", &s.cr}, {"state.bigami", &s.bigami}, {"state.saku", &s.saku}, {"state.Image1", &s.Image1}};
    for (const auto& [name, sprite] : sprites) {
        const std::int32_t place[] = {sprite->left, sprite->top, sprite->width, sprite->height};
        v(name, place, std::size(place));
        v((std::string(name) + ".picture").c_str(), pictureId(g, sprite->picture));
    }
    v("state.cgp", g.state.cgp.position());
    v("state.cgp.maximum", g.state.cgp.maximum());
    for (std::size_t i = 0; i < std::size(s.SpeedButtonEnabled); ++i)
        v(("state.SpeedButton" + std::to_string(i + 1) + ".Enabled").c_str(), s.SpeedButtonEnabled[i].get());
    v("state.Label6", s.Label6.get());
    v("state.Panel4Visible", s.Panel4Visible.get());
    const std::pair<const char*, const Tool*> tools[] = {{"state.ToolButton1.available", &s.ToolButton1},
                                                         {"state.ToolButton2.available", &s.ToolButton2},
                                                         {"state.ToolButton3.available", &s.ToolButton3},
                                                         {"state.ToolButton4.available", &s.ToolButton4},
                                                         {"state.ToolButton5.available", &s.ToolButton5}};
    for (const auto& [name, tool] : tools)
        v(name, tool->available);

    const StatusWindowState& w = g.status;
    v("status.tai", w.tai.position());
    v("status.pansp", w.pansp.position());
    v("status.pansp.maximum", w.pansp.maximum());
    const std::pair<const char*, const Observed<Text>*> texts[] = {
        {"status.lebel", &w.lebel}, {"status.Label9", &w.Label9}, {"status.Label10", &w.Label10},
        {"status.Label11", &w.Label11}, {"status.Label1", &w.Label1}, {"status.Label2", &w.Label2},
        {"status.Label3", &w.Label3}, {"status.Label4", &w.Label4}, {"status.Label5", &w.Label5},
        {"status.Label6", &w.Label6}, {"status.Label7", &w.Label7}};
    for (const auto& [name, text] : texts)
        v(name, text->get().japanese());
    const std::pair<const char*, const ItemPictureState*> items[] = {
        {"status.it7", &w.it7}, {"status.it5", &w.it5}, {"status.it6", &w.it6}, {"status.it8", &w.it8},
        {"status.it4", &w.it4}, {"status.it3", &w.it3}, {"status.it1", &w.it1}};
    for (const auto& [name, item] : items) {
        v((std::string(name) + ".enabled").c_str(), item->enabled.get());
        v((std::string(name) + ".handCursor").c_str(), item->handCursor.get());
    }

    const ShopState& shop = g.shop.window;
    v("shop.visible", shop.visible.get());
    v("shop.goldEnabled", shop.goldEnabled.get());
    v("shop.diaEnabled", shop.diaEnabled.get());
    v("shop.goodsEnabled", shop.goodsEnabled.get());
    v("shop.selected", static_cast<std::int64_t>(shop.selected.get()));

    const Timers& t = g.timers;
    for (const Timer* timer : {&t.Timer1, &t.lrctl, &t.Timer2, &t.Timer3, &t.Timer4, &t.stopt, &t.ami, &t.Timer5,
                               &t.slow, &t.Timer6, &t.rctr, &t.Timer7}) {
        const std::string name = "timer." + timer->name();
        v((name + ".enabled").c_str(), timer->enabled());
        v((name + ".interval").c_str(), timer->interval());
        v((name + ".due").c_str(), timer->enabled() ? timer->due() : 0);
    }
}

// The logic tick's fields. Only a catch writes the stamina, the stun and the pad, and a catch
// always counts: the caught count tells of it. The level's end always moves the level on.
template <class Visitor>
void visitLogicTick(const Game& g, Visitor& v)
{
    const GameState& s = g.state;
    v("state.mouthOpen", s.mouthOpen);
    v("state.netMode", s.netMode);
    v("state.slowInUse", s.slowInUse);
    v("state.caughtCount", s.caughtCount);
    v("state.level", s.level);
    v("state.elapsedSeconds", s.elapsedSeconds);
    v("state.inventory", s.inventory.data(), s.inventory.size());
    for (const Tool* tool : {&s.ToolButton1, &s.ToolButton2, &s.ToolButton3, &s.ToolButton4, &s.ToolButton5})
        v("state.ToolButton.available", tool->available);

    const StatusWindowState& w = g.status;
    for (const Observed<Text>* text : {&w.Label9, &w.Label1, &w.Label2, &w.Label3, &w.Label4, &w.Label5,
                                       &w.Label6, &w.Label7})
        v("status.Label", text->get().japanese());
    for (const ItemPictureState* item : {&w.it7, &w.it5, &w.it1, &w.it3, &w.it4, &w.it6, &w.it8}) {
        v("status.it.enabled", item->enabled.get());
        v("status.it.handCursor", item->handCursor.get());
    }

    // With the mouth shut and the net away the tick looks at no bread and no place.
    if (s.mouthOpen != 1 && s.netMode != 10)
        return;
    v("status.tai", w.tai.position());
    for (const Sprite* sprite : {&s.c, &s.bigami}) {
        const std::int32_t place[] = {sprite->left, sprite->top, sprite->width, sprite->height};
        v("state.place", place, std::size(place));
    }
    const std::size_t breads = static_cast<std::size_t>(s.level) + 1;
    v("state.breadX", s.breadX.data(), breads);
    v("state.breadY", s.breadY.data(), breads);
    v("state.breadLive", s.breadLive.data(), breads);
    v("state.breadItem", s.breadItem.data(), breads);
}

constexpr std::uint64_t kMix = 0x9E3779B97F4A7C15ull;

std::uint64_t mix(std::uint64_t h, std::uint64_t v)
{
    h = (h ^ v) * kMix;
    return h ^ (h >> 29);
}

// The skipping's digests: they never leave the program, so they are made for speed.
struct Hasher {
    std::uint64_t h = 0;
    void operator()(const char*, std::int64_t value) { h = mix(h, static_cast<std::uint64_t>(value)); }
    void operator()(const char*, const std::string& text)
    {
        words(text.size(), [&text](std::size_t i) { return static_cast<std::uint64_t>(static_cast<unsigned char>(text[i])); });
        h = mix(h, text.size());
    }
    // Two entries to a word: the bulk of the state is these tables. Read as unsigned, which the
    // compiler joins into one load of the pair; converting each entry apart keeps it from that.
    void operator()(const char*, const std::int32_t* first, std::size_t count)
    {
        const auto* u = reinterpret_cast<const std::uint32_t*>(first);
        words(count / 2, [u](std::size_t w) {
            const std::uint32_t* p = u + 2 * w;
            return std::uint64_t{p[0]} | std::uint64_t{p[1]} << 32;
        });
        if (count % 2)
            h = mix(h, static_cast<std::uint32_t>(first[count - 1]));
        h = mix(h, count);
    }
    // Four independent lanes keep the multiplier busy. Every step is one to one on its lane (an
    // exclusive or, then a product with an odd number), so a change in any one word always shows.
    template <class Word>
    void words(std::size_t count, Word word)
    {
        std::uint64_t a = h;
        std::uint64_t b = h + 1;
        std::uint64_t c = h + 2;
        std::uint64_t d = h + 3;
        std::size_t i = 0;
        for (; i + 4 <= count; i += 4) {
            a = (a ^ word(i)) * kMix;
            b = (b ^ word(i + 1)) * kMix;
            c = (c ^ word(i + 2)) * kMix;
            d = (d ^ word(i + 3)) * kMix;
        }
        for (; i < count; ++i)
            a = (a ^ word(i)) * kMix;
        h = mix(mix(mix(mix(h, a), b), c), d);
    }
};

// The bytes a recording's digest is taken of, as docs/recording-format.md defines them: every value
// little-endian, whatever the machine. Written in place, a table at a time: a digest may be taken
// after every handler (the schedule comparison), also in unoptimised builds.
struct DigestBytes {
    std::string bytes;
    DigestBytes() { bytes.reserve(std::size_t{1} << 16); }
    void operator()(const char*, std::int64_t value)
    {
        auto v = static_cast<std::uint64_t>(value);
        char* out = grow(8);
        for (int i = 0; i < 8; ++i, v >>= 8)
            out[i] = static_cast<char>(v & 0xff);
    }
    void operator()(const char* name, const std::string& text)
    {
        (*this)(name, static_cast<std::int64_t>(text.size()));
        bytes += text;
    }
    void operator()(const char* name, const std::int32_t* first, std::size_t count)
    {
        (*this)(name, static_cast<std::int64_t>(count));
        char* out = grow(4 * count);
        for (std::size_t i = 0; i < count; ++i, out += 4) {
            const auto v = static_cast<std::uint32_t>(first[i]);
            out[0] = static_cast<char>(v & 0xff);
            out[1] = static_cast<char>(v >> 8 & 0xff);
            out[2] = static_cast<char>(v >> 16 & 0xff);
            out[3] = static_cast<char>(v >> 24);
        }
    }
    char* grow(std::size_t size)
    {
        const std::size_t at = bytes.size();
        bytes.resize(at + size);
        return bytes.data() + at;
    }
};

struct FieldList {
    StateFields fields;
    void operator()(const char* name, std::int64_t value) { fields.emplace_back(name, std::to_string(value)); }
    void operator()(const char* name, const std::string& text) { fields.emplace_back(name, '"' + text + '"'); }
    void operator()(const char* name, const std::int32_t* first, std::size_t count)
    {
        fields.emplace_back(std::string(name) + ".size", std::to_string(count));
        for (std::size_t i = 0; i < count; ++i)
            fields.emplace_back(std::string(name) + '[' + std::to_string(i) + ']', std::to_string(first[i]));
    }
};

} // namespace

std::string stateDigestBytes(const Game& game)
{
    DigestBytes bytes;
    visitState(game, bytes);
    return std::move(bytes.bytes);
}

std::uint64_t stateDigest(const Game& game) { return xxh64(stateDigestBytes(game)); }

std::uint64_t logicTickDigest(const Game& game)
{
    Hasher hasher;
    visitLogicTick(game, hasher);
    return hasher.h;
}

std::uint64_t contactDigest(const Game& game)
{
    // Apart, the check does nothing at all, wherever the two stand.
    if (!touchesRival(game.state))
        return 0;
    const Gauge& tai = game.status.tai;
    Hasher hasher;
    const std::int32_t drain[] = {1, tai.position(), tai.maximum(), game.state.level};
    hasher("contact", drain, std::size(drain));
    return hasher.h;
}

StateFields stateFields(const Game& game)
{
    FieldList list;
    visitState(game, list);
    return std::move(list.fields);
}

std::string firstDifference(const StateFields& a, const StateFields& b)
{
    for (std::size_t i = 0; i < a.size() && i < b.size(); ++i)
        if (a[i] != b[i])
            return a[i].first + ": " + a[i].second + " / " + (a[i].first == b[i].first ? "" : b[i].first + ": ") + b[i].second;
    if (a.size() != b.size())
        return "the number of fields: " + std::to_string(a.size()) + " / " + std::to_string(b.size());
    return {};
}

} // namespace crumblet
