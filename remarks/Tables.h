// The reader's tables of words, as the player's guide lists them: the very
// tables the readers read with, so that an entry added to one is in the
// guide with the next build, and no word of an answer needs a copy by hand.
// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <vector>

namespace Remarks {

// One entry of a table: a code, the words it stands for, and what else a
// learner needs to use it (the phenomena a descriptor goes with), or empty.
struct TTableEntry {
  std::string code;
  std::string words;
  std::string note;
};

// The intensities before a weather: "-" light, "+" heavy.
std::vector<TTableEntry> Intensities();

// The weather descriptors, each noted with the phenomena it describes and
// whether it stands alone.
std::vector<TTableEntry> Descriptors();

// Every weather of one descriptor and one phenomenon it describes, or of a
// descriptor alone where it stands alone, in the descriptors' order: "MIFG"
// ... "SH", "SHRA" ...
std::vector<std::string> DescribedWeathers();

// The weather phenomena by their families: precipitation, obscurations and
// the other phenomena.
std::vector<TTableEntry> Precipitation();
std::vector<TTableEntry> Obscurations();
std::vector<TTableEntry> OtherPhenomena();

// The eight compass points.
std::vector<TTableEntry> CompassPoints();

// The letters after a runway's number: "L" left, "C" center, "R" right.
std::vector<TTableEntry> RunwaySides();

// The clouds a located remark names: "CB" cumulonimbus ...
std::vector<TTableEntry> Clouds();

// The lightning frequencies, noted with their flashes a minute, and the
// lightning types, two letters each after LTG.
std::vector<TTableEntry> LightningFrequencies();
std::vector<TTableEntry> LightningTypes();

// The characteristics of the 3-hour pressure tendency, "0" to "8", noted
// with where the pressure ends against 3 hours before.
std::vector<TTableEntry> TendencyCharacteristics();

}  // namespace Remarks
