// tdplot-cli's lines about a curve's structure, after each drawn
// expression (fields TAB-separated, numbers %.17g, EXPRESSION last):
//   --structure  KIND DETAIL EXPRESSION: rational, delayed or numerical;
//                the order (the number of poles of F) and the delays, or
//                the reason there is none (the part without structure, a
//                guard's word, or the self-check's mismatch when the
//                evaluator's F disagrees with the structure found).  Then
//                one line per impulse of the response shown:
//                impulse WEIGHT DERIVATIVE TIME EXPRESSION.
//   --poles      pole RE IM EXPRESSION for each pole of F (ordered by real
//                part, then imaginary part; repeated poles repeated), and
//                for an F of one term its zeros, zero RE IM EXPRESSION,
//                and gain K 0 EXPRESSION; nothing for an F without a
//                trusted structure.
#pragma once

#include <string>

#include "laplace/response.h"
#include "structure/structure_analysis.h"

namespace tdplot {

// The kind the accurate method goes by: the analysis's when the self-check
// trusts it, numerical otherwise.
StructureKind TrustedKind(const CurveStructure& structure);

std::string StructureLines(const CurveStructure& structure, Response response, const std::string& expression);
std::string PoleLines(const CurveStructure& structure, const std::string& expression);

}  // namespace tdplot
