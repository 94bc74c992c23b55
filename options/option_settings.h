// The translator option settings: one process-wide record of every option a
// converter accepts, including the report gates that switch the printers.
//
// `option_settings` starts with the values at program start (every field 0,
// none or empty, except level0_messages, exploded_views, analyse_tol,
// drop_added_attrs and screenprint). The option parser gives every field its
// default (option_settings_apply_defaults) and then applies the command line;
// afterwards the record is read-only but for append_progress and the
// temporary info gate of the system-information line.
//
// Ownership: "owned text" fields are heap copies (malloc) that the record owns;
// "argument text" fields point into the program's argument vector and are
// never freed; "text[N]" fields are fixed buffers holding at most N-1 bytes.
#ifndef BRIDGES_OPTIONS_OPTION_SETTINGS_H
#define BRIDGES_OPTIONS_OPTION_SETTINGS_H

#include <cstdint>

constexpr int kEquipIdSize = 256;
constexpr int kEnvFileSize = 32768;

struct OptionSettings {
    int32_t level0_messages;
    int32_t exploded_views;
    double analyse_tol;
    int32_t drop_added_attrs;
    int32_t screenprint;  // report gate: console output
    int32_t from_id;
    int32_t to_id;
    int32_t mass_properties;  // 11295 = on
    int32_t confirm_number;
    double units_factor;
    double scale_factor;
    int32_t structure_only;
    int32_t selection_mode;
    char* selection_name;  // owned text
    int32_t viewer_mode;
    int32_t max_errors;
    int32_t mask_print_mode;
    int32_t concat_assy;
    int32_t delete_parts;
    int32_t alt_messages;
    char* search_path;       // owned text
    char* stroked_font_map;  // owned text
    char* alt_messages_dir;  // owned text
    int32_t smart_solids;
    int32_t smart_sketch;
    int32_t quiet;
    int32_t analyse;
    int32_t ent_messages;
    int32_t special_processing;
    int32_t map_figures;
    int32_t map_fonts;
    int32_t order_domain;
    int32_t dimension_assoc;  // 25497 = non-associative
    int32_t csg_brep;
    char equip_id[kEquipIdSize];
    char env_file[kEnvFileSize];
    int32_t merge_sewn_edges;
    int32_t surf_check;
    int32_t face_feat_attr;
    int32_t group_hierarchy;
    int32_t cycle_layers;
    int32_t base_layer;
    int32_t density;
    int32_t plot_surf_check_pts;
    int32_t surf_check_diags;  // adds up over its words
    int32_t progress_bar;
    double surf_check_tol;
    const char* cops_data_file;  // argument text
    int32_t make_face_force;
    int32_t simplify_faces;
    int32_t simplify_edges;
    double simplify_faces_tol;
    double simplify_edges_tol;
    int32_t simplify_diags;
    int32_t point_assoc_dims;
    int32_t validate;
    int32_t assy_script;
    char* as_command;         // owned text
    char* as_out_dir;         // owned text
    char* as_out_type;        // owned text
    char* as_leaf_node_args;  // owned text
    char* as_top_level_args;  // owned text
    char* as_update_file;     // owned text
    char* as_top_level_name;  // owned text
    int32_t tess_output;
    int32_t strip_voids;
    double check_tol;
    double line_tol;
    double strip_value;
    int32_t append_progress;
    int32_t stroke_pmi;
    int32_t stroke_all_pmi;
    int32_t preprocess_pmi;
    int32_t pmi_attr;
    int32_t write_stroked_pmi;
    int32_t mfclt_check;
    int32_t stroke_debug;
    int32_t entity_colour[3];
    int32_t bom_properties;
    double mprops_tol;
    char* assembly_info_file;     // owned text
    char* material_mapping_file;  // owned text
    int32_t remove_features;
    int32_t orient_open_solids;
    int32_t create_quads;
    int32_t n_threads;
    double quads_feature_angle;
    int32_t wod;
    int32_t beautiful_quads;
    int32_t any_quads;
    int32_t dev_debug;
    int32_t reuse_vertices;
    int32_t polys_to_tris;
    int32_t remove_axis_system_groups;
    int32_t off_ditto;
    int32_t tag_holes;
    char* attributes_file;    // owned text
    char* attr_file_include;  // owned text
    int32_t create_materials;
    int32_t visibility_state_view;
    char* visibility_view_name;  // owned text
    int32_t draft_mode;
    // Report gates and modes, read by the printers.
    int32_t header;
    int32_t footer;
    int32_t listents;
    int32_t errors;
    int32_t warnings;
    int32_t info;
    int32_t debug;
    int32_t readents;
    int32_t writeents;
    int32_t classify;
    int32_t options;
    int32_t progress_xml;
};

// The one instance, holding the values at program start until the parser runs.
extern OptionSettings option_settings;

// The values at program start, and the defaults that the parser applies.
// Neither holds an owned text.
extern const OptionSettings option_settings_at_start;
extern const OptionSettings option_settings_defaults;

// Frees every owned text of `settings` and gives every field its default.
void option_settings_apply_defaults(OptionSettings* settings);

// Frees every owned text of `settings` and sets those fields to none.
void option_settings_free_texts(OptionSettings* settings);

#endif
