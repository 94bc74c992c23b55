/*
 * Builds three settings values at static initialisation: a sparse start state, a full defaults
 * table, and the live option_settings, which begins as a copy of the start state rather than the
 * defaults. Resetting a settings object goes through option_settings_apply_defaults. It first
 * frees the heap text fields and then overwrites the whole struct with the defaults copy.
 */
#include "options/option_settings.h"

#include <cstdlib>

namespace {

// Sets only the five fields that make_defaults also sets first, with the same values. Fields such
// as from_id therefore stay 0 here, where the defaults give -1.
OptionSettings make_at_start() {
    OptionSettings s{};
    s.level0_messages = 1;
    s.exploded_views = 1;
    s.analyse_tol = -1.0;
    s.drop_added_attrs = 1;
    s.screenprint = 1;
    return s;
}

// Every field's default in one place; fields not named here default to 0 or none.
OptionSettings make_defaults() {
    OptionSettings s{};
    s.level0_messages = 1;
    s.exploded_views = 1;
    s.analyse_tol = -1.0;
    s.drop_added_attrs = 1;
    s.screenprint = 1;
    s.from_id = -1;
    s.to_id = -1;
    s.mass_properties = 0;
    s.confirm_number = 0;
    s.units_factor = 1.0;
    s.scale_factor = 1000.0;
    s.max_errors = 50;
    s.alt_messages = 1;
    s.ent_messages = 1;
    s.dimension_assoc = 25497;
    s.merge_sewn_edges = 1;
    s.base_layer = -1;
    s.surf_check_tol = 0.0;
    s.simplify_faces_tol = -1.0;
    s.simplify_edges_tol = -1.0;
    s.check_tol = -1.0;
    s.line_tol = -1.0;
    s.strip_value = -1.0;
    s.entity_colour[0] = -1;
    s.entity_colour[1] = -1;
    s.entity_colour[2] = -1;
    s.mprops_tol = -1.0;
    s.n_threads = 1;
    s.quads_feature_angle = 0.0;
    s.beautiful_quads = 1;
    s.any_quads = 0;
    s.reuse_vertices = 1;
    s.polys_to_tris = 1;
    s.draft_mode = -1;
    s.header = 1;
    s.footer = 1;
    s.listents = 1;
    s.errors = 1;
    s.warnings = 1;
    s.info = 1;
    s.debug = 0;
    s.readents = 1;
    s.writeents = 1;
    s.classify = 0;
    s.options = 1;
    s.progress_xml = 0;
    return s;
}

// Nulling after free makes a second call harmless, since free(nullptr) does nothing.
void free_text(char** field) {
    free(*field);
    *field = nullptr;
}

}  // namespace

const OptionSettings option_settings_at_start = make_at_start();
const OptionSettings option_settings_defaults = make_defaults();
OptionSettings option_settings = make_at_start();

void option_settings_free_texts(OptionSettings* settings) {
    // Each char* field the reset frees; a text field left out of this list is not freed when
    // defaults are applied.
    char** owned[] = {
        &settings->selection_name,
        &settings->search_path,
        &settings->stroked_font_map,
        &settings->alt_messages_dir,
        &settings->as_command,
        &settings->as_out_dir,
        &settings->as_out_type,
        &settings->as_leaf_node_args,
        &settings->as_top_level_args,
        &settings->as_update_file,
        &settings->as_top_level_name,
        &settings->assembly_info_file,
        &settings->material_mapping_file,
        &settings->attributes_file,
        &settings->attr_file_include,
        &settings->visibility_view_name,
    };
    for (char** field : owned)
        free_text(field);
}

void option_settings_apply_defaults(OptionSettings* settings) {
    // Must precede the assignment, which overwrites these pointers and would lose the only
    // reference to their memory.
    option_settings_free_texts(settings);
    *settings = option_settings_defaults;
}
