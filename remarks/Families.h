// The kinds' readers, makers and fixed groups, family by family; each
// family's file reads and draws its kinds, and the kinds table ties them to
// their rows. A reader takes the words at the front of the rest of a
// section; a maker draws a valid group of its kind with values in the shapes
// real reports show.
// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <vector>

#include "Parts.h"
#include "Remarks.h"

namespace Remarks {

// The station and its sensors (StationAndSensors.cpp).
TRead StationType(TWords words);
std::vector<std::string> StationTypes();
TRead SensorStatus(TWords words);
std::vector<std::string> SensorStatuses();
TRead SecondSensorStatus(TWords words);
std::string MakeSecondSensorStatus(TDraw& draw);
TRead ReportMarker(TWords words);
std::vector<std::string> ReportMarkers();
TRead EstimatedData(TWords words);
std::vector<std::string> EstimatedDataCodes();
TRead OtherRemark(TWords words);
std::vector<std::string> OtherRemarks();

// Temperatures (Temperatures.cpp).
TRead HourlyTemperature(TWords words);
std::string MakeHourlyTemperature(TDraw& draw);
TRead SixHourMaximum(TWords words);
std::string MakeSixHourMaximum(TDraw& draw);
TRead SixHourMinimum(TWords words);
std::string MakeSixHourMinimum(TDraw& draw);
TRead DayTemperatures(TWords words);
std::string MakeDayTemperatures(TDraw& draw);

// Pressure (Pressure.cpp).
TRead SeaLevelPressureGroup(TWords words);
std::string MakeSeaLevelPressure(TDraw& draw);
TRead PressureTendency(TWords words);
std::string MakePressureTendency(TDraw& draw);
TRead PressureChange(TWords words);
std::vector<std::string> PressureChanges();

// Precipitation, ice and snow (Precipitation.cpp).
TRead HourlyPrecipitation(TWords words);
std::string MakeHourlyPrecipitation(TDraw& draw);
TRead ThreeOrSixHourPrecipitation(TWords words);
std::string MakeThreeOrSixHourPrecipitation(TDraw& draw);
TRead DayPrecipitation(TWords words);
std::string MakeDayPrecipitation(TDraw& draw);
TRead IceAccretion(TWords words);
std::string MakeIceAccretion(TDraw& draw);
TRead SnowDepth(TWords words);
std::string MakeSnowDepth(TDraw& draw);
TRead SnowIncrease(TWords words);
std::string MakeSnowIncrease(TDraw& draw);
TRead WaterEquivalent(TWords words);
std::string MakeWaterEquivalent(TDraw& draw);

// Wind (Wind.cpp).
TRead PeakWind(TWords words);
std::string MakePeakWind(TDraw& draw);
TRead WindShift(TWords words);
std::string MakeWindShift(TDraw& draw);
TRead FrontalPassage(TWords words);
std::vector<std::string> FrontalPassages();

// Weather and clouds (WeatherAndClouds.cpp).
TRead BeginEnd(TWords words);
std::string MakeBeginEnd(TDraw& draw);
TRead Lightning(TWords words);
std::string MakeLightning(TDraw& draw);
TRead LocatedPhenomenon(TWords words);
std::string MakeLocatedPhenomenon(TDraw& draw);
TRead Obscuration(TWords words);
std::string MakeObscuration(TDraw& draw);
TRead TornadicActivity(TWords words);
std::string MakeTornadicActivity(TDraw& draw);
TRead Hailstones(TWords words);
std::string MakeHailstones(TDraw& draw);
TRead CloudTypes(TWords words);
std::string MakeCloudTypes(TDraw& draw);

// Visibility and sky (VisibilityAndSky.cpp).
TRead Visibility(TWords words);
std::string MakeVisibility(TDraw& draw);
TRead TowerOrSurfaceVisibility(TWords words);
std::string MakeTowerOrSurfaceVisibility(TDraw& draw);
TRead Ceiling(TWords words);
std::string MakeCeiling(TDraw& draw);
TRead SkyCover(TWords words);
std::string MakeSkyCondition(TDraw& draw);
TRead Cover(TWords words);
std::vector<std::string> Covers();
TRead Sunshine(TWords words);
std::string MakeSunshine(TDraw& draw);

}  // namespace Remarks
