// A parsed expression: its evaluation (expression_program.h) and its
// read-only view.
#include "expr/expression.h"

#include <string>

#include "expr/evaluator_tables.h"
#include "expr/expression_program.h"

namespace tdplot {

// The empty text parses to one Error node with StatusEmptyExpression, so a default Expression
// evaluates to that status at offset -1.
Expression::Expression() { Parse(""); }

Expression::Expression(const char* text) { Parse(text); }

// Parse needs a terminated text, so the view is copied into a std::string first; a NUL inside the
// view ends the text there.
Expression::Expression(std::string_view text) { Parse(std::string(text).c_str()); }

int Expression::Evaluate(EvaluatorState& state, Complex& result, int& errorOffset) const {
  return ExpressionProgram::Run(*this, state, result, errorOffset);
}

// ---- The view ----

NodeKind ExpressionNode::Kind() const { return expression_->nodes_[static_cast<std::size_t>(index_)].kind; }

double ExpressionNode::Value() const { return expression_->nodes_[static_cast<std::size_t>(index_)].value; }

std::string_view ExpressionNode::Name() const {
  const Expression::Node& n = expression_->nodes_[static_cast<std::size_t>(index_)];
  switch (n.kind) {
    case NodeKind::Call:
      // A Call keeps its function's index in ref, so the name is the table's spelling rather than
      // the text's.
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
      // An Error's own operand a, present for a missing ")" or leftover text, comes before its
      // count temporaries from operands_.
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
      // With a >= 0, child 0 is a and child i is list entry i-1, so for count 2 Child(2) is
      // operands_[list+1].
      return n.a >= 0 ? (i == 0 ? ExpressionNode(expression_, n.a) : operand(i - 1)) : operand(i);
    default:
      // Binary and Power read a and b; Negate and Assignment have only child 0.
      return {expression_, i == 0 ? n.a : n.b};
  }
}

int ExpressionNode::Status() const {
  const Expression::Node& n = expression_->nodes_[static_cast<std::size_t>(index_)];
  // Only Error nodes carry a status; failures at a Variable or a divisor appear only when the
  // expression is evaluated.
  return n.kind == NodeKind::Error ? n.status : StatusOk;
}

int ExpressionNode::Offset() const { return expression_->nodes_[static_cast<std::size_t>(index_)].offset; }

}  // namespace tdplot
