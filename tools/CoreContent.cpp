// The core remarks and the groups of the question set, by code.
// SPDX-License-Identifier: MIT
#include "CoreContent.h"

#include <regex>
#include <string>
#include <vector>

namespace ktw52data {
namespace {

// The kinds a pilot meets in most reports, and the values of each that a
// learner must have read: both sea-level pressure prefixes, negative and
// temperature-only temperature groups, the common tendencies, trace amounts,
// the two peak wind times.
constexpr TCodeClass kCoreRemarks[] = {
    {"AO2", "AO2"},
    {"A02", "A02"},
    {"AO1", "AO1"},
    {"A01", "A01"},
    {"AO2A", "A[O0]2A"},
    {"PK WND with hour and minutes", "PK WND \\d{5,6}/\\d{4}"},
    {"PK WND with minutes", "PK WND \\d{5,6}/\\d{2}"},
    {"WSHFT with a time", "WSHFT \\d{2,4}( FROPA)?"},
    {"LTG DSNT at one point", "LTG DSNT (N|NE|E|SE|S|SW|W|NW)"},
    {"LTG DSNT at several points", "LTG DSNT .* AND .*|LTG DSNT [A-Z]+-[A-Z]+"},
    {"LTG DSNT ALQDS", "LTG DSNT ALQDS"},
    {"rain begin or end", "RA[BE]\\d{2,4}([BE]\\d{2,4})*"},
    {"thunderstorm begin or end", "TS[BE]\\d{2,4}([BE]\\d{2,4})*"},
    {"variable ceiling", "CIG \\d{3}V\\d{3}"},
    {"PRESFR", "PRESFR"},
    {"SLP with the 10 in front", "SLP[0-4]\\d{2}"},
    {"SLP with the 9 in front", "SLP[5-9]\\d{2}"},
    {"hourly precipitation", "P\\d{4}"},
    {"hourly precipitation trace", "P0000"},
    {"3 or 6 hour precipitation", "6\\d{4}"},
    {"3 or 6 hour precipitation trace", "60000"},
    {"3 or 6 hour precipitation indeterminate", "6////"},
    {"temperature and dew point", "T[01]\\d{3}[01]\\d{3}"},
    {"temperature below zero", "T1\\d{3}[01]\\d{3}"},
    {"temperature only", "T[01]\\d{3}(////)?"},
    {"6 hour maximum", "1[01]\\d{3}"},
    {"6 hour minimum", "2[01]\\d{3}"},
    {"6 hour minimum below zero", "21\\d{3}"},
    {"24 hour maximum and minimum", "4[01]\\d{3}[01]\\d{3}"},
    {"tendency increasing", "52\\d{3}"},
    {"tendency increasing faster", "53\\d{3}"},
    {"tendency decreasing", "57\\d{3}"},
    {"tendency decreasing faster", "58\\d{3}"},
    {"$", "\\$"},
    {"TSNO", "TSNO"},
    {"PWINO", "PWINO"},
    {"PNO", "PNO"},
    {"FZRANO", "FZRANO"},
    {"SLPNO", "SLPNO"},
    {"RVRNO", "RVRNO"},
    {"SLPppp", "SLPppp"},
    {"5appp", "5appp"},
};

constexpr TCodeClass kGroups[] = {
    {"station type", "A[O0][12]A?"},
    {"sensor status and maintenance", "\\$|RVRNO|PWINO|PNO|FZRANO|TSNO|SLPNO|(VIS|CHI)NO( .+)?"},
    {"hourly temperature", "T[01]\\d{3}([01]\\d{3}|////)?"},
    {"sea level pressure", "SLP\\d{3}"},
    {"pressure tendency", "5[0-8]\\d{3}"},
    {"6 and 24 hour temperatures", "[12][01]\\d{3}|4[01]\\d{3}[01]\\d{3}"},
    {"precipitation amounts", "P\\d{4}|[67](\\d{4}|////)"},
    {"wind", "(PK WND|WSHFT)( .+)?|FROPA"},
    {"lightning", "(OCNL |FRQ |CONS )?LTG[A-Z]*( .+)?"},
    {"begin and end of weather", "(([A-Z]{2})+([BE](\\d{2}|\\d{4}))+)+"},
    {"clouds and weather where they are",
     "(CB|CBMAM|TCU|ACC|VIRGA|TS|VCSH|SHRA|SH|VCTS)( .+)?|FU|HZ|FG|BR|BLSN"},
    {"visibility, ceiling and sky",
     "(TWR |SFC )?VIS .+|CIG .+|(FEW|SCT|BKN|OVC) V (FEW|SCT|BKN|OVC)"},
    {"pressure change and other data", "PRES[RF]R|I[136]\\d{3}|4/\\d{3}|GR .+|SNINCR .+"},
    {"report markers and estimated data", "LAST|FIRST|NOSPECI|(WND DATA|ALSTG(/SLP)?) ESTMD"},
    {"code-book forms",
     "SLPppp|Prrrr|6RRRR|7RRRR|1snTxTxTx|2snTnTnTn|4snTxTxTxsnTnTnTn|5appp|4/sss"},
    // Alone; inside a remark each belongs to that remark's group.
    {"contractions", "DSNT|OHD|VC|ALQDS|MOV|OCNL|FRQ|CONS"},
};

std::vector<std::regex> Compiled(std::span<const TCodeClass> classes) {
  std::vector<std::regex> patterns;
  for (const TCodeClass& c : classes) patterns.emplace_back(std::string(c.codes));
  return patterns;
}

bool Matches(const std::vector<std::regex>& patterns, std::size_t index, std::string_view code) {
  return std::regex_match(code.begin(), code.end(), patterns.at(index));
}

}  // namespace

std::span<const TCodeClass> CoreRemarks() { return kCoreRemarks; }

std::span<const TCodeClass> Groups() { return kGroups; }

bool IsCoreRemark(std::size_t remark, std::string_view code) {
  static const std::vector<std::regex> patterns = Compiled(kCoreRemarks);
  return Matches(patterns, remark, code);
}

bool IsInGroup(std::size_t group, std::string_view code) {
  static const std::vector<std::regex> patterns = Compiled(kGroups);
  return Matches(patterns, group, code);
}

std::optional<std::size_t> GroupOf(std::string_view code) {
  for (std::size_t group = 0; group < std::size(kGroups); ++group) {
    if (IsInGroup(group, code)) return group;
  }
  return std::nullopt;
}

}  // namespace ktw52data
