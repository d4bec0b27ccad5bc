#include <cmath>
#include <random>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "../support/qt_printers.h"

#include "components/expression_evaluator.h"

namespace orvex::shell {
namespace {

// Every text either evaluates to a finite value or fails with one of the
// evaluator's messages: nothing else may come out, and nothing may hang.
void ExpectFiniteOrKnownFailure(const QString& text, const std::set<QString>& messages) {
  try {
    const long double value = EvaluateExpression(text);
    EXPECT_TRUE(std::isfinite(value)) << text.toStdString();
  } catch (const EAssignError& error) {
    EXPECT_TRUE(messages.count(error.Message()) == 1) << text.toStdString() << " -> " << error.what();
  }
}

std::set<QString> AllMessages() {
  std::set<QString> messages;
  for (const char* reason :
       {"entry cannot be blank", "() (parentheses) do not match", "invalid expression",
        "invalid character(s) in expression", "invalid use of $ (hex function)",
        "! (factoral) applicable to integers only", "division by zero", "argument out of range",
        "number out of range", "entry is too long"}) {
    messages.insert(QStringLiteral("Entry could not be evaluated:\r") + QString::fromLatin1(reason));
  }
  return messages;
}

// Random texts over the characters the grammar gives meaning to, plus a
// few it does not.
TEST(ExpressionEvaluatorFuzz, RandomTextsOverTheGrammarsCharacters) {
  const std::set<QString> messages = AllMessages();
  const std::string alphabet = "0123456789.eE+-*/^%=|&!()$ \tpisqrtancoshlgfdbu,x";
  std::mt19937 random(20140607);
  std::uniform_int_distribution<std::size_t> pick(0, alphabet.size() - 1);
  std::uniform_int_distribution<int> length(0, 40);
  for (int i = 0; i < 6000; ++i) {
    std::string text;
    for (int n = length(random); n > 0; --n) text += alphabet[pick(random)];
    ExpectFiniteOrKnownFailure(QString::fromLatin1(text), messages);
  }
}

// Random expressions built from the grammar, so that deep groups, long
// chains of functions and large powers and factorials are reached.
std::string RandomExpression(std::mt19937& random, int depth) {
  static const char* const kOperands[] = {"0", "1", "2.5", "1E300", "1E-300", "pi", "e", "$FF", "7!", "170!"};
  static const char* const kFunctions[] = {"sin", "cosh", "ln", "sqrt", "arctanh", "ceil", "round", "sinh"};
  static const char* const kOperators[] = {"^", "*", "/", "%", "+", "-", "=", "|", "&"};
  std::uniform_int_distribution<int> choice(0, 9);
  const int kind = depth > 4 ? 0 : choice(random) % 4;
  switch (kind) {
    case 0: return kOperands[choice(random)];
    case 1: return std::string(kFunctions[choice(random) % 8]) + "(" + RandomExpression(random, depth + 1) + ")";
    case 2: return "(" + RandomExpression(random, depth + 1) + ")" + (choice(random) < 3 ? "!" : "");
    default:
      return RandomExpression(random, depth + 1) + kOperators[choice(random) % 9] + RandomExpression(random, depth + 1);
  }
}

TEST(ExpressionEvaluatorFuzz, RandomWellFormedExpressions) {
  const std::set<QString> messages = AllMessages();
  std::mt19937 random(46);
  for (int i = 0; i < 3000; ++i) ExpectFiniteOrKnownFailure(QString::fromStdString(RandomExpression(random, 0)), messages);
}

// Arbitrary characters, line breaks and non-Latin letters included.
TEST(ExpressionEvaluatorFuzz, RandomUnicodeTexts) {
  const std::set<QString> messages = AllMessages();
  std::mt19937 random(19);
  std::uniform_int_distribution<int> code(1, 0x2FFF);
  std::uniform_int_distribution<int> length(0, 12);
  for (int i = 0; i < 2000; ++i) {
    QString text;
    for (int n = length(random); n > 0; --n) text += QChar(static_cast<char16_t>(code(random)));
    ExpectFiniteOrKnownFailure(text, messages);
  }
}

// The longest accepted texts of the worst shapes still evaluate at once.
TEST(ExpressionEvaluatorFuzz, LongestTextsOfTheWorstShapes) {
  const std::set<QString> messages = AllMessages();
  const int n = kMaxExpressionLength;
  ExpectFiniteOrKnownFailure(QString(n / 2, u'(') + QString(n / 2, u')'), messages);
  ExpectFiniteOrKnownFailure(QString(n - 1, u'-') + u'1', messages);
  ExpectFiniteOrKnownFailure(u'3' + QString(n - 1, u'!'), messages);
  ExpectFiniteOrKnownFailure(QString(n - 1, u'(') + u'1', messages);
  QString nested;
  while (nested.size() + 5 <= n) nested += QStringLiteral("sqrt(");
  nested += u'2';
  while (nested.size() < n && nested.count(u')') < nested.count(u'(')) nested += u')';
  ExpectFiniteOrKnownFailure(nested, messages);
  QString powers = QStringLiteral("2");
  while (powers.size() + 2 <= n) powers += QStringLiteral("^9");
  ExpectFiniteOrKnownFailure(powers, messages);
}

}  // namespace
}  // namespace orvex::shell
