/*
 * Checks the mask reader, the two text helpers and the mask table against the process-wide flags.
 * MaskFile cases write a mask file into the fixture's scratch directory through read. They then
 * compare flags_on, the list of flags that are 1, with lists built by all. read_mask_file sets
 * every flag to 1 before applying a file, so most cases begin the file with OFF ALL and only their
 * own lines decide. The table cases compare the progress log on disk with text built by
 * entity_table and a row loop, reopening progress_fp for writing to empty the log between prints.
 */
#include "options/mask.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <string>
#include <vector>

#include "options/option_settings.h"
#include "report/report_state.h"
#include "tests/test_support.h"

namespace {

// The flags that are 1, as "e1 e5 l7 ..." (entities, then layers).
std::string flags_on() {
    // Walks entities, then layers, each by ascending index, and index 0 counts too, so expected
    // lists must keep that order; with only entity 1 and layer 7 on it gives "e1 l7 ".
    std::string on;
    for (int i = 0; i < kEntityMaskSize; i++) {
        if (entity_mask[i])
            on += "e" + std::to_string(i) + " ";
    }
    for (int i = 0; i < kLayerCount; i++) {
        if (layer_mask[i])
            on += "l" + std::to_string(i) + " ";
    }
    return on;
}

// Every flag of kind ('e' entities, 'l' layers) from first to last.
std::string all(char kind, int first, int last) {
    // all('l', 3, 5) gives "l3 l4 l5 "; a first past last gives the empty list, which matches no
    // flag on.
    std::string on;
    for (int i = first; i <= last; i++)
        on += kind + std::to_string(i) + " ";
    return on;
}

class MaskFile : public ProgressLogTest {
  protected:
    // Reads a mask file holding exactly bytes.
    int32_t read(const std::string& bytes) {
        // Returns what read_mask_file returns for the bytes written under the name mask.msk in the
        // scratch directory.
        return read_mask_file(scratch_.write("mask.msk", bytes).c_str());
    }
};

// noshow and mask_file_used start at 1 so the expectations show the reset. An empty path leaves
// every flag 1 and clears both, a null path also returns 0, and an existing empty file sets every
// flag and marks the file as used.
TEST_F(MaskFile, NoFileSetsEveryFlag) {
    noshow = 1;
    mask_file_used = 1;
    EXPECT_EQ(read_mask_file(""), 0);
    EXPECT_EQ(flags_on(), all('e', 0, 32) + all('l', 0, 1024));
    EXPECT_EQ(noshow, 0);
    EXPECT_EQ(mask_file_used, 0);
    EXPECT_EQ(read_mask_file(nullptr), 0);
    EXPECT_EQ(read(""), 0);
    EXPECT_EQ(flags_on(), all('e', 0, 32) + all('l', 0, 1024));
    EXPECT_EQ(mask_file_used, 1);
}

// Flags are set to 1 before the file is tried, so a path that cannot be opened still leaves them
// all on, besides returning -1 and writing the message to standard output.
TEST_F(MaskFile, AFileThatCannotBeOpened) {
    std::string missing = scratch_.file("missing.msk");
    StdoutCapture console(scratch_.file("console.txt"));
    EXPECT_EQ(read_mask_file(missing.c_str()), -1);
    EXPECT_EQ(console.finish(),
              eol("    Mask file defined - cannot be opened => " + missing + "\n"));
    EXPECT_EQ(flags_on(), all('e', 0, 32) + all('l', 0, 1024));
    EXPECT_EQ(mask_file_used, 0);
}

TEST_F(MaskFile, LineForms) {
    // Each file is read after the line OFF ALL, so on lists exactly the flags its own lines turn
    // on.
    struct Case {
        std::string file;  // after a first line OFF ALL
        std::string on;
    };
    const std::string every_entity = all('e', 0, 32);
    const std::string every_layer = all('l', 0, 1024);
    // Keywords match by their leading letters in all upper or all lower case: POINT and POINTS
    // both give e1, while PO and Point give nothing. ON need only lead the first word, as in ONE,
    // and substr(3) drops "e1 " from e1 to e8. OFF ALL and a blank are 8 characters, and with 71
    // x's that makes 79, so ON POINT starts the next piece and is applied on its own.
    const Case cases[] = {
        {"ON POINT\n", "e1 "},
        {"ONE POINTS\n", "e1 "},
        {"on brep\nON DIMENSION\nON TEXT\nON AXIS\n", "e10 e11 e24 e26 "},
        {"ON LIN\nON ARC\nON CON\nON CUR\nON SUR\nON FAC\nON SOL\n", all('e', 1, 8).substr(3)},
        {"ON ALL\n", every_entity + every_layer},
        {"ON ALL ENTITIES\n", every_entity},
        {"on all layers\n", every_layer},
        {"ON ALL OTHER\n", ""},
        {"ON ALL  \n", ""},  // the third word is empty
        {"ON ALL", ""},      // the last word loses its last character
        {" ON ALL\n", ""},
        {"On ALL\n", ""},
        {"ON Point\n", ""},
        {"ON PO\n", ""},
        {"ON\n", ""},
        {"ON LAY\n", ""},
        {"ON LAY 5 7\n", "l7 "},  // the one-character word 5 is not taken
        {"ON LAY 5\n", "l5 "},
        {"ON LAY 5,7\n", "l5 l7 "},
        {"ON LAY 1-5,7 9\n", "l1 l2 l3 l4 l5 l7 l9 "},
        {"ON LAY 10 - 12\n", "l10 l11 l12 "},
        {"ON LAY 9-5\n", ""},
        {"ON LAY 1000-2000\n", all('l', 1000, 1024)},
        {"ON LAY 1025\n", ""},
        {"ON LAY 12\tX\n", "l12 "},
        {"ON ALL\nOFF LAY 0-1023\nOFF CUR\n", every_entity.substr(0, every_entity.find("e5 ")) +
                                                  every_entity.substr(every_entity.find("e6 ")) +
                                                  "l1024 "},
        // A line of more than 79 characters is read in pieces, each a line.
        {"OFF ALL " + std::string(71, 'x') + "ON POINT\n", "e1 "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        EXPECT_EQ(read("OFF ALL\n" + c.file), 0);
        EXPECT_EQ(flags_on(), c.on);
    }
}

// A later NOSHOW line in the same file overrides an earlier one, and lower case is taken. Each ALL
// line with a DRA third word sets draft_mode from 2 to 0 and, by the flag check, changes no flag,
// even with OFF.
TEST_F(MaskFile, NoshowAndDraft) {
    EXPECT_EQ(read("ON NOSHOW\n"), 0);
    EXPECT_EQ(noshow, 1);
    EXPECT_EQ(read("ON NOSHOW\noff noshow\n"), 0);
    EXPECT_EQ(noshow, 0);
    for (const char* line : {"ON ALL DRAFT\n", "OFF ALL DRA\n", "on all draft\n"}) {
        SCOPED_TRACE(line);
        option_settings.draft_mode = 2;
        EXPECT_EQ(read(line), 0);
        EXPECT_EQ(option_settings.draft_mode, 0);
        EXPECT_EQ(flags_on(), all('e', 0, 32) + all('l', 0, 1024));
    }
}

// Numbers past 32 bits and ranges of 2^31 layers neither overflow nor take
// long.
TEST_F(MaskFile, HugeNumbersAndRanges) {
    // The two-second bound catches a loop that steps through every number of a range. 0-2147483648
    // must still reach layer 1024, and a range that starts past 1024 sets nothing.
    auto started = std::chrono::steady_clock::now();
    EXPECT_EQ(read("OFF ALL\nON LAY 99999999999999999999\n"), 0);
    EXPECT_EQ(flags_on(), "");
    EXPECT_EQ(read("OFF ALL\nON LAY 0-2147483648\n"), 0);
    EXPECT_EQ(flags_on(), all('l', 0, 1024));
    EXPECT_EQ(read("OFF ALL\nON LAY 1024-99999999999999999999,3\n"), 0);
    EXPECT_EQ(flags_on(), "l3 l1024 ");
    EXPECT_EQ(read("OFF ALL\nON LAY 2147483647-2147483647\n"), 0);
    EXPECT_EQ(flags_on(), "");
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(2));
}

// Every flag starts at 7, so each must be rewritten to 0 or 1 whether named or not.
TEST(ParseNumberRanges, NamesAndRanges) {
    struct Case {
        const char* text;
        std::string named;
    };
    // With a count of 16, a leading dash is passed over (-4 names 4) and a letter does not break a
    // range (5a-7). A dash with no end names only its start (3-), and a range may span blanks and
    // other characters (3- x 5, 2 -3). A number that ends a range starts no new one (1-2-4 gives 1
    // 2 4), and ranges are cut at the count (0-18 stops at 15).
    const Case cases[] = {
        {"-4", "4 "},
        {"12,,14", "12 14 "},
        {"5a-7", "5 6 7 "},
        {"abc", ""},
        {"", ""},
        {"3-", "3 "},
        {"3- x 5", "3 4 5 "},
        {"1-2-4", "1 2 4 "},
        {"7 ,9", "7 9 "},
        {"7 , 9", "7 9 "},
        {"2 -3", "2 3 "},
        {"19", ""},
        {"0-18", "0 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 "},
        {"99999999999-0", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        std::vector<int32_t> flags(16, 7);
        parse_number_ranges(c.text, 16, flags.data());
        std::string named;
        for (int i = 0; i < 16; i++) {
            EXPECT_TRUE(flags[i] == 0 || flags[i] == 1);
            if (flags[i])
                named += std::to_string(i) + " ";
        }
        EXPECT_EQ(named, c.named);
    }
    // A count of 0 writes nothing, and none names nothing.
    int32_t untouched = 7;
    parse_number_ranges("0", 0, &untouched);
    EXPECT_EQ(untouched, 7);
    int32_t cleared = 7;
    parse_number_ranges(nullptr, 1, &cleared);
    EXPECT_EQ(cleared, 0);
    parse_number_ranges("1", 5, nullptr);  // no flags: nothing, no fault
}

// The text has positions 0 to 10, so start 9 with length 5 finds only the 7 and the newline.
// Length 0 gives an empty text, and a start of -1 or past the end (20) copies nothing; the z fill
// shows the terminator is still written.
TEST(CopyIndexedSubstring, CopiesWithinTheText) {
    const int32_t starts[] = {0, 3, 9, 2, -1, 20};
    const int32_t lengths[] = {2, 4, 5, 0, 3, 2};
    const char* text = "ON LAY 5,7\n";
    const char* expected[] = {"ON", "LAY ", "7\n", "", "", ""};
    for (int32_t i = 0; i < 6; i++) {
        char dst[16];
        memset(dst, 'z', sizeof dst);
        copy_indexed_substring(i, starts, lengths, text, dst);
        EXPECT_STREQ(dst, expected[i]) << i;
    }
    copy_indexed_substring(0, starts, lengths, text, nullptr);  // no fault
}

// The rows of the entity table in order, each with the flag it shows.
struct EntityRow {
    const char* name;
    int flag;
};
// Comp_crv, sixth, and COMP_CRV, near the end, both show flag 31, so entity_table(31) marks two
// rows ON; flag 0 has no row.
const EntityRow kEntityRows[] = {
    {"Point", 1},     {"Line", 2},      {"Arc", 3},        {"Conic", 4},       {"Curve", 5},
    {"Comp_crv", 31}, {"Surface", 6},   {"Face", 7},       {"Solid", 8},       {"Csg", 9},
    {"Axis", 10},     {"Brep", 11},     {"Dpoint", 12},    {"Dline", 13},      {"Dcircle", 14},
    {"Daxis", 15},    {"Dellipse", 16}, {"Dparabola", 17}, {"Dhyperbola", 18}, {"Pipe", 19},
    {"Draw", 20},     {"View", 21},     {"Isol", 22},      {"Dcurve", 23},     {"Dimension", 24},
    {"Dtext", 25},    {"Text", 26},     {"Skin", 27},      {"CST", 28},        {"GPR", 29},
    {"STR", 30},      {"COMP_CRV", 31}, {"GROUP", 32},
};

// The entity table with only flag `on` set; flag 0 shows in no row.
std::string entity_table(int on) {
    // Each name cell is padded to 16 characters, so with the state cell, the 16-blank filler and
    // the 34-blank description cell every row is 73 characters; "| Point" is 7 and gets 9 blanks.
    std::string table =
        "+-Mask-Entity---+-Mask-State---------+----------------------------------+\n";
    for (const EntityRow& row : kEntityRows) {
        std::string cell = std::string("| ") + row.name;
        table += cell + std::string(16 - cell.size(), ' ') + (row.flag == on ? "| ON " : "| OFF") +
                 "                |                                  |\n";
    }
    return table + "+---------------+--------------------+----------------------------------+\n";
}

// The table as both programs print it: nothing reads a mask file there, so
// every flag is 0.
std::string entities_off() {
    return entity_table(0);
}

// Mode 1 prints only the entity rows, and every entity flag is expected to be 0 on entry here.
TEST_F(MaskFile, TheTableAsDelivered) {
    option_settings.mask_print_mode = 1;
    print_mask_table();
    std::string entities = entities_off();
    EXPECT_EQ(on_disk(), eol(entities));
    for (const std::string& line : {entities.substr(0, 74), entities.substr(74, 74)})
        EXPECT_EQ(line.size(), 74u);  // 73 characters and the newline

    // Reopening the log for writing empties it, so the second print is compared on its own.
    fclose(progress_fp);
    progress_fp = fopen(log_.c_str(), "w");
    option_settings.mask_print_mode = 2;
    print_mask_table();
    std::string layers;
    // A row holds 25 flags, each after one separator; the separator before flags 6, 11, 16 and 21
    // is a dot, which splits the row into five groups of five.
    const char* zeros = " 0 0 0 0 0.0 0 0 0 0.0 0 0 0 0.0 0 0 0 0.0 0 0 0 0     |\n";
    // Rows run from 0 to 1000 in steps of 25, 41 in all, each labelled with its first layer and
    // the first of the next row, right-aligned in three columns; the last row, 1000-1025, covers
    // layers 1000 to 1024.
    for (int first = 0; first <= 1000; first += 25) {
        std::string from = std::to_string(first);
        std::string to = std::to_string(first + 25);
        layers += "| Layer " + std::string(3 - std::min<size_t>(3, from.size()), ' ') + from + "-" +
                  std::string(3 - std::min<size_t>(3, to.size()), ' ') + to + " |" + zeros;
    }
    layers += "+---------------+--------------------+----------------------------------+\n";
    EXPECT_EQ(on_disk(), eol(entities + layers));
    EXPECT_EQ(layers.substr(0, layers.find('\n') + 1),
              "| Layer   0- 25 | 0 0 0 0 0.0 0 0 0 0.0 0 0 0 0.0 0 0 0 0.0 0 0 0 0     |\n");
    // Four-digit numbers overflow the three columns, so the last row has 75 characters before its
    // newline, two more than the others.
    size_t last = layers.find("| Layer 1000-1025 |");
    EXPECT_EQ(layers.find('\n', last) - last, 75u);
}

// Each row shows the flag of its own kind, and no other.
TEST_F(MaskFile, EachRowShowsItsKindsFlag) {
    option_settings.mask_print_mode = 1;
    for (int flag = 0; flag < kEntityMaskSize; flag++) {
        SCOPED_TRACE(flag);
        for (int i = 0; i < kEntityMaskSize; i++)
            entity_mask[i] = i == flag ? 1 : 0;
        fclose(progress_fp);
        progress_fp = fopen(log_.c_str(), "w");
        print_mask_table();
        EXPECT_EQ(on_disk(), eol(entity_table(flag)));
    }
}

// Layer 5 is the sixth flag of the first row, just after the first dot; layer 26 is the second
// flag of row 25-50; layer 1024 is the last flag of the last row.
TEST_F(MaskFile, TheTableShowsTheFlags) {
    // The one-character word 1 is not taken: the numbers start after it.
    ASSERT_EQ(read("OFF ALL\nON CUR\nON SUR\nON POI\nON LAY 1 5 26,1024\n"), 0);
    option_settings.mask_print_mode = 2;
    print_mask_table();
    std::string table = on_disk();
    for (const char* line :
         {"| Point         | ON                 |                                  |\n",
          "| Line          | OFF                |                                  |\n",
          "| Curve         | ON                 |                                  |\n",
          "| Surface       | ON                 |                                  |\n",
          "| Layer   0- 25 | 0 0 0 0 0.1 0 0 0 0.0 0 0 0 0.0 0 0 0 0.0 0 0 0 0     |\n",
          "| Layer  25- 50 | 0 1 0 0 0.0 0 0 0 0.0 0 0 0 0.0 0 0 0 0.0 0 0 0 0     |\n",
          "| Layer 1000-1025 | 0 0 0 0 0.0 0 0 0 0.0 0 0 0 0.0 0 0 0 0.0 0 0 0 1     |\n"}) {
        EXPECT_NE(table.find(eol(line)), std::string::npos) << line;
    }
}

// In classify mode each piece of a layer row carries its own tag; in XML mode
// each becomes an element of its own, and the file stays well-formed.
TEST_F(MaskFile, TheTableInClassifyAndXmlModes) {
    // The expectations show each piece of a layer row (the label, each separator and each flag)
    // written after its own OPTS : tag.
    option_settings.mask_print_mode = 2;
    option_settings.classify = 1;
    print_mask_table();
    std::string classified = on_disk();
    EXPECT_NE(classified.find(eol("OPTS : | Layer   0- 25 |OPTS :  OPTS : 0OPTS :  OPTS : 0")),
              std::string::npos);
    EXPECT_NE(classified.find(eol("OPTS : .OPTS : 0")), std::string::npos);
    EXPECT_NE(classified.find(eol("OPTS :      |\nOPTS : | Layer  25- 50 |")), std::string::npos);

    fclose(progress_fp);
    progress_fp = fopen(log_.c_str(), "w");
    option_settings.classify = 0;
    // In XML mode an entity row becomes a qv_opt element whose attributes are the name and
    // description cells and whose text is the state; each piece of a layer row becomes a qv_info
    // element.
    option_settings.progress_xml = 1;
    xml_section = 3;
    print_mask_table();
    std::string xml = on_disk();
    EXPECT_NE(xml.find(eol("<qv_opt Name=\" Point         \"  Description=\"                    "
                           "             \"> OFF                </qv_opt>\n")),
              std::string::npos);
    EXPECT_NE(xml.find(eol("<qv_info> | Layer   0- 25 | </qv_info>\n"
                           "<qv_info>   </qv_info>\n"
                           "<qv_info> 0 </qv_info>\n")),
              std::string::npos);
    EXPECT_NE(xml.find(eol("<qv_info> . </qv_info>\n")), std::string::npos);
#if !defined(_WIN32)
    EXPECT_EQ(xml_body_errors(xml), "");
#endif
}

}  // namespace
