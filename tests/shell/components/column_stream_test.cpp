/*
 * Tests how TGridTable writes its column definitions to a TypedStream and reads them back. The
 * tests cover round trips in stream and text form, the exact text layout, read errors with their
 * messages, the older float and sub-table column forms, and column kinds that come from the
 * GridRegistry. A fuzz test reads random value sequences and checks that each read either gives
 * columns sized to the table's rows or throws GridError with the column count unchanged.
 * ColumnStreamTest shares one registry among three tables, and template_table gives a sub-table
 * column a table identifier to name.
 */
#include <random>

#include <gtest/gtest.h>

#include "../support/grid_errors.h"
#include "../support/qt_printers.h"
#include "components/enum_column.h"
#include "components/float_column.h"
#include "components/grid_error.h"
#include "components/grid_registry.h"
#include "components/grid_table.h"
#include "components/int_column.h"
#include "components/string_column.h"
#include "components/table_column.h"
#include "components/typed_stream.h"

namespace orvex::shell {
namespace {

// The ASSERT on the count ends the check early, so the loop never indexes past the shorter table.
void ExpectSameColumns(const TGridTable& a, const TGridTable& b) {
  ASSERT_EQ(a.ColumnCount(), b.ColumnCount());
  for (int i = 0; i < a.ColumnCount(); ++i) EXPECT_TRUE(a.Columns(i).SameDefinition(b.Columns(i))) << "column " << i;
}

class ColumnStreamTest : public testing::Test {
 protected:
  // A table with every kind of column and every definition field set.
  void DefineEveryKind() {
    // Column order matters: the tests later read Columns(4) and Cells(4, 1) as the integer column
    // and Cells(3, 0) as the sub-table column.
    auto& type = table.AddColumn<TEnumColumn>();
    type.SetHeaders({QStringLiteral("Soil Type")});
    type.SetItems({QStringLiteral("sand"), QStringLiteral("clay"), QStringLiteral("silt")});
    auto& top = table.AddColumn<TFloatColumn>();
    top.SetHeaders({QStringLiteral("Depth at Top ")});
    top.SetTopDepth(true);
    top.SetUnitsString(QStringLiteral("L2"));
    auto& bottom = table.AddColumn<TFloatColumn>();
    bottom.SetHeaders({QStringLiteral("Depth at Bottom "), QStringLiteral("of each Layer")});
    bottom.SetUnitsString(QStringLiteral("L2"));
    // This default has no short decimal form, so a round trip that rounded it would not compare
    // equal.
    bottom.SetDefault(1.0L / 3);
    auto& data = table.AddColumn<TTableColumn>();
    data.SetHeaders({QStringLiteral("Layer Data")});
    // One -1 entry sits between two real identifiers, so both kinds of entry must survive the
    // stream.
    data.SetTemplateIdentifiers({template_table.Identifier(), -1, template_table.Identifier()});
    auto& blows = table.AddColumn<TIntColumn>();
    blows.SetGrouped(true);
    blows.SetDefault(4);
    blows.SetMinimum(0);
    blows.SetMaximum(100);
    auto& note = table.AddColumn<TStringColumn>();
    note.SetVisible(false);
    // Quotes, a CR LF pair and a trailing backslash test the escaping of the text form.
    note.SetDefaultText(QStringLiteral("say \"hi\"\r\nagain\\"));
    note.SetWidthInches(1.25L);
  }

  GridRegistry registry;
  TGridTable template_table{registry};
  TGridTable table{registry};
  TGridTable other{registry};
};

TEST_F(ColumnStreamTest, WrittenDefinitionsReadBackEqual) {
  template_table.AddColumn<TFloatColumn>();
  DefineEveryKind();
  table.SetRowCount(2);
  TypedStream stream;
  table.WriteColumns(stream);
  // other has 3 rows while table has 2. The read columns must take their row count from the table
  // that reads them.
  other.SetRowCount(3);
  other.ReadColumns(stream);
  EXPECT_TRUE(stream.AtEnd());
  ExpectSameColumns(table, other);
  // Read columns get the table's rows and callbacks.
  EXPECT_EQ(other.Columns(4).RowCount(), 3);
  // Column 3, the sub-table column, holds a table in its cell once it is read. Column 4's cell
  // gets the integer column's default of 4.
  EXPECT_NE(other.Cells(3, 0).Table(), nullptr);
  EXPECT_EQ(other.Cells(4, 1).Int(), 4);
}

TEST_F(ColumnStreamTest, TextFormReadsBackEqual) {
  DefineEveryKind();
  TypedStream stream;
  table.WriteColumns(stream);
  // The text form must give back an equal stream, not only equal columns.
  TypedStream copy = TypedStream::FromText(stream.ToText());
  EXPECT_TRUE(copy == stream);
  other.ReadColumns(copy);
  ExpectSameColumns(table, other);
}

TEST_F(ColumnStreamTest, StreamLayout) {
  auto& bottom = table.AddColumn<TFloatColumn>();
  bottom.SetHeaders({QStringLiteral("Depth at Bottom "), QStringLiteral("of each Layer")});
  bottom.SetUnitsString(QStringLiteral("L2"));
  TypedStream stream;
  table.WriteColumns(stream);
  // Layout: the column count, the float column's kind key 2, the headers as a list, three
  // Booleans, then the FLOATCOLUMN2 marker, the units and the default as an extended value.
  EXPECT_EQ(stream.ToText(),
            "I 1\n"
            "I 2\n"
            "L 2 \"Depth at Bottom \" \"of each Layer\"\n"
            "B True\n"
            "B False\n"
            "B False\n"
            "S \"FLOATCOLUMN2\"\n"
            "S \"L2\"\n"
            "X 0\n");
}

TEST_F(ColumnStreamTest, ReadErrors) {
  // Each text starts with a column count, and each column starts with its kind key. In the
  // million-column case, one column of key 4 is read in full and the stream then runs out, so the
  // error names column 1.
  struct Case {
    const char* name;
    const char* text;
    const char* message;
  } const cases[] = {
      {"empty", "", "Error reading column count"},
      {"count of the wrong type", "S \"2\"\n", "Error reading column count"},
      {"negative count", "I -1\n", "Error reading column count"},
      {"unknown key", "I 1\nI 9\n", "Error occured when creating column 0: Error Column Class not defined"},
      {"ends inside a column",
       "I 2\nI 1\nL 0\nB True\nB False\nI 0\nI 0\nI 9\nI 4\nL 0\n",
       "Error occured when creating column 1: Unexpected end of column definitions: a Boolean was expected"},
      {"value of the wrong type", "I 1\nI 1\nL 0\nB True\nB False\nX 1\n",
       "Error occured when creating column 0: Column definitions of the wrong type: an integer was expected"},
      {"more columns than the stream holds", "I 1000000\nI 4\nL 0\nB True\nB False\nS \"\"\nX 1\n",
       "Error occured when creating column 1: Unexpected end of column definitions: an integer was expected"},
      {"string column too wide", "I 1\nI 4\nL 0\nB True\nB False\nS \"\"\nX 1E9\n",
       "Error occured when creating column 0: Column width out of range"},
  };
  // The table starts with one integer column. Each failed read can then be checked to leave
  // exactly that column in place.
  table.AddColumn<TIntColumn>();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TypedStream stream = TypedStream::FromText(QString::fromLatin1(c.text));
    // The message of the thrown GridError must match word for word.
    EXPECT_EQ(GridErrorOf([&] { table.ReadColumns(stream); }), c.message);
    // A failed read leaves the columns as they were.
    ASSERT_EQ(table.ColumnCount(), 1);
    EXPECT_NE(dynamic_cast<TIntColumn*>(&table.Columns(0)), nullptr);
  }
}

// A float column of the older form has its units right after TopDepth and
// no default; it is written back in the current form.
TEST_F(ColumnStreamTest, OlderFloatColumn) {
  // The older form: key 2 with three Booleans and the units straight after them, with no
  // FLOATCOLUMN2 marker and no default.
  TypedStream stream = TypedStream::FromText(QStringLiteral("I 1\nI 2\nL 1 \"Area\"\nB True\nB False\nB False\nS \"L^2\"\n"));
  table.ReadColumns(stream);
  const auto& column = dynamic_cast<const TFloatColumn&>(table.Columns(0));
  EXPECT_EQ(column.UnitsString(), "L^2");
  EXPECT_EQ(column.Default(), 0);
  TypedStream written;
  table.WriteColumns(written);
  // Writing adds the marker before the units and a default of X 0 after them.
  EXPECT_TRUE(written.ToText().contains(QStringLiteral("S \"FLOATCOLUMN2\"\nS \"L^2\"\nX 0\n")));
}

// A sub-table column of the older form names one table position n: with an
// enumeration as first column each item gets the table at n when the
// buttons are hard-wired, otherwise the table whose identifier is the
// item's number.
TEST_F(ColumnStreamTest, OlderSubTableColumn) {
  // Key 0 is an enumeration column with the three items a, b and c.
  const QString enumeration = QStringLiteral("I 0\nL 0\nB True\nB False\nL 3 \"a\" \"b\" \"c\"\n");
  // Key 3 in the older form, whose last integer is the table position n = 1.
  const QString older = QStringLiteral("I 3\nL 0\nB True\nB False\nS \"\"\nI 1\n");
  struct Case {
    const char* name;
    bool with_enumeration;
    bool hardwired;
    QList<int> identifiers;  // as resolved with the registry's tables
  } const cases[] = {
      {"no enumeration", false, false, {table.Identifier()}},  // position 1 is `table`
      {"hard-wired", true, true, {table.Identifier(), table.Identifier(), table.Identifier()}},
      {"by item number", true, false, {1, 2, -1}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    table.SetHardwiredButton(c.hardwired);
    // The count comes first: 2 columns with the enumeration, 1 without. The sub-table column is
    // therefore always the last one.
    const QString text = c.with_enumeration ? QStringLiteral("I 2\n") + enumeration + older : QStringLiteral("I 1\n") + older;
    TypedStream stream = TypedStream::FromText(text);
    table.ReadColumns(stream);
    const auto& column = dynamic_cast<const TTableColumn&>(table.Columns(table.ColumnCount() - 1));
    EXPECT_EQ(column.TemplateIdentifiers(), c.identifiers);
  }
}

TEST_F(ColumnStreamTest, ColumnKindsComeFromTheRegistry) {
  DefineEveryKind();
  TypedStream stream;
  table.WriteColumns(stream);
  // With no column kinds registered, both directions fail. The read names column 0, while the
  // write gives the bare message.
  registry.ColumnTypes().Clear();
  EXPECT_EQ(GridErrorOf([&] { other.ReadColumns(stream); }),
            "Error occured when creating column 0: Error Column Class not defined");
  EXPECT_EQ(GridErrorOf([&] {
              TypedStream again;
              table.WriteColumns(again);
            }),
            "Error Column Class not defined");
}

TEST(TypedStream, MalformedTextNamesTheLine) {
  for (const char* text : {"Q 1\n", "I\n", "I 1 2\n", "I x\n", "S unquoted\n", "S \"open\n", "B Yes\n",
                           "X nan\n", "L 2 \"a\"\n", "N -1\n", "N 99 1\n", "S \"bad \\q escape\"\n"}) {
    SCOPED_TRACE(text);
    const QString message = GridErrorOf([&] { TypedStream::FromText(QStringLiteral("I 1\n") + QString::fromLatin1(text)); });
    EXPECT_EQ(message, "Column definitions cannot be read: line 2 is not a value");
  }
}

TEST(TypedStream, ReadsInOrderWithTypes) {
  TypedStream stream;
  stream.WriteInteger(-7);
  stream.WriteExtended(0.1L);
  stream.WriteIntegerList({1, 2, 19});
  TypedStream copy = TypedStream::FromText(stream.ToText());
  EXPECT_EQ(copy.NextType(), TypedStream::Type::Integer);
  EXPECT_EQ(copy.ReadInteger(), -7);
  EXPECT_EQ(copy.ReadExtended(), 0.1L);  // extended values read back exactly
  EXPECT_EQ(copy.ReadIntegerList(), (QList<std::int32_t>{1, 2, 19}));
  // After the last value NextType is empty, and any further read throws GridError.
  EXPECT_FALSE(copy.NextType().has_value());
  EXPECT_THROW(copy.ReadString(), GridError);
}

// Random sequences of values: reading either gives columns or fails with
// GridError, and never leaves the table half changed.
TEST(ColumnStreamFuzz, RandomValueSequences) {
  GridRegistry registry;
  TGridTable table(registry);
  table.AddColumn<TEnumColumn>().SetItems({QStringLiteral("a")});
  table.SetRowCount(2);
  // The fixed seed makes the 1500 sequences the same on every run.
  std::mt19937 random(7);
  std::uniform_int_distribution<int> type(0, 5);
  std::uniform_int_distribution<int> small(-2, 6);
  std::uniform_int_distribution<int> length(0, 14);
  for (int i = 0; i < 1500; ++i) {
    TypedStream stream;
    // The first value is the column count, drawn from -2 to 6, so negative and zero counts are
    // read too.
    stream.WriteInteger(small(random));
    for (int n = length(random); n > 0; --n) {
      switch (type(random)) {
        case 0: stream.WriteInteger(small(random)); break;
        case 1: stream.WriteString(random() % 2 ? QStringLiteral("FLOATCOLUMN2") : QStringLiteral("FLEXCOLUMN2")); break;
        case 2: stream.WriteBoolean(random() % 2 == 0); break;
        case 3: stream.WriteExtended(small(random) * 0.5L); break;
        case 4: stream.WriteStringList({QStringLiteral("x"), QStringLiteral("y")}); break;
        default: stream.WriteIntegerList({small(random), small(random)}); break;
      }
    }
    // The count is taken before each read, because a successful read replaces the columns for the
    // rounds that follow.
    const int columns_before = table.ColumnCount();
    try {
      table.ReadColumns(stream);
      // The table was given 2 rows, so every column a read creates must have 2 rows.
      for (int c = 0; c < table.ColumnCount(); ++c) EXPECT_EQ(table.Columns(c).RowCount(), 2);
    } catch (const GridError&) {
      EXPECT_EQ(table.ColumnCount(), columns_before);
    }
  }
}

}  // namespace
}  // namespace orvex::shell
