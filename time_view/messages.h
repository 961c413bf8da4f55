// The texts the user sees, and the two small rules that shape them.
#pragma once

#include <cstddef>
#include <string>

#include "expr/failure.h"  // EvaluationErrorText: the evaluator's message with its position

namespace tdplot {

inline constexpr const char* kAmplitudeOutOfRange = "Amplitude out of range!";
// Why a Plot drew nothing for a text that does not depend on s.
inline constexpr const char* kConstantImpulse = "a constant F is an impulse at t = 0: nothing to draw";

// The refusal of a text that does not fit the expression buffer
// (kExpressionCapacity - 1 characters).
std::string ExpressionTooLongText(std::size_t length);

// Error boxes end their text with a full stop unless its last character
// already sorts at or before one ("!", "?", ".", a quote...).
std::string WithFullStop(std::string text);

}  // namespace tdplot
