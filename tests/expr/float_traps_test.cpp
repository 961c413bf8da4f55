/*
 * Tests that evaluation inside a trapped region turns floating-point overflow, division by zero
 * and invalid operations into a CommandFault that ends the command. Infinities from literals or
 * library functions pass as plain values. EvaluateTrapped runs one text and reports its fault,
 * status and result; RunTrapped runs any body and returns the fault that ended it. Variables and
 * "ans" persist between evaluations, so each test resets the evaluator on entry and exit. Other
 * tests check that a fault leaves no trapping active afterwards, that masking suspends traps
 * within a body, and that assignments made before a fault are kept.
 */
#include "expr/float_traps.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "expr/complex.h"
#include "expr/evaluate_trapped.h"
#include "expr/evaluator.h"

namespace tdplot {
namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();

class FloatTrapsTest : public ::testing::Test {
 protected:
  // Resetting on both sides keeps one test's variables and "ans" out of the next, so each test
  // sees only what it stored itself.
  void SetUp() override { ResetEvaluator(); }
  void TearDown() override { ResetEvaluator(); }
};

TEST_F(FloatTrapsTest, EvaluatorFaultsEndTheCommand) {
  struct Row {
    const char* text;
    CommandFault fault;
    const char* message;
  };
  const Row rows[] = {
      // The squared divisor 1e-400 underflows to 0: not status 3 but a fault.
      {"1/1e-200", CommandFault::DivideByZero, "Floating point division by zero"},
      // e^1000 = inf times sin(0) = 0.
      {"Exp(1000)", CommandFault::InvalidOperation, "Invalid floating point operation"},
      {"1e200*1e200", CommandFault::Overflow, "Floating point overflow"},
      {"1e308+1e308", CommandFault::Overflow, "Floating point overflow"},
      {"1e999*0", CommandFault::InvalidOperation, "Invalid floating point operation"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.text);
    const TrappedEvaluation e = EvaluateTrapped(r.text);
    EXPECT_EQ(r.fault, e.fault);
    EXPECT_STREQ(r.message, FaultMessage(r.fault));
    EXPECT_EQ(-1, e.status);  // no status came back
  }
}

// Infinities that the library or a literal produce are values, not faults.
TEST_F(FloatTrapsTest, InfiniteValuesPassWithoutFault) {
  struct Row {
    const char* text;
    double re;
  };
  const Row rows[] = {
      {"Log(0)", -kInf},
      {"1e999", kInf},
      {"1e-999", 0.0},
      {"1234567890123456789012345678901234567890e300", kInf},
      {"3e-324", std::numeric_limits<double>::denorm_min()},  // a denormal passes silently
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.text);
    const TrappedEvaluation e = EvaluateTrapped(r.text);
    EXPECT_EQ(CommandFault::None, e.fault);
    EXPECT_EQ(StatusOk, e.status);
    // Exact equality is sound here: infinity, zero and the smallest denormal are each produced
    // exactly.
    EXPECT_EQ(r.re, e.result.re);
  }
}

TEST_F(FloatTrapsTest, ComplexDivisionByAnUnderflowingNorm) {
  const Complex a(1, 0);
  const Complex b(1e-200, 0);
  Complex q;
  // The norm of b, 1e-400, underflows to 0, so the division inside the complex operator traps
  // instead of returning a value.
  const CommandFault fault = RunTrapped([&] { q = a / b; });
  EXPECT_EQ(CommandFault::DivideByZero, fault);
}

TEST_F(FloatTrapsTest, OrderedComparisonWithNaNIsInvalid) {
  // volatile makes each read happen at run time, so the comparison really runs inside the trapped
  // body.
  volatile double nan = std::numeric_limits<double>::quiet_NaN();
  volatile bool less = false;
  const CommandFault fault = RunTrapped([&] { less = OrderedLess(nan, 1.0); });
  EXPECT_EQ(CommandFault::InvalidOperation, fault);
  // Outside a command the comparison is simply false.
  EXPECT_FALSE(OrderedLess(nan, 1.0));
  EXPECT_FALSE(OrderedLess(1.0, nan));
  EXPECT_TRUE(OrderedLess(1.0, 2.0));
}

TEST_F(FloatTrapsTest, AbortLeavesTheBody) {
  bool inside = false;
  bool afterAbort = false;
  const CommandFault fault = RunTrapped([&] {
    inside = InsideTrappedRegion();
    // AbortTrapped leaves the body at once: the assignment after it never runs, and the fault is
    // Aborted, whose message is empty.
    AbortTrapped();
    afterAbort = true;
  });
  EXPECT_EQ(CommandFault::Aborted, fault);
  EXPECT_STREQ("", FaultMessage(fault));
  EXPECT_TRUE(inside);
  EXPECT_FALSE(afterAbort);
  EXPECT_FALSE(InsideTrappedRegion());
}

TEST_F(FloatTrapsTest, NextCommandRunsNormallyAfterAFault) {
  // The fault leaves the evaluator four levels deep; the next evaluation
  // starts afresh, still allowing the full nesting depth.
  const TrappedEvaluation faulting = EvaluateTrapped("((((1/1e-200))))");
  // ASSERT stops here if no fault happened, since the rest checks the recovery from it.
  ASSERT_EQ(CommandFault::DivideByZero, faulting.fault);

  // MaxNestingDepth parentheses reach the limit exactly, so this succeeds only if the depth left
  // open by the fault was reset.
  const std::string deepest = std::string(MaxNestingDepth, '(') + "1+1" + std::string(MaxNestingDepth, ')');
  const TrappedEvaluation next = EvaluateTrapped(deepest.c_str());
  EXPECT_EQ(CommandFault::None, next.fault);
  EXPECT_EQ(StatusOk, next.status);
  EXPECT_EQ(2.0, next.result.re);

  // The same fault traps again.
  const TrappedEvaluation again = EvaluateTrapped("1e200*1e200");
  EXPECT_EQ(CommandFault::Overflow, again.fault);
}

TEST_F(FloatTrapsTest, NothingTrapsOutsideTheRegion) {
  const TrappedEvaluation faulting = EvaluateTrapped("1/1e-200");
  ASSERT_EQ(CommandFault::DivideByZero, faulting.fault);
  volatile double one = 1.0;
  volatile double zero = 0.0;
  // Outside the region 1/0 yields infinity instead of trapping, showing that the trap state was
  // restored after the fault.
  EXPECT_EQ(kInf, one / zero);
  EXPECT_FALSE(InsideTrappedRegion());
}

TEST_F(FloatTrapsTest, MaskedStretchInsideABodyDoesNotTrap) {
  volatile double one = 1.0;
  volatile double zero = 0.0;
  double masked = 0.0;
  double unmasked = 0.0;
  bool reachedUnmasked = false;
  const CommandFault fault = RunTrapped([&] {
    // MaskFloatTraps returns the previous state, and restoring it re-arms the traps. The second
    // division therefore faults, and unmasked keeps its initial 0.
    const unsigned saved = MaskFloatTraps();
    masked = one / zero;
    RestoreFloatTraps(saved);
    reachedUnmasked = true;
    unmasked = one / zero;  // traps again
  });
  EXPECT_EQ(CommandFault::DivideByZero, fault);
  EXPECT_EQ(kInf, masked);
  EXPECT_TRUE(reachedUnmasked);
  EXPECT_EQ(0.0, unmasked);
}

// A fault ends the evaluation but undoes nothing: an assignment made before
// it stays; the faulting one never happens, and "ans" keeps its value.
TEST_F(FloatTrapsTest, AssignmentsBeforeAFaultStay) {
  // This success sets "ans" to 5, the value that the faulting evaluation below must leave
  // untouched.
  const TrappedEvaluation first = EvaluateTrapped("5");
  ASSERT_EQ(CommandFault::None, first.fault);
  ASSERT_EQ(StatusOk, first.status);

  const TrappedEvaluation faulting = EvaluateTrapped("(a=2)+(x=1e200*1e200)");
  EXPECT_EQ(CommandFault::Overflow, faulting.fault);

  const struct {
    const char* text;
    int status;
    double re;
  } after[] = {
      {"ans", StatusOk, 5.0},  // read first: every success sets it
      {"a", StatusOk, 2.0},
      {"x", StatusUnknownVariable, 0.0},
  };
  for (const auto& row : after) {
    SCOPED_TRACE(row.text);
    const TrappedEvaluation e = EvaluateTrapped(row.text);
    EXPECT_EQ(CommandFault::None, e.fault);
    EXPECT_EQ(row.status, e.status);
    EXPECT_EQ(row.re, e.result.re);
  }
}

}  // namespace
}  // namespace tdplot
