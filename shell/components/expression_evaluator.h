#pragma once

#include <string_view>

#include <QString>

#include "components/assign_error.h"

namespace orvex::shell {

// Every typed number may be an arithmetic expression: '12*2.5', 'sqrt(2)/2',
// '$1F', '5!', 'pi*0.25^2'. The evaluator works on the text: it replaces
// parenthesized groups by their values, splits the rest into operands and
// operators and reduces the operators level by level (power; * / % &; + - |;
// =), each level from left to right, writing every intermediate result back
// as text with 18 significant digits.
//
// Every failure raises EAssignError whose message is
// "Entry could not be evaluated:" + "\r" + one of the reasons below; no other
// exception leaves the evaluator and no result is infinite or NaN.
namespace evaluation_reason {
inline constexpr std::string_view kBlank = "entry cannot be blank";
inline constexpr std::string_view kParentheses = "() (parentheses) do not match";
inline constexpr std::string_view kInvalidExpression = "invalid expression";
inline constexpr std::string_view kInvalidCharacters = "invalid character(s) in expression";
inline constexpr std::string_view kInvalidHex = "invalid use of $ (hex function)";
inline constexpr std::string_view kFactorial = "! (factoral) applicable to integers only";
// Arithmetic failures, which the evaluator reports itself rather than
// letting a division by zero or an overflow through as a value.
inline constexpr std::string_view kDivisionByZero = "division by zero";
inline constexpr std::string_view kArgumentOutOfRange = "argument out of range";
inline constexpr std::string_view kNumberOutOfRange = "number out of range";
inline constexpr std::string_view kTooLong = "entry is too long";
}  // namespace evaluation_reason

// The full message for a reason, as EAssignError carries it.
QString EvaluationMessage(std::string_view reason);

// Longest text the evaluator accepts, blanks included; no number field ever
// needs more, and the bound keeps every evaluation short.
inline constexpr int kMaxExpressionLength = 1000;

// The value of an expression.
long double EvaluateExpression(const QString& text);

// The value of one operand (no operators): a constant ("pi", "e", with an
// optional sign), a function name followed by its argument operand, an
// operand followed by "!", a "$" hexadecimal integer or a decimal number.
long double EvaluateOperand(std::string_view text);

// Whether the text, lower-cased, names a function, "!" or "$"; a "-" right
// after such a text is a sign.
bool IsFunctionName(std::string_view text);

// x! for a whole x, carrying the sign of x ((-3)! is -6).
long double Factorial(long double x);

}  // namespace orvex::shell
