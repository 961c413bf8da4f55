#include "expr/evaluator.h"

#include <cstring>

#include "expr/evaluator_tables.h"

namespace tdplot {
namespace {

EvaluatorState g_state{};

// The text of the latest EvaluateExpression, parsed into storage that is
// kept: an evaluation may be left by a jump (a floating-point fault under
// RunTrapped), which must find nothing to destroy on its way.
Expression& Parsed() {
  static Expression parsed;
  return parsed;
}

char LowerCase(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

}  // namespace

int EvaluateExpression(const char* text, Complex& result, int& errorOffset) {
  Expression& parsed = Parsed();
  parsed.Parse(text);
  return parsed.Evaluate(g_state, result, errorOffset);
}

int SetVariable(const char* name, Complex value) {
  return StoreVariable(g_state, name, static_cast<int>(std::strlen(name)), value) ? 1 : 0;
}

int RemoveVariable(const char* name) {
  return RemoveVariable(g_state, name, static_cast<int>(std::strlen(name))) ? 1 : 0;
}

EvaluatorState& ModuleEvaluatorState() { return g_state; }

// Byte for byte, padding included, so that copies compare equal as memory.
EvaluatorState SaveEvaluatorState() {
  EvaluatorState state;
  std::memcpy(&state, &g_state, sizeof state);
  return state;
}

void RestoreEvaluatorState(const EvaluatorState& state) { std::memcpy(&g_state, &state, sizeof state); }

const char* FunctionNameIgnoringCase(const char* name, int length) {
  for (const FunctionRecord* record = FunctionTable; record->argumentCount != 0; ++record) {
    int i = 0;
    while (i < length && record->name[i] != '\0' && LowerCase(record->name[i]) == LowerCase(name[i])) ++i;
    if (i == length && record->name[length] == '\0') return record->name;
  }
  return nullptr;
}

const char* ValueNameIgnoringCase(const char* name, int length) {
  return ValueNameIgnoringCase(g_state, name, length);
}

void ResetEvaluator() { g_state = EvaluatorState{}; }

}  // namespace tdplot
