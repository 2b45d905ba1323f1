// The core remarks and the groups of the question set, by code.
// SPDX-License-Identifier: MIT
#include "CoreContent.h"

#include <regex>
#include <string>
#include <vector>

namespace ktw52data {
namespace {

// A begin and end remark carries a time on either part or on both
// (TSB15E40), so one code can ask for the begin and the end time at once.
constexpr TCodeClass kCoreRemarks[] = {
    {"AO1", "AO1"},
    {"AO2", "AO2"},
    {"$", "\\$"},
    {"SLPNO", "SLPNO"},
    {"PNO", "PNO"},
    {"TSNO", "TSNO"},
    {"PWINO", "PWINO"},
    {"FZRANO", "FZRANO"},
    {"RVRNO", "RVRNO"},
    {"PK WND", "PK WND"},
    {"PK WND with values", "PK WND \\d{5,6}/\\d{2,4}"},
    {"WSHFT with a time", "WSHFT \\d{2,4}( FROPA)?"},
    {"FROPA", "FROPA"},
    {"PRESRR", "PRESRR"},
    {"PRESFR", "PRESFR"},
    {"SLPppp", "SLPppp"},
    {"Prrrr", "Prrrr"},
    {"6RRRR", "6RRRR"},
    {"7RRRR", "7RRRR"},
    {"1snTxTxTx", "1snTxTxTx"},
    {"2snTnTnTn", "2snTnTnTn"},
    {"4snTxTxTxsnTnTnTn", "4snTxTxTxsnTnTnTn"},
    {"5appp", "5appp"},
    {"hourly temperature and dew point", "T[01]\\d{3}[01]\\d{3}"},
    {"TWR VIS", "TWR VIS"},
    {"SFC VIS", "SFC VIS"},
    {"variable visibility", "VIS [0-9/ ]+V[0-9/ ]+"},
    {"variable ceiling", "CIG \\d{3}V\\d{3}"},
    {"LTG DSNT with a direction", "LTG DSNT (N|NE|E|SE|S|SW|W|NW)"},
    {"TSB with a time", "TSB\\d{2,4}(E\\d{2,4})?"},
    {"TSE with a time", "TSE\\d{2,4}|TSB\\d{2,4}E\\d{2,4}"},
    {"RAB with a time", "RAB\\d{2,4}(E\\d{2,4})?"},
    {"RAE with a time", "RAE\\d{2,4}|RAB\\d{2,4}E\\d{2,4}"},
    {"VIRGA", "VIRGA"},
    {"CB", "CB"},
    {"TCU", "TCU"},
};

constexpr TCodeClass kGroups[] = {
    {"station type and report markers", "AO1|AO2|ACFT MSHP|FIRST|LAST"},
    {"sensor status and maintenance", "\\$|RVRNO|PWINO|PNO|FZRANO|TSNO|SLPNO|(VIS|CHI)NO( .+)?"},
    {"wind", "(PK WND|WSHFT)( .+)?|FROPA"},
    {"visibility", "(TWR|SFC) VIS( .+)?|VIS .+"},
    {"lightning and thunderstorm",
     "(OCNL |FRQ |CONS )?LTG[A-Z]* .+|(OCNL|FRQ|CONS) LTG[A-Z]*|TS[BE](\\d[0-9E]*)?|VCTS|TS .+"},
    {"precipitation and other weather",
     "((SH|FZ)?(RA|SN)[BE][0-9E]*)+|VIRGA( .+)?|GR \\d.*|SNINCR( .+)?|\\+?FC"},
    {"clouds and sky",
     "(CB|CBMAM|TCU|ACC|ACSL|CCSL|SCSL)( .+)?|(APRNT )?ROTOR CLD( .+)?|CIG .+|SCT V BKN|SCT|BKN|"
     "OVC"},
    {"pressure", "PRES[RF]R"},
    {"coded groups",
     "SLP(ppp|\\d{3})|P(rrrr|\\d{4})|6(RRRR|\\d{4})|7(RRRR|\\d{4})|1(snTxTxTx|[01]\\d{3})|"
     "2(snTnTnTn|[01]\\d{3})|4(snTxTxTxsnTnTnTn|[01]\\d{3}[01]\\d{3})|5(appp|[0-8]\\d{3})|"
     "T[01]\\d{3}[01]\\d{3}|4/(sss|\\d{3})|933(RRR|\\d{3})|8/(CLCMCH|\\d{3})"},
    // Alone; inside a longer code a weather code belongs to that remark's group.
    {"weather codes",
     "[-+]|TS|SH|FZ|BL|DR|MI|BC|PR|RA|SN|DZ|GR|GS|PL|SG|IC|UP|BR|FG|HZ|FU|VA|DU|SA|PY|PO|SQ|SS|DS|"
     "FZRA|FZDZ|FZFG|BLSN|DRSN|BLDU|BLSA|SHRA|SHSN|VCSH|MIFG|BCFG|PRFG|VCFG|TSRA"},
    {"location, movement and other words",
     "VIS|TWR|SFC|V|RWY|RVR|LTG|DSNT|LTG(IC|CC|CG|CA)|OCNL|FRQ|CONS|MOV|OHD|VC|PCPN|APRNT|CLD|MT|"
     "OVR|CIG|FT"},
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
