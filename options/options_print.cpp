/*
 * Prints the run's options as a table driven by the kOptionRows array. Each row pairs up to two
 * tests on option_settings with a printf format and at most one value to show. print_options
 * writes the head: the system lines plus a boxed heading in text mode, or an opening qv_options
 * tag in XML mode. It then writes the mask row and mask table, walks kOptionRows in array order
 * printing each row whose tests both hold, and closes. holds evaluates a test through the member
 * pointer it carries, and print_row chooses the argument that matches the row's value kind. Both
 * share the globals option_settings, progress_fp and xml_section with the report code.
 */
#include "options/options_print.h"

#include <cstdio>

#include "options/mask.h"
#include "report/printers.h"
#include "report/report_state.h"

// The rule is 73 characters plus the newline, the same width as every fixed row in the table. The
// closing rule in print_options is its own literal, because it also adds a blank line after the
// table.
const char kOptionsColumnRule[] =
    "+---------------+--------------------+----------------------------------+\n";

namespace {

using S = OptionSettings;

// A test that holds for any settings. The one-test form of row uses it as the second test, so such
// a row depends only on its first test.
constexpr OptionTest always() {
    return {RowTest::kAlways, nullptr, nullptr, nullptr, 0.0};
}
// The int threshold is kept as a double in the shared value field, and holds casts it back to
// int32_t. The round trip is exact for every int32_t, since a double carries 53 bits of mantissa.
constexpr OptionTest int_test(RowTest test, int32_t S::*field, int32_t value) {
    return {test, field, nullptr, nullptr, static_cast<double>(value)};
}
// Holds only on an exact match. For example, is(&S::selection_mode, 2) picks the components row
// and not the component, subassy or entity_list rows, which test for 1, 3 and 4.
constexpr OptionTest is(int32_t S::*field, int32_t value) {
    return int_test(RowTest::kIntIs, field, value);
}
// Holds for every value but the one given. This is how rows such as max no. err's appear only when
// the setting differs from 50, and then show the value.
constexpr OptionTest is_not(int32_t S::*field, int32_t value) {
    return int_test(RowTest::kIntIsNot, field, value);
}
// Inclusive bound. at_least(&S::from_id, 0) prints the from row for 0 and above, so from 0 shows
// while from -1 shows nothing.
constexpr OptionTest at_least(int32_t S::*field, int32_t value) {
    return int_test(RowTest::kIntAtLeast, field, value);
}
// Built on equality, so a NaN setting counts as different from the value and its row prints. A
// units factor of NaN shows as nan.
constexpr OptionTest real_is_not(double S::*field, double value) {
    return {RowTest::kRealIsNot, nullptr, field, nullptr, value};
}
// Strict comparison. With the 0.0 thresholds used in the table, a tolerance of zero, a negative
// tolerance or NaN hides the row.
constexpr OptionTest real_above(double S::*field, double value) {
    return {RowTest::kRealAbove, nullptr, field, nullptr, value};
}
// Holds when the char* member is non-null. A non-null empty string still counts as set.
constexpr OptionTest text_set(char* S::*field) {
    return {RowTest::kTextSet, nullptr, nullptr, field, 0.0};
}
// For test kinds that read a fixed field instead of a member pointer. Only kAlways, kEnvFileSet,
// kCopsSet and kColourSet suit it, because every other kind reads a member pointer that this
// leaves null.
constexpr OptionTest only(RowTest test) {
    return {test, nullptr, nullptr, nullptr, 0.0};
}

// The int32_t is cast to int in print_row before it is passed, so it matches a %d conversion.
constexpr OptionShown int_value(int32_t S::*field) {
    return {RowValue::kInt, field, nullptr, nullptr};
}
// Passed to print_option_line as a double, for the table's %g conversions (for example %-7g or
// %-15.10g).
constexpr OptionShown real_value(double S::*field) {
    return {RowValue::kReal, nullptr, field, nullptr};
}
// A null pointer prints as the empty text through text_or_empty, so the %s cell shows as blanks
// instead of receiving null.
constexpr OptionShown text_value(char* S::*field) {
    return {RowValue::kText, nullptr, nullptr, field};
}
// A null name prints as Active View. The row's format uses a bare %s, so the name is never padded
// and a longer or shorter name shifts the right-hand column.
constexpr OptionShown view_name(char* S::*field) {
    return {RowValue::kViewName, nullptr, nullptr, field};
}
// Yields "ON " with a trailing space or "OFF", both three characters, so the fixed-width row
// around the %s stays aligned either way.
constexpr OptionShown on_off(int32_t S::*field) {
    return {RowValue::kOnOff, field, nullptr, nullptr};
}
// For value kinds that read fixed fields (env_file, cops_data_file, entity_colour) rather than a
// member pointer.
constexpr OptionShown shown(RowValue value) {
    return {value, nullptr, nullptr, nullptr};
}

// The value parameter defaults to {}, which value-initialises to RowValue::kNone with all pointers
// null. Such a row prints its format alone, through print_option_row.
constexpr OptionRow row(OptionTest when, const char* format, OptionShown value = {}) {
    return {when, always(), format, value};
}
// Both tests must hold. For example, the Brep back-up row needs smart_solids 1 and csg_brep 1, and
// the second analyse tolerance line repeats the same pair of tests so it prints together with the
// first.
constexpr OptionRow row(OptionTest when, OptionTest and_when, const char* format,
                        OptionShown value = {}) {
    return {when, and_when, format, value};
}

}  // namespace

// clang-format off
const OptionRow kOptionRows[] = {
    row(at_least(&S::from_id, 0),
        "| from          | %-7d            | KVX id to start output from      |\n", int_value(&S::from_id)),
    row(at_least(&S::to_id, 0),
        "| to            | %-7d            | KVX id to end output at          |\n", int_value(&S::to_id)),
    row(real_is_not(&S::units_factor, 1.0),
        "| units         | %-7g            | Units Factor (1.0 = mm.)         |\n", real_value(&S::units_factor)),
    row(real_is_not(&S::scale_factor, 1000.0),
        "| scale         | %-7g            | Scale Factor (Default 1000)      |\n", real_value(&S::scale_factor)),
    row(is(&S::dimension_assoc, 0),
        "| assoc         | ON                 | Produce Associative Dimensions   |\n"),
    row(is(&S::point_assoc_dims, 1),
        "| pt assoc dim  | ON                 | Allow point associative dims     |\n"),
    row(is(&S::smart_solids, 1),
        "| smart solids  | ON                 | Feature processing enabled       |\n"),
    row(is(&S::smart_solids, 1), is(&S::csg_brep, 1),
        "| Brep back-up  | ON                 | Breps created as back-up for CSG |\n"),
    row(is(&S::smart_sketch, 1),
        "| smart sketch  | ON                 | Use sketches for feature creation|\n"),
    row(is(&S::quiet, 1),
        "| quiet         | ON                 | Suppress selective screen output |\n"),
    row(is(&S::mass_properties, 11295),
        "| mprops        | ON                 | Print Mass Properties            |\n"),
    row(is(&S::stroke_all_pmi, 1),
        "| Stroke all PMI| ON                 | Stroke ALL PMI data              |\n"),
    row(is_not(&S::stroke_all_pmi, 1), is(&S::stroke_pmi, 1),
        "| Stroke PMI    | ON                 | Stroke PMI data                  |\n"),
    row(is(&S::preprocess_pmi, 1),
        "| PreProc PMI   | ON                 | Pre-process PMI data             |\n"),
    row(is(&S::pmi_attr, 1),
        "| PMI attr      | ON                 | PMI polyline attr processing     |\n"),
    row(is_not(&S::density, 0),
        "| Density       | ON                 | Exchange Solid Density           |\n"),
    row(at_least(&S::confirm_number, 1),
        "| confirm       | ON                 | Create file containing exit code |\n"),
    row(is(&S::draft_mode, 2),
        "| draft         | ON                 | Process ALL drafts               |\n"),
    row(is(&S::selection_mode, 1),
        "| component     | %-18s | Geometry from component only     |\n", text_value(&S::selection_name)),
    row(is(&S::selection_mode, 2),
        "| components    | %-18s | Exploded geom from comp and below|\n", text_value(&S::selection_name)),
    row(is(&S::selection_mode, 3),
        "| subassy       | %-18s | Assembly/geom from comp and below|\n", text_value(&S::selection_name)),
    row(is(&S::selection_mode, 4),
        "| entity_list   | %-18s | Entities specified in file only  |\n", text_value(&S::selection_name)),
    row(is(&S::structure_only, 1),
        "| struct_read   | ON                 | Read structure only (no geometry)|\n"),
    row(is(&S::viewer_mode, 1),
        "| viewer        | ON                 | Processing for Ondrevis          |\n"),
    row(is_not(&S::max_errors, 50),
        "| max no. err's | %-18d | Maximnum number of err's         |\n", int_value(&S::max_errors)),
    row(is(&S::concat_assy, 0),
        "| concat_assy   | OFF                | Assy toplevel name NOT prefixed  |\n"),
    row(is(&S::concat_assy, 1),
        "| concat_assy   | ON                 | Assy toplevel name prefixed      |\n"),
    row(is(&S::delete_parts, 0),
        "| delete_parts  | OFF                | Use pre-existing assembly parts  |\n"),
    row(is(&S::delete_parts, 1),
        "| delete_parts  | ON                 | Delete existing assembly parts   |\n"),
    row(text_set(&S::search_path),
        "| search_path   | %-53s |\n", text_value(&S::search_path)),
    row(text_set(&S::stroked_font_map),
        "| Stroked map   | %-53s |\n", text_value(&S::stroked_font_map)),
    row(only(RowTest::kEnvFileSet),
        "| env_file      | %-53s |\n", shown(RowValue::kEnvFile)),
    row(is_not(&S::analyse, 0),
        "| analyse option| ON                 | Perform quality checks on solids |\n"),
    row(is_not(&S::analyse, 0), real_above(&S::analyse_tol, 0.0),
        "| analyse tol   | %-7g            | Upper limit for gaps             |\n", real_value(&S::analyse_tol)),
    row(is_not(&S::analyse, 0), real_above(&S::analyse_tol, 0.0),
        "|               |                    | Lower limit for entity magnitude |\n"),
    row(is(&S::ent_messages, 0),
        "| ent_messages  | OFF                | No entity conversion messages    |\n"),
    row(is(&S::special_processing, 1),
        "| PLV option    | ON                 | P/L/V special processing required|\n"),
    row(is(&S::map_figures, 1),
        "| Figure mapping| ON                 | Sub Figures will be mapped to    |\n"),
    row(is(&S::map_figures, 1),
        "|               |                    | target system according to       |\n"),
    row(is(&S::map_figures, 1),
        "|               |                    | mapping file defined by env      |\n"),
    row(is(&S::map_figures, 1),
        "|               |                    | QV_PATTERN_MAP_FILE  or          |\n"),
    row(is(&S::map_figures, 1),
        "|               |                    | QV_EXTREF_MAP_FILE (Plant Design)|\n"),
    row(is(&S::map_fonts, 1),
        "| Font mapping  | ON                 | Curve fonts will be mapped to    |\n"),
    row(is(&S::map_fonts, 1),
        "|               |                    | target system according to       |\n"),
    row(is(&S::map_fonts, 1),
        "|               |                    | mapping file defined by env      |\n"),
    row(is(&S::map_fonts, 1),
        "|               |                    | QV_FONT_MAP_FILE                 |\n"),
    row(is(&S::surf_check, 1),
        "| Surf_Check    | ON                 | Check accuracy of points stored  |\n"),
    row(is(&S::surf_check, 1),
        "|               |                    | on original surfaces against new |\n"),
    row(is(&S::surf_check, 1), at_least(&S::surf_check_diags, 2),
        "|Surf_Check Info| ON                 | Full Surf Check Report           |\n"),
    row(is(&S::surf_check, 1), is(&S::surf_check_diags, 1),
        "|Surf_Check Info| ON                 | Summary Surf Check Report        |\n"),
    row(is(&S::surf_check, 1), real_above(&S::surf_check_tol, 0.0),
        "| Surf_Check_Tol| %-15.10g    | Surf Checking tolerance          |\n", real_value(&S::surf_check_tol)),
    row(is(&S::surf_check, 1), is_not(&S::plot_surf_check_pts, 0),
        "| Surf Check Pts| ON                 | Plot any points outside of the   |\n"),
    row(is(&S::surf_check, 1), is_not(&S::plot_surf_check_pts, 0),
        "|               |                    | Surf Checking tolerance          |\n"),
    row(is(&S::face_feat_attr, 1),
        "| Face Feat Attr| ON                 | Add feature attributes to faces  |\n"),
    row(is(&S::group_hierarchy, 1),
        "| Hierarchy     | ON                 | Create Group hierarchy           |\n"),
    row(is(&S::cycle_layers, 1),
        "| Cycle Layers  | ON                 | Cycle out of range layers        |\n"),
    row(at_least(&S::base_layer, 0),
        "| Base Layer    | %-18d | Out of range layers to base lay  |\n", int_value(&S::base_layer)),
    row(at_least(&S::progress_bar, 1),
        "| Progress Bar  | ON                 | Output progress bar data         |\n"),
    row(only(RowTest::kCopsSet),
        "| COPS data file| Required           | Create COPS data in defined file |\n"),
    row(only(RowTest::kCopsSet),
        "|               | %-54s|\n", shown(RowValue::kCops)),
    row(at_least(&S::make_face_force, 1),
        "|make_face_force| ON                 | Force edge calcs to converge     |\n"),
    row(is(&S::simplify_faces, 1),
        "| simplify_faces| ON                 | Simplify Psurf->Srev->Analytic   |\n"),
    row(is(&S::simplify_faces, 2),
        "| simplify_faces| ON                 | Simplify Psurf->Srev & Tcyl      |\n"),
    row(is(&S::simplify_faces, 3),
        "| simplify_faces| ON                 | Simplify Psurf->Srev             |\n"),
    row(is_not(&S::simplify_faces, 0),
        "| simp_faces_tol| %-7g            | Simplify Faces Tolerance         |\n", real_value(&S::simplify_faces_tol)),
    row(is_not(&S::simplify_edges, 0),
        "| simplify_edges| ON                 | Simplify Pcurve->Arc & Lines     |\n"),
    row(is_not(&S::simplify_edges, 0),
        "| simp_edges_tol| %-7g            | Simplify Edges Tolerance         |\n", real_value(&S::simplify_edges_tol)),
    row(is_not(&S::simplify_diags, 0),
        "| simplify_diags| ON                 | Output simplify statistics       |\n"),
    row(is(&S::validate, 1),
        "| validate      | ON                 | Translation verify/validate      |\n"),
    row(is(&S::validate, 1), real_above(&S::check_tol, 0.0),
        "| check_tol     | %-7g            | Validation checking tolerance    |\n", real_value(&S::check_tol)),
    row(is(&S::assy_script, 1),
        "| assy_script   | ON                 | Produce assy script list and end |\n"),
    row(text_set(&S::as_command),
        "| as_command    | %-53s |\n", text_value(&S::as_command)),
    row(text_set(&S::as_out_dir),
        "| as_out_dir    | %-53s |\n", text_value(&S::as_out_dir)),
    row(text_set(&S::as_out_type),
        "| as_out_type   | %-53s |\n", text_value(&S::as_out_type)),
    row(text_set(&S::as_leaf_node_args),
        "| leaf_node_args| %-53s |\n", text_value(&S::as_leaf_node_args)),
    row(text_set(&S::as_top_level_args),
        "| top_level_args| %-53s |\n", text_value(&S::as_top_level_args)),
    row(text_set(&S::as_update_file),
        "| as_update_file| %-53s |\n", text_value(&S::as_update_file)),
    row(text_set(&S::as_top_level_name),
        "| top_level_name| %-53s |\n", text_value(&S::as_top_level_name)),
    row(is(&S::tess_output, 1),
        "| tess_output   | ON                 | Tessellate Brep data             |\n"),
    row(real_above(&S::line_tol, 0.0),
        "| line_tol      | %-7g            | Line checking tolerance          |\n", real_value(&S::line_tol)),
    row(real_above(&S::strip_value, 0.0),
        "| strip value   | %-7g            | Solid stripping comparison value |\n", real_value(&S::strip_value)),
    row(is(&S::strip_voids, 1),
        "| strip_voids   | ON                 | Strip out voids in solids        |\n"),
    row(is(&S::append_progress, 1),
        "| append_       | ON                 | Open existing progress file and  |\n"),
    row(is(&S::append_progress, 1),
        "| progress_file |                    | append to it.                    |\n"),
    row(is(&S::mfclt_check, 1),
        "| mfclt_check   | ON                 | Special check on faces           |\n"),
    row(only(RowTest::kColourSet),
        "| entity colour | %-3d %-3d %-3d        | Colour all entities              |\n", shown(RowValue::kColour)),
    row(real_above(&S::mprops_tol, 0.0),
        "| Mprops tol    | %-7g            | Mprops calculation tolerance     |\n", real_value(&S::mprops_tol)),
    row(text_set(&S::assembly_info_file),
        "| assy info file| %-53s |\n", text_value(&S::assembly_info_file)),
    row(is(&S::exploded_views, 0),
        "| no_exploded_  | ON                 | Do not process any exploded view |\n"),
    row(is(&S::exploded_views, 0),
        "| views         |                    | data.                            |\n"),
    row(is(&S::drop_added_attrs, 0),
        "| keep_qv_attrs | ON                 | Keep attrs added by Velmora      |\n"),
    row(text_set(&S::material_mapping_file),
        "| material_     | ON                 | Use material names to lookup     |\n"),
    row(text_set(&S::material_mapping_file),
        "| mapping_file  |                    | material values from named file. |\n"),
    row(is(&S::bom_properties, 1),
        "|BOM properties | ON                 | Add BOM property attributes      |\n"),
    row(is(&S::remove_features, 1),
        "|remove_features| ON                 | Remove face inner domains        |\n"),
    row(is(&S::orient_open_solids, 1),
        "|orient_open_solids| ON                 | Reorient open solids          |\n"),
    row(is_not(&S::create_quads, 0),
        "| Create Quads  | ON                 | Create Quads                     |\n"),
    row(is_not(&S::create_quads, 0),
        "| Feat. Ang     | %-7g            | Quads Feature Angle              |\n", real_value(&S::quads_feature_angle)),
    row(is_not(&S::create_quads, 0),
        "| Num. Threads  | %-6d             | Num. threads for tri. to. quads  |\n", int_value(&S::n_threads)),
    row(is_not(&S::create_quads, 0), is(&S::any_quads, 0),
        "| Any Quads     | OFF                | Any Quads                        |\n"),
    row(is_not(&S::create_quads, 0), is_not(&S::any_quads, 0),
        "| Any Quads     | ON                 | Any Quads                        |\n"),
    row(is_not(&S::create_quads, 0), is_not(&S::beautiful_quads, 0),
        "| Beautiful Quad| ON                 | Beautify quads                   |\n"),
    row(is_not(&S::create_quads, 0), is(&S::beautiful_quads, 0),
        "| Beautiful Quad| OFF                | Beaufity quads                   |\n"),
    row(is(&S::dev_debug, 1),
        "| Dev Debug     | ON                 | Print current routine            |\n"),
    row(is(&S::reuse_vertices, 0),
        "|Direct Indexing| ON                 | Don't reuse vertices             |\n"),
    row(is(&S::polys_to_tris, 1),
        "| Polys to tris | ON                 | Convert polygons to tristrips    |\n"),
    row(is_not(&S::off_ditto, 0),
        "| off_ditto     | ON                 | Remove Assembly Structure        |\n"),
    row(is(&S::tag_holes, 1),
        "| tag_holes     | ON                 | Add pnts to identify unique holes|\n"),
    row(is(&S::tag_holes, 3),
        "| tag_all_holes | ON                 | Add pnts to identify all holes   |\n"),
    row(is_not(&S::create_materials, 0),
        "| create_       | ON                 | Create material entities - to be |\n"),
    row(is_not(&S::create_materials, 0),
        "| materials     |                    | referenced by solids etc         |\n"),
    row(is(&S::create_materials, 0),
        "| create_       | OFF                | Dont create material entities -  |\n"),
    row(is(&S::create_materials, 0),
        "| materials     |                    | store colours on solids          |\n"),
    row(text_set(&S::attributes_file),
        "| dump_attribute| ON                 | Create file listing attributes   |\n"),
    row(text_set(&S::attributes_file),
        "| _file         |                    |                                  |\n"),
    row(always(),
        "| remove_axis_  | %s                | Remove groups with axis systems  |\n", on_off(&S::remove_axis_system_groups)),
    row(always(),
        "| system_groups |                    |                                  |\n"),
    row(is_not(&S::visibility_state_view, 0),
        "| create_default| %s | Creates a view where the entity  |\n", view_name(&S::visibility_view_name)),
    row(is_not(&S::visibility_state_view, 0),
        "|    _visibility|                    | visibility is controled by the   |\n"),
    row(is_not(&S::visibility_state_view, 0),
        "|    _state_view|                    | as opened hide / show state      |\n"),
};
// clang-format on
const size_t kOptionRowCount = sizeof kOptionRows / sizeof kOptionRows[0];

namespace {

// Dispatches on the test kind and reads the settings only through the member pointer that kind
// uses. The kinds that need no pointer read their fixed fields directly.
bool holds(const OptionTest& t, const OptionSettings& s) {
    switch (t.test) {
        case RowTest::kAlways:
            return true;
        case RowTest::kIntIs:
            // The value stored as a double by int_test is cast back to int32_t, so the comparison
            // is between integers.
            return s.*t.int_field == static_cast<int32_t>(t.value);
        case RowTest::kIntIsNot:
            return s.*t.int_field != static_cast<int32_t>(t.value);
        case RowTest::kIntAtLeast:
            return s.*t.int_field >= static_cast<int32_t>(t.value);
        case RowTest::kRealIsNot:
            // A NaN compares unequal to everything, so a NaN field makes this true and the row is
            // printed.
            return !(s.*t.real_field == t.value);
        case RowTest::kRealAbove:
            // Any comparison with NaN is false, so a NaN tolerance hides its row, as does any
            // value not above the threshold.
            return s.*t.real_field > t.value;
        case RowTest::kTextSet:
            return s.*t.text_field != nullptr;
        case RowTest::kEnvFileSet:
            // env_file is read as an inline character array, not a pointer. An empty first
            // character means no environment file, and the row is skipped.
            return s.env_file[0] != '\0';
        case RowTest::kCopsSet:
            return s.cops_data_file != nullptr;
        case RowTest::kColourSet:
            // Only the first of the three colour components is checked. A negative first value
            // means no colour was set, and the other two are printed as they stand.
            return s.entity_colour[0] >= 0;
    }
    // Reached only for a value outside the enumerators, which prints nothing.
    return false;
}

// Keeps null away from the %s conversions. A text that was never set prints as an empty cell
// padded to its width.
const char* text_or_empty(const char* text) {
    return text ? text : "";
}

// Each case passes exactly the arguments its format's conversions expect: none, one int, one
// double, one text, or three ints for the colour. A row's value kind and its format therefore have
// to be changed together.
void print_row(const OptionRow& row, const OptionSettings& s) {
    const OptionShown& v = row.shown;
    switch (v.value) {
        case RowValue::kNone:
            // Rows with no value carry no conversions, so the format itself is the whole line.
            print_option_row(row.format);
            return;
        case RowValue::kInt:
            // Cast so the variadic call carries an int, matching %d, whatever width int32_t maps
            // to.
            print_option_line(row.format, static_cast<int>(s.*v.int_field));
            return;
        case RowValue::kReal:
            print_option_line(row.format, s.*v.real_field);
            return;
        case RowValue::kText:
            // The text goes in as an argument, so a % inside a user path or name prints literally
            // instead of being read as a conversion.
            print_option_line(row.format, text_or_empty(s.*v.text_field));
            return;
        case RowValue::kEnvFile:
            print_option_line(row.format, s.env_file);
            return;
        case RowValue::kCops:
            print_option_line(row.format, text_or_empty(s.cops_data_file));
            return;
        case RowValue::kColour:
            // Three ints for the %-3d %-3d %-3d cell. For example, colour 255 0 7 prints as "255 0
            // 7  ".
            print_option_line(row.format, static_cast<int>(s.entity_colour[0]),
                              static_cast<int>(s.entity_colour[1]),
                              static_cast<int>(s.entity_colour[2]));
            return;
        case RowValue::kViewName:
            // A null view name falls back to the literal Active View.
            print_option_line(row.format, s.*v.text_field ? s.*v.text_field : "Active View");
            return;
        case RowValue::kOnOff:
            // The test is non-zero, not equal to 1, so any non-zero setting shows ON.
            print_option_line(row.format, s.*v.int_field != 0 ? "ON " : "OFF");
            return;
    }
}

// Writes a tag of the XML form straight to the open progress file.
void write_tag(const char* tag) {
    // With no progress file open, the tag is dropped silently.
    if (!progress_fp)
        return;
    // The tag goes straight to the file, bypassing print_option_line. The options gate, classify
    // tagging and XML row conversion therefore never touch it. The flush puts it on disk before
    // any later row.
    fputs(tag, progress_fp);
    fflush(progress_fp);
}

}  // namespace

void print_option_row(const char* row) {
    // Through a pointer, which carries no format check: the row is a constant
    // text and its own format.
    void (*const print)(const char*, ...) = print_option_line;
    // Nothing follows the format, so only texts without conversions belong here: the column rule
    // and the kNone rows of the table.
    print(row);
}

// The order of steps is fixed: head, then the mask row, then the mask table, then the rows in
// array order, then the end. The tests compare this order line for line.
void print_options(const char* mask_path) {
    const OptionSettings& s = option_settings;
    bool xml = s.progress_xml != 0;
    if (xml) {
        // In XML mode with the options gate off, the function returns before writing anything, and
        // xml_section is left as it was.
        if (!s.options)
            return;
        // Section 3 is set, and the tag opened, before the system information is printed. This
        // places the system lines inside the qv_options element as qv_info lines.
        xml_section = 3;
        write_tag("<qv_options Description=\"Print of Selected and Default Options\">\n");
        print_system_information();
    } else {
        // In text mode the system lines come first and the gate is not checked here. With the gate
        // off, only these system lines reach the file, because the gate acts inside
        // print_option_line on each later line.
        print_system_information();
        print_option_line("\n");
        print_option_line(
            "+-----------------------------------------------------------------------+\n");
        print_option_line(
            "|     Print of Selected and Default Options                             |\n");
        print_option_line(
            "+-----------------------------------------------------------------------+\n");
        print_option_line(
            "| Option        | Value              | Description                      |\n");
        // The rule goes through print_option_row like a table row, so classify and XML mode treat
        // it as part of the table.
        print_option_row(kOptionsColumnRule);
    }

    // The mask row prints only for a non-null, non-empty path. A path longer than the 53-character
    // cell prints in full and widens its line.
    if (mask_path && *mask_path)
        print_option_line("| mask          | %-53s |\n", mask_path);
    // Any non-zero mode prints the mask table, placed after the mask row and before every option
    // row.
    if (s.mask_print_mode != 0)
        print_mask_table();
    for (size_t i = 0; i < kOptionRowCount; i++) {
        const OptionRow& row = kOptionRows[i];
        // The second test is evaluated only when the first holds. Rows are printed in array order,
        // so moving a row in kOptionRows moves it in the output.
        if (holds(row.when, s) && holds(row.and_when, s))
            print_row(row, s);
    }

    if (xml) {
        write_tag("</qv_options>\n");
        // Resetting xml_section to 0 closes the section, so later output is no longer treated as
        // part of the options element.
        xml_section = 0;
    } else {
        // In text mode the closing rule also adds the blank line after the table. It is a literal
        // instead of kOptionsColumnRule because of that extra newline.
        print_option_line(
            "+---------------+--------------------+----------------------------------+\n\n");
    }
}
