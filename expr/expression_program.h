// The evaluation of a parsed expression (expression.h): its tree compiled
// into a flat program of steps, and the loop that runs it.  Inline, so
// that the transfer function of an expression (expression_function.h)
// compiles the loop into its own call.  Internal to expr/.
//
// Method and weak points:
// - An accumulator machine: the steps take the tree in evaluation order
//   (operands left to right; a chain "a+b-c" as its first operand, then
//   each right operand and its operation) and compute in an accumulator
//   that stays in registers.  A right operand that is a number or a
//   variable is part of its operation's step; any other is computed in the
//   accumulator while the left operand waits in a slot.
// - Every step knows the slot that computing while parsing wrote its value
//   into; slot 0 is the caller's result, and a step of slot 0 writes the
//   result as that walk did.  So the values, the running value a failure
//   leaves in the result (1+2+q: 3) and the first failure or fault are
//   those of that walk, in the same order.
// - Slots grow only with nesting (at most MaxNestingDepth levels), and
//   live with the expression: the loop keeps only plain values on its
//   frame.
// - No recursion and no call per node; one switch per step.
// - Values follow the plain Complex formulas (complex.h): no scaling
//   against overflow, every power goes through pow.  Nothing is folded but
//   the literals' values, which cannot fault.
// - Floating-point faults are not handled here: under RunTrapped they jump
//   straight out of the loop, so nothing with a destructor lives on its
//   frame, and a fault leaves the result as far as it had got.  A step
//   changes the result only once its value is complete, except a
//   division, which stores the real part of the quotient once the products
//   for the imaginary part are computed, before their difference and its
//   division: what computing while parsing left in the result when one of
//   those two faulted.
#pragma once

#include "expr/complex.h"
#include "expr/evaluator_state.h"
#include "expr/evaluator_tables.h"
#include "expr/expression.h"
#include "expr/fp_order.h"

namespace tdplot {

class ExpressionProgram {
 public:
  using Step = Expression::Step;
  using StepKind = Expression::StepKind;

  // Runs the program of e against state into result, which first becomes
  // 0+0i; on success "ans" takes the result.  With s: the value the caller
  // has just stored in state as "s", read from here as long as no step can
  // have changed it.
  [[gnu::always_inline]] static inline int Run(const Expression& e, EvaluatorState& state, Complex& result,
                                               int& errorOffset, const Complex* s = nullptr) {
    if (e.changesVariables_) s = nullptr;
    result = Complex();
    const Expression::Name* names = e.names_.data();
    Complex* slots = e.slots_.data();
    Complex acc;
    Complex right;
    for (const Step* step = e.steps_.data();; ++step) {
      switch (step->kind) {
        case StepKind::Number:
          acc = step->value;
          break;
        case StepKind::Variable: {
          const Complex* value = VariableOf(step, state, names, s);
          if (value == nullptr) {
            errorOffset = step->offset;
            return StatusUnknownVariable;
          }
          acc = Read(*value);
          break;
        }
        case StepKind::Push:
          slots[step->slot] = acc;
          continue;
        case StepKind::VariablePowerNumber: {
          const Complex* value = VariableOf(step, state, names, s);
          if (value == nullptr) {
            errorOffset = step->offset;
            return StatusUnknownVariable;
          }
          const Complex base = Read(*value);
          if ((step->after & Expression::kToResult) != 0) result = base;
          acc = pow(base, step->value);
          break;
        }
        case StepKind::Negate:
          acc = -acc;
          break;
        case StepKind::AddPushed:
          acc = slots[step->slot] + acc;
          break;
        case StepKind::AddNumber:
          acc = acc + step->value;
          break;
        case StepKind::SubtractPushed:
          acc = slots[step->slot] - acc;
          break;
        case StepKind::SubtractNumber:
          acc = acc - step->value;
          break;
        case StepKind::MultiplyPushed:
          acc = slots[step->slot] * acc;
          break;
        case StepKind::MultiplyNumber:
          acc = acc * step->value;
          break;
        case StepKind::DividePushed:
          if (IsZero(acc)) return DivideByZero(step, errorOffset);
          acc = Quotient(slots[step->slot], acc, (step->after & Expression::kToResult) != 0 ? &result : nullptr);
          break;
        case StepKind::DivideNumber:
          if (IsZero(step->value)) return DivideByZero(step, errorOffset);
          acc = Quotient(acc, step->value, (step->after & Expression::kToResult) != 0 ? &result : nullptr);
          break;
        case StepKind::RemainderPushed:
          if (IsZero(acc)) return DivideByZero(step, errorOffset);
          acc = fmod(slots[step->slot], acc);
          break;
        case StepKind::RemainderNumber:
          if (IsZero(step->value)) return DivideByZero(step, errorOffset);
          acc = fmod(acc, step->value);
          break;
        case StepKind::PowerPushed:
          acc = pow(slots[step->slot], acc);
          break;
        case StepKind::PowerNumber:
          acc = pow(acc, step->value);
          break;
        case StepKind::AddNumberLeft:
          acc = step->value + acc;
          break;
        case StepKind::SubtractNumberLeft:
          acc = step->value - acc;
          break;
        case StepKind::MultiplyNumberLeft:
          acc = step->value * acc;
          break;
        case StepKind::DivideNumberLeft:
          if (IsZero(acc)) return DivideByZero(step, errorOffset);
          acc = Quotient(step->value, acc, (step->after & Expression::kToResult) != 0 ? &result : nullptr);
          break;
        case StepKind::RemainderNumberLeft:
          if (IsZero(acc)) return DivideByZero(step, errorOffset);
          acc = fmod(step->value, acc);
          break;
        case StepKind::PowerNumberLeft:
          acc = pow(step->value, acc);
          break;
        case StepKind::AddVariable:
          if (!Right(step, state, names, s, right, errorOffset)) return StatusUnknownVariable;
          acc = acc + right;
          break;
        case StepKind::SubtractVariable:
          if (!Right(step, state, names, s, right, errorOffset)) return StatusUnknownVariable;
          acc = acc - right;
          break;
        case StepKind::MultiplyVariable:
          if (!Right(step, state, names, s, right, errorOffset)) return StatusUnknownVariable;
          acc = acc * right;
          break;
        case StepKind::DivideVariable:
          if (!Right(step, state, names, s, right, errorOffset)) return StatusUnknownVariable;
          if (IsZero(right)) return DivideByZero(step, errorOffset);
          acc = Quotient(acc, right, (step->after & Expression::kToResult) != 0 ? &result : nullptr);
          break;
        case StepKind::RemainderVariable:
          if (!Right(step, state, names, s, right, errorOffset)) return StatusUnknownVariable;
          if (IsZero(right)) return DivideByZero(step, errorOffset);
          acc = fmod(acc, right);
          break;
        case StepKind::PowerVariable:
          if (!Right(step, state, names, s, right, errorOffset)) return StatusUnknownVariable;
          acc = pow(acc, right);
          break;
        case StepKind::Call:
          acc = step->count == 1 ? FunctionTable[step->ref].handler1(acc)
                                 : Call(FunctionTable[step->ref], &slots[step->slot + 1]);
          break;
        case StepKind::Assign:
          if (!StoreVariable(state, names[step->ref].text, names[step->ref].length, acc)) {
            errorOffset = step->offset;
            return StatusTooManyVariables;
          }
          continue;
        case StepKind::Remove:
          RemoveVariable(state, names[step->ref].text, names[step->ref].length);
          continue;
        case StepKind::Fail:
          if (step->clearsSlot) result = Complex();
          errorOffset = step->offset;
          return step->ref;
        case StepKind::End:
          state_detail::CopyParts(state.ans, result);
          return StatusOk;
        default:
          __builtin_unreachable();  // every kind has its case; no range check on the dispatch
      }
      // The result follows the values of slot 0, each once it is complete;
      // a left operand waits in its slot.
      if (step->after != Expression::kKeep) {
        if ((step->after & Expression::kToResult) != 0) result = acc;
        if ((step->after & Expression::kPush) != 0) slots[step->slot] = acc;
      }
    }
  }

  // Writes e's program from its tree.
  static void Compile(Expression& e);

 private:
  using Node = Expression::Node;
  struct Writing {
    Expression& e;
    int slotCount;  // the slots pushed to so far, plus one
  };
  // The chain step of op with its operands where `where` says: 0 pushed,
  // 1 a number right, 2 a variable right, 3 a number left.
  static StepKind ChainStep(char op, int where);
  static bool IsS(const Writing& w, int name);
  // Whether a step leaves a new value in the accumulator.
  static bool Computes(StepKind kind);
  // The steps that leave node i in the accumulator, for slot `slot`.
  static void Write(Writing& w, int i, int slot);
  static void WriteChain(Writing& w, int i, int slot);
  static void Push(Writing& w, int to);

  // Where the step's variable is kept: s itself when the step reads "s"
  // and s is given, else by name; nullptr when unknown.
  static const Complex* VariableOf(const Step* step, const EvaluatorState& state, const Expression::Name* names,
                                   const Complex* s) {
    if (s != nullptr && step->isS) return s;
    return ValueOf(state, names[step->ref].text, names[step->ref].length);
  }
  // The step's right operand, a variable; false and the offset when it is
  // unknown.
  static bool Right(const Step* step, const EvaluatorState& state, const Expression::Name* names, const Complex* s,
                    Complex& right, int& errorOffset) {
    const Complex* value = VariableOf(step, state, names, s);
    if (value == nullptr) {
      errorOffset = step->operandOffset;
      return false;
    }
    right = Read(*value);
    return true;
  }

  // A variable's value, part by part: it was stored a moment ago as two
  // parts ("s" for this point), and is read straight from those stores.
  static Complex Read(const Complex& value) {
    double re = value.re;
    double im = value.im;
    fp_order::Settle(re, im);
    return {re, im};
  }

  // A divisor of exactly 0+0i (either zero sign) fails; any other goes to
  // the formula.
  static bool IsZero(Complex divisor) { return divisor.re == 0.0 && divisor.im == 0.0; }
  static int DivideByZero(const Step* step, int& errorOffset) {
    errorOffset = step->offset;
    return StatusDivideByZero;
  }

  // a / b by the steps of operator/ (complex.h).  With early, the real part
  // goes there once the products for the imaginary part are computed.
  static Complex Quotient(Complex a, Complex b, Complex* early) {
    fp_order::Settle(a.re, a.im, b.re, b.im);
    const double D = norm(b);
    const double rr = fp_order::After(D, a.re) * b.re;
    const double ii = fp_order::After(rr, a.im) * b.im;
    double re = (rr + ii) / D;
    double ir = fp_order::After(re, a.im) * b.re;
    double ri = fp_order::After(ir, a.re) * b.im;
    if (early != nullptr) {
      fp_order::Settle(re, ir, ri);
      early->re = re;
      fp_order::AfterStores(ir, ri);
    }
    return {re, (ir - ri) / D};
  }

  static Complex Call(const FunctionRecord& function, const Complex* argument) {
    switch (function.argumentCount) {
      case 1:
        return function.handler1(argument[0]);
      case 2:
        return function.handler2(argument[0], argument[1]);
      case 3:
        return function.handler3(argument[0], argument[1], argument[2]);
      default:
        return function.handler4(argument[0], argument[1], argument[2], argument[3]);
    }
  }
};

}  // namespace tdplot
