// The makers of the kinds whose groups carry values: each draws a valid
// group of its kind, with values in the ranges real US reports show and the
// handbook allows, and in about the shares real reports give them. The kinds
// table ties each to its kind.
// SPDX-License-Identifier: MIT
#pragma once

#include <string>

#include "Remarks.h"

namespace Remarks {

std::string MakeHourlyTemperature(TDraw& draw);
std::string MakeSeaLevelPressure(TDraw& draw);
std::string MakePressureTendency(TDraw& draw);
std::string MakeSecondSensorStatus(TDraw& draw);
std::string MakeSixHourMaximum(TDraw& draw);
std::string MakeSixHourMinimum(TDraw& draw);
std::string MakeHourlyPrecipitation(TDraw& draw);
std::string MakePeakWind(TDraw& draw);
std::string MakeBeginEnd(TDraw& draw);
std::string MakeLightning(TDraw& draw);
std::string MakeThreeOrSixHourPrecipitation(TDraw& draw);
std::string MakeCeiling(TDraw& draw);
std::string MakeDayTemperatures(TDraw& draw);
std::string MakeWindShift(TDraw& draw);
std::string MakeHailstones(TDraw& draw);
std::string MakeTornadicActivity(TDraw& draw);
std::string MakeObscuration(TDraw& draw);
std::string MakeLocatedPhenomenon(TDraw& draw);
std::string MakeVisibility(TDraw& draw);
std::string MakeTowerOrSurfaceVisibility(TDraw& draw);
std::string MakeIceAccretion(TDraw& draw);
std::string MakeSkyCondition(TDraw& draw);
std::string MakeDayPrecipitation(TDraw& draw);
std::string MakeSnowDepth(TDraw& draw);
std::string MakeSnowIncrease(TDraw& draw);
std::string MakeWaterEquivalent(TDraw& draw);
std::string MakeSunshine(TDraw& draw);

}  // namespace Remarks
