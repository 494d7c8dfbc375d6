/*
 * Names recordings after their start time and picks, from a folder's listing, the ones to remove
 * so that the rest stay within a count and a size. startTimeOf() reads back the names
 * recordingName() makes, as well as the older local-time form, and passes over all others, so
 * foreign files are never picked. A local time is known only as a range, so surelyNewer() orders
 * two recordings just when their ranges leave no doubt; where they do, the file tends to be kept.
 * Nothing is deleted here: the caller gets names.
 */
#include "recordings_kept.h"

#include <algorithm>
#include <cstdio>
#include <string_view>

namespace crumblet {
namespace {

using std::chrono::milliseconds;

// When a recording started, in milliseconds of UTC: exactly for the names made in UTC; for the names
// an earlier version made in local time, somewhere within the world's time zones of it.
struct StartTime {
    std::int64_t earliest = 0;
    std::int64_t latest = 0;
    int n = 1; // the n-th game started in that millisecond
};

constexpr std::int64_t kHour = 3'600'000;

// The number written in name[at, at + length), or -1.
int digitsAt(const std::string& name, std::size_t at, std::size_t length)
{
    if (at + length > name.size())
        return -1;
    // The callers ask for at most four digits, so the value can't overflow. A length of 0 gives 0.
    int value = 0;
    for (std::size_t i = at; i < at + length; ++i) {
        if (name[i] < '0' || name[i] > '9')
            return -1;
        value = value * 10 + (name[i] - '0');
    }
    return value;
}

// 2026-12-16_21-27-41.123Z.rec, 2026-12-16_21-27-41.123Z_2.rec, or the same without the Z in local
// time; nothing for any other name.
std::optional<StartTime> startTimeOf(const std::string& name)
{
    constexpr std::string_view kPattern = "0000-00-00_00-00-00.000";
    if (name.size() < kPattern.size())
        return std::nullopt;
    // A 0 in the pattern stands for a digit, tested below by digitsAt(); the separators must match
    // exactly.
    for (std::size_t i = 0; i < kPattern.size(); ++i)
        if (kPattern[i] != '0' && name[i] != kPattern[i])
            return std::nullopt;
    const int fields[] = {digitsAt(name, 0, 4),  digitsAt(name, 5, 2),  digitsAt(name, 8, 2), digitsAt(name, 11, 2),
                          digitsAt(name, 14, 2), digitsAt(name, 17, 2), digitsAt(name, 20, 3)};
    if (std::find(std::begin(fields), std::end(fields), -1) != std::end(fields))
        return std::nullopt;
    const std::chrono::year_month_day day{std::chrono::year(fields[0]), std::chrono::month(unsigned(fields[1])),
                                          std::chrono::day(unsigned(fields[2]))};
    // ok() refuses days such as 30 February. Second 60 is let through for a leap second.
    if (!day.ok() || fields[3] > 23 || fields[4] > 59 || fields[5] > 60)
        return std::nullopt;
    std::size_t at = kPattern.size();
    const bool utc = at < name.size() && name[at] == 'Z';
    at += utc;
    StartTime start;
    if (at < name.size() && name[at] == '_') {
        const std::size_t end = name.find('.', at);
        // One or two digits up to the dot, so 2 to 99. "_1" is refused, since the first game of a
        // millisecond has no suffix.
        start.n = end == std::string::npos || end - at - 1 > 2 ? -1 : digitsAt(name, at + 1, end - at - 1);
        if (start.n < 2)
            return std::nullopt;
        at = end;
    }
    // The rest must be exactly the extension, so "….rec.tmp" is not taken for a recording.
    if (name.compare(at, std::string::npos, ".rec") != 0)
        return std::nullopt;
    const std::int64_t time =
        std::chrono::duration_cast<milliseconds>(std::chrono::sys_days(day).time_since_epoch()).count() +
        ((fields[3] * 60 + fields[4]) * 60 + fields[5]) * 1000 + fields[6];
    // Local time is UTC-12 to UTC+14.
    start.earliest = utc ? time : time - 14 * kHour;
    // Local 13:00 is 23:00 UTC of the day before at UTC+14, and 01:00 UTC of the next day at
    // UTC-12.
    start.latest = utc ? time : time + 12 * kHour;
    return start;
}

bool surelyNewer(const StartTime& a, const StartTime& b)
{
    // With two local names a must be more than 26 hours later, 14 + 12, unless the limits meet
    // exactly and n decides. False both ways means the order is unknown.
    return a.earliest > b.latest || (a.earliest == b.latest && a.n > b.n);
}

} // namespace

std::string recordingName(std::chrono::system_clock::time_point start, int n)
{
    // Floor rather than truncation, so that the time of day below is never negative, even before
    // 1970.
    const auto ms = std::chrono::floor<milliseconds>(start);
    const auto days = std::chrono::floor<std::chrono::days>(ms);
    const std::chrono::year_month_day day{days};
    const std::chrono::hh_mm_ss time{ms - days};
    char name[64];
    std::snprintf(name, sizeof name, "%04d-%02u-%02u_%02d-%02d-%02d.%03dZ", int(day.year()), unsigned(day.month()),
                  unsigned(day.day()), int(time.hours().count()), int(time.minutes().count()),
                  int(time.seconds().count()), int(time.subseconds().count()));
    return name + (n > 1 ? "_" + std::to_string(n) : std::string()) + ".rec";
}

std::vector<std::string> recordingsToRemove(const std::vector<ListedFile>& listing, const std::string& current,
                                            int count, std::uintmax_t bytes)
{
    struct Recording {
        const ListedFile* file;
        StartTime start;
    };
    std::vector<Recording> recordings;
    std::uintmax_t currentBytes = 0;
    for (const ListedFile& file : listing) {
        // The current recording stays out of the candidates, so it is never removed, but its size
        // counts against the limit.
        if (file.name == current)
            currentBytes = file.bytes.value_or(0);
        else if (const std::optional<StartTime> start = startTimeOf(file.name))
            recordings.push_back({&file, *start});
    }
    std::vector<std::string> removed;
    for (const Recording& older : recordings) {
        // A file of unknown size is not removed, though it still counts as a newer one, with 0
        // bytes, for the others.
        if (!older.file->bytes)
            continue;
        int newer = 1; // the current one
        std::uintmax_t newerBytes = currentBytes;
        for (const Recording& other : recordings)
            if (surelyNewer(other.start, older.start)) {
                ++newer;
                newerBytes += other.file->bytes.value_or(0);
            }
        // With count 3, a file with two surely newer ones besides the current has newer = 3 and
        // goes; with one it stays. A total exactly equal to bytes still fits. Files already picked
        // keep counting, so a small old recording does not outlive a bigger newer one that was
        // removed for its size.
        if (newer >= count || newerBytes + *older.file->bytes > bytes)
            removed.push_back(older.file->name);
    }
    return removed;
}

} // namespace crumblet
