// The structure of a typed F: its parsed expression, with the variables'
// values of the moment, brought into the form the accurate method inverts
// exactly (accurate/structure.h),
//     F(s) = sum over i of e^(-s T_i) N_i(s) / D_i(s),
// or the reason it has none.
//
// Method (ours; symbolic evaluation over a small algebra): the tree is
// walked in the evaluator's order, operands left to right, and every node
// becomes either a constant (no s in it, computed with the tool's Complex
// functions as the evaluator computes it) or a sum of delayed ratios of
// real polynomials, kept tidied (structure.h: one term per delay, shared
// powers of s cancelled).  The rules:
//   s                      one term s/1
//   a number, a variable   a constant (the variable's value in the state;
//                          "ans" changes with every evaluation: none)
//   a + b, a - b, -a       the terms added, negated
//   a * b                  every term of a times every term of b, delays
//                          added: (1-Exp(-s))^2 has three terms
//   a / b                  b must be one term: a times its reciprocal, whose
//                          delay is -T_b, so every delay of the result must
//                          stay >= 0; dividing by a sum of two or more delay
//                          terms (1/(1-Exp(-s)), a series of echoes) has
//                          none
//   a ^ n                  n a constant integer (negative too: one term, as
//                          for a division), by repeated squaring
//   Exp(c - T*s)           c and T real constants, T >= 0: e^c e^(-sT);
//                          b ^ (c - T*s) for a constant b > 0 alike, as
//                          the evaluator computes it through e^(x Log b)
//   f(constant)            the constant f computes
// A constant meets the polynomials only if it is real and finite.
// Everything else has no structure: a function of s (Sqrt(s),
// Cosh(Sqrt(s))), a power of s that is not an integer (s^0.5), a complex
// constant, an advance (Exp(s)), "%" with s in it, an Error node, a
// removal, an assignment to s.  The reason names the first such part, in
// the evaluator's order, as text (structure/node_text.h).
//
// Assignments inside the text follow the evaluator's order: "name = x"
// stores x's value (a constant or a structured value) in an overlay of
// the variables that later reads in the same text see; the caller's
// variables are only read.  A text that reads a name before assigning it
// reads the state's value, as its first evaluation does; later evaluations
// see the assigned one, which the self-check then catches.
//
// Guards keep any text, however long or strange, quick: a degree above
// kMaxStructureDegree in any numerator or denominator gives the reason
// "degree", more than kMaxStructureTerms terms "terms", a coefficient that
// is not finite "overflow", and a text of more than kMaxStructureNodes
// nodes "length".
//
// Where it is weak:
// - Nothing is simplified beyond the tidying: (s+1)/(s+1) keeps its
//   cancelling pole and zero, which the exact response carries along.
// - Coefficients are rounded at every step, as the evaluator rounds;
//   expanding (s+1)^40 loses digits that the evaluator's pow keeps.  The
//   self-check against the evaluator's own F (structure_check.h) decides
//   whether the result is trusted.
// - The integer powers are exact products, while the evaluator computes
//   every power through logarithms: the two agree to rounding, not bits.
#pragma once

#include <string>

#include "accurate/structure.h"
#include "accurate/structure_check.h"
#include "expr/evaluator_state.h"
#include "expr/expression.h"

namespace tdplot {

inline constexpr int kMaxStructureDegree = 60;
inline constexpr int kMaxStructureTerms = 64;
inline constexpr int kMaxStructureNodes = 2000;

enum class StructureKind {
  Rational,   // one term without delay (or F = 0)
  Delayed,    // a delay, or several terms
  Numerical,  // no structure
};

// "rational", "delayed", "numerical".
const char* StructureKindName(StructureKind kind);

struct StructureAnalysis {
  StructureKind kind = StructureKind::Numerical;
  Structure structure;  // tidied; no terms when Numerical
  std::string reason;   // Numerical: the part without structure, or a guard's word
};

// Reads variables only; the analysis changes no variable and no "ans".
StructureAnalysis AnalyseStructure(const Expression& expression, const EvaluatorState& variables);

// The analysis and its self-check: F is the expression evaluated against a
// copy of variables, as the Plot that draws it would evaluate it first.
struct CurveStructure {
  StructureAnalysis analysis;
  StructureCheck check;  // untrusted, infinite mismatch, when Numerical

  // The exact response may be drawn.
  bool Trusted() const { return analysis.kind != StructureKind::Numerical && check.trusted; }
};
// Runs the floating-point traps for the probes (structure_check.h): not
// for use inside a trapped region.
CurveStructure AnalyseCurve(const Expression& expression, const EvaluatorState& variables);

}  // namespace tdplot
