#pragma once
// The class library's date-time value: days since 30-12-1899 as a double, the fraction the time of day.
#include <functional>
#include <string>
#include <string_view>

namespace rt {

using TDateTime = double;

struct DateParts {
    int year = 0, month = 0, day = 0;
};
struct TimeParts {
    int hour = 0, minute = 0, second = 0, msec = 0;
};

bool isLeapYear(int year);
int daysInMonth(int year, int month);
bool isValidDate(int year, int month, int day);  // years 1..9999
// Raises EConvertError for a day that does not exist.
TDateTime encodeDate(int year, int month, int day);
bool tryEncodeDate(int year, int month, int day, TDateTime& out);
TDateTime encodeTime(int hour, int minute, int second, int msec = 0);
DateParts decodeDate(TDateTime dt);
TimeParts decodeTime(TDateTime dt);
// 1 = Sunday .. 7 = Saturday, as the class library counts.
int dayOfWeek(TDateTime dt);

TDateTime now();
TDateTime today();
// The clock behind now() and today(): the system clock unless one is set (a test fixes the date this
// way). Returns the previous one; an empty function goes back to the system clock.
using Clock = std::function<TDateTime()>;
Clock setClock(Clock clock);
// Seconds since 1970 (UTC) to local date-time, and back.
TDateTime fromUnixTime(long long seconds, bool local = true);
long long toUnixTime(TDateTime dt, bool local = true);

// The class library's FormatDateTime for the tokens d dd m mm yy yyyy h hh n nn s ss z zzz
// (m right after h or hh means minutes), text in single or double quotes as a literal, "/" the date
// separator and ":" the time separator; every other character is copied.
std::string formatDateTime(std::string_view format, TDateTime dt, char dateSep = '-', char timeSep = ':');

}  // namespace rt
