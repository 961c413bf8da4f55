#include "expr/evaluate_trapped.h"

#include "expr/evaluator.h"

namespace tdplot {
namespace {

struct Job {
  const char* text;
  TrappedEvaluation* outcome;
};

// Runs trapped: trivially destructible objects only.
void Evaluate(void* context) {
  const Job* job = static_cast<const Job*>(context);
  job->outcome->status = EvaluateExpression(job->text, job->outcome->result, job->outcome->errorOffset);
}

}  // namespace

TrappedEvaluation EvaluateTrapped(const char* text) {
  TrappedEvaluation outcome;
  Job job{text, &outcome};
  outcome.fault = RunTrapped(Evaluate, &job);
  return outcome;
}

}  // namespace tdplot
