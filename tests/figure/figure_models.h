// Models for the figure tests, made by hand so that every number in them
// is known: a time figure of two damped curves at the default view
// (10 s, full scale 1.28) and a frequency figure of two first-order lags
// over 0.1 .. 100 rad/s.
#pragma once

#include <cmath>
#include <numbers>
#include <string>

#include "figure/figure_model.h"
#include "figure/view_axes.h"

namespace tdplot::testing_support {

// Legends with the characters XML reserves, which the SVG must escape.
inline const std::string kFirstLegend = "1/(s+1) & k<2";
inline const std::string kSecondLegend = "\"2\"/(s^2+s+2)";

inline FigureModel TimeModel() {
  FigureModel model;
  model.kind = FigureKind::Time;
  model.title = "Impulse response, span 10 s, method five-pole";
  model.x = TimeAxis(10);
  model.panes = {AmplitudeAxis(1.28)};
  FigureCurve first{kFirstLegend, {{}}, -1, ""};
  FigureCurve second{kSecondLegend, {{}}, -1, "inaccurate"};
  for (int k = 0; k < 199; ++k) {
    const double t = 0.05 * (k + 1);
    first.panes[0].push_back({t, std::exp(-t)});
    second.panes[0].push_back({t, std::exp(-t / 2) * std::sin(1.3 * t)});
  }
  model.curves = {first, second};
  model.marks = {{2.5, 3.5}};
  model.impulses = {{0, 1, "1\xC2\xB7\xCE\xB4(t)", 0}};
  return model;
}

inline FigureModel FrequencyModel() {
  FigureModel model;
  model.kind = FigureKind::Frequency;
  model.title = "Frequency response";
  model.x = FrequencyAxis({-1, 2, FrequencyUnit::RadPerSecond});
  model.panes = {MagnitudeAxis({0, 20}), PhaseAxis({0, 45})};  // -80..0 dB, -180..0 degrees
  for (const double corner : {1.0, 10.0}) {
    FigureCurve curve{"1/(s/" + std::to_string(static_cast<int>(corner)) + "+1)", {{}, {}}, -1, ""};
    for (int k = 0; k < 400; ++k) {
      const double w = std::pow(10.0, -1 + 3.0 * k / 399);
      curve.panes[0].push_back({w, -10 * std::log10(1 + (w / corner) * (w / corner))});
      curve.panes[1].push_back({w, -std::atan(w / corner) * 180 / std::numbers::pi});
    }
    model.curves.push_back(curve);
  }
  return model;
}

}  // namespace tdplot::testing_support
