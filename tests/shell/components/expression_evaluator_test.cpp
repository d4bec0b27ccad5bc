#include "components/expression_evaluator.h"

#include <cmath>
#include <numbers>
#include <string>

#include <gtest/gtest.h>

#include "../support/qt_printers.h"

namespace orvex::shell {
namespace {

// Every failure reads "Entry could not be evaluated:", a carriage return and
// the reason.
QString Failure(const char* reason) {
  return QStringLiteral("Entry could not be evaluated:\r") + QString::fromLatin1(reason);
}

// Results pass through text with 18 significant digits between steps, so
// they are compared to a relative 1e-15 (well above that rounding).
void ExpectValue(const char* text, long double expected) {
  SCOPED_TRACE(text);
  long double value = 0;
  try {
    value = EvaluateExpression(QString::fromLatin1(text));
  } catch (const EAssignError& error) {
    FAIL() << "failed with " << error.what();
  }
  const long double tolerance = 1e-15L * std::fmax(1.0L, std::fabs(expected));
  EXPECT_NEAR(static_cast<double>(value), static_cast<double>(expected), static_cast<double>(tolerance));
}

void ExpectFailure(const char* text, const char* reason) {
  SCOPED_TRACE(text);
  try {
    const long double value = EvaluateExpression(QString::fromLatin1(text));
    ADD_FAILURE() << "gave " << static_cast<double>(value);
  } catch (const EAssignError& error) {
    EXPECT_EQ(error.Message(), Failure(reason));
  }
}

struct ValueCase {
  const char* text;
  long double expected;
};

struct FailureCase {
  const char* text;
  const char* reason;
};

TEST(ExpressionEvaluator, PrecedenceAndAssociativity) {
  const ValueCase cases[] = {
      {"2+3*4", 14},    {"(2+3)*4", 20},     {"2^3^2", 64},      // every level associates to the left
      {"-2^2", 4},      {"2*-3", -6},        {"5--3", 8},        {"5---3", 2},
      {"10-4-3", 3},    {"64/4/2", 8},       {"2*3^2", 18},      {"1+2=3", 1},
      {"2=3", 0},       {"1+1=2*1", 1},      {"((2))", 2},       {"(1+(2*(3+4)))", 15},
      {"1E-5*2", 0.00002L}, {"2^-1", 0.5L},  {"4^0.5", 2},       {"0^0", 1},
      {"0^3", 0},       {"(-2)^3", -8},      {"-2^3", -8},       {"1.5E3", 1500},
      {".5+5.", 5.5L},  {"  1 +\t2 ", 3},
  };
  for (const auto& c : cases) ExpectValue(c.text, c.expected);
}

TEST(ExpressionEvaluator, IntegerAndLogicalOperators) {
  const ValueCase cases[] = {
      {"10%3", 1}, {"-7%3", -1}, {"7.9%3", 1}, {"7%-3", 1}, {"5%-1", 0},
      {"3=3", 1},  {"2|0", 1},   {"0|0", 0},   {"0|4", 1},  {"0&5", 0},  {"2&5", 1},
      // The right operand of | is looked at only when the left one is 0.
      {"1|abc", 1},
  };
  for (const auto& c : cases) ExpectValue(c.text, c.expected);
}

TEST(ExpressionEvaluator, ConstantsAndFunctions) {
  constexpr long double pi = std::numbers::pi_v<long double>;
  constexpr long double e = std::numbers::e_v<long double>;
  const ValueCase cases[] = {
      {"pi", pi},             {"-pi", -pi},             {"e", e},              {"-e", -e},
      {"PI*0.25^2", pi / 16}, {"sin(pi/2)", 1},         {"SQRT(16)", 4},       {"sqrt sqrt 16", 2},
      {"sin(-0.5)", std::sin(-0.5L)}, {"cos(0)", 1},    {"tan(pi/4)", 1},      {"cotan(pi/4)", 1},
      {"sec(0)", 1},          {"cosec(pi/2)", 1},       {"csc(pi/2)", 1},      {"arcsin(1)", pi / 2},
      {"arccos(1)", 0},       {"arctan(1)", pi / 4},    {"sinh(0)", 0},        {"cosh(0)", 1},
      {"tanh(0)", 0},         {"arcsinh(0)", 0},        {"arccosh(1)", 0},     {"arctanh(0)", 0},
      {"abs(0-3)", 3},        {"frac(0-2.75)", -0.75L}, {"int(0-2.75)", -2},   {"ln(e)", 1},
      {"log(1000)", 3},       {"round(2.5)", 2},        {"round(3.5)", 4},     {"round(0-2.5)", -2},
      {"ceil(2.1)", 3},       {"floor(0-2.1)", -3},     {"sqrt(2)/2", std::sqrt(2.0L) / 2},
      {"sinsqrt(pi^2/4)", 1}, {"sin--1", std::sin(1.0L)},
  };
  for (const auto& c : cases) ExpectValue(c.text, c.expected);
}

TEST(ExpressionEvaluator, FactorialsAndHexadecimal) {
  const ValueCase cases[] = {
      {"5!", 120},   {"0!", 1},       {"-3!", -6},      {"3!!", 720},  {"(1+2)!", 6},
      {"sin0!", std::sin(1.0L)},  // a function applies to the factorial
      {"$FF", 255},  {"$ff", 255},    {"$FF+1", 256},   {"$1F", 31},   {"$7FFFFFFF", 2147483647},
      {"$FFFFFFFF", -1},              // 32-bit signed notation
      {"$00000000FF", 255},
  };
  for (const auto& c : cases) ExpectValue(c.text, c.expected);
}

TEST(ExpressionEvaluator, FailuresWithTheirReasons) {
  const FailureCase cases[] = {
      {"", "entry cannot be blank"},
      {"2*()", "entry cannot be blank"},  // the empty group is evaluated on its own
      {"   ", "invalid expression"},
      {"2*", "invalid expression"},
      {"2-", "invalid expression"},
      {"2+3)", "() (parentheses) do not match"},
      {")(", "() (parentheses) do not match"},
      {"(2+3", "invalid character(s) in expression"},
      {"*5", "invalid character(s) in expression"},
      {"5**2", "invalid character(s) in expression"},
      {"abc", "invalid character(s) in expression"},
      {"sin", "invalid character(s) in expression"},
      {"1.2.3", "invalid character(s) in expression"},
      {"1e", "invalid character(s) in expression"},
      {"2.5!", "! (factoral) applicable to integers only"},
      {"$G", "invalid use of $ (hex function)"},
      {"$", "invalid use of $ (hex function)"},
      {"$100000000", "invalid use of $ (hex function)"},
      {"$-1", "invalid use of $ (hex function)"},
  };
  for (const auto& c : cases) ExpectFailure(c.text, c.reason);
}

// Kept as the evaluator has always behaved: a minus after a function name
// inside a larger expression is taken as binary, and "e-1" reads as an
// exponent without a mantissa.
TEST(ExpressionEvaluator, IntendedQuirks) {
  ExpectValue("sin(-0.5)", std::sin(-0.5L));
  ExpectFailure("2*sin(-0.5)", "invalid character(s) in expression");
  ExpectFailure("e-1", "invalid character(s) in expression");
  ExpectValue("-2^2", 4);
}

// A parenthesized group used to be glued to the text around it, so that
// '2(3)' read as 23.
TEST(ExpressionEvaluator, GroupNextToANumberIsAnInvalidExpression) {
  const FailureCase cases[] = {
      {"2(3)", "invalid expression"},   {"(2)3", "invalid expression"},  {"(2)(3)", "invalid expression"},
      {"1e(2)", "invalid expression"},  {"(2)e5", "invalid expression"}, {"$(10)", "invalid expression"},
      {"pi(2)", "invalid expression"},  {"2sin(1)", "invalid expression"}, {"(2).5", "invalid expression"},
  };
  for (const auto& c : cases) ExpectFailure(c.text, c.reason);
  // Groups after function names, signs and operators, and before "!", stay.
  ExpectValue("sqrt(16)", 4);
  ExpectValue("-(2)", -2);
  ExpectValue("2-(3)", -1);
  ExpectValue("(3)!", 6);
  ExpectValue("2^(1+1)^2", 16);
}

// Arithmetic that has no finite result used to escape as a platform
// exception, or as an infinity or NaN written into the text.
TEST(ExpressionEvaluator, NonFiniteResultsAreFailures) {
  const FailureCase cases[] = {
      {"1/0", "division by zero"},
      {"1/(2-2)", "division by zero"},
      {"0^-1", "division by zero"},
      {"0^(0-0.5)", "division by zero"},
      {"cotan(0)", "division by zero"},
      {"cosec(0)", "division by zero"},
      {"10%0", "division by zero"},
      {"10%0.5", "division by zero"},  // the whole part of the divisor is 0
      {"ln(0)", "argument out of range"},
      {"log(0-1)", "argument out of range"},
      {"sqrt(0-1)", "argument out of range"},
      {"arcsin(2)", "argument out of range"},
      {"arccos(0-2)", "argument out of range"},
      {"arccosh(0.5)", "argument out of range"},
      {"arctanh(1)", "argument out of range"},
      {"(0-8)^(1/3)", "argument out of range"},
      {"10^5000", "number out of range"},
      {"1E4000*1E4000", "number out of range"},
      {"1E5000", "number out of range"},
      {"sinh(1E5)", "number out of range"},
      {"0.5^-100000", "number out of range"},
      {"1E19%2", "number out of range"},   // beyond a 64-bit integer
      {"ceil(3E9)", "number out of range"},  // beyond a 32-bit integer
      {"floor(0-3E9)", "number out of range"},
      {"2000!", "number out of range"},
  };
  for (const auto& c : cases) ExpectFailure(c.text, c.reason);
  ExpectValue("1E-5000", 0);        // too small to represent: zero
  ExpectValue("2^-20000", 0);
  ExpectValue("9E18%7", 9e18L - 7 * std::floor(9e18L / 7));
}

// Factorials and whole powers stop as soon as the result is too large, so
// neither can run for more than a moment whatever the operand.
TEST(ExpressionEvaluator, HugeFactorialsAndPowersStopAtOnce) {
  ExpectFailure("1E4000!", "number out of range");
  ExpectFailure("2147483647!", "number out of range");
  ExpectFailure("2^2147483647", "number out of range");
  ExpectValue("1^2147483647", 1);
  ExpectValue("(0-1)^2147483647", -1);
  ExpectValue("0.5^2147483647", 0);
  ExpectValue("2^1000", std::ldexp(1.0L, 1000));
}

// Forms outside the grammar of numbers are not numbers.
TEST(ExpressionEvaluator, RejectsFormsOutsideTheGrammar) {
  for (const char* text : {"inf", "-inf", "nan", "infinity", "0x1p3", "0x10", "1,5", "1e+5", "+5", "1_000"}) {
    SCOPED_TRACE(text);
    EXPECT_THROW(EvaluateExpression(QString::fromLatin1(text)), EAssignError);
  }
}

TEST(ExpressionEvaluator, TextTooLongFailsAtOnce) {
  ExpectFailure(std::string(kMaxExpressionLength + 1, '1').c_str(), "entry is too long");
  ExpectValue(std::string(kMaxExpressionLength, '0').c_str(), 0);
}

TEST(ExpressionEvaluator, Factorial) {
  EXPECT_EQ(Factorial(0), 1);
  EXPECT_EQ(Factorial(5), 120);
  EXPECT_EQ(Factorial(-4), -24);
  EXPECT_THROW(Factorial(0.5L), EAssignError);
}

TEST(ExpressionEvaluator, FunctionNames) {
  for (const char* name : {"arctanh", "ARCTAN", "cotan", "Sqrt", "ln", "csc", "cosec", "!", "$"}) {
    EXPECT_TRUE(IsFunctionName(name)) << name;
  }
  for (const char* name : {"", "pi", "e", "exp", "sqr", "sqrt2", "sinsin"}) {
    EXPECT_FALSE(IsFunctionName(name)) << name;
  }
}

TEST(ExpressionEvaluator, OperandsAlone) {
  EXPECT_NEAR(static_cast<double>(EvaluateOperand("--pi")), std::numbers::pi, 1e-15);
  EXPECT_EQ(EvaluateOperand("$10"), 16);
  EXPECT_THROW(EvaluateOperand("1+2"), EAssignError);
}

}  // namespace
}  // namespace orvex::shell
