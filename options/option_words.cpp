/*
 * Fills the tables declared in option_words.h: kFirstChain (option words with gates, letter rules,
 * field changes and values), kSecondChain (report-gate words) and kUnitWords. The constexpr
 * helpers set, add, make and the Value builders put together each row's FieldChange list and
 * OptionValue, so a row names only the columns it needs and the rest stay none, false or 0. Rows
 * that share a gate must sit next to each other, because consecutive equal gates form one group.
 * Inside a group, a row with no word takes whatever passed the gate and matched no earlier member,
 * so such a row must come after the members it must not swallow. All of it is constant data read
 * by parse_options.
 */
#include "options/option_words.h"

namespace {

using S = OptionSettings;

// Short names for the three letter rules, so each table row fits on one line. kShown marks "-mF",
// the remove_features gate and most of the newer words.
constexpr Letters kLU = Letters::kLowerOrUpper;
constexpr Letters kShown = Letters::kAsShown;
// kAny appears only on rows and never on a gate, since a gate takes kLowerOrUpper or kAsShown.
// Under it "Dev_Debug" matches the dev_debug row, while kLU would accept only "dev_debug" or
// "DEV_DEBUG".
constexpr Letters kAny = Letters::kAnyCase;

// A change that overwrites the field: set(&S::draft_mode, 2) leaves draft_mode at 2 whatever it
// held before. A row lists at most three changes. The slots it leaves out in its braces are
// value-initialised, which gives a null field pointer, value 0 and add false.
constexpr FieldChange set(int32_t S::*field, int32_t value) {
    return {field, value, false};
}
// A change that increases the field instead of replacing it. The surf_check_diags rows use it, so
// the words "surf_check_diags surf_check_diags_all" together add 1 + 2 = 3 to whatever
// surf_check_diags held.
constexpr FieldChange add(int32_t S::*field, int32_t value) {
    return {field, value, true};
}

// Builds an OptionValue a column at a time, so that each table row names only
// what it needs.
struct Value {
    // Each builder below copies *this, changes one column and returns the copy. Chains such as
    // .missing_cc(...).invalid(...) therefore compose in any order and stay usable in constant
    // expressions.
    OptionValue v;

    // Sets only the message. The completion code is left alone, as in the COMPONENT and
    // search_path rows, which just report that the word is ignored.
    constexpr Value missing(const char* message) const {
        Value r = *this;
        r.v.missing = message;
        return r;
    }
    // A missing value also sets completion_code to 1.
    constexpr Value missing_cc(const char* message) const {
        // Built on missing, so the message and the completion flag are always set together. The
        // FROM, TO, units, scale and file rows use this form.
        Value r = missing(message);
        r.v.missing_sets_completion = true;
        return r;
    }
    // The text keeps its %s for the value word. For "from -3", kIntAtLeast0 refuses -3, prints
    // "Error - FROM parameter invalid - -3" and leaves -3 unconsumed.
    constexpr Value invalid(const char* message) const {
        Value r = *this;
        r.v.invalid = message;
        return r;
    }
    // The target takes `value` whenever no value is taken.
    constexpr Value otherwise(double value) const {
        // has_fallback is a separate flag, so a fallback of 0.0 can be told apart from having
        // none. "max_nerr" with no integer after it leaves max_errors at 50. "analyse" without a
        // positive real still sets analyse to 1 through its change list, and gives analyse_tol
        // -1.0.
        Value r = *this;
        r.v.has_fallback = true;
        r.v.fallback = value;
        return r;
    }
    // The text names a file of the run, called `role` in messages.
    constexpr Value names_file(const char* role) const {
        // Used only on text values. "mask" and "-mF" share the role "mask", so both spellings read
        // alike in messages.
        Value r = *this;
        r.v.file_role = role;
        return r;
    }
    // Lets a builder chain stand directly in the OptionValue column of an OptionWord row.
    constexpr operator OptionValue() const { return v; }
};

// Starts every value from none. The positional list follows OptionValue's declaration order: kind,
// target, int_field, real_field, text_field, missing, missing_sets_completion, invalid,
// has_fallback, fallback, file_role. A member inserted or reordered there must be mirrored here,
// or the following values land in the wrong members.
constexpr Value make(ValueKind kind, ValueTarget target) {
    return {
        {kind, target, nullptr, nullptr, nullptr, nullptr, false, nullptr, false, 0.0, nullptr}};
}
// For plain switch rows, whose whole effect is in their change list.
constexpr Value none() {
    return make(ValueKind::kNone, ValueTarget::kNothing);
}
// A text with no field pointer: the target alone says where it goes (mask path, progress path,
// env_file buffer or the cops_data argument text).
constexpr Value text_into(ValueTarget target) {
    return make(ValueKind::kText, target);
}
// Per the header, each new copy replaces the earlier one, so "search_path a search_path b" leaves
// search_path holding b.
constexpr Value owned_text(char* S::*field) {
    Value r = make(ValueKind::kText, ValueTarget::kOwnedText);
    r.v.text_field = field;
    return r;
}
// The kind picks the range rule and whether the word is consumed; the field receives the number.
constexpr Value integer(ValueKind kind, int32_t S::*field) {
    Value r = make(kind, ValueTarget::kIntField);
    r.v.int_field = field;
    return r;
}
constexpr Value real(ValueKind kind, double S::*field) {
    Value r = make(kind, ValueTarget::kRealField);
    r.v.real_field = field;
    return r;
}
// These four shorthands tie each common range rule to a field of the matching type. integer()
// alone would accept, say, a real rule with an int field; through these a row cannot.
constexpr Value int_at_least_0(int32_t S::*f) {
    return integer(ValueKind::kIntAtLeast0, f);
}
constexpr Value any_int(int32_t S::*f) {
    return integer(ValueKind::kInt, f);
}
// Zero is out of range: "scale 0" prints the invalid message and leaves the 0 unconsumed.
constexpr Value real_above_0(double S::*f) {
    return real(ValueKind::kRealAbove0, f);
}
// The range is open at both ends: "check_tol 10" is refused and not consumed, while "check_tol
// 9.99" is stored.
constexpr Value real_below_10(double S::*f) {
    return real(ValueKind::kRealBelow10, f);
}

// The two messages too long for a table row.
const char kColourMissing[] =
    "ENTITY_COLOUR command line argument specified requires 3 integer args [0-255] - ignored";
// Named so their rows stay short. kColourMissing serves both the entity_colour and the
// entity_color rows.
const char kAppendProgressMissing[] =
    "Error - 'append_progress_file' option specified but no filename supplied\n";

// Gates, in the order of their groups. Each text is given in lower case; the
// letters rule says whether its capitals pass too.
const OptionGate kStrokedPmiGate = {true, {"_stroked_pmi", nullptr}, kLU};
// A containment gate, so "no_stroke_debug" and "stroke_debug_off" both reach this group. Any other
// word containing "stroke_debug" is decided here too and matches none of the members, since the
// group has no wordless row.
const OptionGate kStrokeDebugGate = {true, {"stroke_debug", nullptr}, kLU};
// A prefix gate: "mprops", "mprops_off" and "mprops_tol" all pass. "mprops_tol" takes a real above
// 0 and sets no switch.
const OptionGate kMpropsGate = {false, {"mprops", nullptr}, kLU};
const OptionGate kSmartGate = {false, {"smart", nullptr}, kLU};
// Catches "non_assoc", "pt_assoc" and "no_pt_assoc" as well as "assoc". dimension_assoc 25497
// means non-associative and 0 means associative.
const OptionGate kAssocGate = {true, {"assoc", nullptr}, kLU};
const OptionGate kComponentGate = {false, {"component", nullptr}, kLU};
const OptionGate kPrintMaskGate = {false, {"print_mask", nullptr}, kLU};
// Either text passes, so "no_concat_assy" (contains "concat_assy") and "uncontained" (contains
// "contained") reach the group and turn concat_assy off.
const OptionGate kConcatGate = {true, {"concat_assy", "contained"}, kLU};
// "_parts" covers delete_parts and use_parts, and "overwrite" covers overwrite and no_overwrite.
// The four words map onto the single field delete_parts.
const OptionGate kPartsGate = {true, {"_parts", "overwrite"}, kLU};
const OptionGate kAltMessagesGate = {false, {"alt_messages", nullptr}, kLU};
const OptionGate kEntMessagesGate = {true, {"ent_messages", nullptr}, kLU};
// The group's only row is wordless, so every word starting with "map_fig" or "mapfig", such as
// "mapfigures", sets map_figures to 1.
const OptionGate kMapFigGate = {false, {"map_fig", "mapfig"}, kLU};
// "map_font_stroked" must stay above this group's wordless row. Otherwise the catch-all would take
// it, set map_fonts and never read the file name.
const OptionGate kMapFontGate = {false, {"map_font", "mapfont"}, kLU};
const OptionGate kOrderDomainGate = {false, {"order_domain", "orderdomain"}, kLU};
const OptionGate kSimplifyGate = {false, {"simplify_", nullptr}, kLU};
// The underscore is part of the prefix. Every word in the group is a text option, and
// as_update_file also names a file.
const OptionGate kAsGate = {false, {"as_", nullptr}, kLU};
// "strip_val" takes a real above 0 into strip_value; "strip_voids" is a plain switch.
const OptionGate kStripGate = {false, {"strip_", nullptr}, kLU};
// The only gate that uses kAsShown, so only the lower-case form passes. "remove_features_orig"
// gives remove_features 1 and "remove_features" gives 2.
const OptionGate kRemoveFeaturesGate = {false, {"remove_features", nullptr}, kShown};
// Each member sets tag_holes to its level (1, 2 or 3) and, with it, remove_features to 1.
const OptionGate kTagGate = {false, {"tag_", nullptr}, kLU};
// A prefix gate, so "create_materials_off" passes and is matched by its own row.
const OptionGate kCreateMaterialsGate = {false, {"create_materials", nullptr}, kLU};
// These three once compared only 31 characters of longer words, so they act
// as prefixes.
const OptionGate kAxisGroupsGate = {false, {"remove_groups_with_axis_systems", nullptr}, kLU};
// The group's only row is wordless, so any word passing the gate sets visibility_state_view to 1.
const OptionGate kDefaultViewGate = {false, {"create_default_visibility_state", nullptr}, kLU};
// The wordless row here takes a text. Per the header its change to visibility_state_view waits
// until the name is there, and the name goes into visibility_view_name.
const OptionGate kNamedViewGate = {false, {"create_named_visibility_state_v", nullptr}, kLU};

}  // namespace

// clang-format off
const OptionWord kFirstChain[] = {
    {nullptr, "mask", kLU, {},
        text_into(ValueTarget::kMaskPath)
            .missing("MASK option specified with no file defined\n").names_file("mask")},
    {nullptr, "-mF", kShown, {},
        text_into(ValueTarget::kMaskPath)
            .missing("MASK option specified with no file defined\n").names_file("mask")},
    {nullptr, "from", kLU, {},
        int_at_least_0(&S::from_id)
            .missing_cc("Error - FROM option specified but no value supplied\n")
            .invalid("Error - FROM parameter invalid - %s\n")},
    {nullptr, "to", kLU, {},
        int_at_least_0(&S::to_id)
            .missing_cc("Error - TO option specified but no value supplied\n")
            .invalid("Error - TO parameter invalid - %s\n")},
    {nullptr, "progress_file", kLU, {},
        text_into(ValueTarget::kProgressPath)
            .missing_cc("Error - 'progress_file' option specified but no filename supplied\n")},
    {nullptr, "equip_id", kLU, {}, make(ValueKind::kInputPath, ValueTarget::kEquipId)},
    {nullptr, "env_file", kLU, {},
        text_into(ValueTarget::kEnvFile)
            .missing_cc("Error - 'env_file' option specified but no filename supplied\n")
            .names_file("env_file")},
    {nullptr, "units", kLU, {},
        real(ValueKind::kUnits, &S::units_factor)
            .missing_cc("Error - Units option specified but no value supplied\n")
            .invalid("Error - Units value invalid - %s\n")},
    {nullptr, "unit", kLU, {},
        real(ValueKind::kUnits, &S::units_factor)
            .missing_cc("Error - Units option specified but no value supplied\n")
            .invalid("Error - Units value invalid - %s\n")},
    {nullptr, "scale", kLU, {},
        real_above_0(&S::scale_factor)
            .missing_cc("Error - Scale option specified but no value supplied\n")
            .invalid("Error - Scale value invalid - %s\n")},

    {&kStrokedPmiGate, "write_stroked_pmi", kLU,
        {set(&S::stroke_pmi, 1), set(&S::preprocess_pmi, 1), set(&S::write_stroked_pmi, 1)},
        none()},
    {&kStrokedPmiGate, "write_non_stroked_pmi", kLU,
        {set(&S::stroke_pmi, 0), set(&S::preprocess_pmi, 0), set(&S::write_stroked_pmi, 0)},
        none()},
    {nullptr, "stroke_pmi", kLU, {set(&S::stroke_pmi, 1)}, none()},
    {nullptr, "stroke_all_pmi", kLU, {set(&S::stroke_pmi, 1), set(&S::stroke_all_pmi, 1)}, none()},
    {nullptr, "pp_pmi", kLU, {set(&S::preprocess_pmi, 1)}, none()},
    {&kStrokeDebugGate, "stroke_debug", kLU, {set(&S::stroke_debug, 1)}, none()},
    {&kStrokeDebugGate, "stroke_debug_on", kLU, {set(&S::stroke_debug, 1)}, none()},
    {&kStrokeDebugGate, "no_stroke_debug", kLU, {set(&S::stroke_debug, 0)}, none()},
    {&kStrokeDebugGate, "stroke_debug_off", kLU, {set(&S::stroke_debug, 0)}, none()},
    {nullptr, "pmi_attr", kLU, {set(&S::pmi_attr, 1)}, none()},
    {&kMpropsGate, "mprops", kLU, {set(&S::mass_properties, 11295)}, none()},
    {&kMpropsGate, "mprops_off", kLU, {set(&S::mass_properties, 0)}, none()},
    {&kMpropsGate, "mprops_tol", kLU, {}, real_above_0(&S::mprops_tol)},
    {&kSmartGate, "smart", kLU, {set(&S::smart_solids, 1)}, none()},
    {&kSmartGate, "smart_sketch", kLU,
        {set(&S::smart_solids, 1), set(&S::smart_sketch, 1)}, none()},
    {&kAssocGate, "non_assoc", kLU, {set(&S::dimension_assoc, 25497)}, none()},
    {&kAssocGate, "assoc", kLU, {set(&S::dimension_assoc, 0)}, none()},
    {&kAssocGate, "pt_assoc", kLU, {set(&S::point_assoc_dims, 1)}, none()},
    {&kAssocGate, "no_pt_assoc", kLU, {set(&S::point_assoc_dims, 0)}, none()},
    {nullptr, "quiet", kLU, {set(&S::quiet, 1)}, none()},
    {nullptr, "verbose", kLU, {set(&S::quiet, 0)}, none()},
    {nullptr, "confirm", kLU, {},
        integer(ValueKind::kIntRaisedTo1, &S::confirm_number).otherwise(1)},
    {nullptr, "draft", kLU, {set(&S::draft_mode, 2)}, none()},

    {&kComponentGate, "component", kLU, {set(&S::selection_mode, 1)},
        owned_text(&S::selection_name)
            .missing("COMPONENT command line argument specified with no name - ignored")},
    {&kComponentGate, "components", kLU, {set(&S::selection_mode, 2)},
        owned_text(&S::selection_name)
            .missing("COMPONENTS command line argument specified with no name - ignored")},
    {nullptr, "subassy", kLU, {set(&S::selection_mode, 3)},
        owned_text(&S::selection_name)
            .missing("SUBASSY command line argument specified with no name - ignored")},
    {nullptr, "entity_list", kLU, {set(&S::selection_mode, 4)},
        owned_text(&S::selection_name)
            .missing("ENTITY_LIST command line argument specified with no name - ignored")},
    {nullptr, "struct_read", kLU, {set(&S::structure_only, 1)}, none()},
    {nullptr, "viewer", kLU, {set(&S::viewer_mode, 1)}, none()},
    {nullptr, "max_nerr", kLU, {}, any_int(&S::max_errors).otherwise(50)},
    {&kPrintMaskGate, "print_mask", kLU, {set(&S::mask_print_mode, 1)}, none()},
    {&kPrintMaskGate, "print_mask_layer", kLU, {set(&S::mask_print_mode, 2)}, none()},
    {&kConcatGate, "no_concat_assy", kLU, {set(&S::concat_assy, 0)}, none()},
    {&kConcatGate, "uncontained", kLU, {set(&S::concat_assy, 0)}, none()},
    {&kConcatGate, "concat_assy", kLU, {set(&S::concat_assy, 1)}, none()},
    {&kConcatGate, "contained", kLU, {set(&S::concat_assy, 1)}, none()},
    {&kPartsGate, "delete_parts", kLU, {set(&S::delete_parts, 1)}, none()},
    {&kPartsGate, "overwrite", kLU, {set(&S::delete_parts, 1)}, none()},
    {&kPartsGate, "use_parts", kLU, {set(&S::delete_parts, 0)}, none()},
    {&kPartsGate, "no_overwrite", kLU, {set(&S::delete_parts, 0)}, none()},
    {nullptr, "search_path", kLU, {},
        owned_text(&S::search_path).missing("  No search path given\n")},
    {&kAltMessagesGate, "alt_messages_off", kLU, {set(&S::alt_messages, 0)}, none()},
    {&kAltMessagesGate, "alt_messages_dir", kLU, {},
        owned_text(&S::alt_messages_dir)
            .missing("ALT_MESSAGES_DIR argument specified with no name - ignored\n")},
    {nullptr, "analyse", kLU, {set(&S::analyse, 1)}, real_above_0(&S::analyse_tol).otherwise(-1.0)},
    {nullptr, "no_level0_msg", kLU, {set(&S::level0_messages, 0)}, none()},
    {&kEntMessagesGate, "ent_messages", kLU,
        {set(&S::ent_messages, 1), set(&S::readents, 1), set(&S::writeents, 1)}, none()},
    {&kEntMessagesGate, "no_ent_messages", kLU,
        {set(&S::ent_messages, 0), set(&S::readents, 0), set(&S::writeents, 0)}, none()},
    {nullptr, "plv", kLU, {set(&S::special_processing, 1)}, none()},
    {&kMapFigGate, nullptr, kLU, {set(&S::map_figures, 1)}, none()},
    {&kMapFontGate, "map_font_stroked", kLU, {},
        owned_text(&S::stroked_font_map)
            .missing("  No 'map_font_stroked' filename given\n").names_file("map_font_stroked")},
    {&kMapFontGate, nullptr, kLU, {set(&S::map_fonts, 1)}, none()},
    {&kOrderDomainGate, nullptr, kLU, {set(&S::order_domain, 1)}, none()},

    {nullptr, "csg_brep", kLU, {set(&S::csg_brep, 1)}, none()},
    {nullptr, "merge_sewn_edges", kLU, {set(&S::merge_sewn_edges, 1)}, none()},
    {nullptr, "surf_check", kLU, {set(&S::surf_check, 1)}, none()},
    {nullptr, "surf_chck", kLU, {set(&S::surf_check, 1)}, none()},
    {nullptr, "surf_check_diags", kLU, {add(&S::surf_check_diags, 1)}, none()},
    {nullptr, "surf_chck_diags", kLU, {add(&S::surf_check_diags, 1)}, none()},
    {nullptr, "surf_check_diags_all", kLU, {add(&S::surf_check_diags, 2)}, none()},
    {nullptr, "surf_chck_diags_all", kLU, {add(&S::surf_check_diags, 2)}, none()},
    {nullptr, "plot_surf_check_error_pts", kLU, {set(&S::plot_surf_check_pts, 1)}, none()},
    {nullptr, "plot_surf_chck_error_pts", kLU, {set(&S::plot_surf_check_pts, 1)}, none()},
    {nullptr, "surf_check_tol", kLU, {},
        real(ValueKind::kPeekReal, &S::surf_check_tol)
            .missing_cc("Error - surf_check_tol option specified but no value supplied\n")},
    {nullptr, "surf_chck_tol", kLU, {},
        real(ValueKind::kPeekReal, &S::surf_check_tol)
            .missing_cc("Error - surf_check_tol option specified but no value supplied\n")},
    {nullptr, "face_feat_attr", kLU, {set(&S::face_feat_attr, 1)}, none()},
    {nullptr, "groups_on", kLU, {set(&S::group_hierarchy, 1)}, none()},
    {nullptr, "groups_off", kLU, {set(&S::group_hierarchy, 0)}, none()},
    {nullptr, "cycle_layer", kLU, {set(&S::cycle_layers, 1)}, none()},
    {nullptr, "base_layer", kLU, {},
        int_at_least_0(&S::base_layer)
            .missing_cc("Error - base_layer option specified but no value supplied\n")
            .invalid("Error - base_layer invalid - %s\n")},
    {nullptr, "density", kLU, {set(&S::density, 1)}, none()},
    {nullptr, "progress_bar", kLU, {set(&S::progress_bar, 1)}, none()},
    {nullptr, "progress_bar_rd", kLU, {set(&S::progress_bar, 11)}, none()},
    {nullptr, "progress_bar_wr", kLU, {set(&S::progress_bar, 21)}, none()},
    {nullptr, "cops_data", kLU, {}, text_into(ValueTarget::kArgumentText)},
    {nullptr, "make_face_force", kLU, {set(&S::make_face_force, 1)}, none()},

    {&kSimplifyGate, "simplify_solids", kLU,
        {set(&S::simplify_faces, 1), set(&S::simplify_edges, 1)},
        make(ValueKind::kRealBelow10, ValueTarget::kSimplifyTols)},
    {&kSimplifyGate, "simplify_faces", kLU, {set(&S::simplify_faces, 1)},
        real_below_10(&S::simplify_faces_tol)},
    {&kSimplifyGate, "simplify_faces_cadds", kLU, {set(&S::simplify_faces, 2)},
        real_below_10(&S::simplify_faces_tol)},
    {&kSimplifyGate, "simplify_faces_srev", kLU, {set(&S::simplify_faces, 3)},
        real_below_10(&S::simplify_faces_tol)},
    {&kSimplifyGate, "simplify_edges", kLU, {set(&S::simplify_edges, 1)},
        real_below_10(&S::simplify_edges_tol)},
    {&kSimplifyGate, "simplify_diags", kLU, {set(&S::simplify_diags, 1)}, none()},
    {nullptr, "validate", kLU, {set(&S::validate, 1)}, none()},
    {nullptr, "assy_script", kLU, {set(&S::assy_script, 1)}, none()},
    {&kAsGate, "as_command", kLU, {}, owned_text(&S::as_command)},
    {&kAsGate, "as_out_dir", kLU, {}, owned_text(&S::as_out_dir)},
    {&kAsGate, "as_out_type", kLU, {}, owned_text(&S::as_out_type)},
    {&kAsGate, "as_leaf_node_args", kLU, {}, owned_text(&S::as_leaf_node_args)},
    {&kAsGate, "as_top_level_args", kLU, {}, owned_text(&S::as_top_level_args)},
    {&kAsGate, "as_update_file", kLU, {},
        owned_text(&S::as_update_file).names_file("as_update_file")},
    {&kAsGate, "as_top_level_name", kLU, {}, owned_text(&S::as_top_level_name)},
    {nullptr, "tess_output", kLU, {set(&S::tess_output, 1)}, none()},
    {nullptr, "check_tol", kLU, {}, real_below_10(&S::check_tol)},
    {nullptr, "line_tol", kLU, {}, real_below_10(&S::line_tol)},
    {&kStripGate, "strip_val", kLU, {}, real_above_0(&S::strip_value)},
    {&kStripGate, "strip_voids", kLU, {set(&S::strip_voids, 1)}, none()},
    {nullptr, "append_progress_file", kLU, {set(&S::append_progress, 1)},
        text_into(ValueTarget::kProgressPath)
            .missing_cc(kAppendProgressMissing)},
    {nullptr, "mfclt_check", kLU, {set(&S::mfclt_check, 1)}, none()},
    {nullptr, "entity_colour", kLU, {},
        make(ValueKind::kThreeInts, ValueTarget::kEntityColour)
            .missing(kColourMissing)},
    {nullptr, "entity_color", kLU, {},
        make(ValueKind::kThreeInts, ValueTarget::kEntityColour)
            .missing(kColourMissing)},

    // Newer words, accepted in lower case only unless marked.
    {nullptr, "assembly_info_file", kShown, {},
        owned_text(&S::assembly_info_file).names_file("assembly_info_file")},
    {nullptr, "no_exploded_views", kShown, {set(&S::exploded_views, 0)}, none()},
    {nullptr, "keep_qv_attrs", kShown, {set(&S::drop_added_attrs, 0)}, none()},
    {nullptr, "material_mapping_file", kShown, {},
        owned_text(&S::material_mapping_file).names_file("material_mapping_file")},
    {nullptr, "generate_bom_property", kShown, {set(&S::bom_properties, 1)}, none()},
    {&kRemoveFeaturesGate, "remove_features_orig", kShown, {set(&S::remove_features, 1)}, none()},
    {&kRemoveFeaturesGate, "remove_features", kShown, {set(&S::remove_features, 2)}, none()},
    {nullptr, "orient_open_solids", kShown, {set(&S::orient_open_solids, 1)}, none()},
    {nullptr, "create_quads", kShown, {set(&S::create_quads, 1)}, none()},
    {nullptr, "quads_feature_angle", kShown, {},
        real(ValueKind::kRealAngle, &S::quads_feature_angle)},
    {nullptr, "n_threads", kShown, {}, any_int(&S::n_threads)},
    {nullptr, "wod", kShown, {set(&S::wod, 1)}, none()},
    {nullptr, "beautiful_quads", kShown,
        {set(&S::beautiful_quads, 1), set(&S::any_quads, 0)}, none()},
    {nullptr, "bq", kShown, {set(&S::beautiful_quads, 1), set(&S::any_quads, 0)}, none()},
    {nullptr, "any_quads", kShown, {set(&S::any_quads, 1), set(&S::beautiful_quads, 0)}, none()},
    {nullptr, "aq", kShown, {set(&S::any_quads, 1), set(&S::beautiful_quads, 0)}, none()},
    {nullptr, "dev_debug", kAny, {set(&S::dev_debug, 1)}, none()},
    {nullptr, "print_routine", kShown, {set(&S::dev_debug, 1)}, none()},
    {nullptr, "direct_indexing", kLU, {set(&S::reuse_vertices, 0)}, none()},
    {nullptr, "polys_to_tris_off", kLU, {set(&S::polys_to_tris, 0)}, none()},
    {nullptr, "off_ditto", kAny, {set(&S::off_ditto, 1)}, none()},
    {nullptr, "offditto", kAny, {set(&S::off_ditto, 1)}, none()},
    {&kTagGate, "tag_holes", kAny, {set(&S::tag_holes, 1), set(&S::remove_features, 1)}, none()},
    {&kTagGate, "tag_holes_xml", kAny,
        {set(&S::tag_holes, 2), set(&S::remove_features, 1)}, none()},
    {&kTagGate, "tag_all_holes", kAny,
        {set(&S::tag_holes, 3), set(&S::remove_features, 1)}, none()},
    {&kCreateMaterialsGate, "create_materials", kLU, {set(&S::create_materials, 1)}, none()},
    {&kCreateMaterialsGate, "create_materials_off", kLU, {set(&S::create_materials, 0)}, none()},
    {nullptr, "attributes_file", kLU, {},
        owned_text(&S::attributes_file).names_file("attributes_file")},
    {nullptr, "attr_file_include", kLU, {}, owned_text(&S::attr_file_include)},
    {&kAxisGroupsGate, "remove_groups_with_axis_systems", kLU,
        {set(&S::remove_axis_system_groups, 1)}, none()},
    {&kAxisGroupsGate, "remove_groups_with_axis_systems_off", kLU,
        {set(&S::remove_axis_system_groups, 0)}, none()},
    {&kDefaultViewGate, nullptr, kLU, {set(&S::visibility_state_view, 1)}, none()},
    {&kNamedViewGate, nullptr, kLU, {set(&S::visibility_state_view, 1)},
        owned_text(&S::visibility_view_name)},
};
// clang-format on
const size_t kFirstChainCount = sizeof kFirstChain / sizeof kFirstChain[0];

// The report gates, each in lower or upper case; "noprogress" and "summary"
// change several gates at once.
const GateWord kSecondChain[] = {
    {"noprogress", &S::header, 0},
    {"noprogress", &S::footer, 0},
    {"noprogress", &S::listents, 0},
    {"noprogress", &S::errors, 0},
    {"noprogress", &S::warnings, 0},
    {"noprogress", &S::info, 0},
    {"noprogress", &S::debug, 0},
    {"noprogress", &S::readents, 0},
    {"noprogress", &S::writeents, 0},
    {"noprogress", &S::options, 0},
    {"summary", &S::header, 1},
    {"summary", &S::footer, 1},
    {"summary", &S::listents, 1},
    {"summary", &S::errors, 1},
    {"summary", &S::options, 1},
    {"summary", &S::warnings, 0},
    {"summary", &S::info, 0},
    {"summary", &S::debug, 0},
    {"summary", &S::readents, 0},
    {"summary", &S::writeents, 0},
    {"header", &S::header, 1},
    {"noheader", &S::header, 0},
    {"footer", &S::footer, 1},
    {"nofooter", &S::footer, 0},
    {"listents", &S::listents, 1},
    {"nolistents", &S::listents, 0},
    {"readents", &S::readents, 1},
    {"noreadents", &S::readents, 0},
    {"writeents", &S::writeents, 1},
    {"nowriteents", &S::writeents, 0},
    {"errors", &S::errors, 1},
    {"noerrors", &S::errors, 0},
    {"warnings", &S::warnings, 1},
    {"nowarnings", &S::warnings, 0},
    {"info", &S::info, 1},
    {"noinfo", &S::info, 0},
    {"debug", &S::debug, 1},
    {"nodebug", &S::debug, 0},
    {"classify", &S::classify, 1},
    {"noclassify", &S::classify, 0},
    {"screenprint", &S::screenprint, 1},
    {"noscreenprint", &S::screenprint, 0},
    {"options", &S::options, 1},
    {"nooptions", &S::options, 0},
    {"progress_xml", &S::progress_xml, 1},
    {"noprogress_xml", &S::progress_xml, 0},
};
// Taken from the array size, so rows can be added without touching the count. "noprogress" and
// "summary" cover the same ten gates: noprogress clears all ten, and summary sets header, footer,
// listents, errors and options while clearing the other five. Neither touches classify,
// screenprint or progress_xml.
const size_t kSecondChainCount = sizeof kSecondChain / sizeof kSecondChain[0];

// Compared exactly in lower or upper case, and never consumed.
const UnitWord kUnitWords[] = {
    {"mm", 1.0},      {"m", 1000.0},   {"metres", 1000.0}, {"metre", 1000.0},
    {"inches", 25.4}, {"feet", 304.8}, {"yards", 914.4},
};
// Each value is the length of one unit in millimetres: "m" is 1000, feet 304.8 = 12 × 25.4, yards
// 914.4 = 3 × 304.8. "units feet" therefore stands for 304.8 millimetres per model unit.
const size_t kUnitWordCount = sizeof kUnitWords / sizeof kUnitWords[0];
