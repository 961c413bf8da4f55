// Evaluation of a parsed expression, and its read-only view.
//
// Method and weak points:
// - Each node evaluates into the slot its parent hands it, operands from
//   left to right, right operands into temporaries of their own: the
//   order and the slots of computing while parsing, so the values, the
//   partial results of a failure and the first fault are the same.
// - A chain ("a+b-c") is one loop over its contiguous binary nodes, so the
//   recursion depth is bounded by the nesting of the text (MaxNestingDepth
//   levels of parentheses, arguments and exponents), not by its length.
// - Values follow the plain Complex formulas (complex.h): no scaling
//   against overflow, every power goes through pow (2^3 may miss 8 in the
//   last bits).  Nothing is folded at parse time but the literals' values,
//   which cannot fault.
// - Floating-point faults are not handled here: under RunTrapped they jump
//   straight out of the evaluation, so nothing with a destructor lives in
//   these frames.  Every step is written "slot = slot op operand", as the
//   walk that computed while parsing wrote it: the compiler may store the
//   real part before it computes the imaginary one, and a fault in between
//   then leaves the slot half written, as it did before (the differential
//   test in tests/expr holds the two to the same bits).
#include "expr/expression.h"

#include <string>

#include "expr/evaluator_tables.h"

namespace tdplot {

class ExpressionEvaluation {
 public:
  using Node = Expression::Node;

  ExpressionEvaluation(const Expression& e, EvaluatorState& state)
      : nodes_(e.nodes_.data()), operands_(e.operands_.data()), names_(e.names_.data()), state_(state) {}

  int offset = 0;  // where the failure was, once a status is not StatusOk

  int Evaluate(int index, Complex& slot) {
    const Node& n = nodes_[index];
    switch (n.kind) {
      case NodeKind::Number:
        slot = Complex(n.value, 0.0);
        return StatusOk;
      case NodeKind::Variable: {
        const Expression::Name& name = names_[n.ref];
        if (!FindValue(state_, name.text, name.length, slot)) return Fail(StatusUnknownVariable, n.offset);
        return StatusOk;
      }
      case NodeKind::Negate: {
        const int status = Evaluate(n.a, slot);
        if (status != StatusOk) return status;
        slot = -slot;
        return StatusOk;
      }
      case NodeKind::Binary:
      case NodeKind::Power:
        return EvaluateChain(index, slot);
      case NodeKind::Call:
        return EvaluateCall(n, slot);
      case NodeKind::Assignment: {
        const int status = Evaluate(n.a, slot);
        if (status != StatusOk) return status;
        const Expression::Name& name = names_[n.ref];
        if (!StoreVariable(state_, name.text, name.length, slot)) return Fail(StatusTooManyVariables, n.offset);
        return StatusOk;
      }
      case NodeKind::Removal: {
        const Expression::Name& name = names_[n.ref];
        RemoveVariable(state_, name.text, name.length);
        return StatusOk;  // the slot is left as it is
      }
      case NodeKind::Error:
        return EvaluateError(n, slot);
    }
    return StatusSyntaxError;  // no other kind exists
  }

 private:
  int Fail(int status, int at) {
    offset = at;
    return status;
  }

  // The nodes chainStart .. index: the first one's left operand into the
  // slot, then each right operand into a temporary and into the slot.
  int EvaluateChain(int index, Complex& slot) {
    const int start = nodes_[index].chainStart;
    int status = Evaluate(nodes_[start].a, slot);
    if (status != StatusOk) return status;
    for (int i = start; i <= index; ++i) {
      const Node& n = nodes_[i];
      Complex operand;
      status = Evaluate(n.b, operand);
      if (status != StatusOk) return status;
      switch (n.op) {
        case '+':
          slot = slot + operand;
          break;
        case '-':
          slot = slot - operand;
          break;
        case '*':
          slot = slot * operand;
          break;
        case '^':
          slot = pow(slot, operand);
          break;
        default:  // '/' and '%': a divisor of exactly 0+0i (either zero sign) fails
          if (operand.re == 0.0 && operand.im == 0.0) return Fail(StatusDivideByZero, n.offset);
          slot = n.op == '/' ? slot / operand : fmod(slot, operand);
          break;
      }
    }
    return StatusOk;
  }

  int EvaluateCall(const Node& n, Complex& slot) {
    Complex argument[MaxArguments];
    for (int i = 0; i < n.count; ++i) {
      const int status = Evaluate(operands_[n.list + i], argument[i]);
      if (status != StatusOk) return status;
    }
    const FunctionRecord& function = FunctionTable[n.ref];
    switch (function.argumentCount) {
      case 1:
        slot = function.handler1(argument[0]);
        break;
      case 2:
        slot = function.handler2(argument[0], argument[1]);
        break;
      case 3:
        slot = function.handler3(argument[0], argument[1], argument[2]);
        break;
      default:
        slot = function.handler4(argument[0], argument[1], argument[2], argument[3]);
        break;
    }
    return StatusOk;
  }

  // The operand before a missing ")" into the slot, a call's arguments
  // into temporaries, then the failure.
  int EvaluateError(const Node& n, Complex& slot) {
    if (n.a >= 0) {
      const int status = Evaluate(n.a, slot);
      if (status != StatusOk) return status;
    }
    for (int i = 0; i < n.count; ++i) {
      Complex operand;
      const int status = Evaluate(operands_[n.list + i], operand);
      if (status != StatusOk) return status;
    }
    if (n.clearsSlot) slot = Complex();
    return Fail(n.status, n.offset);
  }

  const Node* nodes_;
  const int* operands_;
  const Expression::Name* names_;
  EvaluatorState& state_;
};

Expression::Expression() { Parse(""); }

Expression::Expression(const char* text) { Parse(text); }

Expression::Expression(std::string_view text) { Parse(std::string(text).c_str()); }

int Expression::Evaluate(EvaluatorState& state, Complex& result, int& errorOffset) const {
  result = Complex();
  ExpressionEvaluation evaluation(*this, state);
  const int status = evaluation.Evaluate(root_, result);
  if (status != StatusOk) {
    errorOffset = evaluation.offset;
    return status;
  }
  state.ans = result;
  return StatusOk;
}

// ---- The view ----

NodeKind ExpressionNode::Kind() const { return expression_->nodes_[static_cast<std::size_t>(index_)].kind; }

double ExpressionNode::Value() const { return expression_->nodes_[static_cast<std::size_t>(index_)].value; }

std::string_view ExpressionNode::Name() const {
  const Expression::Node& n = expression_->nodes_[static_cast<std::size_t>(index_)];
  switch (n.kind) {
    case NodeKind::Call:
      return FunctionTable[n.ref].name;
    case NodeKind::Variable:
    case NodeKind::Assignment:
    case NodeKind::Removal: {
      const Expression::Name& name = expression_->names_[static_cast<std::size_t>(n.ref)];
      return {name.text, static_cast<std::size_t>(name.length)};
    }
    default:
      return {};
  }
}

char ExpressionNode::Operator() const { return expression_->nodes_[static_cast<std::size_t>(index_)].op; }

int ExpressionNode::ChildCount() const {
  const Expression::Node& n = expression_->nodes_[static_cast<std::size_t>(index_)];
  switch (n.kind) {
    case NodeKind::Negate:
    case NodeKind::Assignment:
      return 1;
    case NodeKind::Binary:
    case NodeKind::Power:
      return 2;
    case NodeKind::Call:
      return n.count;
    case NodeKind::Error:
      return (n.a >= 0 ? 1 : 0) + n.count;
    default:
      return 0;
  }
}

ExpressionNode ExpressionNode::Child(int i) const {
  const Expression::Node& n = expression_->nodes_[static_cast<std::size_t>(index_)];
  const auto operand = [&](int k) {
    return ExpressionNode(expression_, expression_->operands_[static_cast<std::size_t>(n.list + k)]);
  };
  switch (n.kind) {
    case NodeKind::Call:
      return operand(i);
    case NodeKind::Error:
      return n.a >= 0 ? (i == 0 ? ExpressionNode(expression_, n.a) : operand(i - 1)) : operand(i);
    default:
      return {expression_, i == 0 ? n.a : n.b};
  }
}

int ExpressionNode::Status() const {
  const Expression::Node& n = expression_->nodes_[static_cast<std::size_t>(index_)];
  return n.kind == NodeKind::Error ? n.status : StatusOk;
}

int ExpressionNode::Offset() const { return expression_->nodes_[static_cast<std::size_t>(index_)].offset; }

}  // namespace tdplot
