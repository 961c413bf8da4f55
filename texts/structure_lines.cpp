/*
 * Builds the command-line lines about a curve's structure and its poles. StructureLines writes one
 * kind line, whose detail comes from Detail, and then, only for a trusted structure, one line per
 * impulse of the requested response. PoleLines writes the poles, and for an F of one term its
 * zeros and gain, again only when the structure is trusted. Every line ends with a tab, the
 * expression and a newline.
 */
#include "texts/structure_lines.h"

#include <vector>

#include "accurate/poles.h"
#include "accurate/response_split.h"
#include "texts/text_format.h"

namespace tdplot {
namespace {

std::string Detail(const CurveStructure& structure) {
  const StructureAnalysis& analysis = structure.analysis;
  // The numerical kind gives its reason before trust is looked at.
  if (analysis.kind == StructureKind::Numerical) return analysis.reason;
  // A structure that was found but is not trusted reports the self-check's mismatch instead of its
  // order.
  if (!structure.check.trusted) return Format("self-check %.3g", structure.check.mismatch);
  std::string detail = Format("order %zu", PolesOf(analysis.structure).poles.size());
  if (analysis.kind == StructureKind::Delayed) {
    const std::vector<double> delays = Delays(analysis.structure);
    detail += delays.size() == 1 ? ", delay" : ", delays";
    // Each delay is printed with 17 significant digits, as the other numbers are.
    for (const double t : delays) detail += Format(" %.17g", t);
  }
  return detail;
}

void AddRootLines(std::string& lines, const char* kind, const std::vector<Complex>& roots,
                  const std::string& expression) {
  for (const Complex r : roots) lines += Format("%s\t%.17g\t%.17g\t", kind, r.re, r.im) + expression + "\n";
}

}  // namespace

StructureKind TrustedKind(const CurveStructure& structure) {
  // The kind line goes through this, so an untrusted rational structure prints as numerical with
  // its mismatch as detail.
  return structure.Trusted() ? structure.analysis.kind : StructureKind::Numerical;
}

std::string StructureLines(const CurveStructure& structure, Response response, const std::string& expression) {
  std::string lines =
      std::string(StructureKindName(TrustedKind(structure))) + "\t" + Detail(structure) + "\t" + expression + "\n";
  if (!structure.Trusted()) return lines;
  for (const Impulse& impulse : ResponseImpulses(structure.analysis.structure, response)) {
    lines +=
        Format("impulse\t%.17g\t%d\t%.17g\t", impulse.weight, impulse.derivative, impulse.time) + expression + "\n";
  }
  return lines;
}

std::string PoleLines(const CurveStructure& structure, const std::string& expression) {
  if (!structure.Trusted()) return {};
  const PolesZerosGain pzg = PolesOf(structure.analysis.structure);
  std::string lines;
  AddRootLines(lines, "pole", pzg.poles, expression);
  if (pzg.oneTerm) {
    AddRootLines(lines, "zero", pzg.zeros, expression);
    // The 0 fills the imaginary column, so the gain line has the same four fields as a pole line.
    lines += Format("gain\t%.17g\t0\t", pzg.gain) + expression + "\n";
  }
  return lines;
}

}  // namespace tdplot
