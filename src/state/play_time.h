#pragma once

#include <string>

/// Play times as every screen writes them. A time is rounded to whole hundredths first and only then split into
/// minutes, seconds and hundredths, so that 59.996 s reads 01:00:00 and never 00:59:100.
namespace zuv::play_time {

/// Whole hundredths of a second, halves to the even hundredth, in single precision as the records hold times.
int hundredths(float seconds);
/// The same time as seconds with hundredths: what a result stores.
float rounded(float seconds);
/// "mm:ss:hh"; minutes go past 99 as they need.
std::string text(float seconds);

} // namespace zuv::play_time
