#include "expr/float_traps.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "expr/complex.h"
#include "expr/evaluator.h"

namespace tdplot {
namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();

// Bodies run with the traps live and may be left by a jump: they only
// write plain values into their context; the assertions come after.
struct Evaluation {
  explicit Evaluation(const char* t) : text(t) {}
  const char* text;
  int status = -1;
  Complex result;
  int offset = 0;
};

void EvaluateBody(void* context) {
  Evaluation* e = static_cast<Evaluation*>(context);
  e->status = EvaluateExpression(e->text, e->result, e->offset);
}

CommandFault EvaluateTrapped(Evaluation& e) { return RunTrapped(&EvaluateBody, &e); }

class FloatTrapsTest : public ::testing::Test {
 protected:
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
    Evaluation e{r.text};
    EXPECT_EQ(r.fault, EvaluateTrapped(e));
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
    Evaluation e{r.text};
    EXPECT_EQ(CommandFault::None, EvaluateTrapped(e));
    EXPECT_EQ(StatusOk, e.status);
    EXPECT_EQ(r.re, e.result.re);
  }
}

TEST_F(FloatTrapsTest, ComplexDivisionByAnUnderflowingNorm) {
  struct Operands {
    Complex a, b, q;
  } ops{Complex(1, 0), Complex(1e-200, 0), Complex()};
  const CommandFault fault = RunTrapped(
      [](void* p) {
        Operands* o = static_cast<Operands*>(p);
        o->q = o->a / o->b;
      },
      &ops);
  EXPECT_EQ(CommandFault::DivideByZero, fault);
}

TEST_F(FloatTrapsTest, OrderedComparisonWithNaNIsInvalid) {
  struct Values {
    volatile double nan;
    volatile bool less;
  } v{std::numeric_limits<double>::quiet_NaN(), false};
  const CommandFault fault = RunTrapped(
      [](void* p) {
        Values* v = static_cast<Values*>(p);
        v->less = OrderedLess(v->nan, 1.0);
      },
      &v);
  EXPECT_EQ(CommandFault::InvalidOperation, fault);
  // Outside a command the comparison is simply false.
  EXPECT_FALSE(OrderedLess(v.nan, 1.0));
  EXPECT_FALSE(OrderedLess(1.0, v.nan));
  EXPECT_TRUE(OrderedLess(1.0, 2.0));
}

TEST_F(FloatTrapsTest, AbortLeavesTheBody) {
  struct State {
    bool inside = false;
    bool afterAbort = false;
  } s;
  const CommandFault fault = RunTrapped(
      [](void* p) {
        State* s = static_cast<State*>(p);
        s->inside = InsideTrappedRegion();
        AbortTrapped();
        s->afterAbort = true;
      },
      &s);
  EXPECT_EQ(CommandFault::Aborted, fault);
  EXPECT_STREQ("", FaultMessage(fault));
  EXPECT_TRUE(s.inside);
  EXPECT_FALSE(s.afterAbort);
  EXPECT_FALSE(InsideTrappedRegion());
}

TEST_F(FloatTrapsTest, NextCommandRunsNormallyAfterAFault) {
  // The fault leaves the evaluator four levels deep; the next evaluation
  // starts afresh, still allowing the full nesting depth.
  Evaluation faulting{"((((1/1e-200))))"};
  ASSERT_EQ(CommandFault::DivideByZero, EvaluateTrapped(faulting));

  const std::string deepest = std::string(MaxNestingDepth, '(') + "1+1" + std::string(MaxNestingDepth, ')');
  Evaluation next{deepest.c_str()};
  EXPECT_EQ(CommandFault::None, EvaluateTrapped(next));
  EXPECT_EQ(StatusOk, next.status);
  EXPECT_EQ(2.0, next.result.re);

  // The same fault traps again.
  Evaluation again{"1e200*1e200"};
  EXPECT_EQ(CommandFault::Overflow, EvaluateTrapped(again));
}

TEST_F(FloatTrapsTest, NothingTrapsOutsideTheRegion) {
  Evaluation faulting{"1/1e-200"};
  ASSERT_EQ(CommandFault::DivideByZero, EvaluateTrapped(faulting));
  volatile double one = 1.0;
  volatile double zero = 0.0;
  EXPECT_EQ(kInf, one / zero);
  EXPECT_FALSE(InsideTrappedRegion());
}

TEST_F(FloatTrapsTest, MaskedStretchInsideABodyDoesNotTrap) {
  struct State {
    volatile double one = 1.0;
    volatile double zero = 0.0;
    double masked = 0.0;
    double unmasked = 0.0;
    bool reachedUnmasked = false;
  } s;
  const CommandFault fault = RunTrapped(
      [](void* p) {
        State* s = static_cast<State*>(p);
        const unsigned saved = MaskFloatTraps();
        s->masked = s->one / s->zero;
        RestoreFloatTraps(saved);
        s->reachedUnmasked = true;
        s->unmasked = s->one / s->zero;  // traps again
      },
      &s);
  EXPECT_EQ(CommandFault::DivideByZero, fault);
  EXPECT_EQ(kInf, s.masked);
  EXPECT_TRUE(s.reachedUnmasked);
  EXPECT_EQ(0.0, s.unmasked);
}

// A fault ends the evaluation but undoes nothing: an assignment made before
// it stays; the faulting one never happens, and "ans" keeps its value.
TEST_F(FloatTrapsTest, AssignmentsBeforeAFaultStay) {
  Evaluation first{"5"};
  ASSERT_EQ(CommandFault::None, EvaluateTrapped(first));
  ASSERT_EQ(StatusOk, first.status);

  Evaluation faulting{"(a=2)+(x=1e200*1e200)"};
  EXPECT_EQ(CommandFault::Overflow, EvaluateTrapped(faulting));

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
    Evaluation e{row.text};
    EXPECT_EQ(CommandFault::None, EvaluateTrapped(e));
    EXPECT_EQ(row.status, e.status);
    EXPECT_EQ(row.re, e.result.re);
  }
}

}  // namespace
}  // namespace tdplot
