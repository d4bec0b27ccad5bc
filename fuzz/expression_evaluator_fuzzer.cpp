// Evaluates arbitrary texts as typed entries: each gives a finite value or
// the evaluator's own message, never a crash, a hang or another exception.

#include <cmath>
#include <cstdint>

#include <QString>

#include "components/assign_error.h"
#include "components/expression_evaluator.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  try {
    const long double value = orvex::shell::EvaluateExpression(text);
    if (!std::isfinite(value)) orvex::fuzz::fail("an evaluation gave a value that is not finite");
  } catch (const orvex::shell::EAssignError& error) {
    if (!error.Message().startsWith(QStringLiteral("Entry could not be evaluated:\r"))) {
      orvex::fuzz::fail("an evaluation failed with a message of its own");
    }
  }
  return 0;
}
