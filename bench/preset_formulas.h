// The Circuit presets written as C++ with the same Complex operations the
// evaluator performs for their texts (numbers as Complex, every "^" through
// pow, a "-" sign as negation), called straight from the transfer
// function: the floor an interpreter cannot beat.
#pragma once

#include "expr/complex.h"
#include "laplace/inverse_laplace.h"

namespace tdplot::bench {

struct PresetFormula {
  const char* name;      // benchmark argument name
  TransferFunction compiled;
};

inline Complex C(double v) { return Complex(v, 0.0); }

inline const PresetFormula kPresetFormulas[] = {
    {"Butterworth2", FunctionOf<+[](Complex s) { return C(1) / (pow(s, C(2)) + C(1.4142) * s + C(1)); }>()},
    {"Butterworth3",
     FunctionOf<+[](Complex s) { return C(1) / (pow(s, C(3)) + C(2) * pow(s, C(2)) + C(2) * s + C(1)); }>()},
    {"Butterworth4",
     FunctionOf<+[](Complex s) {
       return C(1) / (pow(s, C(4)) + C(2.613) * pow(s, C(3)) + C(3.4142) * pow(s, C(2)) + C(2.613) * s + C(1));
     }>()},
    {"Butterworth5",
     FunctionOf<+[](Complex s) {
       return C(1) / (pow(s, C(5)) + C(3.236) * pow(s, C(4)) + C(5.236) * pow(s, C(3)) +
                      C(5.236) * pow(s, C(2)) + C(3.236) * s + C(1));
     }>()},
    {"Bessel2", FunctionOf<+[](Complex s) { return C(3) / (pow(s, C(2)) + C(3) * s + C(3)); }>()},
    {"Bessel3",
     FunctionOf<+[](Complex s) { return C(15) / (pow(s, C(3)) + C(6) * pow(s, C(2)) + C(15) * s + C(15)); }>()},
    {"Bessel4",
     FunctionOf<+[](Complex s) {
       return C(105) / (pow(s, C(4)) + C(10) * pow(s, C(3)) + C(45) * pow(s, C(2)) + C(105) * s + C(105));
     }>()},
    {"Bessel5",
     FunctionOf<+[](Complex s) {
       return C(945) / (pow(s, C(5)) + C(15) * pow(s, C(4)) + C(105) * pow(s, C(3)) + C(420) * pow(s, C(2)) +
                        C(945) * s + C(945));
     }>()},
    {"Resonant", FunctionOf<+[](Complex s) { return C(1) / (pow(s, C(2)) + C(1)); }>()},
    {"Integrator", FunctionOf<+[](Complex s) { return C(1) / s; }>()},
    {"UniformRC", FunctionOf<+[](Complex s) { return C(1) / (s * cosh(sqrt(s))); }>()},
    {"TaperedRC",
     FunctionOf<+[](Complex s) {
       return C(4) / (s * (exp(-C(0.5)) * (cosh(sqrt(s + C(0.5))) + sinh(sqrt(s + C(0.5))) / (C(2) * sqrt(s + C(0.5)))) +
                           C(5)));
     }>()},
};

}  // namespace tdplot::bench
