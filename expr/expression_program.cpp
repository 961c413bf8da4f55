// The tree of an expression compiled into its program (expression_program.h).
#include "expr/expression_program.h"

#include <algorithm>

namespace tdplot {

ExpressionProgram::StepKind ExpressionProgram::ChainStep(char op, int where) {
  StepKind pushed = StepKind::PowerPushed;
  switch (op) {
    case '+':
      pushed = StepKind::AddPushed;
      break;
    case '-':
      pushed = StepKind::SubtractPushed;
      break;
    case '*':
      pushed = StepKind::MultiplyPushed;
      break;
    case '/':
      pushed = StepKind::DividePushed;
      break;
    case '%':
      pushed = StepKind::RemainderPushed;
      break;
    default:
      break;
  }
  // The four kinds of an operation follow each other.
  return static_cast<StepKind>(static_cast<int>(pushed) + where);
}

// The chain's first operand, then each right operand with its operation:
// a number or a variable within the step, anything else computed while the
// running value waits in the chain's slot.
void ExpressionProgram::WriteChain(Writing& w, int i, int slot) {
  std::vector<Step>& steps = w.e.steps_;
  const auto node = [&w](int k) -> const Node& { return w.e.nodes_[static_cast<std::size_t>(k)]; };
  const int start = node(i).chainStart;
  const Node& first = node(node(start).a);
  const Node& firstRight = node(node(start).b);
  int j = start;
  if (slot != 0 && first.kind == NodeKind::Number && firstRight.kind != NodeKind::Number &&
      firstRight.kind != NodeKind::Variable) {
    // 10*s^3 in a slot nobody sees: the number joins the operation, after
    // the operand it would otherwise wait for.
    Write(w, node(start).b, slot + 1);
    steps.push_back({.kind = ChainStep(node(start).op, 3), .slot = slot, .offset = node(start).offset,
                     .value = Complex(first.value, 0.0)});
    ++j;
  } else {
    Write(w, node(start).a, slot);
  }
  for (; j <= i; ++j) {
    const Node& link = node(j);
    const Node& right = node(link.b);
    if (right.kind == NodeKind::Number && link.op == '^' && j == start && steps.back().kind == StepKind::Variable &&
        steps.back().slot == slot) {
      // s^2: the variable just loaded raised to a number, in one step.
      steps.back().kind = StepKind::VariablePowerNumber;
      steps.back().value = Complex(right.value, 0.0);
      continue;
    }
    Step step{.kind = ChainStep(link.op, 0), .slot = slot, .offset = link.offset};
    if (right.kind == NodeKind::Number) {
      step.kind = ChainStep(link.op, 1);
      step.value = Complex(right.value, 0.0);
    } else if (right.kind == NodeKind::Variable) {
      step.kind = ChainStep(link.op, 2);
      step.isS = IsS(w, right.ref);
      step.ref = right.ref;
      step.operandOffset = right.offset;
    } else {
      Push(w, slot);
      Write(w, link.b, slot + 1);
    }
    steps.push_back(step);
  }
}

// The value just computed waits in slot `to`: the step that computed it
// keeps it there, or a push step does (after an assignment, whose step
// hands on the value unchanged).
void ExpressionProgram::Push(Writing& w, int to) {
  std::vector<Step>& steps = w.e.steps_;
  w.slotCount = std::max(w.slotCount, to + 1);
  Step& last = steps.back();
  if (last.slot == to && Computes(last.kind)) {
    last.after = static_cast<std::uint8_t>(last.after | Expression::kPush);
  } else {
    steps.push_back({.kind = StepKind::Push, .slot = to});
  }
}

// Recursion bounded by the nesting of the text, as the parser's: a chain
// is one loop.
void ExpressionProgram::Write(Writing& w, int i, int slot) {
  const Node& n = w.e.nodes_[static_cast<std::size_t>(i)];
  std::vector<Step>& steps = w.e.steps_;
  switch (n.kind) {
    case NodeKind::Number:
      steps.push_back({.kind = StepKind::Number, .slot = slot, .value = Complex(n.value, 0.0)});
      break;
    case NodeKind::Variable:
      steps.push_back({.kind = StepKind::Variable, .isS = IsS(w, n.ref), .slot = slot, .offset = n.offset, .ref = n.ref});
      break;
    case NodeKind::Negate:
      Write(w, n.a, slot);
      steps.push_back({.kind = StepKind::Negate, .slot = slot});
      break;
    case NodeKind::Binary:
    case NodeKind::Power:
      WriteChain(w, i, slot);
      break;
    case NodeKind::Call:
      // One argument in the accumulator; more each in a slot of its own
      // after the call's slot.
      for (int k = 0; k < n.count; ++k) {
        Write(w, w.e.operands_[static_cast<std::size_t>(n.list + k)], slot + 1 + k);
        if (n.count > 1) Push(w, slot + 1 + k);
      }
      steps.push_back({.kind = StepKind::Call, .count = n.count, .slot = slot, .ref = n.ref});
      break;
    case NodeKind::Assignment:
      w.e.changesVariables_ = true;
      Write(w, n.a, slot);
      steps.push_back({.kind = StepKind::Assign, .slot = slot, .offset = n.offset, .ref = n.ref});
      break;
    case NodeKind::Removal:
      w.e.changesVariables_ = true;
      steps.push_back({.kind = StepKind::Remove, .slot = slot, .ref = n.ref});
      break;
    case NodeKind::Error:
      // The operand before a missing ")" or text left over, for its slot;
      // the arguments of a call that cannot be made, for nothing.
      if (n.a >= 0) Write(w, n.a, slot);
      for (int k = 0; k < n.count; ++k) Write(w, w.e.operands_[static_cast<std::size_t>(n.list + k)], slot + 1 + k);
      steps.push_back({.kind = StepKind::Fail, .clearsSlot = n.clearsSlot, .slot = slot, .offset = n.offset, .ref = n.status});
      break;
  }
}

bool ExpressionProgram::IsS(const Writing& w, int name) {
  const Expression::Name& n = w.e.names_[static_cast<std::size_t>(name)];
  return n.length == 1 && n.text[0] == 's';
}

bool ExpressionProgram::Computes(StepKind kind) {
  switch (kind) {
    case StepKind::Push:
    case StepKind::Assign:
    case StepKind::Remove:
    case StepKind::Fail:
    case StepKind::End:
      return false;
    default:
      return true;
  }
}

void ExpressionProgram::Compile(Expression& e) {
  e.steps_.clear();
  e.changesVariables_ = false;
  Writing w{e, 1};
  Write(w, e.root_, 0);
  // The steps of slot 0 that compute a value hand it to the result.
  for (Step& step : e.steps_) {
    if (step.slot == 0 && Computes(step.kind)) step.after = static_cast<std::uint8_t>(step.after | Expression::kToResult);
  }
  e.steps_.push_back({.kind = StepKind::End});
  e.slots_.resize(static_cast<std::size_t>(w.slotCount));
}

void Expression::Compile() { ExpressionProgram::Compile(*this); }

}  // namespace tdplot
