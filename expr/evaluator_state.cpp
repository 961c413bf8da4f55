#include "expr/evaluator_state.h"

#include <cstring>
#include <initializer_list>

namespace tdplot {

const ConstantRecord Constants[ConstantCount] = {
    {"Pi", {3.141592653589793, 0.0}},
    {"E", {2.718281828459045, 0.0}},
    {"I", {0.0, 1.0}},
};

namespace {

using state_detail::kAns;
using state_detail::Kept;
using state_detail::NameIs;

char LowerCase(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// recordName equals name[0..length) but for case.
bool NameIsIgnoringCase(const char* recordName, const char* name, int length) {
  for (int i = 0; i < length; ++i) {
    if (recordName[i] == '\0' || LowerCase(recordName[i]) != LowerCase(name[i])) return false;
  }
  return recordName[length] == '\0';
}

}  // namespace

namespace state_detail {

const Complex* ConstantOf(const EvaluatorState& state, const char* name, int length) {
  if (NameIs(kAns, name, length)) return &state.ans;
  for (const ConstantRecord& constant : Constants) {
    if (NameIs(constant.name, name, length)) return &constant.value;
  }
  return nullptr;
}

// The effect is that of removing the old record of that name and then
// filling the free record with the lowest index, done in one pass.
bool StoreInFreeRecord(EvaluatorState& state, const char* name, int length, Complex value) {
  const int kept = Kept(length);
  VariableRecord* firstFree = nullptr;
  for (VariableRecord& record : state.variables) {
    if (record.name[0] == '\0') {
      if (firstFree == nullptr) firstFree = &record;
    } else if (NameIs(record.name, name, kept)) {
      if (firstFree == nullptr) {
        record.value = value;
        return true;
      }
      record = VariableRecord{};
      break;
    }
  }
  if (firstFree == nullptr) return false;
  std::memcpy(firstFree->name, name, static_cast<std::size_t>(kept));
  firstFree->name[kept] = '\0';
  firstFree->value = value;
  return true;
}

}  // namespace state_detail

// An empty name would match the free records, which hold no variable; a
// name longer than a record holds is no record's name.
bool RemoveVariable(EvaluatorState& state, const char* name, int length) {
  if (length <= 0 || length > MaxNameLength) return false;
  for (VariableRecord& record : state.variables) {
    if (NameIs(record.name, name, length)) {
      record = VariableRecord{};
      return true;
    }
  }
  return false;
}

const char* ValueNameIgnoringCase(const EvaluatorState& state, const char* name, int length) {
  if (length <= 0) return nullptr;
  const int kept = Kept(length);
  for (const auto same : {&NameIs, &NameIsIgnoringCase}) {
    for (const VariableRecord& record : state.variables) {
      if (record.name[0] != '\0' && same(record.name, name, kept)) return record.name;
    }
    if (same(kAns, name, kept)) return kAns;
    for (const ConstantRecord& constant : Constants) {
      if (same(constant.name, name, kept)) return constant.name;
    }
  }
  return nullptr;
}

}  // namespace tdplot
