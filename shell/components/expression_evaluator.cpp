#include "components/expression_evaluator.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <numbers>
#include <optional>
#include <string>
#include <vector>

#include "components/number_text.h"

namespace orvex::shell {

namespace {

namespace reason = evaluation_reason;

[[noreturn]] void Fail(std::string_view why) { throw EAssignError(EvaluationMessage(why)); }

// Every value the evaluator hands on is finite: an overflow is a failure,
// never an infinity written back into the text.
long double Finite(long double value) {
  if (!std::isfinite(value)) Fail(reason::kNumberOutOfRange);
  return value;
}

bool IsOperatorChar(char c) {
  switch (c) {
    case '^': case '*': case '/': case '%': case '+': case '=': case '|': case '&':
      return true;
    default:
      return false;
  }
}

bool IsAsciiLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

void ToAsciiLower(std::string& text) {
  for (char& c : text) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
}

// A doubled sign cancels: every run of minus signs keeps its length modulo 2.
void CancelDoubleMinus(std::string& text) {
  std::string result;
  result.reserve(text.size());
  std::size_t run = 0;
  for (char c : text) {
    if (c == '-') {
      ++run;
      continue;
    }
    if (run % 2 == 1) result += '-';
    run = 0;
    result += c;
  }
  if (run % 2 == 1) result += '-';
  text.swap(result);
}

enum class Function {
  ArcTanh, ArcTan, CoTan, Tanh, Tan, ArcCosh, ArcCos, Cosh, Cosec, Cos, Sec,
  ArcSinh, ArcSin, Sinh, Sin, Csc, Abs, Frac, Int, Ln, Round, Ceil, Floor, Log, Sqrt,
};

// A function as it is written in an operand.
struct FunctionName {
  std::string_view name;
  Function function;
};

// In the order in which an operand is compared with them: a longer name
// comes before any name that is its beginning ("arctanh" before "arctan",
// "cosec" before "cos").
constexpr FunctionName kFunctions[] = {
    {"arctanh", Function::ArcTanh}, {"arctan", Function::ArcTan}, {"cotan", Function::CoTan},
    {"tanh", Function::Tanh},       {"tan", Function::Tan},       {"arccosh", Function::ArcCosh},
    {"arccos", Function::ArcCos},   {"cosh", Function::Cosh},     {"cosec", Function::Cosec},
    {"cos", Function::Cos},         {"sec", Function::Sec},       {"arcsinh", Function::ArcSinh},
    {"arcsin", Function::ArcSin},   {"sinh", Function::Sinh},     {"sin", Function::Sin},
    {"csc", Function::Csc},         {"abs", Function::Abs},       {"frac", Function::Frac},
    {"int", Function::Int},         {"ln", Function::Ln},         {"round", Function::Round},
    {"ceil", Function::Ceil},       {"floor", Function::Floor},   {"log", Function::Log},
    {"sqrt", Function::Sqrt},
};

constexpr std::size_t kLongestFunctionName = 7;

// The first function whose name begins the (lower-case) text.
const FunctionName* MatchFunction(std::string_view text) {
  for (const FunctionName& entry : kFunctions) {
    if (text.starts_with(entry.name)) return &entry;
  }
  return nullptr;
}

// Whether lower-case letters are nothing but function names one after the
// other ("sqrt", "sinsqrt"), so that a parenthesized group may follow them.
bool IsFunctionChain(std::string_view letters) {
  while (!letters.empty()) {
    const FunctionName* entry = MatchFunction(letters);
    if (entry == nullptr) return false;
    letters.remove_prefix(entry->name.size());
  }
  return true;
}

long double Reciprocal(long double value) {
  if (value == 0) Fail(reason::kDivisionByZero);
  return Finite(1 / value);
}

long double WholeInt32(long double value) {
  if (!FitsInt32(value)) Fail(reason::kNumberOutOfRange);
  return value;
}

long double ApplyFunction(Function function, long double x) {
  switch (function) {
    case Function::ArcTanh:
      if (!(std::fabs(x) < 1)) Fail(reason::kArgumentOutOfRange);
      return Finite(std::atanh(x));
    case Function::ArcTan: return std::atan(x);
    case Function::CoTan: return Reciprocal(std::tan(x));
    case Function::Tanh: return std::tanh(x);
    case Function::Tan: return Finite(std::tan(x));
    case Function::ArcCosh:
      if (!(x >= 1)) Fail(reason::kArgumentOutOfRange);
      return Finite(std::acosh(x));
    case Function::ArcCos:
      if (!(std::fabs(x) <= 1)) Fail(reason::kArgumentOutOfRange);
      return std::acos(x);
    case Function::Cosh: return Finite(std::cosh(x));
    case Function::Cosec:
    case Function::Csc: return Reciprocal(std::sin(x));
    case Function::Cos: return std::cos(x);
    case Function::Sec: return Reciprocal(std::cos(x));
    case Function::ArcSinh: return Finite(std::asinh(x));
    case Function::ArcSin:
      if (!(std::fabs(x) <= 1)) Fail(reason::kArgumentOutOfRange);
      return std::asin(x);
    case Function::Sinh: return Finite(std::sinh(x));
    case Function::Sin: return std::sin(x);
    case Function::Abs: return std::fabs(x);
    case Function::Frac: return x - std::trunc(x);
    case Function::Int: return std::trunc(x);
    case Function::Ln:
      if (!(x > 0)) Fail(reason::kArgumentOutOfRange);
      return std::log(x);
    case Function::Round: return RoundHalfEven(x);
    case Function::Ceil: return WholeInt32(std::ceil(x));
    case Function::Floor: return WholeInt32(std::floor(x));
    case Function::Log:
      if (!(x > 0)) Fail(reason::kArgumentOutOfRange);
      return std::log10(x);
    case Function::Sqrt:
      if (!(x >= 0)) Fail(reason::kArgumentOutOfRange);
      return std::sqrt(x);
  }
  Fail(reason::kInvalidCharacters);
}

// "$" followed by hexadecimal digits: a 32-bit signed integer, so "$FFFFFFFF"
// is -1 and anything longer than 32 bits is refused.
long double ReadHex(std::string_view text) {
  const std::string_view digits = text.substr(1);
  if (digits.empty()) Fail(reason::kInvalidHex);
  std::uint64_t value = 0;
  for (char c : digits) {
    int digit = 0;
    if (c >= '0' && c <= '9') digit = c - '0';
    else if (c >= 'a' && c <= 'f') digit = c - 'a' + 10;
    else Fail(reason::kInvalidHex);  // the text is lower-case here
    value = value * 16 + static_cast<std::uint64_t>(digit);
    if (value > 0xFFFFFFFFu) Fail(reason::kInvalidHex);
  }
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(value));
}

long double ReadNumber(std::string_view text) {
  long double value = 0;
  switch (ParseDecimal(text, value)) {
    case NumberParse::Ok:
    case NumberParse::Underflow:
      return value;
    case NumberParse::OutOfRange:
      Fail(reason::kNumberOutOfRange);
    case NumberParse::Invalid:
      break;
  }
  Fail(reason::kInvalidCharacters);
}

// a^n for a whole n by repeated squaring, so that no exponent takes more
// than 32 steps.
long double IntegerPower(long double base, std::int64_t exponent) {
  std::uint64_t remaining = static_cast<std::uint64_t>(exponent < 0 ? -exponent : exponent);
  long double result = 1;
  long double factor = base;
  while (remaining != 0) {
    if ((remaining & 1u) != 0) result *= factor;
    remaining >>= 1;
    if (remaining != 0) factor *= factor;
    if (std::isinf(result) || std::isinf(factor)) {
      // |base| > 1 and a power still to come: the magnitude only grows.
      result = std::numeric_limits<long double>::infinity();
      break;
    }
  }
  if (exponent >= 0) return Finite(result);
  if (base == 0) Fail(reason::kDivisionByZero);
  if (std::isinf(result)) return 0;                   // a^-n too small to represent
  if (result == 0) Fail(reason::kNumberOutOfRange);   // a^-n too large to represent
  return Finite(1 / result);
}

long double Power(long double base, long double exponent) {
  if (exponent == 0) return 1;
  if (base == 0 && exponent > 0) return 0;
  if (exponent == std::trunc(exponent) && FitsInt32(exponent)) {
    return IntegerPower(base, static_cast<std::int64_t>(exponent));
  }
  if (base == 0) Fail(reason::kDivisionByZero);
  if (base < 0) Fail(reason::kArgumentOutOfRange);  // its logarithm is not real
  return Finite(std::pow(base, exponent));
}

// The whole part of a value as a 64-bit integer; out of range is a failure.
std::int64_t WholeInt64(long double value) {
  const long double whole = std::trunc(value);
  constexpr long double kLimit = 9223372036854775808.0L;  // 2^63
  if (!(whole >= -kLimit && whole < kLimit)) Fail(reason::kNumberOutOfRange);
  return static_cast<std::int64_t>(whole);
}

std::string ValueText(long double value) { return FormatGeneralText(value, kEntryDigits); }

std::string Reduce(char op, const std::string& left, const std::string& right) {
  switch (op) {
    case '^': {
      const long double a = EvaluateOperand(left);
      return ValueText(Power(a, EvaluateOperand(right)));
    }
    case '*': {
      const long double a = EvaluateOperand(left);
      return ValueText(Finite(a * EvaluateOperand(right)));
    }
    case '/': {
      const long double a = EvaluateOperand(left);
      const long double b = EvaluateOperand(right);
      if (b == 0) Fail(reason::kDivisionByZero);
      return ValueText(Finite(a / b));
    }
    case '%': {
      const long double a = EvaluateOperand(left);
      const long double b = EvaluateOperand(right);
      const std::int64_t dividend = WholeInt64(a);
      const std::int64_t divisor = WholeInt64(b);
      if (divisor == 0) Fail(reason::kDivisionByZero);
      if (divisor == -1) return "0";  // avoids the one quotient that overflows
      return std::to_string(dividend % divisor);
    }
    case '&': {
      const long double a = EvaluateOperand(left);
      const long double b = EvaluateOperand(right);
      return a != 0 && b != 0 ? "1" : "0";
    }
    case '+': {
      const long double a = EvaluateOperand(left);
      return ValueText(Finite(a + EvaluateOperand(right)));
    }
    case '-': {
      const long double a = EvaluateOperand(left);
      return ValueText(Finite(a - EvaluateOperand(right)));
    }
    case '|':
      // The right operand is looked at only when the left one is zero.
      if (EvaluateOperand(left) != 0) return "1";
      return EvaluateOperand(right) != 0 ? "1" : "0";
    case '=': {
      const long double a = EvaluateOperand(left);
      return a == EvaluateOperand(right) ? "1" : "0";
    }
    default:
      Fail(reason::kInvalidExpression);
  }
}

int Level(char op) {
  switch (op) {
    case '^': return 0;
    case '*': case '/': case '%': case '&': return 1;
    case '+': case '-': case '|': return 2;
    default: return 3;  // '='
  }
}

// A parenthesized group is replaced by its value without any operator, so
// it must stand where an operand begins (or right after function names) and
// be followed by an operator, ")", "!" or the end; otherwise '2(3)' and
// '(2)3' would read as 23 and '1e(2)' as 100.
void CheckGroupStandsAlone(const std::string& text, std::size_t open, std::size_t close) {
  if (close + 1 < text.size()) {
    const char next = text[close + 1];
    if (!(IsOperatorChar(next) || next == '-' || next == ')' || next == '!')) {
      Fail(reason::kInvalidExpression);
    }
  }
  std::size_t head = open;
  while (head > 0 && IsAsciiLetter(text[head - 1])) --head;
  if (head < open) {
    std::string letters = text.substr(head, open - head);
    ToAsciiLower(letters);
    if (!IsFunctionChain(letters)) Fail(reason::kInvalidExpression);
  }
  if (head > 0) {
    const char before = text[head - 1];
    if (!(IsOperatorChar(before) || before == '-' || before == '(')) Fail(reason::kInvalidExpression);
  }
}

long double EvaluateText(std::string text) {
  if (text.empty()) Fail(reason::kBlank);
  std::erase_if(text, [](char c) { return c == ' ' || c == '\t'; });

  // Parenthesized groups, innermost first. Each pass removes one ")", and
  // the group holds no parenthesis, so the recursion is one level deep.
  for (;;) {
    const std::size_t close = text.find(')');
    if (close == std::string::npos) break;
    const std::size_t open = text.rfind('(', close);
    if (open == std::string::npos) Fail(reason::kParentheses);
    const long double value = EvaluateText(text.substr(open + 1, close - open - 1));
    CheckGroupStandsAlone(text, open, close);
    text.replace(open, close - open + 1, ValueText(value));
  }

  // A minus is a sign at the start, after a function name, after an
  // operator, after the "E" of an exponent or after another minus; any other
  // minus is the binary operator.
  std::vector<std::string> operands;
  std::vector<char> operators;
  std::string piece;
  bool ends_with_operator = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    bool is_operator = IsOperatorChar(c);
    if (c == '-' && i > 0) {
      const char before = text[i - 1];
      const bool sign = (i <= kLongestFunctionName && IsFunctionName(std::string_view(text).substr(0, i))) ||
                        IsOperatorChar(before) || before == 'E' || before == 'e' || before == '-';
      is_operator = !sign;
    }
    ends_with_operator = is_operator;
    if (is_operator) {
      operands.push_back(std::move(piece));
      piece.clear();
      operators.push_back(c);
    } else {
      piece += c;
    }
  }
  if (text.empty() || ends_with_operator) Fail(reason::kInvalidExpression);
  operands.push_back(std::move(piece));

  for (int level = 0; level <= 3; ++level) {
    std::size_t i = 0;
    while (i < operators.size()) {
      if (Level(operators[i]) != level) {
        ++i;
        continue;
      }
      operands[i] = Reduce(operators[i], operands[i], operands[i + 1]);
      operands.erase(operands.begin() + static_cast<std::ptrdiff_t>(i) + 1);
      operators.erase(operators.begin() + static_cast<std::ptrdiff_t>(i));
    }
  }
  return Finite(EvaluateOperand(operands.front()));
}

}  // namespace

QString EvaluationMessage(std::string_view why) {
  return QStringLiteral("Entry could not be evaluated:\r") + QString::fromLatin1(why.data(), static_cast<qsizetype>(why.size()));
}

long double EvaluateExpression(const QString& text) {
  if (text.isEmpty()) Fail(reason::kBlank);
  if (text.size() > kMaxExpressionLength) Fail(reason::kTooLong);
  return EvaluateText(text.toStdString());
}

long double EvaluateOperand(std::string_view text) {
  if (text.size() > static_cast<std::size_t>(kMaxExpressionLength) * 32) Fail(reason::kTooLong);
  // Functions apply to everything after their name and "!" to everything
  // before it; they are collected from the outside in and applied from the
  // inside out, so that no text nests the evaluation deeper than one loop.
  struct Step {
    bool factorial;
    Function function;
  };
  std::vector<Step> steps;
  std::string rest(text);
  long double value = 0;
  for (;;) {  // every pass that continues shortens `rest`
    CancelDoubleMinus(rest);
    ToAsciiLower(rest);
    if (rest == "pi") { value = std::numbers::pi_v<long double>; break; }
    if (rest == "-pi") { value = -std::numbers::pi_v<long double>; break; }
    if (rest == "e") { value = std::numbers::e_v<long double>; break; }
    if (rest == "-e") { value = -std::numbers::e_v<long double>; break; }
    if (const FunctionName* entry = MatchFunction(rest)) {
      steps.push_back({false, entry->function});
      rest.erase(0, entry->name.size());
      continue;
    }
    if (!rest.empty() && rest.back() == '!') {
      steps.push_back({true, Function::Abs});
      rest.pop_back();
      continue;
    }
    if (!rest.empty() && rest.front() == '$') {
      value = ReadHex(rest);
      break;
    }
    value = ReadNumber(rest);
    break;
  }
  for (auto step = steps.rbegin(); step != steps.rend(); ++step) {
    value = step->factorial ? Factorial(value) : Finite(ApplyFunction(step->function, value));
  }
  return value;
}

bool IsFunctionName(std::string_view text) {
  if (text.size() > kLongestFunctionName) return false;
  std::string lower(text);
  ToAsciiLower(lower);
  if (lower == "!" || lower == "$") return true;
  for (const FunctionName& entry : kFunctions) {
    if (lower == entry.name) return true;
  }
  return false;
}

long double Factorial(long double x) {
  if (x != std::trunc(x)) Fail(reason::kFactorial);
  // The product at least doubles with every factor above 1, so it overflows
  // after a few thousand steps whatever x is; the loop stops there.
  long double product = 1;
  for (long double factor = std::fabs(x); factor > 1; factor -= 1) {
    product *= factor;
    if (std::isinf(product)) Fail(reason::kNumberOutOfRange);
  }
  return x < 0 ? -product : product;
}

}  // namespace orvex::shell
