// Every field of OptionSettings with its value at program start and its
// default, in record order, for the tests of the options folder: the
// settings test checks both columns, and the parser test names the fields
// that differ after a parse. option_fields_missing() finds a field of the
// record that this table lacks.
#ifndef BRIDGES_OPTIONS_OPTION_FIELDS_TEST_H
#define BRIDGES_OPTIONS_OPTION_FIELDS_TEST_H

#include <cstdint>
#include <fstream>
#include <iterator>
#include <regex>
#include <set>
#include <string>

#include "options/option_settings.h"

namespace option_fields {

using S = OptionSettings;

// One row per int field holds its name as text and the member it names, reached on any record as
// settings.*field. It also holds the value the record has at program start and its default.
struct IntField {
    const char* name;
    int32_t S::*field;
    int32_t at_start;
    int32_t fallback;  // the default
};

// Same shape as IntField for the double fields, so one macro fills both tables.
struct RealField {
    const char* name;
    double S::*field;
    double at_start;
    double fallback;
};

// Owned texts: none at start and by default.
struct TextField {
    const char* name;
    char* S::*field;
};

// The macro turns the member name into both the text and the pointer, so the two cannot differ and
// a name the record lacks fails to compile; its braces fit IntField and RealField alike.
#define BRIDGES_FIELD(name, at_start, fallback) \
    { #name, &S::name, at_start, fallback }
// clang-format off
const IntField kIntFields[] = {
    BRIDGES_FIELD(level0_messages, 1, 1),
    BRIDGES_FIELD(exploded_views, 1, 1),
    BRIDGES_FIELD(drop_added_attrs, 1, 1),
    BRIDGES_FIELD(screenprint, 1, 1),
    BRIDGES_FIELD(from_id, 0, -1),
    BRIDGES_FIELD(to_id, 0, -1),
    BRIDGES_FIELD(mass_properties, 0, 0),
    BRIDGES_FIELD(confirm_number, 0, 0),
    BRIDGES_FIELD(structure_only, 0, 0),
    BRIDGES_FIELD(selection_mode, 0, 0),
    BRIDGES_FIELD(viewer_mode, 0, 0),
    BRIDGES_FIELD(max_errors, 0, 50),
    BRIDGES_FIELD(mask_print_mode, 0, 0),
    BRIDGES_FIELD(concat_assy, 0, 0),
    BRIDGES_FIELD(delete_parts, 0, 0),
    BRIDGES_FIELD(alt_messages, 0, 1),
    BRIDGES_FIELD(smart_solids, 0, 0),
    BRIDGES_FIELD(smart_sketch, 0, 0),
    BRIDGES_FIELD(quiet, 0, 0),
    BRIDGES_FIELD(analyse, 0, 0),
    BRIDGES_FIELD(ent_messages, 0, 1),
    BRIDGES_FIELD(special_processing, 0, 0),
    BRIDGES_FIELD(map_figures, 0, 0),
    BRIDGES_FIELD(map_fonts, 0, 0),
    BRIDGES_FIELD(order_domain, 0, 0),
    BRIDGES_FIELD(dimension_assoc, 0, 25497),
    BRIDGES_FIELD(csg_brep, 0, 0),
    BRIDGES_FIELD(merge_sewn_edges, 0, 1),
    BRIDGES_FIELD(surf_check, 0, 0),
    BRIDGES_FIELD(face_feat_attr, 0, 0),
    BRIDGES_FIELD(group_hierarchy, 0, 0),
    BRIDGES_FIELD(cycle_layers, 0, 0),
    BRIDGES_FIELD(base_layer, 0, -1),
    BRIDGES_FIELD(density, 0, 0),
    BRIDGES_FIELD(plot_surf_check_pts, 0, 0),
    BRIDGES_FIELD(surf_check_diags, 0, 0),
    BRIDGES_FIELD(progress_bar, 0, 0),
    BRIDGES_FIELD(make_face_force, 0, 0),
    BRIDGES_FIELD(simplify_faces, 0, 0),
    BRIDGES_FIELD(simplify_edges, 0, 0),
    BRIDGES_FIELD(simplify_diags, 0, 0),
    BRIDGES_FIELD(point_assoc_dims, 0, 0),
    BRIDGES_FIELD(validate, 0, 0),
    BRIDGES_FIELD(assy_script, 0, 0),
    BRIDGES_FIELD(tess_output, 0, 0),
    BRIDGES_FIELD(strip_voids, 0, 0),
    BRIDGES_FIELD(append_progress, 0, 0),
    BRIDGES_FIELD(stroke_pmi, 0, 0),
    BRIDGES_FIELD(stroke_all_pmi, 0, 0),
    BRIDGES_FIELD(preprocess_pmi, 0, 0),
    BRIDGES_FIELD(pmi_attr, 0, 0),
    BRIDGES_FIELD(write_stroked_pmi, 0, 0),
    BRIDGES_FIELD(mfclt_check, 0, 0),
    BRIDGES_FIELD(stroke_debug, 0, 0),
    BRIDGES_FIELD(bom_properties, 0, 0),
    BRIDGES_FIELD(remove_features, 0, 0),
    BRIDGES_FIELD(orient_open_solids, 0, 0),
    BRIDGES_FIELD(create_quads, 0, 0),
    BRIDGES_FIELD(n_threads, 0, 1),
    BRIDGES_FIELD(wod, 0, 0),
    BRIDGES_FIELD(beautiful_quads, 0, 1),
    BRIDGES_FIELD(any_quads, 0, 0),
    BRIDGES_FIELD(dev_debug, 0, 0),
    BRIDGES_FIELD(reuse_vertices, 0, 1),
    BRIDGES_FIELD(polys_to_tris, 0, 1),
    BRIDGES_FIELD(remove_axis_system_groups, 0, 0),
    BRIDGES_FIELD(off_ditto, 0, 0),
    BRIDGES_FIELD(tag_holes, 0, 0),
    BRIDGES_FIELD(create_materials, 0, 0),
    BRIDGES_FIELD(visibility_state_view, 0, 0),
    BRIDGES_FIELD(draft_mode, 0, -1),
    BRIDGES_FIELD(header, 0, 1),
    BRIDGES_FIELD(footer, 0, 1),
    BRIDGES_FIELD(listents, 0, 1),
    BRIDGES_FIELD(errors, 0, 1),
    BRIDGES_FIELD(warnings, 0, 1),
    BRIDGES_FIELD(info, 0, 1),
    BRIDGES_FIELD(debug, 0, 0),
    BRIDGES_FIELD(readents, 0, 1),
    BRIDGES_FIELD(writeents, 0, 1),
    BRIDGES_FIELD(classify, 0, 0),
    BRIDGES_FIELD(options, 0, 1),
    BRIDGES_FIELD(progress_xml, 0, 0),
};

const RealField kRealFields[] = {
    BRIDGES_FIELD(analyse_tol, -1.0, -1.0),
    BRIDGES_FIELD(units_factor, 0.0, 1.0),
    BRIDGES_FIELD(scale_factor, 0.0, 1000.0),
    BRIDGES_FIELD(surf_check_tol, 0.0, 0.0),
    BRIDGES_FIELD(simplify_faces_tol, 0.0, -1.0),
    BRIDGES_FIELD(simplify_edges_tol, 0.0, -1.0),
    BRIDGES_FIELD(check_tol, 0.0, -1.0),
    BRIDGES_FIELD(line_tol, 0.0, -1.0),
    BRIDGES_FIELD(strip_value, 0.0, -1.0),
    BRIDGES_FIELD(mprops_tol, 0.0, -1.0),
    BRIDGES_FIELD(quads_feature_angle, 0.0, 0.0),
};
#undef BRIDGES_FIELD

// Text rows hold only the name and the member, so this macro takes no values.
#define BRIDGES_TEXT(name) {#name, &S::name}
const TextField kTextFields[] = {
    BRIDGES_TEXT(selection_name),        BRIDGES_TEXT(search_path),
    BRIDGES_TEXT(stroked_font_map),      BRIDGES_TEXT(alt_messages_dir),
    BRIDGES_TEXT(as_command),            BRIDGES_TEXT(as_out_dir),
    BRIDGES_TEXT(as_out_type),           BRIDGES_TEXT(as_leaf_node_args),
    BRIDGES_TEXT(as_top_level_args),     BRIDGES_TEXT(as_update_file),
    BRIDGES_TEXT(as_top_level_name),     BRIDGES_TEXT(assembly_info_file),
    BRIDGES_TEXT(material_mapping_file), BRIDGES_TEXT(attributes_file),
    BRIDGES_TEXT(attr_file_include),     BRIDGES_TEXT(visibility_view_name),
};
#undef BRIDGES_TEXT
// clang-format on

// The fields of other types, each checked by name in the tests.
const char* const kOtherFields[] = {"equip_id", "env_file", "cops_data_file", "entity_colour"};

// The field names declared in the record's header that none of the tables
// above names, and the table names the header does not declare, each followed
// by a blank; empty when the two agree. The header is read from the source
// tree beside this file.
inline std::string option_fields_missing() {
    // __FILE__ is this header's path as the compiler was given it. Everything up to the last slash
    // or backslash is kept, so either separator works; a bare name with neither keeps nothing and
    // looks for option_settings.h in the working directory.
    std::string here = __FILE__;
    std::string header = here.substr(0, here.find_last_of("/\\") + 1) + "option_settings.h";
    // A file that cannot be opened leaves text empty, so the finds below fail and the result names
    // the header instead of fields.
    std::ifstream in(header);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    size_t begin = text.find("struct OptionSettings {");
    // The body ends at the first line beginning with }; after the struct's opening, so the record
    // must close that way; a find started at npos also yields npos.
    size_t end = text.find("\n};", begin);
    if (begin == std::string::npos || end == std::string::npos)
        return "(cannot read " + header + ") ";
    std::string body = text.substr(begin, end - begin);
    std::set<std::string> declared;
    // The pattern takes one declaration per line start: indentation, an optional const, a one-word
    // type with any stars against it, the name, optional brackets and the semicolon. It takes
    // int32_t quiet; char* search_path; and char env_file[kEnvFileSize];. It does not take a line
    // with an initializer, two names, a namespaced or template type, or char *name, so such a
    // field is neither declared here nor reported.
    const std::regex field(R"(\n\s+(?:const\s+)?\w+\**\s+(\w+)(?:\[\w*\])?;)");
    for (std::sregex_iterator it(body.begin(), body.end(), field), last; it != last; ++it)
        declared.insert((*it)[1]);
    // Names from all four tables; a name listed twice counts once.
    std::set<std::string> listed;
    for (const IntField& f : kIntFields)
        listed.insert(f.name);
    for (const RealField& f : kRealFields)
        listed.insert(f.name);
    for (const TextField& f : kTextFields)
        listed.insert(f.name);
    for (const char* name : kOtherFields)
        listed.insert(name);
    // Sets keep both parts sorted: first the record fields no table lists, then the listed names
    // the record lacks. A field added only to the record, say quiet2, gives "quiet2 ".
    std::string missing;
    for (const std::string& name : declared) {
        if (!listed.count(name))
            missing += name + " ";
    }
    for (const std::string& name : listed) {
        if (!declared.count(name))
            missing += "(not in the record) " + name + " ";
    }
    return missing;
}

}  // namespace option_fields

#endif
