/*
 * Builds the status line's account of a drawn curve. CurveStatusText chooses the branch: for the
 * accurate method it uses ExactText when the curve is exact and has a structure, and
 * NumericalVerdictText otherwise; for any other method it uses VerdictText, plus a hint after an
 * Inaccurate verdict. The helpers in the anonymous namespace format times, poles, delays and
 * impulses, and join lists as prose with Listed.
 */
#include "texts/accurate_report.h"

#include <cmath>
#include <cstddef>
#include <vector>

#include "accurate/poles.h"
#include "accurate/response_split.h"
#include "texts/plot_report.h"
#include "texts/scale_text.h"

namespace tdplot {
namespace {

// Impulses named one by one; more are counted.
constexpr std::size_t kNamedImpulses = 3;

// A zero time prints as a bare "0" with no unit; any other time gets " s".
std::string Seconds(double t) { return t == 0 ? "0" : CompactNumber(t) + " s"; }

// "a", "a and b", "a, b and c".
std::string Listed(const std::vector<std::string>& items) {
  std::string text;
  for (std::size_t i = 0; i < items.size(); ++i) {
    // The first item gets no separator, the last gets " and ", and the others ", ": {a, b, c}
    // gives "a, b and c", one item gives just that item, and none gives "".
    text += (i == 0 ? "" : i + 1 == items.size() ? " and " : ", ") + items[i];
  }
  return text;
}

std::string PoleText(Complex p) {
  // A complex pole prints the absolute value of its imaginary part after ±, so either member of a
  // pair gives the same text.
  if (p.im == 0) return CompactNumber(p.re);
  return CompactNumber(p.re) + " \u00b1 " + CompactNumber(std::fabs(p.im)) + "i";
}

std::string ImpulseText(const Impulse& impulse) { return ImpulseLabel(impulse) + " at t = " + Seconds(impulse.time); }

std::string ImpulsesText(const std::vector<Impulse>& impulses) {
  std::vector<std::string> named;
  // Only the first three impulses are named. With five, the text is "plus A, B, C and 2 more, not
  // drawn".
  for (std::size_t i = 0; i < impulses.size() && i < kNamedImpulses; ++i) named.push_back(ImpulseText(impulses[i]));
  if (impulses.size() > kNamedImpulses) named.push_back(std::to_string(impulses.size() - kNamedImpulses) + " more");
  // ExactText calls this only when impulses is non-empty.
  return "plus " + Listed(named) + ", not drawn";
}

std::string DelaysText(const std::vector<double>& delays) {
  std::vector<std::string> times;
  for (const double t : delays) times.push_back(t == 0 ? "0" : CompactNumber(t));
  // One delay reads "delay"; the unit appears once at the end, as in "delays 0 and 1.5 s".
  return (delays.size() == 1 ? "delay " : "delays ") + Listed(times) + " s";
}

// Rounded up to one significant digit, so that "within" holds.
std::string RoundedUp(double deviation) {
  // The negated test also sends NaN to "0", along with zero and negative values.
  if (!(deviation > 0)) return "0";
  const double unit = std::pow(10.0, std::floor(std::log10(deviation)));
  // Take 0.0234: log10 is about -1.63, so unit = 0.01, and ceil(2.34) gives 0.03. The 1e-9 keeps
  // an exact 0.02 at 0.02 when division leaves it at 2.0000000001.
  return CompactNumber(std::ceil(deviation / unit - 1e-9) * unit);
}

}  // namespace

std::string ImpulseLabel(const Impulse& impulse) {
  static constexpr const char* kPrimes[] = {"", "'", "''"};
  // Derivatives 0, 1 and 2 use none, one or two primes; from 3 up the order is written "^(3)".
  const std::string order =
      impulse.derivative < 3 ? kPrimes[impulse.derivative] : "^(" + std::to_string(impulse.derivative) + ")";
  // An impulse at time 0 reads "(t)"; one at time 1 reads "(t - 1)".
  const std::string argument = impulse.time == 0 ? "t" : "t - " + CompactNumber(impulse.time);
  return CompactNumber(impulse.weight) + "\u00b7\u03b4" + order + "(" + argument + ")";
}

std::string ExactText(const CurveStructure& structure, Response response) {
  const Structure& f = structure.analysis.structure;
  // The order reported is the number of poles of F.
  const std::vector<Complex> poles = PolesOf(f).poles;
  std::string text = "Exact: ";
  text += structure.analysis.kind == StructureKind::Delayed ? "delayed rational" : "rational";
  text += ", order " + std::to_string(poles.size());
  // A delayed structure lists its delays where a rational one lists its dominant poles.
  if (structure.analysis.kind == StructureKind::Delayed) {
    text += ", " + DelaysText(Delays(f));
  } else if (!poles.empty()) {
    std::vector<std::string> dominant;
    for (const Complex p : DominantPoles(poles, 2)) dominant.push_back(PoleText(p));
    // "pole" or "poles" depends on how many poles F has, not on how many are listed.
    text += (poles.size() == 1 ? ", pole " : ", poles ") + Listed(dominant);
  }
  const std::vector<Impulse> impulses = ResponseImpulses(f, response);
  if (!impulses.empty()) text += ", " + ImpulsesText(impulses);
  return text;
}

std::string NumericalVerdictText(const CurveCheck& check, const PlotScale& scale) {
  switch (check.verdict) {
    case Verdict::Ok:
      return "Agrees within " + RoundedUp(check.deviation) + ": two accurate methods";
    case Verdict::Inaccurate:
      return "May be off by up to " + ValueText(check.deviation, scale.fullScale, 3) +
             " near t = " + TimeText(check.time, scale.span, 2) + ": two accurate methods disagree";
    // Unknown and Exact fall through to the shared VerdictText, as other methods do.
    case Verdict::Unknown:
    case Verdict::Exact:
      break;
  }
  return VerdictText(check, scale);
}

std::string AccurateMethodHintText() { return "The accurate method draws it: View, Method Accurate"; }

std::string CurveStatusText(const SessionCurve& curve, const PlotScale& scale) {
  if (curve.sampledAt.method == Method::Accurate) {
    // The exact account needs both the exact flag and a structure to read.
    if (curve.exact && curve.structure) return ExactText(*curve.structure, curve.sampledAt.response);
    return NumericalVerdictText(curve.check, scale);
  }
  std::string text = VerdictText(curve.check, scale);
  // The hint follows only an Inaccurate verdict; the accurate method never gets it.
  if (curve.check.verdict == Verdict::Inaccurate) text += ".  " + AccurateMethodHintText();
  return text;
}

}  // namespace tdplot
