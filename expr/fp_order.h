// Keeping floating-point operations where the formulas put them.
//
// Under the floating-point traps (float_traps.h) the number and the order
// of the operations are visible: the first operation that faults decides
// the message, and an operation that the formula never asks for can fault
// on its own.  Compilers assume neither matters.  They pack independent
// operations into one vector instruction (whose unused lane may compute
// inf - inf, and whose lanes fault together, the invalid one reported
// first), and they move pure arithmetic and "const" library calls across
// calls that switch the trap masks.
//
// These helpers are empty asm statements that claim to read and rewrite
// their operands.  They cost no instruction, but the compiler must have the
// inputs computed before them and cannot compute anything from the outputs
// earlier, so they turn the formula's order into data dependencies that no
// optimisation may break.
//
// Used by the complex arithmetic (complex.h) and the trap code of expr/;
// nothing outside this folder needs it.
#pragma once

namespace tdplot::fp_order {

#if defined(__GNUC__) && (defined(__x86_64__) || defined(__i386__))
#define TDPLOT_FP_REG "x"  // an SSE register: where doubles live anyway
#elif defined(__GNUC__)
#define TDPLOT_FP_REG "m"
#endif

#ifdef TDPLOT_FP_REG
// v as if freshly computed here: it is computed before this point, and
// whatever uses it afterwards comes after it.
inline void Pin(double& v) { asm volatile("" : "+" TDPLOT_FP_REG(v)); }
// All of them computed before anything that uses any of them afterwards.
inline void Settle(double& a, double& b) { asm volatile("" : "+" TDPLOT_FP_REG(a), "+" TDPLOT_FP_REG(b)); }
inline void Settle(double& a, double& b, double& c) {
  asm volatile("" : "+" TDPLOT_FP_REG(a), "+" TDPLOT_FP_REG(b), "+" TDPLOT_FP_REG(c));
}
inline void Settle(double& a, double& b, double& c, double& d) {
  asm volatile("" : "+" TDPLOT_FP_REG(a), "+" TDPLOT_FP_REG(b), "+" TDPLOT_FP_REG(c), "+" TDPLOT_FP_REG(d));
}
// a and b as if freshly computed after every store before this point: the
// stores are made before anything computed from a or b afterwards.
inline void AfterStores(double& a, double& b) {
  asm volatile("" : "+" TDPLOT_FP_REG(a), "+" TDPLOT_FP_REG(b) : : "memory");
}
// v, taken to depend on prior: an operation on the result starts only
// after prior is computed.
inline double After(double prior, double v) {
  asm volatile("" : "+" TDPLOT_FP_REG(v) : TDPLOT_FP_REG(prior));
  return v;
}
// v, taken to depend on an integer (such as the token of a trap-mask
// switch): nothing computed from the result can run before that value
// exists.
inline double AfterToken(unsigned token, double v) {
  asm volatile("" : "+" TDPLOT_FP_REG(v) : "r"(token));
  return v;
}
// token, taken to depend on v: whatever consumes the token waits for v.
inline unsigned TokenAfter(double v, unsigned token) {
  asm volatile("" : "+r"(token) : TDPLOT_FP_REG(v));
  return token;
}
#else
inline void Pin(double&) {}
inline void Settle(double&, double&) {}
inline void Settle(double&, double&, double&) {}
inline void Settle(double&, double&, double&, double&) {}
inline void AfterStores(double&, double&) {}
inline double After(double, double v) { return v; }
inline double AfterToken(unsigned, double v) { return v; }
inline unsigned TokenAfter(double, unsigned token) { return token; }
#endif

#undef TDPLOT_FP_REG

}  // namespace tdplot::fp_order
