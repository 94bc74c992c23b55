#include "options/option_settings.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>

#include "options/option_fields_test.h"

namespace {

using namespace option_fields;

// Every field holds its at-start value, or (defaults) its default.
void expect_every_field(const OptionSettings& s, bool defaults) {
    for (const IntField& f : kIntFields)
        EXPECT_EQ(s.*f.field, defaults ? f.fallback : f.at_start) << f.name;
    for (const RealField& f : kRealFields)
        EXPECT_EQ(s.*f.field, defaults ? f.fallback : f.at_start) << f.name;
    for (const TextField& f : kTextFields)
        EXPECT_EQ(s.*f.field, nullptr) << f.name;
    for (int32_t colour : s.entity_colour)
        EXPECT_EQ(colour, defaults ? -1 : 0);
    EXPECT_EQ(s.cops_data_file, nullptr);
    EXPECT_EQ(s.equip_id[0], '\0');
    EXPECT_EQ(s.env_file[0], '\0');
}

TEST(OptionSettings, TheFieldTableCoversTheRecord) {
    EXPECT_EQ(option_fields_missing(), "");
}

TEST(OptionSettings, ValuesAtProgramStartLeaveOnlyScreenprintOpen) {
    expect_every_field(option_settings_at_start, false);
    // No test of this program has parsed yet, or each put the record back.
    expect_every_field(option_settings, false);
}

TEST(OptionSettings, DefaultsAsTheParserAppliesThem) {
    expect_every_field(option_settings_defaults, true);
    // The quads pair never both 1.
    EXPECT_FALSE(option_settings_defaults.beautiful_quads && option_settings_defaults.any_quads);
}

// Every field starts from a value that is neither its value at start nor its
// default, so that a default left out, or a wrong one, shows.
TEST(OptionSettings, ApplyingDefaultsReleasesTextsAndSetsEveryField) {
    OptionSettings* s = static_cast<OptionSettings*>(malloc(sizeof(OptionSettings)));
    *s = option_settings_at_start;
    for (const IntField& f : kIntFields)
        s->*f.field = 7777;
    for (const RealField& f : kRealFields)
        s->*f.field = 77.5;
    for (const TextField& f : kTextFields)
        s->*f.field = strdup(f.name);  // freed by the call: leaks would show
    for (int32_t& colour : s->entity_colour)
        colour = 7777;
    s->cops_data_file = "cops.dat";
    strcpy(s->equip_id, "in.stp");
    strcpy(s->env_file, "env.txt");
    option_settings_apply_defaults(s);
    expect_every_field(*s, true);
    free(s);
}

}  // namespace
