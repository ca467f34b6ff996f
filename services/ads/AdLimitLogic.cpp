/*
 * Turns a calendar date into a sortable day number, reads that number and a count back from saved
 * text, and finds the local date of a moment.
 */
#include "services/ads/AdLimitLogic.h"

#include <charconv>

namespace {

// The whole text must be one number, so "12x" fails. The plus sign is removed first because
// from_chars does not accept it.
bool readInt(std::string_view text, std::int32_t& value) {
    if (text.empty()) return false;
    if (text.front() == '+') text.remove_prefix(1);
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size();
}

} // namespace

std::int32_t AdLimitLogic::getDayStamp(std::chrono::year_month_day date) {
    // 7 March 2024 gives 20240000 + 300 + 7 = 20240307.
    return int(date.year()) * 10000 + int(unsigned(date.month())) * 100 + int(unsigned(date.day()));
}

void AdLimitLogic::parse(std::string_view saved, std::int32_t& day, std::int32_t& count) {
    day = 0;
    count = 0;
    const auto bar = saved.find('|');
    if (bar == std::string_view::npos || saved.find('|', bar + 1) != std::string_view::npos) return;
    // Both halves are read into locals first, so "20240307|x" leaves day and count at 0 together.
    std::int32_t d = 0;
    std::int32_t c = 0;
    if (!readInt(saved.substr(0, bar), d) || !readInt(saved.substr(bar + 1), c)) return;
    day = d;
    count = c;
}

std::chrono::year_month_day AdLimitLogic::localDate(std::int64_t utcMs, std::int32_t offsetSeconds) {
    using namespace std::chrono;
    // The offset is added before rounding down to days: 23:30 UTC with an offset of 3600 falls on
    // the next date.
    const sys_time<milliseconds> local{milliseconds(utcMs + std::int64_t(offsetSeconds) * 1000)};
    return year_month_day{floor<days>(local)};
}
