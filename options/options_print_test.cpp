/*
 * Tests print_options end to end. Each case runs parse_options on a converter command line, prints
 * the table into a truncated progress file, and compares the file's text with expected tables
 * built from shared system-line, head and tail texts. The OptionsPrint fixture keeps the argv
 * words and the mask path alive between print and print_again. A test can therefore change
 * option_settings after parsing (classify, progress_xml, NaN values, freed texts) and reprint
 * without parsing again. One table of cases selects each row of kOptionRows, and
 * TheWalkCoversEveryRow uses matches_format to fail when a row in kOptionRows appears in no case's
 * expected text.
 */
#include "options/options_print.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "options/option_parser.h"
#include "options/option_settings.h"
#include "report/report_state.h"
#include "tests/options_table_texts.h"
#include "tests/test_support.h"

namespace {

// Because print_options opens the element before printing the system information, the system lines
// appear inside it as qv_info elements. The first qv_info is the blank line.
const char kXmlOpen[] =
    "<qv_options Description=\"Print of Selected and Default Options\">\n"
    "<qv_info>  </qv_info>\n"
    "<qv_info>   System Information   : Windows </qv_info>\n";

// Parses a converter's command line with the given option words, then
// prints the options table into a fresh progress file.
class OptionsPrint : public ProgressLogTest {
  protected:
    // Each call parses from scratch: a program word and the input and output file names come
    // first, then the option words, so the parser sees a full converter command line.
    std::string print(const std::string& line) {
        // The words are kept in a member, not a local. The parser may keep pointers into them, and
        // cops_data_file does, so they must outlive the later print_again calls.
        words_ = {"Inbridge", "in.stp", "out.prt"};
        for (const std::string& w : words_of(line))
            words_.push_back(w);
        // These pointers stay valid only while words_ is unchanged. They are used before the next
        // print call rebuilds it.
        std::vector<const char*> argv;
        for (const std::string& w : words_)
            argv.push_back(w.c_str());
        // The parser's console output goes to a scratch file, so it neither mixes with the test
        // output nor reaches the progress file being checked.
        StdoutCapture quiet(scratch_.file("parse.txt"));
        // parse_options has to return 0 before printing, which is the precondition print_options
        // states. mask_ receives the mask path the parser finds, and stays empty without a mask
        // word.
        EXPECT_EQ(parse_options(static_cast<int32_t>(argv.size()), argv.data(), mask_, nullptr), 0);
        quiet.finish();
        return print_again();
    }
    // Prints the table again, with the settings as they are now, into an
    // emptied progress file; read back without flushing.
    std::string print_again() {
        // Closing and reopening with "w" truncates the file, so each print starts from an empty
        // progress file and the comparison sees only this table. This assumes progress_fp is
        // already open.
        fclose(progress_fp);
        progress_fp = fopen(log_.c_str(), "w");
        // The mask path from the last parse is passed again, so a reprint keeps the mask row.
        print_options(mask_);
        return on_disk();
    }

    // An empty path means print_options writes no mask row.
    char mask_[kMaskPathSize] = "";
    // The words of the last command line; cops_data_file points into them.
    std::vector<std::string> words_;
};

// Each line of text with the classify tag; the table's closing empty line
// belongs to the rule's piece and gets none.
std::string tagged(const std::string& text) {
    // Each line is expected to end in a newline, and each gets the OPTS tag the classify mode puts
    // on table lines.
    std::string out;
    size_t p = 0;
    while (p < text.size()) {
        // The newline is included in the piece, so the tag goes at the start of each line and the
        // line ending stays with its line.
        size_t end = text.find('\n', p) + 1;
        out += "OPTS : " + text.substr(p, end - p);
        p = end;
    }
    return out;
}

// With no option words, only the rows whose tests hold on the defaults print: concat_assy OFF,
// delete_parts OFF, Polys to tris, the create_materials OFF pair and the remove_axis_system_groups
// pair. The XML text below lists exactly these.
TEST_F(OptionsPrint, NoOptionsInEveryMode) {
    EXPECT_EQ(print(""), eol(std::string(kSystemLines) + kHead + kNoOptionRows + kTail));
    // Text mode never sets the section, so it stays 0.
    EXPECT_EQ(xml_section, 0);

    // Classify mode tags the system lines with INFO and every table line with OPTS. The tail's
    // closing rule carries one tag, and its blank line none.
    option_settings.classify = 1;
    EXPECT_EQ(print_again(), eol("INFO : \n"
                                 "INFO :   System Information   : Windows\n" +
                                 tagged(std::string(kHead) + kNoOptionRows) + "OPTS : " + kTail));

    // In XML mode each row becomes a qv_opt element. The first cell becomes Name, the third
    // Description, and the middle cell the element text, with each cell's padding kept.
    const std::string xml =
        std::string(kXmlOpen) +
        "<qv_opt Name=\" concat_assy   \"  Description=\" Assy toplevel name NOT prefixed \"> "
        "OFF                </qv_opt>\n"
        "<qv_opt Name=\" delete_parts  \"  Description=\" Use pre-existing assembly parts \"> "
        "OFF                </qv_opt>\n"
        "<qv_opt Name=\" Polys to tris \"  Description=\" Convert polygons to tristrips   \"> "
        "ON                 </qv_opt>\n"
        "<qv_opt Name=\" create_       \"  Description=\" Dont create material entities - \"> "
        "OFF                </qv_opt>\n"
        "<qv_opt Name=\" materials     \"  Description=\" store colours on solids         \">"
        "                    </qv_opt>\n"
        "<qv_opt Name=\" remove_axis_  \"  Description=\" Remove groups with axis systems \"> "
        "OFF                </qv_opt>\n"
        "<qv_opt Name=\" system_groups \"  Description=\"                                 \">"
        "                    </qv_opt>\n"
        "</qv_options>\n";
    // Classify is turned off again so that this comparison isolates XML mode. The settings are
    // otherwise the same as the parse left them.
    option_settings.classify = 0;
    option_settings.progress_xml = 1;
    EXPECT_EQ(print_again(), eol(xml));
    // print_options closes the element and resets the section, whatever it was set to while the
    // rows printed.
    EXPECT_EQ(xml_section, 0);
#if !defined(_WIN32)
    // The file is also checked as well-formed XML, but only off Windows.
    EXPECT_EQ(xml_body_errors(on_disk()), "");
#endif

    // Both modes: the element, with the rows as classified lines inside.
    option_settings.classify = 1;
    EXPECT_EQ(print_again(),
              eol(std::string(kXmlOpen) + tagged(kNoOptionRows) + "</qv_options>\n"));
#if !defined(_WIN32)
    EXPECT_EQ(xml_body_errors(on_disk()), "");
#endif
}

// A run with many options: the first rows of the table, and the concat and
// delete rows in their ON form.
const char kManyOptions[] =
    "from 5 to 9 units inches scale 2 assoc pt_assoc smart csg_brep smart_sketch quiet mprops "
    "stroke_all_pmi pp_pmi pmi_attr density confirm 3 draft component wheel struct_read viewer "
    "max_nerr -3 concat_assy delete_parts";
// From kManyOptions: units inches shows as 25.4, scale 2 differs from the default 1000, and
// max_nerr -3 prints because it is not 50. Rows keep their array order, not the order of the words
// on the command line.
const char kManyOptionRows[] =
    "| from          | 5                  | KVX id to start output from      |\n"
    "| to            | 9                  | KVX id to end output at          |\n"
    "| units         | 25.4               | Units Factor (1.0 = mm.)         |\n"
    "| scale         | 2                  | Scale Factor (Default 1000)      |\n"
    "| assoc         | ON                 | Produce Associative Dimensions   |\n"
    "| pt assoc dim  | ON                 | Allow point associative dims     |\n"
    "| smart solids  | ON                 | Feature processing enabled       |\n"
    "| Brep back-up  | ON                 | Breps created as back-up for CSG |\n"
    "| smart sketch  | ON                 | Use sketches for feature creation|\n"
    "| quiet         | ON                 | Suppress selective screen output |\n"
    "| mprops        | ON                 | Print Mass Properties            |\n"
    "| Stroke all PMI| ON                 | Stroke ALL PMI data              |\n"
    "| PreProc PMI   | ON                 | Pre-process PMI data             |\n"
    "| PMI attr      | ON                 | PMI polyline attr processing     |\n"
    "| Density       | ON                 | Exchange Solid Density           |\n"
    "| confirm       | ON                 | Create file containing exit code |\n"
    "| draft         | ON                 | Process ALL drafts               |\n"
    "| component     | wheel              | Geometry from component only     |\n"
    "| struct_read   | ON                 | Read structure only (no geometry)|\n"
    "| viewer        | ON                 | Processing for Ondrevis          |\n"
    "| max no. err's | -3                 | Maximnum number of err's         |\n"
    "| concat_assy   | ON                 | Assy toplevel name prefixed      |\n"
    "| delete_parts  | ON                 | Delete existing assembly parts   |\n"
    "| Polys to tris | ON                 | Convert polygons to tristrips    |\n"
    "| create_       | OFF                | Dont create material entities -  |\n"
    "| materials     |                    | store colours on solids          |\n"
    "| remove_axis_  | OFF                | Remove groups with axis systems  |\n"
    "| system_groups |                    |                                  |\n";

// clang-format off
const char kManyOptionsXml[] =
    "<qv_opt Name=\" from          \"  Description=\" KVX id to start output from     \"> 5                  </qv_opt>\n"
    "<qv_opt Name=\" to            \"  Description=\" KVX id to end output at         \"> 9                  </qv_opt>\n"
    "<qv_opt Name=\" units         \"  Description=\" Units Factor (1.0 = mm.)        \"> 25.4               </qv_opt>\n"
    "<qv_opt Name=\" scale         \"  Description=\" Scale Factor (Default 1000)     \"> 2                  </qv_opt>\n"
    "<qv_opt Name=\" assoc         \"  Description=\" Produce Associative Dimensions  \"> ON                 </qv_opt>\n"
    "<qv_opt Name=\" pt assoc dim  \"  Description=\" Allow point associative dims    \"> ON                 </qv_opt>\n"
    "<qv_opt Name=\" smart solids  \"  Description=\" Feature processing enabled      \"> ON                 </qv_opt>\n"
    "<qv_opt Name=\" Brep back-up  \"  Description=\" Breps created as back-up for CSG\"> ON                 </qv_opt>\n"
    "<qv_opt Name=\" smart sketch  \"  Description=\" Use sketches for feature creatio\"> ON                 </qv_opt>\n"
    "<qv_opt Name=\" quiet         \"  Description=\" Suppress selective screen output\"> ON                 </qv_opt>\n"
    "<qv_opt Name=\" mprops        \"  Description=\" Print Mass Properties           \"> ON                 </qv_opt>\n"
    "<qv_opt Name=\" Stroke all PMI\"  Description=\" Stroke ALL PMI data             \"> ON                 </qv_opt>\n"
    "<qv_opt Name=\" PreProc PMI   \"  Description=\" Pre-process PMI data            \"> ON                 </qv_opt>\n"
    "<qv_opt Name=\" PMI attr      \"  Description=\" PMI polyline attr processing    \"> ON                 </qv_opt>\n"
    "<qv_opt Name=\" Density       \"  Description=\" Exchange Solid Density          \"> ON                 </qv_opt>\n"
    "<qv_opt Name=\" confirm       \"  Description=\" Create file containing exit code\"> ON                 </qv_opt>\n"
    "<qv_opt Name=\" draft         \"  Description=\" Process ALL drafts              \"> ON                 </qv_opt>\n"
    "<qv_opt Name=\" component     \"  Description=\" Geometry from component only    \"> wheel              </qv_opt>\n"
    "<qv_opt Name=\" struct_read   \"  Description=\" Read structure only (no geometry\"> ON                 </qv_opt>\n"
    "<qv_opt Name=\" viewer        \"  Description=\" Processing for Ondrevis         \"> ON                 </qv_opt>\n"
    "<qv_opt Name=\" max no. err's \"  Description=\" Maximnum number of err&apos;s        \"> -3                 </qv_opt>\n"
    "<qv_opt Name=\" concat_assy   \"  Description=\" Assy toplevel name prefixed     \"> ON                 </qv_opt>\n"
    "<qv_opt Name=\" delete_parts  \"  Description=\" Delete existing assembly parts  \"> ON                 </qv_opt>\n"
    "<qv_opt Name=\" Polys to tris \"  Description=\" Convert polygons to tristrips   \"> ON                 </qv_opt>\n"
    "<qv_opt Name=\" create_       \"  Description=\" Dont create material entities - \"> OFF                </qv_opt>\n"
    "<qv_opt Name=\" materials     \"  Description=\" store colours on solids         \">                    </qv_opt>\n"
    "<qv_opt Name=\" remove_axis_  \"  Description=\" Remove groups with axis systems \"> OFF                </qv_opt>\n"
    "<qv_opt Name=\" system_groups \"  Description=\"                                 \">                    </qv_opt>\n";
// clang-format on

TEST_F(OptionsPrint, ManyOptionsInEveryMode) {
    // The first call parses the words. The later calls reuse those settings, changing only the
    // output mode.
    EXPECT_EQ(print(kManyOptions),
              eol(std::string(kSystemLines) + kHead + kManyOptionRows + kTail));
    option_settings.classify = 1;
    // Same rows as text mode, each tagged OPTS, with the system lines tagged INFO.
    EXPECT_EQ(print_again(), eol("INFO : \n"
                                 "INFO :   System Information   : Windows\n" +
                                 tagged(std::string(kHead) + kManyOptionRows) + "OPTS : " + kTail));
    option_settings.classify = 0;
    option_settings.progress_xml = 1;
    // The apostrophe in err's is written as &apos; inside the Description attribute, which is what
    // the XML check below accepts.
    EXPECT_EQ(print_again(), eol(std::string(kXmlOpen) + kManyOptionsXml + "</qv_options>\n"));
#if !defined(_WIN32)
    EXPECT_EQ(xml_body_errors(on_disk()), "");
#endif
}

// The nooptions word turns the options gate off. The two modes then differ: text mode still writes
// the system lines, while XML mode returns before writing anything.
TEST_F(OptionsPrint, WithoutTheOptionsGate) {
    // Text mode: the system lines are all that is written.
    EXPECT_EQ(print("nooptions"), eol(kSystemLines));
    // XML mode: nothing at all, and the section is left alone.
    option_settings.progress_xml = 1;
    // A non-zero section is set first, so that the check below shows print_options returned before
    // touching it.
    xml_section = 1;
    EXPECT_EQ(print_again(), "");
    EXPECT_EQ(xml_section, 1);
}

// One parse and its expected rows. The walk test below also uses this table to check that every
// format is covered.
struct RowsCase {
    const char* words;
    const char* rows;  // between the head and the tail
};

// clang-format off
const RowsCase kRowsCases[] = {
    {kManyOptions, kManyOptionRows},
    {"search_path C:\\lib map_font_stroked f.map env_file env.txt analyse 0.5 no_ent_messages plv "
     "map_fig map_font surf_check surf_check_diags_all surf_check_tol 0.001 "
     "plot_surf_check_error_pts face_feat_attr groups_on cycle_layer base_layer 0 progress_bar "
     "cops_data cops.dat make_face_force simplify_faces_cadds 0.25 simplify_edges simplify_diags "
     "validate check_tol 0.5 assy_script",
     "| concat_assy   | OFF                | Assy toplevel name NOT prefixed  |\n"
     "| delete_parts  | OFF                | Use pre-existing assembly parts  |\n"
     "| search_path   | C:\\lib                                                |\n"
     "| Stroked map   | f.map                                                 |\n"
     "| env_file      | env.txt                                               |\n"
     "| analyse option| ON                 | Perform quality checks on solids |\n"
     "| analyse tol   | 0.5                | Upper limit for gaps             |\n"
     "|               |                    | Lower limit for entity magnitude |\n"
     "| ent_messages  | OFF                | No entity conversion messages    |\n"
     "| PLV option    | ON                 | P/L/V special processing required|\n"
     "| Figure mapping| ON                 | Sub Figures will be mapped to    |\n"
     "|               |                    | target system according to       |\n"
     "|               |                    | mapping file defined by env      |\n"
     "|               |                    | QV_PATTERN_MAP_FILE  or          |\n"
     "|               |                    | QV_EXTREF_MAP_FILE (Plant Design)|\n"
     "| Font mapping  | ON                 | Curve fonts will be mapped to    |\n"
     "|               |                    | target system according to       |\n"
     "|               |                    | mapping file defined by env      |\n"
     "|               |                    | QV_FONT_MAP_FILE                 |\n"
     "| Surf_Check    | ON                 | Check accuracy of points stored  |\n"
     "|               |                    | on original surfaces against new |\n"
     "|Surf_Check Info| ON                 | Full Surf Check Report           |\n"
     "| Surf_Check_Tol| 0.001              | Surf Checking tolerance          |\n"
     "| Surf Check Pts| ON                 | Plot any points outside of the   |\n"
     "|               |                    | Surf Checking tolerance          |\n"
     "| Face Feat Attr| ON                 | Add feature attributes to faces  |\n"
     "| Hierarchy     | ON                 | Create Group hierarchy           |\n"
     "| Cycle Layers  | ON                 | Cycle out of range layers        |\n"
     "| Base Layer    | 0                  | Out of range layers to base lay  |\n"
     "| Progress Bar  | ON                 | Output progress bar data         |\n"
     "| COPS data file| Required           | Create COPS data in defined file |\n"
     "|               | cops.dat                                              |\n"
     "|make_face_force| ON                 | Force edge calcs to converge     |\n"
     "| simplify_faces| ON                 | Simplify Psurf->Srev & Tcyl      |\n"
     "| simp_faces_tol| 0.25               | Simplify Faces Tolerance         |\n"
     "| simplify_edges| ON                 | Simplify Pcurve->Arc & Lines     |\n"
     "| simp_edges_tol| -1                 | Simplify Edges Tolerance         |\n"
     "| simplify_diags| ON                 | Output simplify statistics       |\n"
     "| validate      | ON                 | Translation verify/validate      |\n"
     "| check_tol     | 0.5                | Validation checking tolerance    |\n"
     "| assy_script   | ON                 | Produce assy script list and end |\n"
     "| Polys to tris | ON                 | Convert polygons to tristrips    |\n"
     "| create_       | OFF                | Dont create material entities -  |\n"
     "| materials     |                    | store colours on solids          |\n"
     "| remove_axis_  | OFF                | Remove groups with axis systems  |\n"
     "| system_groups |                    |                                  |\n"},
    {"as_command c as_out_dir d as_out_type t as_leaf_node_args l as_top_level_args a "
     "as_update_file u as_top_level_name n tess_output line_tol 0.5 strip_val 2 strip_voids "
     "append_progress_file p.log mfclt_check entity_colour 255 0 7 mprops_tol 0.01 "
     "assembly_info_file a.xml no_exploded_views keep_qv_attrs material_mapping_file m.map "
     "generate_bom_property remove_features_orig orient_open_solids create_quads "
     "quads_feature_angle 30 n_threads 4 dev_debug direct_indexing polys_to_tris_off off_ditto "
     "tag_holes create_materials attributes_file at.txt remove_groups_with_axis_systems "
     "create_named_visibility_state_view MyView",
     "| concat_assy   | OFF                | Assy toplevel name NOT prefixed  |\n"
     "| delete_parts  | OFF                | Use pre-existing assembly parts  |\n"
     "| as_command    | c                                                     |\n"
     "| as_out_dir    | d                                                     |\n"
     "| as_out_type   | t                                                     |\n"
     "| leaf_node_args| l                                                     |\n"
     "| top_level_args| a                                                     |\n"
     "| as_update_file| u                                                     |\n"
     "| top_level_name| n                                                     |\n"
     "| tess_output   | ON                 | Tessellate Brep data             |\n"
     "| line_tol      | 0.5                | Line checking tolerance          |\n"
     "| strip value   | 2                  | Solid stripping comparison value |\n"
     "| strip_voids   | ON                 | Strip out voids in solids        |\n"
     "| append_       | ON                 | Open existing progress file and  |\n"
     "| progress_file |                    | append to it.                    |\n"
     "| mfclt_check   | ON                 | Special check on faces           |\n"
     "| entity colour | 255 0   7          | Colour all entities              |\n"
     "| Mprops tol    | 0.01               | Mprops calculation tolerance     |\n"
     "| assy info file| a.xml                                                 |\n"
     "| no_exploded_  | ON                 | Do not process any exploded view |\n"
     "| views         |                    | data.                            |\n"
     "| keep_qv_attrs | ON                 | Keep attrs added by Velmora      |\n"
     "| material_     | ON                 | Use material names to lookup     |\n"
     "| mapping_file  |                    | material values from named file. |\n"
     "|BOM properties | ON                 | Add BOM property attributes      |\n"
     "|remove_features| ON                 | Remove face inner domains        |\n"
     "|orient_open_solids| ON                 | Reorient open solids          |\n"
     "| Create Quads  | ON                 | Create Quads                     |\n"
     "| Feat. Ang     | 30                 | Quads Feature Angle              |\n"
     "| Num. Threads  | 4                  | Num. threads for tri. to. quads  |\n"
     "| Any Quads     | OFF                | Any Quads                        |\n"
     "| Beautiful Quad| ON                 | Beautify quads                   |\n"
     "| Dev Debug     | ON                 | Print current routine            |\n"
     "|Direct Indexing| ON                 | Don't reuse vertices             |\n"
     "| off_ditto     | ON                 | Remove Assembly Structure        |\n"
     "| tag_holes     | ON                 | Add pnts to identify unique holes|\n"
     "| create_       | ON                 | Create material entities - to be |\n"
     "| materials     |                    | referenced by solids etc         |\n"
     "| dump_attribute| ON                 | Create file listing attributes   |\n"
     "| _file         |                    |                                  |\n"
     "| remove_axis_  | ON                 | Remove groups with axis systems  |\n"
     "| system_groups |                    |                                  |\n"
     "| create_default| MyView | Creates a view where the entity  |\n"
     "|    _visibility|                    | visibility is controled by the   |\n"
     "|    _state_view|                    | as opened hide / show state      |\n"},
    // The other forms of the rows that depend on a value.
    {"stroke_pmi components wheel surf_check surf_check_diags simplify_faces_srev create_quads aq",
     "| Stroke PMI    | ON                 | Stroke PMI data                  |\n"
     "| components    | wheel              | Exploded geom from comp and below|\n"
     "| concat_assy   | OFF                | Assy toplevel name NOT prefixed  |\n"
     "| delete_parts  | OFF                | Use pre-existing assembly parts  |\n"
     "| Surf_Check    | ON                 | Check accuracy of points stored  |\n"
     "|               |                    | on original surfaces against new |\n"
     "|Surf_Check Info| ON                 | Summary Surf Check Report        |\n"
     "| simplify_faces| ON                 | Simplify Psurf->Srev             |\n"
     "| simp_faces_tol| -1                 | Simplify Faces Tolerance         |\n"
     "| Create Quads  | ON                 | Create Quads                     |\n"
     "| Feat. Ang     | 0                  | Quads Feature Angle              |\n"
     "| Num. Threads  | 1                  | Num. threads for tri. to. quads  |\n"
     "| Any Quads     | ON                 | Any Quads                        |\n"
     "| Beautiful Quad| OFF                | Beaufity quads                   |\n"
     "| Polys to tris | ON                 | Convert polygons to tristrips    |\n"
     "| create_       | OFF                | Dont create material entities -  |\n"
     "| materials     |                    | store colours on solids          |\n"
     "| remove_axis_  | OFF                | Remove groups with axis systems  |\n"
     "| system_groups |                    |                                  |\n"},
    // A tag word also sets remove_features 1; a view without a name.
    {"subassy axle simplify_faces tag_all_holes create_default_visibility_state_view",
     "| subassy       | axle               | Assembly/geom from comp and below|\n"
     "| concat_assy   | OFF                | Assy toplevel name NOT prefixed  |\n"
     "| delete_parts  | OFF                | Use pre-existing assembly parts  |\n"
     "| simplify_faces| ON                 | Simplify Psurf->Srev->Analytic   |\n"
     "| simp_faces_tol| -1                 | Simplify Faces Tolerance         |\n"
     "|remove_features| ON                 | Remove face inner domains        |\n"
     "| Polys to tris | ON                 | Convert polygons to tristrips    |\n"
     "| tag_all_holes | ON                 | Add pnts to identify all holes   |\n"
     "| create_       | OFF                | Dont create material entities -  |\n"
     "| materials     |                    | store colours on solids          |\n"
     "| remove_axis_  | OFF                | Remove groups with axis systems  |\n"
     "| system_groups |                    |                                  |\n"
     "| create_default| Active View | Creates a view where the entity  |\n"
     "|    _visibility|                    | visibility is controled by the   |\n"
     "|    _state_view|                    | as opened hide / show state      |\n"},
    // Two summary words make the full report.
    {"entity_list e.txt surf_check_diags surf_check_diags surf_check",
     "| entity_list   | e.txt              | Entities specified in file only  |\n"
     "| concat_assy   | OFF                | Assy toplevel name NOT prefixed  |\n"
     "| delete_parts  | OFF                | Use pre-existing assembly parts  |\n"
     "| Surf_Check    | ON                 | Check accuracy of points stored  |\n"
     "|               |                    | on original surfaces against new |\n"
     "|Surf_Check Info| ON                 | Full Surf Check Report           |\n"
     "| Polys to tris | ON                 | Convert polygons to tristrips    |\n"
     "| create_       | OFF                | Dont create material entities -  |\n"
     "| materials     |                    | store colours on solids          |\n"
     "| remove_axis_  | OFF                | Remove groups with axis systems  |\n"
     "| system_groups |                    |                                  |\n"},
    // The smallest values that print a row, and a tolerance that keeps ten
    // significant digits.
    {"from 0 entity_colour 0 128 255 surf_check surf_check_tol 0.00123456789",
     "| from          | 0                  | KVX id to start output from      |\n"
     "| concat_assy   | OFF                | Assy toplevel name NOT prefixed  |\n"
     "| delete_parts  | OFF                | Use pre-existing assembly parts  |\n"
     "| Surf_Check    | ON                 | Check accuracy of points stored  |\n"
     "|               |                    | on original surfaces against new |\n"
     "| Surf_Check_Tol| 0.00123456789      | Surf Checking tolerance          |\n"
     "| entity colour | 0   128 255        | Colour all entities              |\n"
     "| Polys to tris | ON                 | Convert polygons to tristrips    |\n"
     "| create_       | OFF                | Dont create material entities -  |\n"
     "| materials     |                    | store colours on solids          |\n"
     "| remove_axis_  | OFF                | Remove groups with axis systems  |\n"
     "| system_groups |                    |                                  |\n"},
    // Each text row alone, so that a row keyed on its neighbour's option
    // shows.
    {"as_leaf_node_args l",
     "| concat_assy   | OFF                | Assy toplevel name NOT prefixed  |\n"
     "| delete_parts  | OFF                | Use pre-existing assembly parts  |\n"
     "| leaf_node_args| l                                                     |\n"
     "| Polys to tris | ON                 | Convert polygons to tristrips    |\n"
     "| create_       | OFF                | Dont create material entities -  |\n"
     "| materials     |                    | store colours on solids          |\n"
     "| remove_axis_  | OFF                | Remove groups with axis systems  |\n"
     "| system_groups |                    |                                  |\n"},
    {"as_top_level_args a",
     "| concat_assy   | OFF                | Assy toplevel name NOT prefixed  |\n"
     "| delete_parts  | OFF                | Use pre-existing assembly parts  |\n"
     "| top_level_args| a                                                     |\n"
     "| Polys to tris | ON                 | Convert polygons to tristrips    |\n"
     "| create_       | OFF                | Dont create material entities -  |\n"
     "| materials     |                    | store colours on solids          |\n"
     "| remove_axis_  | OFF                | Remove groups with axis systems  |\n"
     "| system_groups |                    |                                  |\n"},
    // Values that print no row: defaults given explicitly, remove_features
    // stored as 2, tag_holes_xml stored as 2, analyse without a tolerance,
    // diagnostics without the surface check.
    {"max_nerr 50 units mm scale 1000 tag_holes_xml remove_features analyse surf_check_diags "
     "from -1 confirm 0 progress_bar_wr",
     "| confirm       | ON                 | Create file containing exit code |\n"
     "| concat_assy   | OFF                | Assy toplevel name NOT prefixed  |\n"
     "| delete_parts  | OFF                | Use pre-existing assembly parts  |\n"
     "| analyse option| ON                 | Perform quality checks on solids |\n"
     "| Progress Bar  | ON                 | Output progress bar data         |\n"
     "| Polys to tris | ON                 | Convert polygons to tristrips    |\n"
     "| create_       | OFF                | Dont create material entities -  |\n"
     "| materials     |                    | store colours on solids          |\n"
     "| remove_axis_  | OFF                | Remove groups with axis systems  |\n"
     "| system_groups |                    |                                  |\n"},
};
// clang-format on

TEST_F(OptionsPrint, EveryRowByTheOptionsThatSelectIt) {
    // Each case is parsed afresh, so settings from one case do not carry into the next.
    for (const RowsCase& c : kRowsCases) {
        // Labels any failure with the command line that caused it.
        SCOPED_TRACE(c.words);
        // The whole file is compared, so a row that prints but should not fails as surely as one
        // that is missing.
        EXPECT_EQ(print(c.words), eol(std::string(kSystemLines) + kHead + c.rows + kTail));
    }
}

// A printed line matches a row format when the format's literal pieces,
// around its conversions, stand in the line in order, the first at its start
// and the last at its end.
bool matches_format(const std::string& line, const std::string& format) {
    // The format is split at each conversion. pieces starts with one empty piece, and each %
    // closes the current piece and opens the next. For example, "| from          | %-7d
    // | KVX..." gives "| from          | " and the text after %-7d.
    std::vector<std::string> pieces(1);
    for (size_t i = 0; i < format.size(); i++) {
        if (format[i] != '%') {
            pieces.back() += format[i];
            continue;
        }
        // This skips the flags and width up to the conversion letter. It relies on every
        // conversion ending in d, g or s, the only letters the table uses, so %-15.10g is skipped
        // whole.
        i = format.find_first_of("dgs", i);
        pieces.emplace_back();
    }
    // Pieces are searched left to right, each after the end of the last. The first must start the
    // line and the last must end it. A conversion can therefore be filled by any text, including a
    // value wider than its padding.
    size_t at = 0;
    for (size_t k = 0; k < pieces.size(); k++) {
        size_t found = line.find(pieces[k], at);
        if (found == std::string::npos || (k == 0 && found != 0))
            return false;
        at = found + pieces[k].size();
    }
    // A format ending in a conversion leaves an empty last piece. The match then succeeds only if
    // the previous piece ended the line.
    return at == line.size();
}

// Guards the walk above: every row of the table is expected by some case.
TEST_F(OptionsPrint, TheWalkCoversEveryRow) {
    // A row counts as covered when any line of any case's expected rows matches its format. Rows
    // with identical formats, such as the shared continuation lines of the two mapping rows, are
    // therefore covered together.
    for (size_t r = 0; r < kOptionRowCount; r++) {
        const std::string format = kOptionRows[r].format;
        bool expected = false;
        for (const RowsCase& c : kRowsCases) {
            std::string rows = c.rows;
            // The scan stops as soon as a match is found. The outer loop over cases still runs but
            // does no work once expected is true.
            for (size_t p = 0; p < rows.size() && !expected;) {
                size_t end = rows.find('\n', p) + 1;
                expected = matches_format(rows.substr(p, end - p), format);
                p = end;
            }
        }
        // On failure the message names the row's format, to show which row needs a case in
        // kRowsCases.
        EXPECT_TRUE(expected) << format;
    }
}

TEST_F(OptionsPrint, LongValuesWidenTheirRows) {
    // The path is 73 characters, past the 53-character cell, and the name is 25, past the
    // 18-character cell. Each prints whole and pushes its closing bar right.
    std::string path = "C:\\" + std::string(70, 's');
    std::string name(25, 'w');
    std::string out = print("search_path " + path + " component " + name +
                            " create_named_visibility_state_view " + name);
    EXPECT_NE(out.find(eol("| search_path   | " + path + " |\n")), std::string::npos);
    EXPECT_NE(
        out.find(eol("| component     | " + name + " | Geometry from component only     |\n")),
        std::string::npos);
    // A view name is never padded: the line is 55 characters and the name.
    std::string view = "| create_default| " + name + " | Creates a view where the entity  |";
    // The line has 18 characters before the name and 37 after, making 55. The check shows the name
    // is printed with no padding at all.
    EXPECT_EQ(view.size(), 55 + name.size());
    EXPECT_NE(out.find(eol(view + "\n")), std::string::npos);
}

TEST_F(OptionsPrint, MaskRowAndTableComeFirst) {
    // mask m.msk sets the mask path, print_mask turns the mask table on, and from 1 gives an
    // option row after the table.
    std::string out = print("mask m.msk print_mask from 1");
    std::string start =
        std::string(kSystemLines) + kHead +
        "| mask          | m.msk                                                 |\n"
        "+-Mask-Entity---+-Mask-State---------+----------------------------------+\n"
        "| Point         | OFF                |                                  |\n";
    // Compares the beginning of the file: system lines, head, the mask row, then the mask table's
    // own header rule and first entry.
    EXPECT_EQ(out.substr(0, eol(start).size()), eol(start));
    std::string from =
        "| GROUP         | OFF                |                                  |\n"
        "+---------------+--------------------+----------------------------------+\n"
        "| from          | 1                  | KVX id to start output from      |\n";
    // The mask table ends with its GROUP entry and a rule. Only then do the option rows begin.
    EXPECT_NE(out.find(eol(from)), std::string::npos);
    // Without the print_mask word there is no table, only the row.
    out = print("mask m.msk");
    EXPECT_EQ(out,
              eol(std::string(kSystemLines) + kHead +
                  "| mask          | m.msk                                                 |\n" +
                  kNoOptionRows + kTail));
}

// A real that is not a number differs from every default and is above
// nothing; texts the parser could not copy print empty.
TEST_F(OptionsPrint, NotANumberAndMissingTexts) {
    // The settings are set up by parsing first, then altered directly, so print_again prints
    // values the parser would not produce.
    print("analyse 0.5 check_tol 0.5 validate component x");
    // real_is_not holds for NaN, so the units row prints, and %g writes nan.
    option_settings.units_factor = std::numeric_limits<double>::quiet_NaN();
    // real_above fails for NaN, so both tolerance rows are hidden even though analyse and validate
    // are on.
    option_settings.analyse_tol = std::numeric_limits<double>::quiet_NaN();
    option_settings.check_tol = std::numeric_limits<double>::quiet_NaN();
    // The name the parser stored is freed and then nulled. text_or_empty makes the component cell
    // print as 18 blanks.
    free(option_settings.selection_name);
    option_settings.selection_name = nullptr;
    std::string out = print_again();
    EXPECT_NE(out.find(eol(
                  "| units         | nan                | Units Factor (1.0 = mm.)         |\n")),
              std::string::npos);
    EXPECT_NE(out.find(eol(
                  "| component     |                    | Geometry from component only     |\n")),
              std::string::npos);
    // The analyse tol row and its continuation line share the NaN-sensitive test, so both are
    // absent.
    EXPECT_EQ(out.find("analyse tol"), std::string::npos);
    EXPECT_EQ(out.find("check_tol"), std::string::npos);
    // The analyse option row tests only analyse, so the NaN tolerance does not hide it.
    EXPECT_NE(out.find("analyse option"), std::string::npos);
}

}  // namespace
