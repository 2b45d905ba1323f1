// The precipitation groups: the hourly, 3 or 6 hour and 24-hour amounts,
// ice accretion and the snow groups, read and drawn.
// SPDX-License-Identifier: MIT
#include "Draws.h"
#include "Families.h"
#include "Parts.h"
#include "Wording.h"

namespace Remarks {
namespace {

// The rule of an amount in hundredths of an inch.
std::string AmountRule(std::string_view digits) {
  if (digits.find_first_not_of('/') == std::string_view::npos) {
    return std::string(digits) + ": an amount that could not be measured";
  }
  if (digits.find_first_not_of('0') == std::string_view::npos) {
    return std::string(digits) + ": less than a hundredth of an inch, a trace";
  }
  return std::string(digits) + ": hundredths of an inch";
}

// A letter or digit, then an amount in hundredths of an inch, at most the
// record of its period when it has one.
TRead Amount(std::string_view word, char lead, std::size_t digits, std::string_view name,
             std::string_view period, int record_hundredths = 0) {
  if (word.size() != 1 + digits || word[0] != lead) return std::nullopt;
  const auto amount = Hundredths(word.substr(1));
  if (!amount) return std::nullopt;
  if (record_hundredths > 0 && IsDigits(word.substr(1)) &&
      std::stoi(std::string(word.substr(1))) > record_hundredths) {
    return Refused(1);
  }
  return TMatch{1, std::string(name) + " " + *amount,
                std::string(period) + "; " + AmountRule(word.substr(1))};
}

// An amount of digits digits drawn from shares of hundredths of an inch, 0
// a trace; kIndeterminate stands for the strokes of an amount that could not
// be measured.
constexpr int kIndeterminate = -1;

std::string DrawnAmount(TDraw& draw, std::span<const TShare> shares, int digits) {
  const int amount = FromShares(draw, shares);
  if (amount == kIndeterminate) return std::string(static_cast<std::size_t>(digits), '/');
  return Digits(amount, digits);
}

// The hourly and the 3 or 6 hour amounts of real reports: a trace in nearly
// half of them, a hundredth or a few in most of the rest, more than an inch
// rarely; the longer period's amount could not be measured in one of six.
constexpr TShare kHourlyAmounts[] = {
    {0, 0, 46.5},   {1, 1, 18.7},    {2, 5, 18.4},
    {6, 10, 7.9},   {11, 25, 5.2},   {26, 50, 2.3},
    {51, 100, 0.6}, {101, 250, 0.2}, {kIndeterminate, kIndeterminate, 0.1}};
constexpr TShare kThreeOrSixHourAmounts[] = {
    {0, 0, 41.7},   {1, 1, 13.5},    {2, 5, 10.3},
    {6, 10, 4.0},   {11, 25, 7.9},   {26, 50, 3.3},
    {51, 100, 1.9}, {101, 300, 0.2}, {kIndeterminate, kIndeterminate, 17.2}};
// A day's amount: a trace less often than in an hour, more an inch or two.
constexpr TShare kDayAmounts[] = {{0, 0, 30},    {1, 5, 25},
                                  {6, 25, 20},   {26, 100, 17},
                                  {101, 400, 6}, {kIndeterminate, kIndeterminate, 2}};
// Ice on a flat surface: a trace or a few hundredths, a quarter inch in a
// bad ice storm.
constexpr TShare kIceAmounts[] = {{0, 0, 45}, {1, 3, 35}, {4, 10, 15}, {11, 50, 5}};

// Whether whole number a, without leading zeros, is above b.
bool IsAbove(const std::string& a, const std::string& b) {
  return a.size() != b.size() ? a.size() > b.size() : a > b;
}

// The records of rain, in hundredths of an inch: about 12 inches in an
// hour, 72 in a day, the world over; none near 30 in 3 or 6 hours.
constexpr int kHourRecord = 1200;
constexpr int kSixHourRecord = 3000;
constexpr int kDayRecord = 7200;

}  // namespace

TRead HourlyPrecipitation(TWords words) {
  return Amount(words[0], 'P', 4, "hourly precipitation", "P: the past hour", kHourRecord);
}

// 3 hours in the reports of 03, 09, 15 and 21 UTC, 6 in those of 00, 06,
// 12 and 18; the group itself does not say which.
TRead ThreeOrSixHourPrecipitation(TWords words) {
  return Amount(words[0], '6', 4, "3 or 6 hour precipitation",
                "6: the past 3 hours in the 03, 09, 15 and 21 UTC reports, 6 in the others",
                kSixHourRecord);
}

TRead DayPrecipitation(TWords words) {
  return Amount(words[0], '7', 4, "24 hour precipitation", "7: the past 24 hours", kDayRecord);
}

// I1nnn, I3nnn, I6nnn: ice on a flat surface in the last 1, 3 or 6 hours.
TRead IceAccretion(TWords words) {
  const std::string_view word = words[0];
  if (word.size() != 5 || word[0] != 'I' || (word[1] != '1' && word[1] != '3' && word[1] != '6')) {
    return std::nullopt;
  }
  // The past hour reads hourly, as the hourly precipitation does.
  const std::string hours(1, word[1]);
  return Amount(word.substr(1), word[1], 3,
                (hours == "1" ? "hourly" : hours + " hour") + " ice accretion",
                "I" + hours + ": the past " + (hours == "1" ? "hour" : hours + " hours"));
}

TRead SnowDepth(TWords words) {
  if (words[0].size() != 5 || !words[0].starts_with("4/")) return std::nullopt;
  const auto depth = Whole(words[0].substr(2));
  if (!depth) return std::nullopt;
  return TMatch{1, "snow depth " + WithUnit(*depth, kInches),
                std::string(words[0].substr(2)) + ": whole inches"};
}

// 933RRR: tenths of an inch of water in the snow on the ground; the
// reading names it as its code-book form does.
TRead WaterEquivalent(TWords words) {
  if (words[0].size() != 6 || !words[0].starts_with("933")) return std::nullopt;
  const auto water = Decimal(words[0].substr(3), 1);
  if (!water) return std::nullopt;
  return TMatch{1, "water equivalent of snow " + WithUnit(*water, kInches),
                std::string(words[0].substr(3)) + ": tenths of an inch"};
}

// SNINCR 2/10: 2 inches in the past hour, 10 on the ground.
TRead SnowIncrease(TWords words) {
  if (words[0] != "SNINCR") return std::nullopt;
  TMatch increase{1, "snow increasing rapidly", {}};
  if (words.size() > 1) {
    const std::size_t stroke = words[1].find('/');
    if (stroke != std::string_view::npos) {
      const auto hour = Whole(words[1].substr(0, stroke));
      const auto depth = Whole(words[1].substr(stroke + 1));
      // Reported when the depth grew by an inch or more in the hour, so the
      // hour's snow is at least 1 and no more than lies on the ground.
      if (hour && depth && (hour == "0" || IsAbove(*hour, *depth))) return Refused(2);
      if (hour && depth) {
        increase = {2,
                    increase.reading + " " + WithUnit(*hour, kInches) + " in the past hour " +
                        WithUnit(*depth, kInches) + " on the ground",
                    "before the stroke the inches of the past hour, after it the depth on the "
                    "ground"};
      }
    }
  }
  return increase;
}

std::string MakeHourlyPrecipitation(TDraw& draw) {
  return Led("P", DrawnAmount(draw, kHourlyAmounts, 4));
}

std::string MakeThreeOrSixHourPrecipitation(TDraw& draw) {
  return Led("6", DrawnAmount(draw, kThreeOrSixHourAmounts, 4));
}

std::string MakeIceAccretion(TDraw& draw) {
  constexpr std::string_view kPeriods[] = {"I1", "I3", "I6"};
  const std::string period(draw.OneOf(kPeriods));
  return period + DrawnAmount(draw, kIceAmounts, 3);
}

std::string MakeDayPrecipitation(TDraw& draw) {
  return Led("7", DrawnAmount(draw, kDayAmounts, 4));
}

std::string MakeSnowDepth(TDraw& draw) { return "4/" + Digits(draw.Between(1, 40), 3); }

// The hour's increase never more than the depth.
std::string MakeSnowIncrease(TDraw& draw) {
  const int hour = draw.Between(1, 5);
  return "SNINCR " + std::to_string(hour) + "/" + std::to_string(hour + draw.Between(0, 30));
}

std::string MakeWaterEquivalent(TDraw& draw) { return "933" + Digits(draw.Between(1, 60), 3); }

}  // namespace Remarks
