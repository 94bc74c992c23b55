#include "options/option_settings.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>

namespace {

struct IntField {
    const char* name;
    int32_t OptionSettings::*field;
    int32_t at_start;
    int32_t fallback;
};

// Every int field that does not start or default to 0.
const IntField kIntFields[] = {
    {"level0_messages", &OptionSettings::level0_messages, 1, 1},
    {"exploded_views", &OptionSettings::exploded_views, 1, 1},
    {"drop_added_attrs", &OptionSettings::drop_added_attrs, 1, 1},
    {"screenprint", &OptionSettings::screenprint, 1, 1},
    {"from_id", &OptionSettings::from_id, 0, -1},
    {"to_id", &OptionSettings::to_id, 0, -1},
    {"max_errors", &OptionSettings::max_errors, 0, 50},
    {"alt_messages", &OptionSettings::alt_messages, 0, 1},
    {"ent_messages", &OptionSettings::ent_messages, 0, 1},
    {"dimension_assoc", &OptionSettings::dimension_assoc, 0, 25497},
    {"merge_sewn_edges", &OptionSettings::merge_sewn_edges, 0, 1},
    {"base_layer", &OptionSettings::base_layer, 0, -1},
    {"n_threads", &OptionSettings::n_threads, 0, 1},
    {"beautiful_quads", &OptionSettings::beautiful_quads, 0, 1},
    {"reuse_vertices", &OptionSettings::reuse_vertices, 0, 1},
    {"polys_to_tris", &OptionSettings::polys_to_tris, 0, 1},
    {"draft_mode", &OptionSettings::draft_mode, 0, -1},
    {"header", &OptionSettings::header, 0, 1},
    {"footer", &OptionSettings::footer, 0, 1},
    {"listents", &OptionSettings::listents, 0, 1},
    {"errors", &OptionSettings::errors, 0, 1},
    {"warnings", &OptionSettings::warnings, 0, 1},
    {"info", &OptionSettings::info, 0, 1},
    {"readents", &OptionSettings::readents, 0, 1},
    {"writeents", &OptionSettings::writeents, 0, 1},
    {"options", &OptionSettings::options, 0, 1},
    // Gates that stay off by default.
    {"debug", &OptionSettings::debug, 0, 0},
    {"classify", &OptionSettings::classify, 0, 0},
    {"progress_xml", &OptionSettings::progress_xml, 0, 0},
    {"mass_properties", &OptionSettings::mass_properties, 0, 0},
    {"any_quads", &OptionSettings::any_quads, 0, 0},
};

struct RealField {
    const char* name;
    double OptionSettings::*field;
    double at_start;
    double fallback;
};

const RealField kRealFields[] = {
    {"analyse_tol", &OptionSettings::analyse_tol, -1.0, -1.0},
    {"units_factor", &OptionSettings::units_factor, 0.0, 1.0},
    {"scale_factor", &OptionSettings::scale_factor, 0.0, 1000.0},
    {"surf_check_tol", &OptionSettings::surf_check_tol, 0.0, 0.0},
    {"simplify_faces_tol", &OptionSettings::simplify_faces_tol, 0.0, -1.0},
    {"simplify_edges_tol", &OptionSettings::simplify_edges_tol, 0.0, -1.0},
    {"check_tol", &OptionSettings::check_tol, 0.0, -1.0},
    {"line_tol", &OptionSettings::line_tol, 0.0, -1.0},
    {"strip_value", &OptionSettings::strip_value, 0.0, -1.0},
    {"mprops_tol", &OptionSettings::mprops_tol, 0.0, -1.0},
    {"quads_feature_angle", &OptionSettings::quads_feature_angle, 0.0, 0.0},
};

TEST(OptionSettings, ValuesAtProgramStartLeaveOnlyScreenprintOpen) {
    const OptionSettings& s = option_settings_at_start;
    for (const IntField& f : kIntFields)
        EXPECT_EQ(s.*f.field, f.at_start) << f.name;
    for (const RealField& f : kRealFields)
        EXPECT_EQ(s.*f.field, f.at_start) << f.name;
    for (const IntField& f : kIntFields)
        EXPECT_EQ(option_settings.*f.field, f.at_start) << f.name;
}

TEST(OptionSettings, DefaultsAsTheParserAppliesThem) {
    const OptionSettings& s = option_settings_defaults;
    for (const IntField& f : kIntFields)
        EXPECT_EQ(s.*f.field, f.fallback) << f.name;
    for (const RealField& f : kRealFields)
        EXPECT_EQ(s.*f.field, f.fallback) << f.name;
    EXPECT_EQ(s.entity_colour[0], -1);
    EXPECT_EQ(s.entity_colour[1], -1);
    EXPECT_EQ(s.entity_colour[2], -1);
    EXPECT_EQ(s.selection_name, nullptr);
    EXPECT_EQ(s.cops_data_file, nullptr);
    EXPECT_EQ(s.equip_id[0], '\0');
    EXPECT_EQ(s.env_file[0], '\0');
    // The quads pair never both 1.
    EXPECT_FALSE(s.beautiful_quads && s.any_quads);
}

TEST(OptionSettings, ApplyingDefaultsReleasesEarlierTexts) {
    OptionSettings* s = static_cast<OptionSettings*>(malloc(sizeof(OptionSettings)));
    *s = option_settings_at_start;
    s->selection_name = strdup("comp");
    s->visibility_view_name = strdup("view");
    s->as_top_level_name = strdup("top");
    s->debug = 1;
    strcpy(s->env_file, "env.txt");
    option_settings_apply_defaults(s);  // leaks would show under the sanitizers
    EXPECT_EQ(s->selection_name, nullptr);
    EXPECT_EQ(s->visibility_view_name, nullptr);
    EXPECT_EQ(s->as_top_level_name, nullptr);
    EXPECT_EQ(s->env_file[0], '\0');
    for (const IntField& f : kIntFields)
        EXPECT_EQ(s->*f.field, f.fallback) << f.name;
    free(s);
}

}  // namespace
