#include "time_view/run2_command.h"

#include "time_view/plot_area.h"
#include "expr/float_traps.h"
#include "laplace/inverse_laplace.h"

namespace tdplot {
namespace {

constexpr int kDots = 50;

// Runs trapped: trivially destructible objects only.
void SolveAndDraw(RowTable rows) {
  const double den[15] = {1.0, 0.0};
  const double num[15] = {0.0, 1.0};
  double out[100];
  CoefficientResponse(den, num, 2, 2, 10.0, 0.1, 2, out);
  // The fixed inputs keep every row between 96 and 159: no check needed.
  for (int n = 0; n < kDots; ++n) {
    const auto y = static_cast<std::int32_t>(32.0 * out[n] + 128.0);
    PutPixel(rows, static_cast<std::uint32_t>(4 * n + 4), static_cast<std::uint32_t>(y), kCurveIndex);
  }
}

}  // namespace

std::string Run2Command(RowTable rows) {
  const CommandFault fault = RunTrapped([rows] { SolveAndDraw(rows); });
  return FaultMessage(fault);
}

}  // namespace tdplot
