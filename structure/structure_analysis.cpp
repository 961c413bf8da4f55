#include "structure/structure_analysis.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "expr/complex.h"
#include "expr/evaluator_tables.h"
#include "expr/expression_function.h"
#include "structure/node_text.h"

namespace tdplot {
namespace {

// What a node stands for: a constant, or a tidied sum of delayed ratios.
struct Value {
  bool constant = true;
  Complex c;
  std::vector<Term> terms;
};

Value ConstantValue(Complex c) { return {true, c, {}}; }

// A tidied sum whose every term is a plain number (s/s, s-s+2) is that
// constant: functions and powers may then take it as an argument.
Value TermsValue(std::vector<Term> terms) {
  if (terms.empty()) return ConstantValue(0.0);
  const Term& t = terms.front();
  if (terms.size() == 1 && t.delay == 0 && Degree(t.numerator) <= 0 && Degree(t.denominator) == 0) {
    return ConstantValue(Complex(t.numerator.empty() ? 0.0 : t.numerator[0]) / Complex(t.denominator[0]));
  }
  return {false, {}, std::move(terms)};
}

int LargestDegree(const std::vector<Term>& terms) {
  int largest = 0;
  for (const Term& t : terms) largest = std::max({largest, Degree(t.numerator), Degree(t.denominator)});
  return largest;
}

// Two delays that cancel to the rounding (0.1 + 0.2 - 0.3) cancel exactly.
double DelaySum(double a, double b) {
  const double sum = a + b;
  const double slack = 4 * std::numeric_limits<double>::epsilon() * std::max(std::fabs(a), std::fabs(b));
  return (a < 0) != (b < 0) && std::fabs(sum) <= slack ? 0.0 : sum;
}

std::vector<Term> Negated(std::vector<Term> terms) {
  for (Term& t : terms) t.numerator = Scaled(std::move(t.numerator), -1.0);
  return terms;
}

// 1 / (e^(-sT) N / D) = e^(sT) D / N.
Term Reciprocal(const Term& t) { return {-t.delay, t.denominator, t.numerator}; }

bool UserVariableNamed(const EvaluatorState& state, std::string_view name) {
  return std::any_of(std::begin(state.variables), std::end(state.variables),
                     [name](const VariableRecord& r) { return r.name[0] != '\0' && std::string_view(r.name) == name; });
}

class Analyser {
 public:
  explicit Analyser(const EvaluatorState& state) : state_(state) {}

  std::string reason;  // the first failure's

  std::optional<Value> Walk(ExpressionNode node) {
    if (++visited_ > kMaxStructureNodes) return Fail("length");
    switch (node.Kind()) {
      case NodeKind::Number:
        return ConstantValue(node.Value());
      case NodeKind::Variable:
        return Read(node);
      case NodeKind::Negate: {
        std::optional<Value> a = Walk(node.Child(0));
        if (!a) return a;
        if (a->constant) return ConstantValue(-a->c);
        return TermsValue(Negated(std::move(a->terms)));
      }
      case NodeKind::Binary:
        return WalkChain(node);
      case NodeKind::Power:
        return WalkPower(node);
      case NodeKind::Call:
        return WalkCall(node);
      case NodeKind::Assignment:
        return WalkAssignment(node);
      case NodeKind::Removal:
      case NodeKind::Error:
        break;
    }
    return Fail(NodeText(node));
  }

  // The value as terms for the polynomials: a constant must be real and
  // finite.  node names the operand when it is not.
  std::optional<std::vector<Term>> TermsOf(const Value& v, ExpressionNode node) {
    if (!v.constant) return v.terms;
    if (v.c.im != 0 || !std::isfinite(v.c.re)) {
      Fail(NodeText(node));
      return std::nullopt;
    }
    if (v.c.re == 0) return std::vector<Term>{};
    return std::vector<Term>{{0.0, {v.c.re}, {1.0}}};
  }

 private:
  struct Stored {
    std::string name;
    Value value;
  };

  std::nullopt_t Fail(std::string why) {
    if (reason.empty()) reason = std::move(why);
    return std::nullopt;
  }

  // Tidied (structure.h) with the guards, on every structured result of
  // node; a negative delay, an advance, names node.  Terms of one delay
  // are added one at a time, so that a sum of many ratios stops at the
  // degree guard before its denominators multiply out.
  std::optional<std::vector<Term>> Guarded(ExpressionNode node, std::vector<Term> terms) {
    if (std::any_of(terms.begin(), terms.end(), [](const Term& t) { return t.delay < 0; })) return Fail(NodeText(node));
    std::vector<Term> merged;
    for (Term& term : terms) {
      const auto same = std::find_if(merged.begin(), merged.end(), [&term](const Term& t) {
        return std::fabs(t.delay - term.delay) <= 8 * std::numeric_limits<double>::epsilon() * std::fabs(t.delay);
      });
      if (same == merged.end()) {
        merged.push_back(std::move(term));
        continue;
      }
      Structure pair = Tidied(Structure{{*same, std::move(term)}});
      if (LargestDegree(pair.terms) > kMaxStructureDegree) return Fail("degree");
      merged.erase(same);
      merged.insert(merged.end(), pair.terms.begin(), pair.terms.end());
    }
    Structure tidy = Tidied(Structure{std::move(merged)});
    if (static_cast<int>(tidy.terms.size()) > kMaxStructureTerms) return Fail("terms");
    if (LargestDegree(tidy.terms) > kMaxStructureDegree) return Fail("degree");
    if (!IsValid(tidy)) return Fail("overflow");
    return std::move(tidy.terms);
  }

  std::optional<Value> Made(std::optional<std::vector<Term>> terms) {
    if (!terms) return std::nullopt;
    return TermsValue(std::move(*terms));
  }

  std::optional<Value> Read(ExpressionNode node) {
    const std::string_view name = node.Name();
    if (name == "s") return Value{false, {}, {{0.0, {0.0, 1.0}, {1.0}}}};
    for (auto it = overlay_.rbegin(); it != overlay_.rend(); ++it) {
      if (it->name == name) return it->value;
    }
    // "ans" takes every evaluation's value: F would change from one s to
    // the next.
    if (name == "ans" && !UserVariableNamed(state_, name)) return Fail(NodeText(node));
    Complex value;
    if (!FindValue(state_, name.data(), static_cast<int>(name.size()), value)) return Fail(NodeText(node));
    return ConstantValue(value);
  }

  std::optional<Value> WalkAssignment(ExpressionNode node) {
    std::optional<Value> value = Walk(node.Child(0));
    if (!value) return value;
    // s is bound anew for every evaluation; a text that rebinds it is no
    // function of s alone.
    if (node.Name() == "s") return Fail(NodeText(node));
    overlay_.push_back({std::string(node.Name()), *value});
    return value;
  }

  // A chain "a-b+c" is a left spine of binary nodes: walked as a loop, so
  // that the depth stays that of the text's nesting, as the evaluator's.
  std::optional<Value> WalkChain(ExpressionNode node) {
    std::vector<ExpressionNode> spine;
    ExpressionNode left = node;
    while (left.Kind() == NodeKind::Binary) {
      spine.push_back(left);
      left = left.Child(0);
      if (static_cast<int>(spine.size()) > kMaxStructureNodes) return Fail("length");
    }
    std::optional<Value> value = Walk(left);
    for (auto it = spine.rbegin(); it != spine.rend() && value; ++it) {
      std::optional<Value> right = Walk(it->Child(1));
      if (!right) return right;
      value = Combine(*it, std::move(*value), std::move(*right));
    }
    return value;
  }

  std::optional<Value> Combine(ExpressionNode node, Value a, Value b) {
    const char op = node.Operator();
    if (a.constant && b.constant) {
      switch (op) {
        case '+':
          return ConstantValue(a.c + b.c);
        case '-':
          return ConstantValue(a.c - b.c);
        case '*':
          return ConstantValue(a.c * b.c);
        default:
          // The evaluator refuses an exact zero divisor.
          if (b.c.re == 0 && b.c.im == 0) return Fail(NodeText(node));
          return ConstantValue(op == '/' ? a.c / b.c : fmod(a.c, b.c));
      }
    }
    if (op == '%') return Fail(NodeText(node));
    std::optional<std::vector<Term>> x = TermsOf(a, node.Child(0));
    if (!x) return std::nullopt;
    std::optional<std::vector<Term>> y = TermsOf(b, node.Child(1));
    if (!y) return std::nullopt;
    switch (op) {
      case '+':
        x->insert(x->end(), y->begin(), y->end());
        return Made(Guarded(node, std::move(*x)));
      case '-': {
        std::vector<Term> negated = Negated(std::move(*y));
        x->insert(x->end(), negated.begin(), negated.end());
        return Made(Guarded(node, std::move(*x)));
      }
      case '*':
        return Made(Product(node, *x, *y));
      default:
        return Made(Quotient(node, *x, *y));
    }
  }

  std::optional<std::vector<Term>> Product(ExpressionNode node, const std::vector<Term>& a,
                                           const std::vector<Term>& b) {
    std::vector<Term> product;
    product.reserve(a.size() * b.size());
    for (const Term& p : a) {
      for (const Term& q : b) {
        product.push_back(
            {DelaySum(p.delay, q.delay), Multiply(p.numerator, q.numerator), Multiply(p.denominator, q.denominator)});
      }
    }
    return Guarded(node, std::move(product));
  }

  // a / b for b of one term; a zero b is the evaluator's zero divisor, a
  // sum of delays has no structure, and an advance is no delay.
  std::optional<std::vector<Term>> Quotient(ExpressionNode node, const std::vector<Term>& a,
                                            const std::vector<Term>& b) {
    if (b.size() != 1) return Fail(NodeText(node));
    return Product(node, a, {Reciprocal(b.front())});
  }

  std::optional<Value> WalkPower(ExpressionNode node) {
    std::optional<Value> base = Walk(node.Child(0));
    if (!base) return base;
    std::optional<Value> exponent = Walk(node.Child(1));
    if (!exponent) return exponent;
    if (base->constant && exponent->constant) return ConstantValue(pow(base->c, exponent->c));
    if (!exponent->constant) {
      // b^x = e^(x Log b), a delay for a constant b > 0 and x = c - T*s.
      if (!base->constant || base->c.im != 0 || !(base->c.re > 0)) return Fail(NodeText(node));
      return ExponentialOf(node, *exponent, log(base->c).re);
    }
    const Complex n = exponent->c;
    if (n.im != 0 || !std::isfinite(n.re) || n.re != std::trunc(n.re)) return Fail(NodeText(node));
    return IntegerPower(node, std::move(base->terms), n.re);
  }

  std::optional<Value> IntegerPower(ExpressionNode node, std::vector<Term> base, double n) {
    if (n == 0) return ConstantValue(1.0);
    if (n < 0) {
      // As for a division: one term, and no advance.
      if (base.size() != 1 || base.front().delay != 0) return Fail(NodeText(node));
      base.front() = Reciprocal(base.front());
      n = -n;
    }
    const int degree = LargestDegree(base);
    if (degree > 0 && n > kMaxStructureDegree / degree) return Fail("degree");
    // Two delays or more give at least n + 1 of them.
    if (base.size() >= 2 && n >= kMaxStructureTerms) return Fail("terms");
    if (n > std::numeric_limits<int>::max()) return Fail(NodeText(node));
    // Repeated squaring: the squares never pass the result's degree.
    auto remaining = static_cast<unsigned>(n);
    std::optional<std::vector<Term>> result = std::vector<Term>{{0.0, {1.0}, {1.0}}};
    std::optional<std::vector<Term>> square = std::move(base);
    for (;;) {
      if ((remaining & 1U) != 0) result = Product(node, *result, *square);
      remaining >>= 1U;
      if (!result || remaining == 0) break;
      square = Product(node, *square, *square);
      if (!square) return std::nullopt;
    }
    return Made(std::move(result));
  }

  // e^(x L) for x = c - T*s with real constants: e^(cL) e^(-s T L).  The
  // result must be a delay, not an advance.
  std::optional<Value> ExponentialOf(ExpressionNode node, const Value& x, double L) {
    if (x.terms.size() != 1) return Fail(NodeText(node));
    const Term& t = x.terms.front();
    if (t.delay != 0 || Degree(t.denominator) != 0 || Degree(t.numerator) > 1) return Fail(NodeText(node));
    const double d = t.denominator[0];
    const double c = t.numerator[0] / d;
    const double slope = t.numerator.size() > 1 ? t.numerator[1] / d : 0.0;
    const double delay = -slope * L;
    if (delay < 0 || !std::isfinite(delay)) return Fail(NodeText(node));
    const double factor = std::exp(c * L);
    if (!std::isfinite(factor)) return Fail("overflow");
    return Made(Guarded(node, {{delay, {factor}, {1.0}}}));
  }

  std::optional<Value> WalkCall(ExpressionNode node) {
    const int count = node.ChildCount();
    Value arguments[MaxArguments];
    bool constant = true;
    for (int i = 0; i < count && i < MaxArguments; ++i) {
      std::optional<Value> a = Walk(node.Child(i));
      if (!a) return a;
      constant = constant && a->constant;
      arguments[i] = std::move(*a);
    }
    if (!constant) {
      if (node.Name() == "Exp" && count == 1) return ExponentialOf(node, arguments[0], 1.0);
      return Fail(NodeText(node));
    }
    for (const FunctionRecord* f = FunctionTable; f->argumentCount > 0; ++f) {
      if (node.Name() != f->name || f->argumentCount != count) continue;
      const Value* a = arguments;
      switch (count) {
        case 1:
          return ConstantValue(f->handler1(a[0].c));
        case 2:
          return ConstantValue(f->handler2(a[0].c, a[1].c));
        case 3:
          return ConstantValue(f->handler3(a[0].c, a[1].c, a[2].c));
        case 4:
          return ConstantValue(f->handler4(a[0].c, a[1].c, a[2].c, a[3].c));
        default:
          break;
      }
    }
    return Fail(NodeText(node));
  }

  const EvaluatorState& state_;
  std::vector<Stored> overlay_;  // the text's own assignments, in order
  int visited_ = 0;
};

}  // namespace

const char* StructureKindName(StructureKind kind) {
  static constexpr const char* kNames[] = {"rational", "delayed", "numerical"};
  return kNames[static_cast<int>(kind)];
}

StructureAnalysis AnalyseStructure(const Expression& expression, const EvaluatorState& variables) {
  StructureAnalysis analysis;
  Analyser analyser(variables);
  const ExpressionNode root = expression.Root();
  std::optional<Value> value = analyser.Walk(root);
  std::optional<std::vector<Term>> terms;
  if (value) terms = analyser.TermsOf(*value, root);
  if (!terms) {
    analysis.reason = analyser.reason;
    return analysis;
  }
  analysis.structure.terms = std::move(*terms);
  const bool plain = analysis.structure.terms.size() <= 1 &&
                     (analysis.structure.terms.empty() || analysis.structure.terms[0].delay == 0);
  analysis.kind = plain ? StructureKind::Rational : StructureKind::Delayed;
  return analysis;
}

CurveStructure AnalyseCurve(const Expression& expression, const EvaluatorState& variables) {
  CurveStructure curve;
  curve.analysis = AnalyseStructure(expression, variables);
  if (curve.analysis.kind == StructureKind::Numerical) return curve;
  EvaluatorState copy = variables;
  Complex value;
  const ExpressionFunction F{&expression, &copy, &value, nullptr};
  curve.check = CheckStructure(curve.analysis.structure, FunctionOf(F));
  return curve;
}

}  // namespace tdplot
