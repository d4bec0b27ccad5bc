/*
 * Checks the fixed-width text of the report's opening and of its echo of the input. The opening
 * tests call write_banner, write_file_locations and write_date_line directly, in that order, on
 * one ReportWriter. echo() writes a SampleProject to a file, reads it with read_project_input and
 * writes the echo into a StringSink. Its text is compared by exact substrings, so padding spaces
 * and blank lines are part of every expectation.
 */
#include "report_header.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "engine_harness.h"
#include "input_error.h"
#include "project_builder.h"
#include "report_writer.h"

namespace orvex {
namespace {

using test::SampleLayer;
using test::SampleProject;
using test::SoilValues;

// The 120000 psf cone resistance is what SoilTablesEnglish expects to see echoed as 0.120E+03 in
// the KSF column.
SampleProject sand_project() {
  SampleProject p;
  SoilValues sand;
  sand.ko = 0.8;
  sand.unit_weight = 60.0;
  sand.friction_angle = 30.0;
  sand.nq = 20.0;
  sand.blow_count = 15.0;
  sand.qc = 120000.0;
  p.layers.push_back(SampleLayer::uniform(1, 60.0, sand));
  return p;
}

std::string echo(const SampleProject& sample) {
  test::TempDir dir;
  test::write_text_file(dir.file("p.or6d"), test::project_file_text(sample));
  std::FILE* file = std::fopen(dir.file("p.or6d").c_str(), "r");
  ProjectInput project;
  try {
    read_project_input(file, "p.or6d", project);
  } catch (const InputError& e) {
    // A read failure is recorded, but the echo is still written from whatever was read.
    ADD_FAILURE() << e.message();
  }
  std::fclose(file);
  test::StringSink sink;
  ReportWriter out(sink);
  write_input_echo(out, project);
  // A nonzero layout error count fails the calling test even when its substrings match.
  EXPECT_EQ(out.layout_errors(), 0);
  return sink.text();
}

bool contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

TEST(ReportHeader, OpeningOfTheReport) {
  test::StringSink sink;
  ReportWriter out(sink);
  write_banner(out, "2014.6.7");
  // All three files share one folder. It is printed once, with its trailing slash, on the path
  // line, and each name line then shows only the file name, with its space kept.
  write_file_locations(out, "/home/eng/jobs/pier 4.or6d", "/home/eng/jobs/pier 4.or6o", "/home/eng/jobs/pier 4.or6p");
  write_date_line(out, test::fixed_test_time());
  EXPECT_EQ(sink.text(),
            "     =========================================================================\n"
            "\n"
            "                      ORVEX for Windows, Version 2014.6.7    \n"
            "\n"
            "                       A Program for Analyzing the Axial Capacity \n"
            "                       and Short-term Settlement of Driven Piles \n"
            "                                 under Axial Loading. \n"
            "\n"
            "     =========================================================================\n"
            "\n"
            "\n"
            "     Path to file locations      : /home/eng/jobs/\n"
            "     Name of input data file     : pier 4.or6d\n"
            "     Name of output file         : pier 4.or6o\n"
            "     Name of plot output file    : pier 4.or6p\n"
            "\n"
            "     -------------------------------------------------------------------------\n"
            "                          Time and Date of Analysis\n"
            "     -------------------------------------------------------------------------\n"
            "\n"
            "               Date:  March 05, 2026     Time:  09:07:03\n");
}

TEST(ReportHeader, DateLineByMonth) {
  test::StringSink sink;
  ReportWriter out(sink);
  std::tm t = test::fixed_test_time();
  // tm_mon counts from 0, so 11 is the last month. A zero second must print as 00 in the time
  // field.
  t.tm_mon = 11;
  t.tm_mday = 31;
  t.tm_hour = 23;
  t.tm_min = 59;
  t.tm_sec = 0;
  write_date_line(out, t);
  EXPECT_TRUE(contains(sink.text(), "               Date:  December 31, 2026     Time:  23:59:00\n"));
}

TEST(ReportHeader, TitleBlockShowsSeventyCharacters) {
  SampleProject p = sand_project();
  // The title has 79 characters. The echo shows only the first 70, the 69 A's and then B, even
  // though the reader keeps 72.
  p.title = std::string(69, 'A') + "BCDEFGHIJK";
  p.designer = "R. Engineer";
  p.job_number = "J-17";
  const std::string text = echo(p);
  // The designer and job number fields are padded to 60 characters: 11 + 49 for the designer and 4
  // + 56 for the job number.
  EXPECT_TRUE(contains(text, "\n\n\n1\n          *********************\n          * INPUT INFORMATION *\n"
                             "          *********************\n\n\n\n          " +
                                 std::string(69, 'A') + "B\n\n          DESIGNER   : R. Engineer" +
                                 std::string(49, ' ') + "\n\n          JOB NUMBER : J-17" + std::string(56, ' ') +
                                 "\n"));
}

TEST(ReportHeader, CriticalDepthNotesOfUsace) {
  SampleProject p = sand_project();
  // With methods 2 and 4 selected, USACE is listed before API. The sand critical depth note sits
  // under USACE and shows the user depth with two decimals.
  p.only({2, 4});
  p.critical_depth_option = 2;
  p.critical_depth = 30.0;
  std::string text = echo(p);
  EXPECT_TRUE(contains(text,
                       "          - USACE (U.S. Army Corps of Engineers)\n"
                       "            # Critical Depth Method for Sand:\n"
                       "              At User-Specified Critical Depth =     30.00 FT.\n"
                       "          - API RP 2A (American Petroleum Institute)\n"));
  EXPECT_FALSE(contains(text, "3,500 psf"));
  EXPECT_FALSE(contains(text, "based on the Density"));
  // Option 1 on the same project swaps the user depth line for the 3,500 psf stress rule. The 30
  // ft depth stays in the project but is not printed.
  p.critical_depth_option = 1;
  text = echo(p);
  EXPECT_TRUE(contains(text, "            # Critical Depth Method for Sand:\n"
                             "              At Effective Stress Reaching 3,500 psf (185 kPa)\n"));
  EXPECT_FALSE(contains(text, "User-Specified"));
  EXPECT_FALSE(contains(text, "based on the Density"));
}

TEST(ReportHeader, MethodsLoadingAndPipePile) {
  SampleProject p = sand_project();
  p.only({4, 7});
  // Method 7 names the ICP/MTD load transfer. tz_factor_option 1 adds the reduced friction line
  // under it, and clay_drained adds the drained clay note only under the ICP/MTD capacity entry.
  p.load_transfer_method = 7;
  p.tz_factor_option = 1;
  p.clay_drained = 1;
  p.loading_type = 1;
  p.tension_factor = 0.7;
  p.outer_diameter = 24.0;
  // The echoed area is pi / 4 x (24^2 - 22.5^2) = pi / 4 x 69.75 = 54.78 in2. Plug option 2 prints
  // the unplugged line.
  p.inner_diameter = 22.5;
  p.plug_option = 2;
  const std::string text = echo(p);
  EXPECT_TRUE(contains(text,
                       "\n\n          METHOD FOR UNIT LOAD TRANSFERS : \n\n"
                       "          - ICP/MTD (Imperial College of London)\n"
                       "            Reduced Unit Side Friction and Unit Side Resistance are used.\n"
                       "\n\n\n          COMPUTATION METHOD(S) FOR PILE CAPACITY : \n\n"
                       "          - API RP 2A (American Petroleum Institute)\n"
                       "          - ICP/MTD (Imperial College of London)\n"
                       "            # Use Drained Condition for Clay\n"
                       "\n\n          TYPE OF LOADING : \n"
                       "          - TENSION  \n"
                       "            REDUCTION FACTOR FOR TENSION LOADING =      0.70\n"
                       "\n\n          PILE TYPE : \n\n"
                       "          Steel pipe pile or non-tapered portion of monotube pile\n"
                       "\n\n          DATA FOR AXIAL STIFFNESS : \n\n"
                       "          - MODULUS OF ELASTICITY     = 0.290E+08 PSI\n"
                       "          - CROSS SECTION AREA        =     54.78 IN2\n"
                       "\n\n          CIRCULAR PILE PROPERTIES : \n\n"
                       "          - OUTSIDE DIAMETER, OD      =     24.00 IN.\n"
                       "          - INTERNAL DIAMETER, ID     =     22.50 IN.\n"
                       "          - TOTAL PILE LENGTH, TL     =     40.00 FT.\n"
                       "          - PILE STICKUP LENGTH, PSL  =      0.00 FT.\n"
                       "          - ZERO FRICTION LENGTH, ZFL =      0.00 FT.\n"
                       "          - INCREMENT OF PILE LENGTH\n"
                       "            USED IN COMPUTATION       =      1.00 FT.\n"
                       // Without an enhanced end section: the total length and the ID.
                       "          - LENGTH OF ENHANCED \n"
                       "            END SECTION               =     40.00 FT.\n"
                       "          - INTERNAL DIAMETER OF \n"
                       "            ENHANCED END SECTION      =     22.50 IN.\n"
                       "\n\n          PLUGGED/UNPLUGGED CONDITIONS : \n"
                       "          Unplugged for open-ended pile\n"))
      << text;
}

TEST(ReportHeader, NoncircularHPileWithAreaTable) {
  SampleProject p = sand_project();
  p.pile_type = 6;
  p.perimeter = 47.7;
  p.tip_area = 15.5;
  p.outer_diameter = 0.0;
  p.taper_angle = 0.0;
  // Area mode 2 replaces the single area line with the depth table. The noncircular block prints
  // the perimeter and tip area as written, in inches, not as the equivalent diameter.
  p.area_mode = 2;
  p.area_rows = {{0.0, 15.5}, {40.0, 20.0}};
  const std::string text = echo(p);
  EXPECT_TRUE(contains(text,
                       "          H-Pile/Steel Pile\n"
                       "\n\n          DATA FOR AXIAL STIFFNESS : \n\n"
                       "          - MODULUS OF ELASTICITY     = 0.290E+08 PSI\n"
                       "          - CROSS SECTION AREA ALONG DEPTH\n"
                       "           DEPTH,FT.           AREA,IN2\n"
                       "                0.00               15.50\n"
                       "               40.00               20.00\n"
                       "\n\n          NONCIRCULAR PILE PROPERTIES : \n\n"
                       "          - TOTAL PILE LENGTH, TL     =     40.00 FT.\n"
                       "          - PILE STICKUP LENGTH, PSL  =      0.00 FT.\n"
                       "          - ZERO FRICTION LENGTH, ZFL =      0.00 FT.\n"
                       "          - PERIMETER OF PILE         =     47.70 IN.\n"
                       "          - TIP AREA OF PILE          =     15.50 IN2\n"
                       "          - INCREMENT OF PILE LENGTH\n"
                       "            USED IN COMPUTATION       =      1.00 FT.\n"))
      << text;
}

TEST(ReportHeader, TaperAngleShownForTaperedPileWithApi) {
  SampleProject p = sand_project();
  p.pile_type = 5;
  // The 0.6 degree taper stays under the 0.7161 degree limit of a 12 in pile over 40 ft, so the
  // file is accepted. The area shown is pi x 12^2 / 4 = 113.10 in2.
  p.taper_angle = 0.6;
  const std::string text = echo(p);
  EXPECT_TRUE(contains(text, "          Raymond Uniform taper pile\n"
                             "          Angle of taper for a tapered pile  (degrees) =      0.60\n"));
  // A tapered pile echoes the circle of its diameter as read.
  EXPECT_TRUE(contains(text, "          - CROSS SECTION AREA        =    113.10 IN2\n"));
}

TEST(ReportHeader, SoilTablesEnglish) {
  SampleProject p = sand_project();
  p.load_transfer_method = 5;
  p.layers[0].top.user_friction = 500.0;
  p.layers[0].bottom_values.user_friction = 1500.0;
  p.layers[0].top.user_end_bearing = 20000.0;
  p.layers[0].bottom_values.user_end_bearing = 40000.0;
  // The maximum bearing of 100000 psf prints as 0.10E+03 ksf. The unset maximum friction prints as
  // 0.10E+08 with an asterisk, which brings in the note below the table.
  p.layers[0].max_bearing = 100000.0;
  // A bearing factor of 0.5 appears as the LRFD factor on unit bearing. The friction factor stays
  // at 1.000.
  p.layers[0].bearing_factor = 0.5;
  const std::string text = echo(p);
  // Under method 5 the user values are divided by 1000: 500 and 1500 psf show as 0.50 and 1.50,
  // and 20000 and 40000 psf show as 20.00 and 40.00.
  EXPECT_TRUE(contains(text,
                       "\n\n\n          SOIL INFORMATIONS :\n\n" + std::string(63, ' ') +
                           "\n\n"
                           "                            LATERAL    EFFECTIVE    FRICTION   BEARING\n"
                           "                    SOIL    EARTH      UNIT         ANGLE      CAPACITY\n"
                           "           DEPTH    TYPE    PRESSURE   WEIGHT       DEGREES    FACTOR\n"
                           "            FT.                        LB/CF\n"
                           "             0.00   SAND      0.80        60.00        30.00     20.00\n"
                           "            60.00   SAND      0.80        60.00        30.00     20.00\n"
                           "\n\n\n"
                           "          MAXIMUM   MAXIMUM   UNDISTURB  REMOLDED \n"
                           "          UNIT      UNIT      SHEAR      SHEAR     BLOW   UNIT SKIN  UNIT END\n"
                           "          FRICTION  BEARING   STRENGTH   STRENGTH  COUNT  FRICTION   BEARING\n"
                           "            KSF       KSF        KSF       KSF               KSF       KSF\n"
                           "          0.10E+08* 0.10E+03        0.00      0.00  15.00       0.50     20.00\n"
                           "          0.10E+08* 0.10E+03        0.00      0.00  15.00       1.50     40.00\n"
                           "\n"
                           "          * MAXIMUM UNIT FRICTION AND/OR MAXIMUM UNIT BEARING \n"
                           "            WERE SET TO BE 0.10E+08 BECAUSE THE USER DOES NOT \n"
                           "            PLAN TO LIMIT THE COMPUTED DATA.\n"
                           "\n\n\n"
                           "                   LRFD FACTOR  LRFD FACTOR    \n"
                           "                    ON UNIT      ON UNIT       \n"
                           "           DEPTH    FRICTION     BEARING   \n"
                           "            FT.\n"
                           "             0.00    1.000       0.500\n"
                           "            60.00    1.000       0.500\n"
                           "\n\n" +
                           std::string(63, ' ') +
                           "\n\n"
                           "                  PLASTIC    YIELD      Qc                             \n"
                           "                   INDEX    STRESS     FROM                            \n"
                           "           DEPTH     PI      RATIO     CPT                             \n"
                           "            FT.      %                 KSF\n"
                           "             0.00   0.00    15.00    0.120E+03\n"
                           "            60.00   0.00    15.00    0.120E+03\n"))
      << text;
}

TEST(ReportHeader, SoilTablesSiShowUserValuesInKpa) {
  SampleProject p = sand_project();
  // In SI the unit weight column reads KN/CM and the diameter reads MM. The user friction values
  // of 25 and 75 kPa print unchanged.
  p.units = 2;
  p.outer_diameter = 300.0;
  p.total_length = 12.0;
  p.layers[0].bottom = 20.0;
  p.load_transfer_method = 5;
  p.layers[0].top.user_friction = 25.0;
  p.layers[0].bottom_values.user_friction = 75.0;
  p.layers[0].max_friction = 80.0;
  // Both limits are given, so no value is replaced by 0.10E+08. The asterisk note must therefore
  // be absent.
  p.layers[0].max_bearing = 5000.0;
  const std::string text = echo(p);
  EXPECT_TRUE(contains(text, "            M.                         KN/CM\n"));
  EXPECT_TRUE(contains(text,
                       "            KPA       KPA        KPA       KPA               KPA       KPA\n"
                       "          0.80E+02  0.50E+04        0.00      0.00  15.00      25.00      0.00\n"
                       "          0.80E+02  0.50E+04        0.00      0.00  15.00      75.00      0.00\n"
                       "\n\n\n"))
      << text;  // no limit was replaced, so no note follows
  EXPECT_FALSE(contains(text, "PLAN TO LIMIT"));
  EXPECT_TRUE(contains(text, "          - MODULUS OF ELASTICITY     = 0.290E+08 KPA\n"));
  EXPECT_TRUE(contains(text, "          - OUTSIDE DIAMETER, OD      =    300.00 MM.\n"));
}

}  // namespace
}  // namespace orvex
