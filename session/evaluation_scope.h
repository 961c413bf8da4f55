// What an evaluation on the side must leave as it found: the variables,
// "ans", the latest value and the latest expression.  Checks, Auto choices
// and the frequency view evaluate inside one.
#pragma once

#include <cstring>

#include "time_view/plot_command.h"
#include "expr/evaluator.h"

namespace tdplot {

class EvaluationScope {
 public:
  EvaluationScope() : state_(SaveEvaluatorState()), transferValue_(TransferValue) {
    std::memcpy(expression_, CurrentExpression, sizeof expression_);
  }
  ~EvaluationScope() {
    RestoreEvaluatorState(state_);
    TransferValue = transferValue_;
    std::memcpy(CurrentExpression, expression_, sizeof expression_);
  }
  EvaluationScope(const EvaluationScope&) = delete;
  EvaluationScope& operator=(const EvaluationScope&) = delete;

 private:
  EvaluatorState state_;
  Complex transferValue_;
  char expression_[kExpressionCapacity];
};

}  // namespace tdplot
