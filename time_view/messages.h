// The texts the user sees, and the two small rules that shape them.
#pragma once

#include <string>

namespace tdplot {

inline constexpr const char* kAmplitudeOutOfRange = "Amplitude out of range!";
// Why a Plot drew nothing for a text that does not depend on s.
inline constexpr const char* kConstantImpulse = "a constant F is an impulse at t = 0: nothing to draw";

// "<status message> at position N", N counted from 1 at the character where
// the evaluation stopped; an empty text has no position to show.
std::string EvaluationErrorText(int status, int errorOffset);

// The refusal of a text that does not fit the expression buffer
// (kExpressionCapacity - 1 characters).
std::string ExpressionTooLongText(std::size_t length);

// Error boxes end their text with a full stop unless its last character
// already sorts at or before one ("!", "?", ".", a quote...).
std::string WithFullStop(std::string text);

}  // namespace tdplot
