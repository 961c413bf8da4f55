/*
 * Tests AnalyseStructure and AnalyseCurve, which sort an expression into rational,
 * delayed-rational or numerical kind. Each structured case is also rebuilt with EvaluateStructure
 * and compared with the evaluator's own F at four complex points, so a wrong tidy-up fails by
 * value and not only by kind. Texts without structure must give the first offending
 * sub-expression, or a limit word, as the reason and leave no terms. Later tests check that
 * analysis leaves the caller's variables untouched, that the self-check withholds trust from a
 * structure the evaluator contradicts, and that extreme texts end without faulting.
 */
#include "structure/structure_analysis.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>

#include "expr/expression.h"
#include "expr/expression_function.h"
#include "expr/float_traps.h"

namespace tdplot {
namespace {

// The variables the cases read: k = 0.5, z = 1 + 2i.
EvaluatorState Variables() {
  // Value-initialised so that unused bytes are zero in every copy, which lets ChangesNoVariable
  // compare whole states with memcmp.
  EvaluatorState state{};
  StoreVariable(state, "k", 1, 0.5);
  StoreVariable(state, "z", 1, Complex(1, 2));
  return state;
}

// One case: a text, the kind it must be found to have, and how many terms the tidied structure
// keeps.
struct KindCase {
  const char* text;
  StructureKind kind;
  int terms;  // of the tidied structure
};

// F rebuilt from the structure against the evaluator at points off the
// axes: the same function, to the rounding of the two ways of computing it.
void ExpectSameF(const char* text, const Structure& structure, const EvaluatorState& variables) {
  const Expression expression(text);
  EvaluatorState state = variables;
  Complex value;
  // F runs the expression against a copy of the variables, so an assignment inside the text
  // changes only that copy.
  const ExpressionFunction F{&expression, &state, &value, nullptr};
  // The points lie off both axes and range from near the origin to |s| near 10, so an error in
  // either the real or the imaginary part shows.
  for (const Complex s : {Complex(0.3, 0.7), Complex(2, -1), Complex(0.05, 3), Complex(4, 9)}) {
    const Complex expected = F(s);
    const Complex rebuilt = EvaluateStructure(structure, s);
    // The bound is absolute below |F| = 1 and relative above it: at |expected| = 100 it allows
    // 1e-12 * 101 = 1.01e-10.
    EXPECT_LE(abs(rebuilt - expected), 1e-12 * (1 + abs(expected))) << text << " at " << s.re << "+" << s.im << "i";
  }
}

TEST(StructureAnalysis, FindsTheStructureOfEveryConstruct) {
  constexpr StructureKind kRational = StructureKind::Rational;
  constexpr StructureKind kDelayed = StructureKind::Delayed;
  // A case such as (a=2)*s/(s+a) passes only if the stored value of a is used wherever a appears,
  // because ExpectSameF checks the rebuilt F by value.
  const KindCase cases[] = {
      {"987/(s^2+3.14*s+987)", kRational, 1},
      {"1/(s+1)^4", kRational, 1},
      {"(1-s)/(s+1)^2", kRational, 1},
      {"(s+2)^2/s", kRational, 1},
      {"10*(0.5*s+1)/(s*(s+1)*(0.05*s+1))", kRational, 1},
      {"1/(s+1)+1/(s+2)-3/(s+3)", kRational, 1},
      {"s^-2", kRational, 1},
      {"1/s^-2", kRational, 1},
      {"s^12", kRational, 1},
      {"0", kRational, 0},
      {"s-s", kRational, 0},
      {"2.5", kRational, 1},
      {"k/(s^2+k*s+1)", kRational, 1},                 // a variable's real value
      {"Sin(Pi/6)*Sqrt(2)/(s+Log(E))", kRational, 1},  // functions of constants
      {"(z-I*2)/(s+1)", kRational, 1},                 // complex parts that cancel
      {"(a=2)*s/(s+a)", kRational, 1},                 // an assignment read later in the text
      {"g=1/(s+1)", kRational, 1},                     // the value an assignment stores
      {"Exp(-s)/Exp(-s)", kRational, 1},               // a delay that cancels
      {"Exp(-s)/(s+1)", kDelayed, 1},
      {"(1-Exp(-2*s))/s", kDelayed, 2},
      {"Exp(-0.5*s)/(s^2+s+1)", kDelayed, 1},
      {"(1-Exp(-s))^2", kDelayed, 3},
      {"(1-Exp(-s))*(1+Exp(-s))/(s+1)", kDelayed, 2},  // 1 - e^(-2s)
      {"Exp(1-2*s)", kDelayed, 1},
      {"E^(-2*s)/(10*s+1)", kDelayed, 1},
      {"Exp(-s)*Exp(-s)^2", kDelayed, 1},
      {"Exp(-0.1*s)*Exp(-0.2*s)/Exp(-0.3*s)", kRational, 1},
  };
  const EvaluatorState variables = Variables();
  for (const KindCase& c : cases) {
    const StructureAnalysis analysis = AnalyseStructure(Expression(c.text), variables);
    EXPECT_EQ(analysis.kind, c.kind) << c.text << ": " << analysis.reason;
    // terms counts the summands after tidying: (1-Exp(-2*s))/s keeps two, one for each delay 0 and
    // 2, Exp(-s)/Exp(-s) cancels to one rational term, and 0 or s-s keeps none.
    EXPECT_EQ(static_cast<int>(analysis.structure.terms.size()), c.terms) << c.text;
    // A found structure carries no reason text.
    EXPECT_TRUE(analysis.reason.empty()) << c.text;
    EXPECT_TRUE(IsValid(analysis.structure)) << c.text;
    ExpectSameF(c.text, analysis.structure, variables);
  }
}

TEST(StructureAnalysis, TheReasonNamesTheFirstPartWithoutStructure) {
  const struct {
    const char* text;
    const char* reason;
  } cases[] = {
      {"Exp(-Sqrt(s))", "Sqrt(s)"},
      {"1/(s*Cosh(Sqrt(s)))", "Sqrt(s)"},
      {"1/Sqrt(s+1)", "Sqrt(s+1)"},
      {"Sin(s)+Sqrt(s)", "Sin(s)"},
      {"s^0.5", "s^0.5"},
      {"s^s", "s^s"},
      {"Exp(s)", "Exp(s)"},  // an advance
      {"2^s", "2^s"},
      {"Exp(-s)^-1", "Exp(-s)^-1"},
      {"1/Exp(-s)", "1/Exp(-s)"},
      {"Exp(-s^2)", "Exp(-s^2)"},
      {"1/(1-Exp(-s))", "1/(1-Exp(-s))"},  // a sum of delays as divisor
      {"z/(s+1)", "z"},                    // a complex variable
      {"I*s", "I"},
      {"s%2", "s%2"},
      {"s=3", "s=3"},
      {"k=", "k="},
      {"q/(s+1)", "q"},  // unknown
      {"ans*s", "ans"},
      {"1/(s-s)", "1/(s-s)"},
      {"1/0+s", "1/0"},
      {"Foo(s)", "Unrecognized function"},
      {"(s+1)^1000", "degree"},
      {"s^61", "degree"},
      {"(1+Exp(-s))^64", "terms"},
      {"1e300*s^2*1e300", "overflow"},
  };
  const EvaluatorState variables = Variables();
  for (const auto& c : cases) {
    const StructureAnalysis analysis = AnalyseStructure(Expression(c.text), variables);
    // Every one of these falls back to numerical. The reason is the first sub-expression without
    // structure, as Sin(s)+Sqrt(s) shows by naming Sin(s), or a limit word: degree for s^61, terms
    // for the 65 terms that (1+Exp(-s))^64 expands to, overflow for a coefficient beyond double
    // range.
    EXPECT_EQ(analysis.kind, StructureKind::Numerical) << c.text;
    EXPECT_EQ(analysis.reason, c.reason) << c.text;
    // No partial structure is left behind when the analysis fails.
    EXPECT_TRUE(analysis.structure.terms.empty()) << c.text;
  }
}

TEST(StructureAnalysis, ChangesNoVariable) {
  const EvaluatorState before = Variables();
  // Assignments to k, to a new a, to ans and to s itself, an incomplete assignment and a text
  // without structure: none may leave a trace in the state passed in.
  for (const char* text : {"k=2", "(a=3)*s/(s+a)", "ans=1/(s+1)", "s=4", "k=", "Sqrt(s)"}) {
    EvaluatorState state = before;
    AnalyseCurve(Expression(text), state);
    EXPECT_EQ(std::memcmp(&state, &before, sizeof state), 0) << text;
  }
  // No floating-point trap region may still be open once the analyses return.
  EXPECT_FALSE(InsideTrappedRegion());
}

// The self-check holds the structure to the F the evaluator computes.
TEST(StructureAnalysis, TheSelfCheckDecidesWhatIsTrusted) {
  const EvaluatorState variables = Variables();
  // The delayed lag is found exactly, so its structure and the evaluator's F agree to rounding.
  const CurveStructure lag = AnalyseCurve(Expression("Exp(-2*s)/(10*s+1)"), variables);
  EXPECT_TRUE(lag.Trusted());
  EXPECT_LE(lag.check.mismatch, 1e-14);
  // k is read as 0.5 before the text stores 2 in it: the first evaluation
  // is (s+0.5)*2, every later one (s+2)*2.
  const CurveStructure late = AnalyseCurve(Expression("(s+k)*(k=2)"), variables);
  // The kind is still found, but the two readings of k differ by 3 at every s, so the self-check
  // withholds trust.
  EXPECT_EQ(late.analysis.kind, StructureKind::Rational);
  EXPECT_FALSE(late.Trusted());
  EXPECT_GT(late.check.mismatch, 0.1);
  const CurveStructure none = AnalyseCurve(Expression("Sqrt(s)"), variables);
  // With no structure found there is nothing to trust.
  EXPECT_FALSE(none.Trusted());
}

// Texts at the edges: each gives an answer, at once, and nothing faults.
TEST(StructureAnalysis, OddTextsEndQuickly) {
  // chain and product hold 20001 terms and factors, nested wraps s in 180 parentheses, and echoes
  // sums 1 and 40 delayed first-order terms.
  std::string chain = "s";
  for (int i = 0; i < 20000; ++i) chain += "+s";
  std::string product = "s";
  for (int i = 0; i < 20000; ++i) product += "*s";
  std::string nested(180, '(');
  nested += "s" + std::string(180, ')');
  std::string echoes = "1";
  for (int i = 1; i <= 40; ++i) echoes += "+Exp(-" + std::to_string(i) + "*s)/(s+" + std::to_string(i) + ")";
  // Limits are tested from both sides: s^12 is rational where (s+1)^1000 is not, an int-sized
  // exponent of Exp(-s) stays delayed where s^1e300 does not, and echoes alone is delayed while
  // its square is numerical.
  const struct {
    std::string text;
    StructureKind kind;
  } cases[] = {
      {"1e300/(s+1e-300)", StructureKind::Rational},
      {"1e-300*s/(1e300*s^2+1)", StructureKind::Rational},
      {"1/(s+1)^40", StructureKind::Rational},
      {"(s+1)/(s+1)", StructureKind::Rational},
      {"(s+2)/((s+2)*(s+3))", StructureKind::Rational},
      {"1/(1-Exp(-s))", StructureKind::Numerical},
      {"Exp(s)", StructureKind::Numerical},
      {"0", StructureKind::Rational},
      {"s^12", StructureKind::Rational},
      {"(s+1)^1000", StructureKind::Numerical},
      {"Exp(-s)^2147483647", StructureKind::Delayed},
      {"s^1e300", StructureKind::Numerical},
      {chain, StructureKind::Numerical},    // too long
      {product, StructureKind::Numerical},  // too long
      {nested, StructureKind::Rational},
      {echoes, StructureKind::Delayed},
      {"(" + echoes + ")*(" + echoes + ")", StructureKind::Numerical},
  };
  const EvaluatorState variables = Variables();
  for (const auto& c : cases) {
    const CurveStructure curve = AnalyseCurve(Expression(c.text), variables);
    // Only the first 60 characters of a long text go into a failure message.
    EXPECT_EQ(curve.analysis.kind, c.kind) << c.text.substr(0, 60) << ": " << curve.analysis.reason;
    EXPECT_TRUE(IsValid(curve.analysis.structure)) << c.text.substr(0, 60);
  }
  // The long and extreme texts too must leave no trap region open.
  EXPECT_FALSE(InsideTrappedRegion());
}

}  // namespace
}  // namespace tdplot
