/*
 * Exercises SoilLayersModel directly on a DocumentContext. The model shows one row per layer with
 * seven columns and headers that follow the project's units, and its setData checks a value,
 * evaluates it and writes it to the document, marking it modified and making that row current.
 * Soil type choices depend on the project's CapacityMethods array. Insert and DeleteCurrent act on
 * CurrentLayer, and Add appends; all three emit the Qt row signals and stop at
 * ProjectTables::kMaxLayers. Load rereads the document, for example after the units change.
 */
#include "dialogs/soil_layers_model.h"

#include "components/grid_table.h"
#include "document/layer_operations.h"
#include "document_test_support.h"

namespace orvex::shell {
namespace {

using Model = SoilLayersModel;

// data() with no role argument reads the display role, returned here as text.
QString Text(const Model& model, int row, int column) { return model.data(model.index(row, column)).toString(); }

TEST(SoilLayersModel, ShowsOneRowPerLayerWithTheProjectsUnits) {
  DocumentContext context;
  // Read left to right, the second row shows its label, the type name, the bottom, then the last
  // four SetLayers numbers in the order given.
  test::SetLayers(context, {{kSand, 30, 9999, 0, 1, 1}, {kClay, 60, 0, 250.5L, 0.8L, 0.9L}});
  Model model(context);
  ASSERT_EQ(model.rowCount(), 2);
  ASSERT_EQ(model.columnCount(), 7);
  const QStringList second_layer = {"Layer 2", "Clay", "60", "0", "250.5", "0.8", "0.9"};
  for (int column = 0; column < 7; ++column) EXPECT_EQ(Text(model, 1, column), second_layer[column]) << column;
  // The edit role gives raw values, with the type as its integer code and the numbers as doubles,
  // while the display role gives text.
  EXPECT_EQ(model.data(model.index(0, Model::kTypeColumn), Qt::EditRole).toInt(), kSand);
  EXPECT_EQ(model.data(model.index(0, Model::kMaxSideColumn), Qt::EditRole).toDouble(), 9999);
  EXPECT_EQ(model.headerData(Model::kBottomColumn, Qt::Horizontal).toString(),
            " Depth at Bottom * \n of each layer (ft) ");
  EXPECT_EQ(model.headerData(Model::kMaxEndColumn, Qt::Horizontal).toString(),
            " Max. End Bearing ** \n       (lb/ft^2)    ");
  // The edit column holds a label and is not editable, whereas a numeric column such as the end
  // factor is.
  EXPECT_EQ(model.flags(model.index(0, Model::kEditColumn)) & Qt::ItemIsEditable, Qt::NoItemFlags);
  EXPECT_NE(model.flags(model.index(0, Model::kEndFactorColumn)) & Qt::ItemIsEditable, Qt::NoItemFlags);
  EXPECT_FALSE(model.data(model.index(2, 0)).isValid()) << "no row beyond the layers";

  context.ProjectData().SetUnits(2);
  model.Load();
  EXPECT_EQ(model.headerData(Model::kBottomColumn, Qt::Horizontal).toString(),
            " Depth at Bottom * \n of each layer (m) ");
  EXPECT_EQ(model.headerData(Model::kMaxSideColumn, Qt::Horizontal).toString(),
            " Max. Side Friction ** \n       (kN/m^2)    ");
}

TEST(SoilLayersModel, SiltIsOfferedOnlyWhileUsaceIsTheOnlyMethod) {
  struct Case {
    std::array<int, 10> methods;
    QList<int> sand_choices;
    QList<int> silt_choices;  // of a layer that already is silt
  };
  // Only the first case offers silt for the sand layer, and setData to silt succeeds exactly where
  // silt is offered. The layer that is already silt keeps silt among its choices in all three
  // cases.
  const Case cases[] = {{{0, 0, 1, 0, 0, 0, 0, 0, 0, 0}, {kSand, kClay, kSilt}, {kSand, kClay, kSilt}},
                        {{0, 1, 1, 0, 0, 0, 0, 0, 0, 0}, {kSand, kClay}, {kSand, kClay, kSilt}},
                        {{0, 0, 0, 0, 1, 0, 0, 0, 0, 0}, {kSand, kClay}, {kSand, kClay, kSilt}}};
  for (const Case& c : cases) {
    DocumentContext context;
    test::SetLayers(context, {{kSand, 10}, {kSilt, 20}});
    context.ProjectData().CapacityMethods = c.methods;
    Model model(context);
    EXPECT_EQ(model.SoilTypeChoices(0), c.sand_choices);
    EXPECT_EQ(model.SoilTypeChoices(1), c.silt_choices);
    EXPECT_EQ(model.setData(model.index(0, Model::kTypeColumn), kSilt), c.sand_choices.contains(kSilt));
  }
}

TEST(SoilLayersModel, ChoosingATypeChangesTheLayerAtOnceWithItsValues) {
  DocumentContext context;
  context.ProjectData().CapacityMethods = {0, 0, 1, 0, 0, 0, 0, 0, 0, 0};
  test::SetLayers(context, {{kSand, 10}, {kClay, 20, 0, 0, 1, 1, {100, 800}, {105, 1200}}});
  Model model(context);
  // Clearing the flag after construction lets the final expectation show that setData itself marks
  // the document modified.
  context.SetModified(false);
  // Changing Clay to Silt rewrites the layer's data table. The caption becomes Silt's, the unit
  // weight 105 stays in row 1, and the value 800 from row 0 is carried into the silt undrained
  // shear column.
  ASSERT_TRUE(model.setData(model.index(1, Model::kTypeColumn), kSilt));
  EXPECT_EQ(model.CurrentLayer(), 1);
  const TGridTable& data = context.Tables().LayerData(1);
  EXPECT_EQ(data.Caption(), "Silt Layer Data");
  EXPECT_EQ(LayerValue(data, layer_column::kUnitWeight, 1), 105);
  EXPECT_EQ(LayerValue(data, layer_column::kSiltUndrainedShear, 0), 800);
  EXPECT_EQ(Text(model, 1, Model::kTypeColumn), "Silt");
  EXPECT_TRUE(context.IsModified());
}

TEST(SoilLayersModel, NumbersAreCheckedAndWrittenToTheLayer) {
  DocumentContext context;
  test::SetLayers(context, {{kSand, 10}, {kSand, 20}});
  Model model(context);
  context.SetModified(false);
  struct Case {
    int column;
    QVariant value;
    bool accepted;
    long double stored;
  };
  // "2*15" evaluates to 30, and the later 45.5 replaces it. "abc" and -1 are refused, as is any
  // value in the edit column.
  const Case cases[] = {{Model::kBottomColumn, QStringLiteral("2*15"), true, 30},
                        {Model::kBottomColumn, 45.5, true, 45.5L},
                        {Model::kMaxSideColumn, QStringLiteral("abc"), false, 0},
                        {Model::kMaxEndColumn, -1.0, false, 0},
                        {Model::kSideFactorColumn, QStringLiteral("0.75"), true, 0.75L},
                        {Model::kEditColumn, 3.0, false, 0}};
  for (const Case& c : cases) {
    EXPECT_EQ(model.setData(model.index(1, c.column), c.value), c.accepted) << c.column;
    if (c.accepted) {
      EXPECT_EQ(model.Value(1, c.column), c.stored) << c.column;
    }
  }
  // The refused entries leave max side and max end at their seeded 0.
  EXPECT_EQ(model.Value(1, Model::kMaxSideColumn), 0);
  EXPECT_EQ(model.Value(1, Model::kMaxEndColumn), 0);
  // Accepted values reach the document itself, not only the model's view of it.
  EXPECT_EQ(context.Tables().D().Cells(soil_column::kBottomDepth, 1).Float(), 45.5L);
  EXPECT_EQ(model.CurrentLayer(), 1);
  EXPECT_TRUE(context.IsModified());
}

TEST(SoilLayersModel, InsertAndDeleteActOnTheCurrentLayer) {
  DocumentContext context;
  test::SetLayers(context, {{kSand, 10}, {kClay, 20}, {kSand, 30}});
  Model model(context);
  int inserted = 0;
  int removed = 0;
  // Each lambda sums the span first..last of a signal, so the test can confirm that one Insert
  // plus one Add report two rows and one DeleteCurrent reports one.
  QObject::connect(&model, &Model::rowsInserted, [&inserted](const QModelIndex&, int first, int last) {
    inserted += last - first + 1;
  });
  QObject::connect(&model, &Model::rowsRemoved, [&removed](const QModelIndex&, int first, int last) {
    removed += last - first + 1;
  });
  EXPECT_EQ(model.CurrentLayer(), 0);
  model.SetCurrentLayer(1);
  // Insert places an empty Sand layer with bottom 0 at the current row and pushes Clay 20 down to
  // row 2. The new row stays current.
  ASSERT_TRUE(model.Insert());
  EXPECT_EQ(model.rowCount(), 4);
  EXPECT_EQ(Text(model, 1, Model::kTypeColumn), "Sand");
  EXPECT_EQ(Text(model, 1, Model::kBottomColumn), "0");
  EXPECT_EQ(Text(model, 2, Model::kTypeColumn), "Clay");
  EXPECT_EQ(Text(model, 2, Model::kBottomColumn), "20");
  EXPECT_EQ(model.CurrentLayer(), 1);

  model.SetCurrentLayer(2);
  // The question counts rows from one, so current layer 2 is asked about as row 3.
  EXPECT_EQ(model.DeleteQuestion(), "Do you want to delete soil layer in row 3");
  // Removing row 2, the Clay layer, moves Sand 30 up into row 2, which stays current.
  ASSERT_TRUE(model.DeleteCurrent());
  EXPECT_EQ(Text(model, 2, Model::kBottomColumn), "30");
  EXPECT_EQ(model.CurrentLayer(), 2);

  // Add returns the index of the appended row, here 3 for a table then holding three layers.
  EXPECT_EQ(model.Add(), 3);
  EXPECT_EQ(model.rowCount(), 4);
  EXPECT_EQ(inserted, 2);
  EXPECT_EQ(removed, 1);
}

TEST(SoilLayersModel, DeletingTheLastLayerKeepsTheCurrentLayerValid) {
  DocumentContext context;
  test::SetLayers(context, {{kSand, 10}, {kClay, 20}});
  Model model(context);
  model.SetCurrentLayer(1);
  // Deleting the last row moves the current layer back to 0. Deleting the only row leaves -1 and
  // an empty table, where Insert and Delete refuse, and Add starts again at index 0 and makes it
  // current.
  ASSERT_TRUE(model.DeleteCurrent());
  EXPECT_EQ(model.CurrentLayer(), 0);
  ASSERT_TRUE(model.DeleteCurrent());
  EXPECT_EQ(model.CurrentLayer(), -1);
  EXPECT_EQ(model.rowCount(), 0);
  EXPECT_FALSE(model.CanDelete());
  EXPECT_FALSE(model.CanInsert());
  EXPECT_FALSE(model.DeleteCurrent());
  EXPECT_TRUE(model.CanAdd());
  EXPECT_EQ(model.Add(), 0);
  EXPECT_EQ(model.CurrentLayer(), 0);
  EXPECT_TRUE(model.CanInsert());
}

TEST(SoilLayersModel, HoldsAtMostFortyLayers) {
  DocumentContext context;
  // Starting one row short of kMaxLayers, a single Add fills the table. After that Add returns -1
  // and Insert returns false, and the row count stays at the limit.
  context.Tables().D().SetRowCount(ProjectTables::kMaxLayers - 1);
  Model model(context);
  EXPECT_TRUE(model.CanAdd());
  EXPECT_EQ(model.Add(), ProjectTables::kMaxLayers - 1);
  EXPECT_FALSE(model.CanAdd());
  EXPECT_FALSE(model.CanInsert());
  EXPECT_EQ(model.Add(), -1);
  EXPECT_FALSE(model.Insert());
  EXPECT_EQ(model.rowCount(), ProjectTables::kMaxLayers);
}

}  // namespace
}  // namespace orvex::shell
