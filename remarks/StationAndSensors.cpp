// The station and its sensors: the station type, the sensors out of
// service, the report markers and estimated data, and the other fixed
// remarks of the station.
// SPDX-License-Identifier: MIT
#include "Draws.h"
#include "Families.h"
#include "Parts.h"
#include "Wording.h"

namespace Remarks {
namespace {

// Each code is a whole one-word group: SensorStatus reads it as its words, with an empty rule,
// since none of these groups carries a value.
constexpr std::array<TPair, 7> kSensorStatus = {{
    {"$", "maintenance check indicator"},
    {"TSNO", "thunderstorm information not available"},
    {"PWINO", "precipitation identifier sensor not available"},
    {"PNO", "precipitation amount not available"},
    {"FZRANO", "freezing rain sensor not available"},
    {"SLPNO", "sea level pressure not available"},
    {"RVRNO", "runway visual range system not available"},
}};

// The element whose second sensor VISNO and CHINO report out.
std::optional<std::string_view> SecondSensorElement(std::string_view word) {
  // Both forms use this. SecondSensorStatus reads the two-word group with a runway or a direction,
  // and SensorStatus reads the word alone.
  if (word == "VISNO") return "visibility";
  if (word == "CHINO") return "sky condition";
  return std::nullopt;
}

constexpr std::array<TPair, 3> kReportMarkers = {{
    {"NOSPECI", "no speci reports are taken at the station"},
    {"FIRST", "first observation after a break in coverage at a manual station"},
    {"LAST", "last observation before a break in coverage at a manual station"},
}};

constexpr std::array<TPair, 4> kEstimatedData = {{
    {"WND DATA ESTMD", "wind data estimated"},
    {"ALSTG/SLP ESTMD", "altimeter setting and sea level pressure estimated"},
    {"ALSTG ESTMD", "altimeter setting estimated"},
    {"SLP ESTMD", "sea level pressure estimated"},
}};

constexpr std::array<TPair, 2> kOtherRemarks = {
    {{"ACFT MSHP", "aircraft mishap"}, {"BINOVC", "breaks in overcast"}}};

}  // namespace

// AO1, AO2, with A for an observer's help; many stations key the O as a
// zero (A01, A02A), which means the same.
std::vector<std::string> StationTypes() {
  return {"AO1", "AO2", "A01", "A02", "AO1A", "AO2A", "A01A", "A02A"};
}

TRead StationType(TWords words) {
  const std::string_view word = words[0];
  // Only three or four bytes pass: A, then O or 0, then 1 or 2, then an optional A. For example,
  // "A02A" passes and "AO3" or "AO2B" returns nothing.
  if (word.size() < 3 || word.size() > 4 || word[0] != 'A' || (word[1] != 'O' && word[1] != '0') ||
      (word[2] != '1' && word[2] != '2') || (word.size() == 4 && word[3] != 'A')) {
    return std::nullopt;
  }
  // The digit alone picks the reading: 1 means without a precipitation discriminator, and 2 means
  // with one.
  std::string reading = word[2] == '1' ? "automated station without precipitation discriminator"
                                       : "automated station with precipitation discriminator";
  if (word.size() == 4) reading += " augmented by an observer";
  return TMatch{1, std::move(reading), {}};
}

// VISNO and CHINO with the second sensor's runway or direction.
TRead SecondSensorStatus(TWords words) {
  const auto element = SecondSensorElement(words[0]);
  // A lone VISNO or CHINO is no match here; SensorStatus reads it as one word.
  if (!element || words.size() < 2) return std::nullopt;
  std::string where;
  std::string why;
  // A runway is tried before a direction, so a word that parses as both reads as a runway.
  if (auto runway = Runway(words[1])) {
    where = "at " + *runway;
    why = std::string(words[1]) + ": the runway of the second sensor";
  } else if (auto points = Points(words[1])) {
    where = std::move(*points);
    why = std::string(words[1]) + ": where the second sensor stands";
  } else {
    // If the second word is neither a runway nor points, this kind returns nothing rather than
    // taking only the first word.
    return std::nullopt;
  }
  // Both words are taken, and the reading is the element, the place and then "not available".
  return TMatch{2, std::string(*element) + " " + where + " not available", std::move(why)};
}

TRead SensorStatus(TWords words) {
  if (auto reading = Lookup(kSensorStatus, words[0])) return TMatch{1, std::string(*reading), {}};
  if (const auto element = SecondSensorElement(words[0])) {
    return TMatch{1, std::string(*element) + " at secondary location not available", {}};
  }
  return std::nullopt;
}

std::vector<std::string> SensorStatuses() {
  // The two second-sensor words come first, then the seven table codes, in table order: nine
  // groups in all.
  std::vector<std::string> groups = {"VISNO", "CHINO"};
  for (const auto& [code, reading] : kSensorStatus) groups.emplace_back(code);
  return groups;
}

TRead ReportMarker(TWords words) { return FirstOf(kReportMarkers, words); }

std::vector<std::string> ReportMarkers() { return CodesOf(kReportMarkers); }

TRead EstimatedData(TWords words) { return FirstOf(kEstimatedData, words); }

std::vector<std::string> EstimatedDataCodes() { return CodesOf(kEstimatedData); }

TRead OtherRemark(TWords words) { return FirstOf(kOtherRemarks, words); }

std::vector<std::string> OtherRemarks() { return CodesOf(kOtherRemarks); }

std::string MakeSecondSensorStatus(TDraw& draw) {
  const std::string sensor = draw.Chance(50) ? "VISNO " : "CHINO ";
  // Nine draws in ten give a runway and the rest a direction. Either way the group is two words,
  // the form SecondSensorStatus reads.
  return sensor + (draw.Chance(90) ? Runway(draw) : Point(draw));
}

}  // namespace Remarks
