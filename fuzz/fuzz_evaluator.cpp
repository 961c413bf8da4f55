// Fuzz target: the expression evaluator on arbitrary text, under the
// floating-point traps as the Plot command runs it.
//
// Input: the text is everything up to the first NUL byte (at most
// kMaxText bytes).  The bytes after that NUL, when there are any, bind "s"
// before the evaluation, so that texts over s are computed and not just
// rejected as an unknown variable:
//   - 16 or more bytes: two raw doubles (real, imaginary), any bit pattern,
//     infinities and NaNs included;
//   - 2 to 15 bytes: a small value on a grid of 1/4 from two signed bytes,
//     the kind of point the sampler asks for (0 included);
//   - 0 or 1 byte: s is left unbound.
//
// The evaluator's tables are reset before every input, so each input is
// reproducible on its own.  A text can still fill the variable table by
// itself ("(a=1)+(b=1)+..."), which covers the full-table path.
//
// Properties:
//   - the evaluation ends in a status 0..9 or in one of the three faults
//     (invalid operation, division by zero, overflow), never otherwise;
//   - on a failure status, -1 <= errorOffset < length, -1 only for an
//     empty text; status 9 exactly when the text is empty or blank;
//   - evaluating the same text again after resetting gives the same
//     outcome, bit for bit: nothing that a fault or a failure left behind
//     leaks into the next evaluation;
//   - the parsed tree agrees with the evaluator that computed while it
//     parsed (tests/expr/reference_evaluator.h): the same fault or status
//     and offset, the same variables and "ans" afterwards, and without a
//     fault the same result (any NaN equal to any NaN: which NaN a step
//     with two NaN operands passes on is the compiler's choice).
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "expr/evaluate_trapped.h"
#include "expr/evaluator.h"
#include "expr/float_traps.h"
#include "fuzz/fuzz_check.h"
#include "tests/expr/reference_evaluator.h"

namespace tdplot {
namespace {

constexpr std::size_t kMaxText = 4096;

// The outcome of one text, from a fresh table.
TrappedEvaluation EvaluateFresh(const char* text, bool bindS, Complex s) {
  ResetEvaluator();
  if (bindS) FuzzRequire(SetVariable("s", s) == 1, "SetVariable(\"s\") failed on an empty table");
  return EvaluateTrapped(text);
}

bool IsBlank(const char* text) {
  for (; *text != '\0'; ++text) {
    if (*text != ' ' && *text != '\t') return false;
  }
  return true;
}

bool SameBits(Complex a, Complex b) { return std::memcmp(&a, &b, sizeof a) == 0; }

bool SameValue(double a, double b) { return (std::isnan(a) && std::isnan(b)) || std::memcmp(&a, &b, sizeof a) == 0; }
bool SameValue(Complex a, Complex b) { return SameValue(a.re, b.re) && SameValue(a.im, b.im); }

bool SameVariables(const EvaluatorState& a, const EvaluatorState& b) {
  for (int i = 0; i < MaxVariables; ++i) {
    if (std::strncmp(a.variables[i].name, b.variables[i].name, sizeof a.variables[i].name) != 0 ||
        !SameValue(a.variables[i].value, b.variables[i].value)) {
      return false;
    }
  }
  return SameValue(a.ans, b.ans);
}

// The tree's outcome (EvaluateFresh, the module state after it) against
// the reference's from the same start.
void CheckAgainstReference(const char* text, bool bindS, Complex s, const TrappedEvaluation& tree) {
  EvaluatorState start{};
  if (bindS) StoreVariable(start, "s", 1, s);
  reference::RestoreState(start);
  TrappedEvaluation old;
  old.status = -1;
  old.fault = RunTrapped([text, &old] { old.status = reference::EvaluateExpression(text, old.result, old.offset); });
  FuzzRequire(old.fault == tree.fault && old.status == tree.status,
              "tree: fault %d status %d; reference: fault %d status %d", static_cast<int>(tree.fault), tree.status,
              static_cast<int>(old.fault), old.status);
  if (tree.fault == CommandFault::None && tree.status != StatusOk) {
    FuzzRequire(old.offset == tree.offset, "tree stops at %d, reference at %d", tree.offset, old.offset);
  }
  if (tree.fault == CommandFault::None) {
    FuzzRequire(SameValue(old.result, tree.result), "tree gives %g%+gi, reference %g%+gi", tree.result.re,
                tree.result.im, old.result.re, old.result.im);
  }
  FuzzRequire(SameVariables(reference::SaveState(), SaveEvaluatorState()), "the variables or ans differ");
}
void CheckOutcome(const TrappedEvaluation& o, const char* text, int length) {
  const bool isFault = o.fault == CommandFault::InvalidOperation || o.fault == CommandFault::DivideByZero ||
                       o.fault == CommandFault::Overflow;
  FuzzRequire(o.fault == CommandFault::None || isFault, "RunTrapped ended with fault %d",
              static_cast<int>(o.fault));
  if (isFault) return;
  FuzzRequire(o.status >= 0 && o.status <= 9, "status %d outside 0..9", o.status);
  FuzzRequire((o.status == StatusEmptyExpression) == IsBlank(text),
              "status %d for a text that is%s blank (length %d)", o.status, IsBlank(text) ? "" : " not",
              length);
  if (o.status == StatusOk) return;
  FuzzRequire(o.offset >= -1 && o.offset < length, "status %d: errorOffset %d outside -1..%d", o.status, o.offset,
              length - 1);
  FuzzRequire(o.offset != -1 || length == 0, "status %d: errorOffset -1 for a text of length %d", o.status,
              length);
}

}  // namespace
}  // namespace tdplot

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace tdplot;
  if (size > kMaxText) return 0;
  static char text[kMaxText + 1];
  std::memcpy(text, data, size);
  text[size] = '\0';
  const std::size_t length = std::strlen(text);

  // The bytes after the first NUL choose s.
  const std::uint8_t* tail = data + length + 1;
  const std::size_t tailSize = length < size ? size - length - 1 : 0;
  Complex s;
  if (tailSize >= 16) {
    double re = 0.0;
    double im = 0.0;
    std::memcpy(&re, tail, sizeof re);
    std::memcpy(&im, tail + 8, sizeof im);
    s = Complex(re, im);
  } else if (tailSize >= 2) {
    s = Complex(static_cast<std::int8_t>(tail[0]) / 4.0, static_cast<std::int8_t>(tail[1]) / 4.0);
  }
  const bool bindS = tailSize >= 2;

  const TrappedEvaluation first = EvaluateFresh(text, bindS, s);
  CheckOutcome(first, text, static_cast<int>(length));

  const TrappedEvaluation again = EvaluateFresh(text, bindS, s);
  FuzzRequire(again.fault == first.fault && again.status == first.status,
              "second evaluation differs: fault %d status %d, before fault %d status %d",
              static_cast<int>(again.fault), again.status, static_cast<int>(first.fault), first.status);
  if (first.fault == CommandFault::None && first.status != StatusOk) {
    FuzzRequire(again.offset == first.offset, "second evaluation stops at %d, before at %d", again.offset,
                first.offset);
  }
  if (first.fault == CommandFault::None && first.status == StatusOk) {
    FuzzRequire(SameBits(again.result, first.result), "second evaluation gives another value");
  }
  CheckAgainstReference(text, bindS, s, again);
  return 0;
}
