/*
 * Converts between day numbers with a time-of-day fraction, calendar parts, Unix seconds and
 * formatted text. Date work shifts the whole days to a count from 1970 and passes through
 * daysFromCivil or civilFromDays; time work uses milliseconds of the day. formatDateTime and
 * toUnixTime first split a value with decodeDate and decodeTime. now asks the replaceable clock
 * before the system, and today is cut from now, so one setClock call steers both.
 */
#include "platform/rt/DateTime.h"

#include <chrono>
#include <cmath>
#include <ctime>
#include <utility>

#include "platform/rt/Exceptions.h"

namespace rt {
namespace {

constexpr long long kDelta1970 = 25569;  // days from 30-12-1899 to 01-01-1970

// Days since 01-01-1970 from a civil date and back (proleptic Gregorian).
long long daysFromCivil(long long y, unsigned m, unsigned d) {
    // The year is counted from March, which puts the leap day at its end; January and February
    // belong to the year before.
    y -= m <= 2;
    // Rounds down for negative years too, so that yoe stays within 0 to 399.
    const long long era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    // Months count from March = 0, and (153 * month + 2) / 5 is the number of days before the
    // month: April is 1 and gives 31.
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // A 400-year era has 146097 days. For 1-1-1970 the era is 4 and doe 135080, together 719468,
    // so the result is 0.
    return era * 146097 + static_cast<long long>(doe) - 719468;
}

DateParts civilFromDays(long long z) {
    z += 719468;
    const long long era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    // Takes the leap days out before dividing by 365. Without this the last day of an era, 146096,
    // would give year 400; now it becomes 145999 and gives 399.
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const long long y = static_cast<long long>(yoe) + era * 400;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    const unsigned d = doy - (153 * mp + 2) / 5 + 1;
    const unsigned m = mp < 10 ? mp + 3 : mp - 9;
    // January and February go back to the calendar year they were taken from.
    return {static_cast<int>(y + (m <= 2)), static_cast<int>(m), static_cast<int>(d)};
}

std::string pad(int v, int width) {
    std::string s = std::to_string(v);
    if (static_cast<int>(s.size()) < width) s.insert(0, width - s.size(), '0');
    return s;
}

}  // namespace

bool isLeapYear(int y) { return (y % 4 == 0) && (y % 100 != 0 || y % 400 == 0); }

int daysInMonth(int y, int m) {
    static constexpr int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (m < 1 || m > 12) return 0;
    return (m == 2 && isLeapYear(y)) ? 29 : kDays[m - 1];
}

bool isValidDate(int y, int m, int d) {
    return y >= 1 && y <= 9999 && m >= 1 && m <= 12 && d >= 1 && d <= daysInMonth(y, m);
}

// Leaves out untouched when the date is not valid.
bool tryEncodeDate(int y, int m, int d, TDateTime& out) {
    if (!isValidDate(y, m, d)) return false;
    out = static_cast<double>(daysFromCivil(y, m, d) + kDelta1970);
    return true;
}

TDateTime encodeDate(int y, int m, int d) {
    TDateTime r;
    if (!tryEncodeDate(y, m, d, r)) throw EConvertError("Ongeldige datum");
    return r;
}

TDateTime encodeTime(int h, int n, int s, int ms) {
    // 24:00 and second 60 are refused, so the result stays below one whole day; 12:00 gives 0.5.
    if (h < 0 || h > 23 || n < 0 || n > 59 || s < 0 || s > 59 || ms < 0 || ms > 999)
        throw EConvertError("Ongeldige tijd");
    return (h * 3600000.0 + n * 60000.0 + s * 1000.0 + ms) / 86400000.0;
}

DateParts decodeDate(TDateTime dt) {
    // Cuts toward zero, to match decodeTime: -1.25 is day -1, 29-12-1899, at 06:00.
    const long long days = static_cast<long long>(std::trunc(dt));
    return civilFromDays(days - kDelta1970);
}

TimeParts decodeTime(TDateTime dt) {
    // Only the day carries the sign; the fraction counts forward from midnight, also in negative
    // values.
    double f = std::fabs(dt - std::trunc(dt));
    // Rounds because most times have no exact binary fraction; cutting could show a millisecond
    // too few.
    long long ms = std::llround(f * 86400000.0);
    // A fraction just under a full day can round up to 24:00:00.000, which would need the next
    // date, so it is held at 23:59:59.999.
    if (ms >= 86400000) ms = 86399999;
    TimeParts t;
    t.hour = static_cast<int>(ms / 3600000);
    t.minute = static_cast<int>(ms / 60000 % 60);
    t.second = static_cast<int>(ms / 1000 % 60);
    t.msec = static_cast<int>(ms % 1000);
    return t;
}

int dayOfWeek(TDateTime dt) {
    const long long days = static_cast<long long>(std::trunc(dt));
    // 30-12-1899 was a Saturday (7).
    long long w = (days + 6) % 7;
    // The remainder of a negative number is negative in C++. Day -7 gives -1, then 6, and returns
    // 7, a Saturday like day 0.
    if (w < 0) w += 7;
    return static_cast<int>(w) + 1;
}

TDateTime fromUnixTime(long long seconds, bool local) {
    const std::time_t t = static_cast<std::time_t>(seconds);
    std::tm tm{};
    if (local) localtime_r(&t, &tm);
    else gmtime_r(&t, &tm);
    // A leap second, 60, is taken as 59 because encodeTime would throw on it.
    return encodeDate(tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday) +
           encodeTime(tm.tm_hour, tm.tm_min, tm.tm_sec > 59 ? 59 : tm.tm_sec);
}

long long toUnixTime(TDateTime dt, bool local) {
    const DateParts d = decodeDate(dt);
    const TimeParts t = decodeTime(dt);
    std::tm tm{};
    tm.tm_year = d.year - 1900;
    tm.tm_mon = d.month - 1;
    tm.tm_mday = d.day;
    tm.tm_hour = t.hour;
    tm.tm_min = t.minute;
    tm.tm_sec = t.second;
    // Lets mktime work out whether summer time applies on that date. Milliseconds are dropped,
    // since tm has no field for them.
    tm.tm_isdst = -1;
    return local ? static_cast<long long>(std::mktime(&tm)) : static_cast<long long>(timegm(&tm));
}

namespace {
Clock& clock() {
    static Clock c;
    return c;
}
}  // namespace

// Returns the previous clock so that the caller can put it back; an empty one restores system
// time.
Clock setClock(Clock c) { return std::exchange(clock(), std::move(c)); }

TDateTime now() {
    if (clock()) return clock()();
    const auto tp = std::chrono::system_clock::now();
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(tp.time_since_epoch()).count();
    // fromUnixTime takes whole seconds, so the milliseconds are added afterwards.
    const TDateTime base = fromUnixTime(ms / 1000, true);
    return base + (ms % 1000) / 86400000.0;
}

TDateTime today() { return std::trunc(now()); }

std::string formatDateTime(std::string_view f, TDateTime dt, char dateSep, char timeSep) {
    const DateParts d = decodeDate(dt);
    const TimeParts t = decodeTime(dt);
    std::string r;
    // Decides whether 'm' means minutes or months. Separators and quoted text leave it set, so
    // "hh:mm" gives minutes; any other field clears it, so "dd-mm" gives the month.
    bool afterHour = false;
    size_t i = 0;
    // Length of the run of one letter in either case, starting at i; it selects the width of the
    // field.
    auto count = [&](char c) {
        size_t n = 0;
        while (i + n < f.size() && (f[i + n] == c || f[i + n] == c - 32 || f[i + n] == c + 32)) ++n;
        return n;
    };
    while (i < f.size()) {
        const char c = f[i];
        const char lc = (c >= 'A' && c <= 'Z') ? static_cast<char>(c + 32) : c;
        if (c == '\'' || c == '"') {
            const size_t end = f.find(c, i + 1);
            // A quote that is not closed runs to the end of the format. The quotes themselves are
            // not copied.
            const size_t stop = end == std::string_view::npos ? f.size() : end;
            r.append(f.substr(i + 1, stop - i - 1));
            i = stop == f.size() ? stop : stop + 1;
            continue;
        }
        size_t n;
        switch (lc) {
            case 'd':
                n = count('d');
                r += n >= 2 ? pad(d.day, 2) : std::to_string(d.day);
                i += n;
                afterHour = false;
                break;
            case 'm':
                n = count('m');
                if (afterHour) r += n >= 2 ? pad(t.minute, 2) : std::to_string(t.minute);
                else r += n >= 2 ? pad(d.month, 2) : std::to_string(d.month);
                i += n;
                afterHour = false;
                break;
            case 'y':
                n = count('y');
                // One or two letters give two digits, three or more give four: 2024 becomes "24"
                // or "2024".
                r += n <= 2 ? pad(d.year % 100, 2) : pad(d.year, 4);
                i += n;
                afterHour = false;
                break;
            case 'h':
                n = count('h');
                r += n >= 2 ? pad(t.hour, 2) : std::to_string(t.hour);
                i += n;
                afterHour = true;
                break;
            case 'n':
                n = count('n');
                r += n >= 2 ? pad(t.minute, 2) : std::to_string(t.minute);
                i += n;
                afterHour = false;
                break;
            case 's':
                n = count('s');
                r += n >= 2 ? pad(t.second, 2) : std::to_string(t.second);
                i += n;
                afterHour = false;
                break;
            case 'z':
                n = count('z');
                r += n >= 3 ? pad(t.msec, 3) : std::to_string(t.msec);
                i += n;
                afterHour = false;
                break;
            case '/':
                // A slash or colon stands for the caller's separator; quote it in the format to
                // get the character itself.
                r += dateSep;
                ++i;
                break;
            case ':':
                r += timeSep;
                ++i;
                break;
            default:
                // Uses c rather than lc, so that unknown letters keep their case.
                r += c;
                ++i;
                break;
        }
    }
    return r;
}

}  // namespace rt
