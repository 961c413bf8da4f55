/*
 * Tests the texts that tell how a curve was drawn: ExactText for a found structure,
 * NumericalVerdictText for the accurate method's two-way check, CurveStatusText for a whole
 * session curve, and the tab-separated StructureLines and PoleLines listings. StructureOf analyses
 * with an empty variable state, so none of these texts reads a variable.
 */
#include "texts/accurate_report.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "expr/expression.h"
#include "texts/structure_lines.h"

namespace tdplot {
namespace {

CurveStructure StructureOf(const char* text) { return AnalyseCurve(Expression(text), EvaluatorState{}); }

// Only verdict, deviation and time are set; the rest of the check keeps its defaults.
CurveCheck Checked(Verdict verdict, double deviation, double time) {
  CurveCheck check;
  check.verdict = verdict;
  check.deviation = deviation;
  check.time = time;
  return check;
}

// How the exact curve was obtained: the order, the dominant poles (a pair
// by its upper member, %.3g) or the delays, and what it does not draw.
TEST(AccurateReport, ExactTexts) {
  const struct {
    const char* text;
    Response response;
    const char* said;
  } cases[] = {
      {"987/(s^2+3.14*s+987)", Response::Impulse, "Exact: rational, order 2, poles -1.57 \u00b1 31.4i"},
      {"1/(s+1)", Response::Step, "Exact: rational, order 1, pole -1"},
      {"1/((s+1)*(s^2+0.2*s+4)*(s+5))", Response::Impulse, "Exact: rational, order 4, poles -0.1 \u00b1 2i and -1"},
      {"Exp(-s)/(s+1)", Response::Impulse, "Exact: delayed rational, order 1, delay 1 s"},
      {"(1-Exp(-2*s))/s", Response::Impulse, "Exact: delayed rational, order 1, delays 0 and 2 s"},
      {"(s+2)^2/s", Response::Step, "Exact: rational, order 1, pole 0, plus 1\u00b7\u03b4(t) at t = 0, not drawn"},
      {"(s+2)^2/s", Response::Impulse,
       "Exact: rational, order 1, pole 0, plus 4\u00b7\u03b4(t) at t = 0 and 1\u00b7\u03b4'(t) at t = 0, not drawn"},
      {"2-Exp(-3*s)", Response::Impulse,
       "Exact: delayed rational, order 0, delays 0 and 3 s, plus 2\u00b7\u03b4(t) at t = 0 and "
       "-1\u00b7\u03b4(t - 3) at t = 3 s, not drawn"},
      {"0", Response::Impulse, "Exact: rational, order 0"},
  };
  // Impulses from the improper part are named but not drawn: (s+2)^2/s is s+4+4/s, so its step
  // carries 1·δ at 0 and its impulse carries 4·δ plus 1·δ'.
  for (const auto& c : cases) EXPECT_EQ(ExactText(StructureOf(c.text), c.response), c.said) << c.text;
}

TEST(AccurateReport, NumericalVerdicts) {
  const PlotScale scale;
  // An ok deviation is written to one significant figure: 2.7e-9 reads 3e-9 and 0.004 stays 0.004.
  EXPECT_EQ(NumericalVerdictText(Checked(Verdict::Ok, 2.7e-9, 1), scale), "Agrees within 3e-9: two accurate methods");
  EXPECT_EQ(NumericalVerdictText(Checked(Verdict::Ok, 0.004, 1), scale), "Agrees within 0.004: two accurate methods");
  // An inaccurate verdict gives the deviation to three decimals and the time where it occurs.
  EXPECT_EQ(NumericalVerdictText(Checked(Verdict::Inaccurate, 0.04, 1.3), scale),
            "May be off by up to 0.040 near t = 1.30 s: two accurate methods disagree");
  // An unknown verdict shows neither the NaN deviation nor the time.
  EXPECT_EQ(NumericalVerdictText(Checked(Verdict::Unknown, std::nan(""), 0.05), scale),
            "Accuracy unknown: the second method could not evaluate F(s)");
}

// The five-pole verdict stays as it was; after an inaccurate one the
// accurate method is offered.
TEST(AccurateReport, StatusOfACurve) {
  SessionCurve curve;
  // Under the five-pole method an ok check reads as a second method agreeing, with 2.7e-4 rounded
  // to 0.0003, and an inaccurate one offers the accurate method.
  curve.sampledAt.method = Method::FivePole;
  curve.check = Checked(Verdict::Ok, 2.7e-4, 9.4);
  EXPECT_EQ(CurveStatusText(curve, {}), "Checked by a second method: agrees within 0.0003");
  curve.check = Checked(Verdict::Inaccurate, 0.04, 1.3);
  EXPECT_EQ(CurveStatusText(curve, {}),
            "May be off by up to 0.040 near t = 1.30 s: a second inversion method disagrees.  "
            "The accurate method draws it: View, Method Accurate");
  // The same inaccurate check under the accurate method names two accurate methods and offers no
  // switch.
  curve.sampledAt.method = Method::Accurate;
  EXPECT_EQ(CurveStatusText(curve, {}), "May be off by up to 0.040 near t = 1.30 s: two accurate methods disagree");
  curve.structure = StructureOf("Exp(-s)/(s+1)");
  // Once the curve is exact, its status is the structure's exact text and the check's numbers are
  // not shown.
  curve.exact = true;
  curve.check = Checked(Verdict::Exact, 1e-16, std::nan(""));
  EXPECT_EQ(CurveStatusText(curve, {}), "Exact: delayed rational, order 1, delay 1 s");
}

TEST(StructureLines, KindDetailAndImpulses) {
  // Each line is tab-separated and ends with the curve's name given as the last argument;
  // Exp(-0.5*s) shows the impulse line's last number is the time 0.5.
  EXPECT_EQ(StructureLines(StructureOf("(s+2)^2/s"), Response::Step, "F"),
            "rational\torder 1\tF\n"
            "impulse\t1\t0\t0\tF\n");
  EXPECT_EQ(StructureLines(StructureOf("(1-Exp(-2*s))/s"), Response::Impulse, "F"),
            "delayed\torder 1, delays 0 2\tF\n");
  EXPECT_EQ(StructureLines(StructureOf("Exp(-0.5*s)"), Response::Impulse, "F"),
            "delayed\torder 0, delay 0.5\tF\n"
            "impulse\t1\t0\t0.5\tF\n");
  EXPECT_EQ(StructureLines(StructureOf("1/Sqrt(s+1)"), Response::Impulse, "F"), "numerical\tSqrt(s+1)\tF\n");
  // A structure the evaluator's F does not confirm is not used.
  const CurveStructure late = AnalyseCurve(Expression("(s+c)*(c=2)"), [] {
    EvaluatorState state{};
    StoreVariable(state, "c", 1, 1.0);
    return state;
  }());
  const std::string line = StructureLines(late, Response::Impulse, "F");
  EXPECT_EQ(line.rfind("numerical\tself-check ", 0), 0u) << line;
  EXPECT_EQ(PoleLines(late, "F"), "");
}

TEST(StructureLines, PolesZerosAndGain) {
  // Each pole, zero and gain is listed as real and imaginary parts: poles -1 then 0, then the zero
  // 3 and the gain 2.
  EXPECT_EQ(PoleLines(StructureOf("2*(s-3)/(s*(s+1))"), "F"),
            "pole\t-1\t0\tF\n"
            "pole\t0\t0\tF\n"
            "zero\t3\t0\tF\n"
            "gain\t2\t0\tF\n");
  // Two terms: the poles of both, no zeros, no gain.
  EXPECT_EQ(PoleLines(StructureOf("Exp(-s)/(s+2)+1/s"), "F"),
            "pole\t-2\t0\tF\n"
            "pole\t0\t0\tF\n");
  EXPECT_EQ(PoleLines(StructureOf("Exp(-Sqrt(s))"), "F"), "");
}

}  // namespace
}  // namespace tdplot
