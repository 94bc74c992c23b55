/*
 * Runs parse_options on argv word lists (program name, input path, output path, option words),
 * captures what it prints, and compares the state it leaves against an expected one. A State
 * snapshot gathers the option_settings record, its owned texts turned into strings, and the mask
 * and progress path buffers. Same compares two snapshots through the option_fields tables and
 * names every field that differs. The table-driven cases each give an Effect that edits a snapshot
 * of the defaults, or of an earlier parse, into the expected result. Before each case the fixture
 * resets the report state and sets the program identity and the default progress path, which
 * parse_options needs in place before it runs.
 */
#include "options/option_parser.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "options/option_fields_test.h"
#include "options/option_settings.h"
#include "options/option_words.h"
#include "report/report_state.h"
#include "tests/test_support.h"

namespace {

using S = OptionSettings;

// Every field of the record, for comparisons that name the field that differs.
using option_fields::IntField;
using option_fields::kIntFields;
using option_fields::kRealFields;
using option_fields::kTextFields;
using option_fields::RealField;
using option_fields::TextField;

// Turns a text field into a comparable string: a null pointer becomes the marker "(none)" and any
// other text is quoted. An empty text therefore gives "\"\"" and stays distinct from none.
std::string show(const char* text) {
    return text == nullptr ? "(none)" : "\"" + std::string(text) + "\"";
}

// What a parse leaves behind: the record and the two buffers outside it.
// Texts are held by value, so a state outlives the record's copies.
struct State {
    // A shallow copy of the record. Its text pointers may dangle after the next parse frees them,
    // so Same reads from it only the number fields, entity_colour and the fixed arrays equip_id
    // and env_file. The texts are read through `texts` instead.
    S s;
    std::vector<std::string> texts;  // kTextFields in order; "(none)" for none
    // The record only points into argv for this field, so it is kept as its show() string rather
    // than as a pointer.
    std::string cops_data_file;
    std::string mask_path;
    std::string progress_path;

    // Copies every text into a std::string at once, so the snapshot stays valid after a later
    // parse frees or replaces the record's texts. mask and progress must not be null, since each
    // builds a std::string.
    static State of(const S& settings, const char* mask, const char* progress) {
        State state;
        state.s = settings;
        // Walks kTextFields in table order, so texts[k] always belongs to kTextFields[k]. set_text
        // and Same both rely on that pairing.
        for (const TextField& t : kTextFields)
            state.texts.push_back(show(settings.*t.field));
        state.cops_data_file = show(settings.cops_data_file);
        state.mask_path = mask;
        state.progress_path = progress;
        return state;
    }
    // Sets the expected value of one owned text by finding its slot through member-pointer
    // equality with kTextFields. A field missing from the table is skipped silently, and the case
    // then expects no change for it.
    void set_text(char* S::*field, const char* text) {
        for (size_t k = 0; k < sizeof kTextFields / sizeof kTextFields[0]; ++k) {
            if (kTextFields[k].field == field)
                texts[k] = show(text);
        }
    }
};

// Names every field that differs.
testing::AssertionResult Same(const State& expected, const State& actual) {
    // Collects one " name: X expected, got Y;" entry per differing field, so a failure lists every
    // difference at once instead of stopping at the first.
    std::string diff;
    // Integer fields come from kIntFields, so any field added there is compared here without
    // further change.
    for (const IntField& f : kIntFields) {
        if (expected.s.*f.field != actual.s.*f.field) {
            diff += std::string(" ") + f.name + ": " + std::to_string(expected.s.*f.field) +
                    " expected, got " + std::to_string(actual.s.*f.field) + ";";
        }
    }
    // Reals are compared with exact equality, so an expected value must be the very double the
    // parser's conversion gives; "2.5" and "0.25" convert exactly. The message prints them with
    // std::to_string's six decimals, so two reals that differ further out print alike.
    for (const RealField& f : kRealFields) {
        if (expected.s.*f.field != actual.s.*f.field) {
            diff += std::string(" ") + f.name + ": " + std::to_string(expected.s.*f.field) +
                    " expected, got " + std::to_string(actual.s.*f.field) + ";";
        }
    }
    // Texts are compared as their show() strings: none against "" is a difference, and so is "a"
    // against "b".
    for (size_t k = 0; k < expected.texts.size(); ++k) {
        if (expected.texts[k] != actual.texts[k]) {
            diff += std::string(" ") + kTextFields[k].name + ": " + expected.texts[k] +
                    " expected, got " + actual.texts[k] + ";";
        }
    }
    // entity_colour has three entries. Only the index that differs is named, not its values.
    for (int k = 0; k < 3; ++k) {
        if (expected.s.entity_colour[k] != actual.s.entity_colour[k]) {
            diff += " entity_colour[" + std::to_string(k) + "] differs;";
        }
    }
    // equip_id and env_file are compared as terminated strings, so bytes after the terminator do
    // not count.
    if (strcmp(expected.s.equip_id, actual.s.equip_id) != 0)
        diff += " equip_id differs;";
    if (strcmp(expected.s.env_file, actual.s.env_file) != 0)
        diff += " env_file differs;";
    if (expected.cops_data_file != actual.cops_data_file)
        diff += " cops_data_file differs;";
    // The mask path comes from the fixture's own buffer, not from the record, so it is checked
    // separately.
    if (expected.mask_path != actual.mask_path) {
        diff += " mask_path: \"" + expected.mask_path + "\" expected, got \"" + actual.mask_path +
                "\";";
    }
    // Only the first 60 characters of each progress path are shown. The buffer cases use paths as
    // long as kProgressPathSize, and printing those whole would swamp the message.
    if (expected.progress_path != actual.progress_path) {
        diff += " progress_path: \"" + expected.progress_path.substr(0, 60) +
                "\" expected, got \"" + actual.progress_path.substr(0, 60) + "\";";
    }
    // Success only when no field added to diff. Otherwise the whole list goes with the failure.
    if (diff.empty())
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << diff;
}

// The fixture writes this into progress_path before every parse, which the header requires of the
// caller. The two usage lines are passed as parse_options' usage argument and are expected
// verbatim on the usage path.
const char kDefaultProgress[] = "C:\\temp\\qvcprogressB5.log";
const char kInbridgeCode[] = "717663B5r3";
const char kInbridgeUsage[] = "  Usage - STEP-NX <input step> <output nx> \n";
const char kOutbridgeUsage[] = "  Usage - NX-STEP <input nx> <output step> \n";

// Owns the mask buffer and the argv words that the parser writes into and points at, and keeps the
// return value of the last parse.
class OptionParser : public testing::Test {
  protected:
    // Resets the report state, then sets progress_path and program_code, the identity that must be
    // in place before parse_options. mask_ starts as "unchanged" so that a path leaving the buffer
    // alone can be told from one that empties it.
    void SetUp() override {
        restore();
        strcpy(progress_path, kDefaultProgress);
        strcpy(program_code, kInbridgeCode);
        strcpy(mask_, "unchanged");
    }
    // Resets the report state afterwards too, so a later test does not start from gates or
    // run-state globals this test changed.
    void TearDown() override { restore(); }

    static void restore() { reset_report_state(); }

    // Parses Inbridge in.stp out.prt followed by the words of `line`, and
    // returns what went to standard output.
    std::string parse(const std::string& line) { return parse_words(words_of(line)); }

    // Puts the program and two paths in front, so argc is at least 3 and the option words start at
    // argv[3]. Each element stays one argv word, so a long path built as a std::string is never
    // split.
    std::string parse_words(const std::vector<std::string>& options) {
        std::vector<std::string> words = {"Inbridge", "in.stp", "out.prt"};
        words.insert(words.end(), options.begin(), options.end());
        return parse_argv(words);
    }

    // Each parse starts from the default progress path, as a new process would.
    std::string parse_argv(const std::vector<std::string>& words) {
        strcpy(progress_path, kDefaultProgress);
        // The words are kept in the fixture rather than locally. cops_data_file and the
        // option_files paths point into them and are read after this call returns.
        argv_words_ = words;
        std::vector<const char*> argv;
        for (const std::string& w : argv_words_)
            argv.push_back(w.c_str());
        // Ends the array with a null entry as main's argv has. argc counts only the words, e.g. 3
        // for "Inbridge in.stp out.prt".
        argv.push_back(nullptr);
        // Takes over standard output for the duration of the call; finish() hands back what was
        // printed, including text printed without a line end.
        StdoutCapture capture;
        result_ =
            parse_options(static_cast<int32_t>(argv_words_.size()), argv.data(), mask_, usage_);
        return capture.finish();
    }

    // A snapshot of the live record, the fixture's mask buffer and the global progress_path.
    State state() const { return State::of(option_settings, mask_, progress_path); }

    // The state right after the defaults step.
    State defaults() const {
        // What the defaults step alone leaves: option_settings_defaults, an emptied mask path, and
        // the progress path parse_argv wrote before the call.
        State d = State::of(option_settings_defaults, "", kDefaultProgress);
        return d;
    }

    // kMaskPathSize bytes: a 111-character path fits with its terminator, and a 112-character one
    // must be refused.
    char mask_[kMaskPathSize];
    // A case may set this to nullptr to check that the usage path then prints nothing.
    const char* usage_ = kInbridgeUsage;
    // -1 is neither 0 nor 1, the header's two results, so an assertion on a parse that never ran
    // fails visibly.
    int32_t result_ = -1;
    // The argument words of the last parse; cops_data_file points into them.
    std::vector<std::string> argv_words_;
};

// ---------------------------------------------------------------------------
// Usage path and defaults step

TEST_F(OptionParser, FewerThanTwoPathsPrintsTheProgramsUsageLineAndChangesNothing) {
    // The usage argument, the argv words (none to two of them) and the text expected on standard
    // output.
    struct Case {
        const char* usage;
        std::vector<std::string> words;
        const char* line;
    };
    // Counts of two, one and zero words all take the usage path. The zero case passes argc 0 and
    // an argv holding only the null terminator. The last case passes no usage line and expects
    // empty output.
    const Case cases[] = {
        {kInbridgeUsage, {"Inbridge", "in.stp"}, kInbridgeUsage},
        {kInbridgeUsage, {"Inbridge"}, kInbridgeUsage},
        {kInbridgeUsage, {}, kInbridgeUsage},
        {kOutbridgeUsage, {"Outbridge", "in.prt"}, kOutbridgeUsage},
        {nullptr, {"Outbridge"}, ""},
    };
    for (const Case& c : cases) {
        // Each case starts from a fresh report state and a known buffer, so one case's leftovers
        // cannot hide another's changes.
        restore();
        usage_ = c.usage;
        strcpy(progress_path, kDefaultProgress);
        strcpy(mask_, "unchanged");
        // Odd run-state values that the defaults step would clear. Seeing them unchanged
        // afterwards shows the usage path returned before that step.
        completion_code = 7;
        error_count = 2;
        xml_section = 3;
        // parse_argv writes the default progress path first, so the comparison below shows that
        // the usage path did not replace it.
        const std::string out = parse_argv(c.words);
        SCOPED_TRACE(std::string(c.line) + " with " + std::to_string(c.words.size()) + " words");
        // The usage path returns 1, unlike every parse that reaches the option words.
        EXPECT_EQ(result_, 1);
        EXPECT_EQ(out, eol(c.line));
        // No default was set: every gate but screenprint stays off.
        EXPECT_TRUE(
            Same(State::of(option_settings_at_start, "unchanged", kDefaultProgress), state()));
        EXPECT_EQ(option_settings.header, 0);
        EXPECT_EQ(option_settings.screenprint, 1);
        EXPECT_EQ(completion_code, 7);
        EXPECT_EQ(error_count, 2);
        EXPECT_EQ(xml_section, 3);
    }
}

// With only the two paths every field takes its default, and completion_code, error_count and
// xml_section return to 0. Each is given a different value first so that the reset is seen: debug
// 1 becomes the default, and completion -998 becomes 0.
TEST_F(OptionParser, TwoPathsAloneGiveEveryDefaultAndClearTheRunState) {
    completion_code = -998;
    error_count = 4;
    xml_section = 1;
    option_settings.debug = 1;
    // An empty line gives argc 3 exactly: program, input and output, with no option words.
    const std::string out = parse("");
    EXPECT_EQ(result_, 0);
    EXPECT_EQ(out, "");
    // Nothing is printed, and every field of the snapshot, mask path and progress path included,
    // must equal the defaults.
    EXPECT_TRUE(Same(defaults(), state()));
    EXPECT_EQ(completion_code, 0);
    EXPECT_EQ(error_count, 0);
    EXPECT_EQ(xml_section, 0);
}

// The first parse allocates four owned texts: search_path, selection_name, as_command and the view
// name. The second must free them in its defaults step and start clean.
TEST_F(OptionParser, ASecondCallReleasesTheTextsOfTheFirst) {
    parse("search_path a component wheel as_command x create_named_visibility_state_view v");
    // Makes sure the first parse really set an owned text; otherwise the release in the second
    // call would not be exercised at all.
    ASSERT_NE(option_settings.search_path, nullptr);
    parse("quiet");  // a leak would show under the sanitizers
    // Expected is the defaults plus quiet, so every text must be "(none)" again, not a copy left
    // over from the first parse.
    State expected = defaults();
    expected.s.quiet = 1;
    EXPECT_TRUE(Same(expected, state()));
}

// ---------------------------------------------------------------------------
// The vocabulary: every word, in every letter case the parser accepts and in
// some it rejects.

enum Form : unsigned { kWritten = 1, kUpper = 2, kCapital = 4 };
// Sets of letter-case forms for a word. kLowerUpper is the word as written plus its all-upper
// form. kLowerOnly is the written form alone. kAnyCase adds the capital form, first letter upper
// and the rest lower.
constexpr unsigned kLowerUpper = kWritten | kUpper;
constexpr unsigned kLowerOnly = kWritten;
constexpr unsigned kAnyCase = kWritten | kUpper | kCapital;

using Effect = void (*)(State&);

// One row per vocabulary word. `before` is parsed first so the word's effect shows as a change.
// For example, "write_non_stroked_pmi" after "write_stroked_pmi" turns three fields from 1 back to
// 0; from the defaults, where they are already 0, nothing would be seen.
struct WordCase {
    // A word list of its own, parsed again in front of each form, so the baseline and the case
    // share the same prefix.
    const char* before;  // words that set the fields first, or none
    const char* word;    // as the table shows it
    unsigned accepted;   // the forms of word that take effect
    const char* value;   // the words after it, or none
    // Applied to the snapshot of the baseline parse. It must name every field the accepted word
    // changes, and nothing else, or Same reports the difference.
    Effect effect;       // what an accepted form changes
};

// clang-format off
const WordCase kWordCases[] = {
    {nullptr, "mask", kLowerUpper, "m.msk", [](State& e) { e.mask_path = "m.msk"; }},
    {nullptr, "-mF", kWritten, "m.msk", [](State& e) { e.mask_path = "m.msk"; }},
    {nullptr, "from", kLowerUpper, "7", [](State& e) { e.s.from_id = 7; }},
    {nullptr, "to", kLowerUpper, "8", [](State& e) { e.s.to_id = 8; }},
    {nullptr, "progress_file", kLowerUpper, "run.log", [](State& e) { e.progress_path = "run.log"; }},
    {nullptr, "equip_id", kLowerUpper, nullptr, [](State& e) { strcpy(e.s.equip_id, "in.stp"); }},
    {nullptr, "env_file", kLowerUpper, "env.txt", [](State& e) { strcpy(e.s.env_file, "env.txt"); }},
    {nullptr, "units", kLowerUpper, "2.5", [](State& e) { e.s.units_factor = 2.5; }},
    {nullptr, "unit", kLowerUpper, "2.5", [](State& e) { e.s.units_factor = 2.5; }},
    {nullptr, "scale", kLowerUpper, "3", [](State& e) { e.s.scale_factor = 3.0; }},
    {nullptr, "write_stroked_pmi", kLowerUpper, nullptr,
     [](State& e) { e.s.stroke_pmi = 1; e.s.preprocess_pmi = 1; e.s.write_stroked_pmi = 1; }},
    {"write_stroked_pmi", "write_non_stroked_pmi", kLowerUpper, nullptr,
     [](State& e) { e.s.stroke_pmi = 0; e.s.preprocess_pmi = 0; e.s.write_stroked_pmi = 0; }},
    {nullptr, "stroke_pmi", kLowerUpper, nullptr, [](State& e) { e.s.stroke_pmi = 1; }},
    {nullptr, "stroke_all_pmi", kLowerUpper, nullptr,
     [](State& e) { e.s.stroke_pmi = 1; e.s.stroke_all_pmi = 1; }},
    {nullptr, "pp_pmi", kLowerUpper, nullptr, [](State& e) { e.s.preprocess_pmi = 1; }},
    {nullptr, "stroke_debug", kLowerUpper, nullptr, [](State& e) { e.s.stroke_debug = 1; }},
    {nullptr, "stroke_debug_on", kLowerUpper, nullptr, [](State& e) { e.s.stroke_debug = 1; }},
    {"stroke_debug", "no_stroke_debug", kLowerUpper, nullptr, [](State& e) { e.s.stroke_debug = 0; }},
    {"stroke_debug", "stroke_debug_off", kLowerUpper, nullptr, [](State& e) { e.s.stroke_debug = 0; }},
    {nullptr, "pmi_attr", kLowerUpper, nullptr, [](State& e) { e.s.pmi_attr = 1; }},
    {nullptr, "mprops", kLowerUpper, nullptr, [](State& e) { e.s.mass_properties = 11295; }},
    {"mprops", "mprops_off", kLowerUpper, nullptr, [](State& e) { e.s.mass_properties = 0; }},
    {nullptr, "mprops_tol", kLowerUpper, "0.5", [](State& e) { e.s.mprops_tol = 0.5; }},
    {nullptr, "smart", kLowerUpper, nullptr, [](State& e) { e.s.smart_solids = 1; }},
    {nullptr, "smart_sketch", kLowerUpper, nullptr,
     [](State& e) { e.s.smart_solids = 1; e.s.smart_sketch = 1; }},
    {"assoc", "non_assoc", kLowerUpper, nullptr, [](State& e) { e.s.dimension_assoc = 25497; }},
    {nullptr, "assoc", kLowerUpper, nullptr, [](State& e) { e.s.dimension_assoc = 0; }},
    {nullptr, "pt_assoc", kLowerUpper, nullptr, [](State& e) { e.s.point_assoc_dims = 1; }},
    {"pt_assoc", "no_pt_assoc", kLowerUpper, nullptr, [](State& e) { e.s.point_assoc_dims = 0; }},
    {nullptr, "quiet", kLowerUpper, nullptr, [](State& e) { e.s.quiet = 1; }},
    {"quiet", "verbose", kLowerUpper, nullptr, [](State& e) { e.s.quiet = 0; }},
    {nullptr, "confirm", kLowerUpper, "5", [](State& e) { e.s.confirm_number = 5; }},
    {nullptr, "draft", kLowerUpper, nullptr, [](State& e) { e.s.draft_mode = 2; }},
    {nullptr, "component", kLowerUpper, "wheel",
     [](State& e) { e.s.selection_mode = 1; e.set_text(&S::selection_name, "wheel"); }},
    {nullptr, "components", kLowerUpper, "wheel",
     [](State& e) { e.s.selection_mode = 2; e.set_text(&S::selection_name, "wheel"); }},
    {nullptr, "subassy", kLowerUpper, "axle",
     [](State& e) { e.s.selection_mode = 3; e.set_text(&S::selection_name, "axle"); }},
    {nullptr, "entity_list", kLowerUpper, "ents.txt",
     [](State& e) { e.s.selection_mode = 4; e.set_text(&S::selection_name, "ents.txt"); }},
    {nullptr, "struct_read", kLowerUpper, nullptr, [](State& e) { e.s.structure_only = 1; }},
    {nullptr, "viewer", kLowerUpper, nullptr, [](State& e) { e.s.viewer_mode = 1; }},
    {nullptr, "max_nerr", kLowerUpper, "9", [](State& e) { e.s.max_errors = 9; }},
    {nullptr, "print_mask", kLowerUpper, nullptr, [](State& e) { e.s.mask_print_mode = 1; }},
    {nullptr, "print_mask_layer", kLowerUpper, nullptr, [](State& e) { e.s.mask_print_mode = 2; }},
    {"concat_assy", "no_concat_assy", kLowerUpper, nullptr, [](State& e) { e.s.concat_assy = 0; }},
    {"concat_assy", "uncontained", kLowerUpper, nullptr, [](State& e) { e.s.concat_assy = 0; }},
    {nullptr, "concat_assy", kLowerUpper, nullptr, [](State& e) { e.s.concat_assy = 1; }},
    {nullptr, "contained", kLowerUpper, nullptr, [](State& e) { e.s.concat_assy = 1; }},
    {nullptr, "delete_parts", kLowerUpper, nullptr, [](State& e) { e.s.delete_parts = 1; }},
    {nullptr, "overwrite", kLowerUpper, nullptr, [](State& e) { e.s.delete_parts = 1; }},
    {"overwrite", "use_parts", kLowerUpper, nullptr, [](State& e) { e.s.delete_parts = 0; }},
    {"overwrite", "no_overwrite", kLowerUpper, nullptr, [](State& e) { e.s.delete_parts = 0; }},
    {nullptr, "search_path", kLowerUpper, "c:\\lib",
     [](State& e) { e.set_text(&S::search_path, "c:\\lib"); }},
    {nullptr, "alt_messages_off", kLowerUpper, nullptr, [](State& e) { e.s.alt_messages = 0; }},
    {nullptr, "alt_messages_dir", kLowerUpper, "msgs",
     [](State& e) { e.set_text(&S::alt_messages_dir, "msgs"); }},
    {nullptr, "analyse", kLowerUpper, "5", [](State& e) { e.s.analyse = 1; e.s.analyse_tol = 5.0; }},
    {nullptr, "no_level0_msg", kLowerUpper, nullptr, [](State& e) { e.s.level0_messages = 0; }},
    {"no_ent_messages", "ent_messages", kLowerUpper, nullptr,
     [](State& e) { e.s.ent_messages = 1; e.s.readents = 1; e.s.writeents = 1; }},
    {nullptr, "no_ent_messages", kLowerUpper, nullptr,
     [](State& e) { e.s.ent_messages = 0; e.s.readents = 0; e.s.writeents = 0; }},
    {nullptr, "plv", kLowerUpper, nullptr, [](State& e) { e.s.special_processing = 1; }},
    {nullptr, "map_fig", kLowerUpper, nullptr, [](State& e) { e.s.map_figures = 1; }},
    {nullptr, "mapfig", kLowerUpper, nullptr, [](State& e) { e.s.map_figures = 1; }},
    {nullptr, "map_figures_file", kLowerUpper, nullptr, [](State& e) { e.s.map_figures = 1; }},
    {nullptr, "map_font_stroked", kLowerUpper, "f.map",
     [](State& e) { e.set_text(&S::stroked_font_map, "f.map"); }},
    {nullptr, "map_font", kLowerUpper, nullptr, [](State& e) { e.s.map_fonts = 1; }},
    {nullptr, "mapfont", kLowerUpper, nullptr, [](State& e) { e.s.map_fonts = 1; }},
    {nullptr, "map_font_stroked_x", kLowerUpper, nullptr, [](State& e) { e.s.map_fonts = 1; }},
    {nullptr, "order_domain", kLowerUpper, nullptr, [](State& e) { e.s.order_domain = 1; }},
    {nullptr, "orderdomain", kLowerUpper, nullptr, [](State& e) { e.s.order_domain = 1; }},
    {nullptr, "order_domain_on", kLowerUpper, nullptr, [](State& e) { e.s.order_domain = 1; }},
    {nullptr, "csg_brep", kLowerUpper, nullptr, [](State& e) { e.s.csg_brep = 1; }},
    {nullptr, "merge_sewn_edges", kLowerUpper, nullptr, [](State& e) { e.s.merge_sewn_edges = 1; }},
    {nullptr, "surf_check", kLowerUpper, nullptr, [](State& e) { e.s.surf_check = 1; }},
    {nullptr, "surf_chck", kLowerUpper, nullptr, [](State& e) { e.s.surf_check = 1; }},
    // These add to what the earlier words gave.
    {"surf_check_diags", "surf_check_diags", kLowerUpper, nullptr,
     [](State& e) { e.s.surf_check_diags += 1; }},
    {"surf_check_diags", "surf_chck_diags", kLowerUpper, nullptr,
     [](State& e) { e.s.surf_check_diags += 1; }},
    {"surf_check_diags", "surf_check_diags_all", kLowerUpper, nullptr,
     [](State& e) { e.s.surf_check_diags += 2; }},
    {"surf_check_diags", "surf_chck_diags_all", kLowerUpper, nullptr,
     [](State& e) { e.s.surf_check_diags += 2; }},
    {nullptr, "plot_surf_check_error_pts", kLowerUpper, nullptr,
     [](State& e) { e.s.plot_surf_check_pts = 1; }},
    {nullptr, "plot_surf_chck_error_pts", kLowerUpper, nullptr,
     [](State& e) { e.s.plot_surf_check_pts = 1; }},
    {nullptr, "surf_check_tol", kLowerUpper, "0.25", [](State& e) { e.s.surf_check_tol = 0.25; }},
    {nullptr, "surf_chck_tol", kLowerUpper, "0.25", [](State& e) { e.s.surf_check_tol = 0.25; }},
    {nullptr, "face_feat_attr", kLowerUpper, nullptr, [](State& e) { e.s.face_feat_attr = 1; }},
    {nullptr, "groups_on", kLowerUpper, nullptr, [](State& e) { e.s.group_hierarchy = 1; }},
    {"groups_on", "groups_off", kLowerUpper, nullptr, [](State& e) { e.s.group_hierarchy = 0; }},
    {nullptr, "cycle_layer", kLowerUpper, nullptr, [](State& e) { e.s.cycle_layers = 1; }},
    {nullptr, "base_layer", kLowerUpper, "4", [](State& e) { e.s.base_layer = 4; }},
    {nullptr, "density", kLowerUpper, nullptr, [](State& e) { e.s.density = 1; }},
    {nullptr, "progress_bar", kLowerUpper, nullptr, [](State& e) { e.s.progress_bar = 1; }},
    {nullptr, "progress_bar_rd", kLowerUpper, nullptr, [](State& e) { e.s.progress_bar = 11; }},
    {nullptr, "progress_bar_wr", kLowerUpper, nullptr, [](State& e) { e.s.progress_bar = 21; }},
    {nullptr, "cops_data", kLowerUpper, "cops.dat", [](State& e) { e.cops_data_file = "\"cops.dat\""; }},
    {nullptr, "make_face_force", kLowerUpper, nullptr, [](State& e) { e.s.make_face_force = 1; }},
    {nullptr, "simplify_solids", kLowerUpper, "0.5",
     [](State& e) {
         // Expected for a value of 0.5: both flags set, the face tolerance 0.5 and the edge
         // tolerance 0.05, a tenth of the value given.
         e.s.simplify_faces = 1; e.s.simplify_edges = 1;
         e.s.simplify_faces_tol = 0.5; e.s.simplify_edges_tol = 0.05;
     }},
    {nullptr, "simplify_faces", kLowerUpper, "0.5",
     [](State& e) { e.s.simplify_faces = 1; e.s.simplify_faces_tol = 0.5; }},
    {nullptr, "simplify_faces_cadds", kLowerUpper, "0.5",
     [](State& e) { e.s.simplify_faces = 2; e.s.simplify_faces_tol = 0.5; }},
    {nullptr, "simplify_faces_srev", kLowerUpper, "0.5",
     [](State& e) { e.s.simplify_faces = 3; e.s.simplify_faces_tol = 0.5; }},
    {nullptr, "simplify_edges", kLowerUpper, "0.5",
     [](State& e) { e.s.simplify_edges = 1; e.s.simplify_edges_tol = 0.5; }},
    {nullptr, "simplify_diags", kLowerUpper, nullptr, [](State& e) { e.s.simplify_diags = 1; }},
    {nullptr, "validate", kLowerUpper, nullptr, [](State& e) { e.s.validate = 1; }},
    {nullptr, "assy_script", kLowerUpper, nullptr, [](State& e) { e.s.assy_script = 1; }},
    {nullptr, "as_command", kLowerUpper, "cmd", [](State& e) { e.set_text(&S::as_command, "cmd"); }},
    {nullptr, "as_out_dir", kLowerUpper, "out", [](State& e) { e.set_text(&S::as_out_dir, "out"); }},
    {nullptr, "as_out_type", kLowerUpper, "prt", [](State& e) { e.set_text(&S::as_out_type, "prt"); }},
    {nullptr, "as_leaf_node_args", kLowerUpper, "-l",
     [](State& e) { e.set_text(&S::as_leaf_node_args, "-l"); }},
    {nullptr, "as_top_level_args", kLowerUpper, "-t",
     [](State& e) { e.set_text(&S::as_top_level_args, "-t"); }},
    {nullptr, "as_update_file", kLowerUpper, "u.txt",
     [](State& e) { e.set_text(&S::as_update_file, "u.txt"); }},
    {nullptr, "as_top_level_name", kLowerUpper, "top",
     [](State& e) { e.set_text(&S::as_top_level_name, "top"); }},
    {nullptr, "tess_output", kLowerUpper, nullptr, [](State& e) { e.s.tess_output = 1; }},
    {nullptr, "check_tol", kLowerUpper, "0.5", [](State& e) { e.s.check_tol = 0.5; }},
    {nullptr, "line_tol", kLowerUpper, "0.5", [](State& e) { e.s.line_tol = 0.5; }},
    {nullptr, "strip_val", kLowerUpper, "2", [](State& e) { e.s.strip_value = 2.0; }},
    {nullptr, "strip_voids", kLowerUpper, nullptr, [](State& e) { e.s.strip_voids = 1; }},
    {nullptr, "append_progress_file", kLowerUpper, "p.log",
     [](State& e) { e.progress_path = "p.log"; e.s.append_progress = 1; }},
    {nullptr, "mfclt_check", kLowerUpper, nullptr, [](State& e) { e.s.mfclt_check = 1; }},
    {nullptr, "entity_colour", kLowerUpper, "10 20 30",
     [](State& e) { e.s.entity_colour[0] = 10; e.s.entity_colour[1] = 20; e.s.entity_colour[2] = 30; }},
    {nullptr, "entity_color", kLowerUpper, "10 20 30",
     [](State& e) { e.s.entity_colour[0] = 10; e.s.entity_colour[1] = 20; e.s.entity_colour[2] = 30; }},
    {nullptr, "assembly_info_file", kLowerOnly, "a.xml",
     [](State& e) { e.set_text(&S::assembly_info_file, "a.xml"); }},
    {nullptr, "no_exploded_views", kLowerOnly, nullptr, [](State& e) { e.s.exploded_views = 0; }},
    {nullptr, "keep_qv_attrs", kLowerOnly, nullptr, [](State& e) { e.s.drop_added_attrs = 0; }},
    {nullptr, "material_mapping_file", kLowerOnly, "mat.map",
     [](State& e) { e.set_text(&S::material_mapping_file, "mat.map"); }},
    {nullptr, "generate_bom_property", kLowerOnly, nullptr, [](State& e) { e.s.bom_properties = 1; }},
    {nullptr, "remove_features_orig", kLowerOnly, nullptr, [](State& e) { e.s.remove_features = 1; }},
    {nullptr, "remove_features", kLowerOnly, nullptr, [](State& e) { e.s.remove_features = 2; }},
    {nullptr, "orient_open_solids", kLowerOnly, nullptr, [](State& e) { e.s.orient_open_solids = 1; }},
    {nullptr, "create_quads", kLowerOnly, nullptr, [](State& e) { e.s.create_quads = 1; }},
    {nullptr, "quads_feature_angle", kLowerOnly, "45",
     [](State& e) { e.s.quads_feature_angle = 45.0; }},
    {nullptr, "n_threads", kLowerOnly, "4", [](State& e) { e.s.n_threads = 4; }},
    {nullptr, "wod", kLowerOnly, nullptr, [](State& e) { e.s.wod = 1; }},
    {"aq", "beautiful_quads", kLowerOnly, nullptr,
     [](State& e) { e.s.beautiful_quads = 1; e.s.any_quads = 0; }},
    {"aq", "bq", kLowerOnly, nullptr, [](State& e) { e.s.beautiful_quads = 1; e.s.any_quads = 0; }},
    {nullptr, "any_quads", kLowerOnly, nullptr,
     [](State& e) { e.s.any_quads = 1; e.s.beautiful_quads = 0; }},
    {nullptr, "aq", kLowerOnly, nullptr, [](State& e) { e.s.any_quads = 1; e.s.beautiful_quads = 0; }},
    {nullptr, "dev_debug", kAnyCase, nullptr, [](State& e) { e.s.dev_debug = 1; }},
    {nullptr, "print_routine", kLowerOnly, nullptr, [](State& e) { e.s.dev_debug = 1; }},
    {nullptr, "direct_indexing", kLowerUpper, nullptr, [](State& e) { e.s.reuse_vertices = 0; }},
    {nullptr, "polys_to_tris_off", kLowerUpper, nullptr, [](State& e) { e.s.polys_to_tris = 0; }},
    {nullptr, "off_ditto", kAnyCase, nullptr, [](State& e) { e.s.off_ditto = 1; }},
    {nullptr, "offditto", kAnyCase, nullptr, [](State& e) { e.s.off_ditto = 1; }},
    // The gate wants "tag_" or "TAG_"; the rest may be in any case.
    {nullptr, "tag_holes", kLowerUpper, nullptr,
     [](State& e) { e.s.tag_holes = 1; e.s.remove_features = 1; }},
    {nullptr, "TAG_holes", kLowerUpper, nullptr,
     [](State& e) { e.s.tag_holes = 1; e.s.remove_features = 1; }},
    {nullptr, "tag_holes_xml", kLowerUpper, nullptr,
     [](State& e) { e.s.tag_holes = 2; e.s.remove_features = 1; }},
    {nullptr, "tag_HOLES_Xml", kLowerUpper, nullptr,
     [](State& e) { e.s.tag_holes = 2; e.s.remove_features = 1; }},
    {nullptr, "tag_all_holes", kLowerUpper, nullptr,
     [](State& e) { e.s.tag_holes = 3; e.s.remove_features = 1; }},
    {nullptr, "create_materials", kLowerUpper, nullptr, [](State& e) { e.s.create_materials = 1; }},
    {"create_materials", "create_materials_off", kLowerUpper, nullptr,
     [](State& e) { e.s.create_materials = 0; }},
    {nullptr, "attributes_file", kLowerUpper, "attr.txt",
     [](State& e) { e.set_text(&S::attributes_file, "attr.txt"); }},
    {nullptr, "attr_file_include", kLowerUpper, "inc.txt",
     [](State& e) { e.set_text(&S::attr_file_include, "inc.txt"); }},
    {nullptr, "remove_groups_with_axis_systems", kLowerUpper, nullptr,
     [](State& e) { e.s.remove_axis_system_groups = 1; }},
    {"remove_groups_with_axis_systems", "remove_groups_with_axis_systems_off", kLowerUpper, nullptr,
     [](State& e) { e.s.remove_axis_system_groups = 0; }},
    {nullptr, "create_default_visibility_state_view", kLowerUpper, nullptr,
     [](State& e) { e.s.visibility_state_view = 1; }},
    {nullptr, "create_default_visibility_state", kLowerUpper, nullptr,
     [](State& e) { e.s.visibility_state_view = 1; }},
    {nullptr, "create_named_visibility_state_view", kLowerUpper, "v1",
     [](State& e) { e.s.visibility_state_view = 1; e.set_text(&S::visibility_view_name, "v1"); }},
    {nullptr, "create_named_visibility_state_v", kLowerUpper, "v1",
     [](State& e) { e.s.visibility_state_view = 1; e.set_text(&S::visibility_view_name, "v1"); }},

    // The report gates of the second chain.
    {nullptr, "noprogress", kLowerUpper, nullptr,
     [](State& e) {
         // noprogress clears ten gates, header through options. screenprint, classify and
         // progress_xml keep their values.
         e.s.header = e.s.footer = e.s.listents = e.s.errors = e.s.warnings = 0;
         e.s.info = e.s.debug = e.s.readents = e.s.writeents = e.s.options = 0;
     }},
    {"noprogress", "summary", kLowerUpper, nullptr,
     [](State& e) { e.s.header = e.s.footer = e.s.listents = e.s.errors = e.s.options = 1; }},
    {"noheader", "header", kLowerUpper, nullptr, [](State& e) { e.s.header = 1; }},
    {nullptr, "noheader", kLowerUpper, nullptr, [](State& e) { e.s.header = 0; }},
    {"nofooter", "footer", kLowerUpper, nullptr, [](State& e) { e.s.footer = 1; }},
    {nullptr, "nofooter", kLowerUpper, nullptr, [](State& e) { e.s.footer = 0; }},
    {"nolistents", "listents", kLowerUpper, nullptr, [](State& e) { e.s.listents = 1; }},
    {nullptr, "nolistents", kLowerUpper, nullptr, [](State& e) { e.s.listents = 0; }},
    {"noreadents", "readents", kLowerUpper, nullptr, [](State& e) { e.s.readents = 1; }},
    {nullptr, "noreadents", kLowerUpper, nullptr, [](State& e) { e.s.readents = 0; }},
    {"nowriteents", "writeents", kLowerUpper, nullptr, [](State& e) { e.s.writeents = 1; }},
    {nullptr, "nowriteents", kLowerUpper, nullptr, [](State& e) { e.s.writeents = 0; }},
    {"noerrors", "errors", kLowerUpper, nullptr, [](State& e) { e.s.errors = 1; }},
    {nullptr, "noerrors", kLowerUpper, nullptr, [](State& e) { e.s.errors = 0; }},
    {"nowarnings", "warnings", kLowerUpper, nullptr, [](State& e) { e.s.warnings = 1; }},
    {nullptr, "nowarnings", kLowerUpper, nullptr, [](State& e) { e.s.warnings = 0; }},
    {"noinfo", "info", kLowerUpper, nullptr, [](State& e) { e.s.info = 1; }},
    {nullptr, "noinfo", kLowerUpper, nullptr, [](State& e) { e.s.info = 0; }},
    {nullptr, "debug", kLowerUpper, nullptr, [](State& e) { e.s.debug = 1; }},
    {"debug", "nodebug", kLowerUpper, nullptr, [](State& e) { e.s.debug = 0; }},
    {nullptr, "classify", kLowerUpper, nullptr, [](State& e) { e.s.classify = 1; }},
    {"classify", "noclassify", kLowerUpper, nullptr, [](State& e) { e.s.classify = 0; }},
    {"noscreenprint", "screenprint", kLowerUpper, nullptr, [](State& e) { e.s.screenprint = 1; }},
    {nullptr, "noscreenprint", kLowerUpper, nullptr, [](State& e) { e.s.screenprint = 0; }},
    {"nooptions", "options", kLowerUpper, nullptr, [](State& e) { e.s.options = 1; }},
    {nullptr, "nooptions", kLowerUpper, nullptr, [](State& e) { e.s.options = 0; }},
    {nullptr, "progress_xml", kLowerUpper, nullptr, [](State& e) { e.s.progress_xml = 1; }},
    {"progress_xml", "noprogress_xml", kLowerUpper, nullptr, [](State& e) { e.s.progress_xml = 0; }},
};
// clang-format on

std::string upper_form(std::string w) {
    // Raises ASCII letters only; digits, '_' and '-' stay as they are. For example, "-mF" gives
    // "-MF" and "tag_holes_xml" gives "TAG_HOLES_XML".
    for (char& c : w) {
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    }
    return w;
}

// First letter in capitals, the rest in lower case: the mixture users type.
std::string capital_form(std::string w) {
    // Lowers every letter first, so that later only one letter is upper case. "TAG_holes" becomes
    // "tag_holes" before the next loop.
    for (char& c : w) {
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    }
    // Raises the first letter, which need not be the first character: "-mF" gives "-Mf" and
    // "tag_HOLES_Xml" gives "Tag_holes_xml". The break stops after that one letter.
    for (char& c : w) {
        if (c >= 'a' && c <= 'z') {
            c = static_cast<char>(c - 'a' + 'A');
            break;
        }
    }
    return w;
}

// Option words that move every field the vocabulary can move away from its
// default, with values no word case below uses. A word that also writes a
// field it should leave alone, with the value that field has by default, is
// seen only from this start.
const char kEveryFieldMoved[] =
    "no_level0_msg no_exploded_views analyse 3 keep_qv_attrs noscreenprint from 3 to 2 mprops "
    "confirm 6 units 1.5 scale 4 struct_read component pre viewer max_nerr 11 print_mask "
    "concat_assy delete_parts alt_messages_off search_path pre map_font_stroked pre "
    "alt_messages_dir pre smart_sketch quiet no_ent_messages plv map_fig map_font order_domain "
    "assoc csg_brep equip_id env_file pre surf_check face_feat_attr groups_on cycle_layer "
    "base_layer 3 density plot_surf_check_error_pts surf_check_diags progress_bar_rd "
    "surf_check_tol 0.75 cops_data pre make_face_force simplify_solids 0.7 simplify_diags "
    "pt_assoc validate assy_script as_command pre as_out_dir pre as_out_type pre "
    "as_leaf_node_args pre as_top_level_args pre as_update_file pre as_top_level_name pre "
    "tess_output strip_voids check_tol 0.7 line_tol 0.7 strip_val 3 append_progress_file pre.log "
    "write_stroked_pmi stroke_all_pmi pmi_attr mfclt_check stroke_debug entity_colour 4 5 6 "
    "generate_bom_property mprops_tol 0.7 assembly_info_file pre material_mapping_file pre "
    "tag_holes remove_features orient_open_solids create_quads n_threads 3 "
    "quads_feature_angle 30 wod aq dev_debug direct_indexing polys_to_tris_off "
    "remove_groups_with_axis_systems off_ditto attributes_file pre attr_file_include pre "
    "create_materials create_named_visibility_state_view pre draft noheader nofooter nolistents "
    "noerrors nowarnings noinfo debug classify nooptions progress_xml mask pre.msk";

// Guards the start above: no word can change merge_sewn_edges; every other
// field must differ from its default there.
TEST_F(OptionParser, TheMovedStartMovesEveryField) {
    // The moved start must print nothing and leave completion_code 0. Each word case parses it as
    // a baseline and then expects only its own change and no output.
    EXPECT_EQ(parse(kEveryFieldMoved), "");
    EXPECT_EQ(completion_code, 0);
    const State moved = state();
    const State d = defaults();
    // Every field in the tables is held against its default. A field added to kIntFields or
    // kRealFields fails here until some word in kEveryFieldMoved moves it.
    for (const IntField& f : kIntFields) {
        if (strcmp(f.name, "merge_sewn_edges") != 0) {
            EXPECT_NE(moved.s.*f.field, d.s.*f.field) << f.name;
        }
    }
    for (const RealField& f : kRealFields)
        EXPECT_NE(moved.s.*f.field, d.s.*f.field) << f.name;
    // Every owned text must be set by the moved start. A text effect that wrongly left a field
    // alone would otherwise go unseen, because the field would be "(none)" both ways.
    for (const std::string& t : moved.texts)
        EXPECT_NE(t, "(none)");
    for (int k = 0; k < 3; ++k)
        EXPECT_NE(moved.s.entity_colour[k], d.s.entity_colour[k]);
    // Both fixed arrays must be non-empty: equip_id from the input path "in.stp" and env_file from
    // "pre".
    EXPECT_STRNE(moved.s.equip_id, "");
    EXPECT_STRNE(moved.s.env_file, "");
    EXPECT_NE(moved.cops_data_file, d.cops_data_file);
    EXPECT_NE(moved.mask_path, d.mask_path);
    EXPECT_NE(moved.progress_path, d.progress_path);
}

// For each vocabulary word it builds two baselines: the defaults and kEveryFieldMoved, each
// followed by the row's `before` words. It then parses the written, all-upper and capital forms
// after the same words. An accepted form must change exactly what the row's effect says; a
// rejected form must change nothing. All of them must print nothing and leave completion_code 0
// and a result of 0.
TEST_F(OptionParser, EveryWordTakesEffectInItsAcceptedLetterCasesOnly) {
    for (const WordCase& c : kWordCases) {
        for (const std::string& start : {std::string(), std::string(kEveryFieldMoved)}) {
            // The prefix is the start, a space and the row's before words. A null `before` adds
            // nothing.
            const std::string before = start + " " + (c.before ? c.before : "");
            // Parsing the prefix alone gives the baseline. Each form is later parsed with that
            // same prefix, so only the word and its value can differ.
            parse(before);
            const State baseline = state();
            // From the defaults every text must be none. A text effect then always turns "(none)"
            // into a value, and the change cannot be hidden by an equal earlier text.
            if (start.empty()) {
                for (const std::string& t : baseline.texts)
                    ASSERT_EQ(t, "(none)") << c.word;
            }

            const std::string written = c.word;
            // The three spellings tried for the word. "dev_debug" gives "dev_debug", "DEV_DEBUG"
            // and "Dev_debug"; only a kAnyCase row accepts the third.
            const std::pair<std::string, unsigned> forms[] = {{written, kWritten},
                                                              {upper_form(written), kUpper},
                                                              {capital_form(written), kCapital}};
            for (const auto& form : forms) {
                bool accepted = false;
                // A form counts as accepted when its spelling equals any accepted form. If two
                // forms happen to spell the same, rejecting one while accepting the other cannot
                // be expected.
                for (const auto& other : forms) {
                    if (other.first == form.first && (c.accepted & other.second))
                        accepted = true;
                }
                // The value words follow every form, accepted or not. After a rejected form they
                // must be ignored as unknown words are; for example, "Units 2.5" must leave
                // units_factor alone.
                const std::string line = before + " " + form.first + " " + (c.value ? c.value : "");
                SCOPED_TRACE((start.empty() ? "" : "(every field moved) ") +
                             line.substr(start.size()) +
                             (accepted ? " (accepted)" : " (rejected)"));
                // Reparses prefix, form and value from the defaults step, so the baseline's fields
                // are rebuilt each time rather than carried over.
                const std::string out = parse(line);
                // Expected starts as the baseline, so the effect only needs to state the change
                // from that start.
                State expected = baseline;
                if (accepted)
                    c.effect(expected);
                EXPECT_TRUE(Same(expected, state()));
                EXPECT_EQ(out, "");
                EXPECT_EQ(completion_code, 0);
                EXPECT_EQ(result_, 0);
            }
        }
    }
}

// Guards the test above: a word added to the vocabulary must be walked too.
TEST_F(OptionParser, TheWalkCoversTheWholeVocabulary) {
    // Searches kWordCases by exact spelling, so a row must use the word as the option table shows
    // it.
    auto walked = [](const char* word) {
        for (const WordCase& c : kWordCases) {
            if (strcmp(c.word, word) == 0)
                return true;
        }
        return false;
    };
    // Every non-null word of the first chain must have a row. Rows whose word is null are skipped.
    for (size_t r = 0; r < kFirstChainCount; ++r) {
        if (kFirstChain[r].word == nullptr)
            continue;  // a gate's catch-all
        EXPECT_TRUE(walked(kFirstChain[r].word)) << kFirstChain[r].word;
    }
    // The second chain, the report gates, has no catch-all row, so every entry is checked.
    for (size_t r = 0; r < kSecondChainCount; ++r) {
        EXPECT_TRUE(walked(kSecondChain[r].word)) << kSecondChain[r].word;
    }
}

// ---------------------------------------------------------------------------
// Values: missing, invalid and out of range.

struct ValueCase {
    const char* line;    // the option words
    Effect effect;       // the change from the defaults
    const char* output;  // what the console gets
    int32_t completion;  // completion_code afterwards
};

// An Effect that changes nothing, for cases whose parse must leave the defaults as they are.
void none(State&) {}

// clang-format off
const ValueCase kValueCases[] = {
    // Texts.
    {"mask", none, "MASK option specified with no file defined\n", 0},
    {"MASK", none, "MASK option specified with no file defined\n", 0},
    {"-mF", none, "MASK option specified with no file defined\n", 0},
    {"progress_file", none, "Error - 'progress_file' option specified but no filename supplied\n", 1},
    {"PROGRESS_FILE", none, "Error - 'progress_file' option specified but no filename supplied\n", 1},
    {"progress_file quiet", [](State& e) { e.progress_path = "quiet"; }, "", 0},
    {"env_file", none, "Error - 'env_file' option specified but no filename supplied\n", 1},
    {"append_progress_file", none,
     "Error - 'append_progress_file' option specified but no filename supplied\n", 1},
    {"component", none, "COMPONENT command line argument specified with no name - ignored", 0},
    {"components", none, "COMPONENTS command line argument specified with no name - ignored", 0},
    {"SUBASSY", none, "SUBASSY command line argument specified with no name - ignored", 0},
    {"entity_list", none, "ENTITY_LIST command line argument specified with no name - ignored", 0},
    {"component wheel components", [](State& e) { e.s.selection_mode = 1; e.set_text(&S::selection_name, "wheel"); },
     "COMPONENTS command line argument specified with no name - ignored", 0},
    {"search_path", none, "  No search path given\n", 0},
    {"alt_messages_dir", none, "ALT_MESSAGES_DIR argument specified with no name - ignored\n", 0},
    {"map_font_stroked", none, "  No 'map_font_stroked' filename given\n", 0},
    {"MAP_FONT_STROKED", none, "  No 'map_font_stroked' filename given\n", 0},
    {"cops_data", none, "", 0},
    {"as_command", none, "", 0},
    {"assembly_info_file", none, "", 0},
    {"attributes_file", none, "", 0},
    {"create_named_visibility_state_view", none, "", 0},
    // Integers >= 0.
    {"from", none, "Error - FROM option specified but no value supplied\n", 1},
    {"FROM", none, "Error - FROM option specified but no value supplied\n", 1},
    {"from -2", none, "Error - FROM parameter invalid - -2\n", 0},
    {"from abc", [](State& e) { e.s.from_id = 0; }, "", 0},
    {"from 12abc", [](State& e) { e.s.from_id = 12; }, "", 0},
    {"from quiet", [](State& e) { e.s.from_id = 0; }, "", 0},
    {"to", none, "Error - TO option specified but no value supplied\n", 1},
    {"TO -1", none, "Error - TO parameter invalid - -1\n", 0},
    {"to 0", [](State& e) { e.s.to_id = 0; }, "", 0},
    {"base_layer", none, "Error - base_layer option specified but no value supplied\n", 1},
    {"base_layer -3", none, "Error - base_layer invalid - -3\n", 0},
    {"BASE_LAYER 0", [](State& e) { e.s.base_layer = 0; }, "", 0},
    // Integers of any value.
    {"confirm", [](State& e) { e.s.confirm_number = 1; }, "", 0},
    {"confirm -3", [](State& e) { e.s.confirm_number = 1; }, "", 0},
    {"confirm 0", [](State& e) { e.s.confirm_number = 1; }, "", 0},
    {"confirm quiet", [](State& e) { e.s.confirm_number = 1; }, "", 0},
    {"max_nerr 3 max_nerr", [](State& e) { e.s.max_errors = 50; }, "", 0},
    {"max_nerr -7", [](State& e) { e.s.max_errors = -7; }, "", 0},
    {"n_threads", none, "", 0},
    {"n_threads -2", [](State& e) { e.s.n_threads = -2; }, "", 0},
    // Units and scale.
    {"units", none, "Error - Units option specified but no value supplied\n", 1},
    {"unit", none, "Error - Units option specified but no value supplied\n", 1},
    {"units inches", [](State& e) { e.s.units_factor = 25.4; }, "", 0},
    {"UNITS FEET", [](State& e) { e.s.units_factor = 304.8; }, "", 0},
    {"units mm", [](State& e) { e.s.units_factor = 1.0; }, "", 0},
    {"units m", [](State& e) { e.s.units_factor = 1000.0; }, "", 0},
    {"units metres", [](State& e) { e.s.units_factor = 1000.0; }, "", 0},
    {"units METRE", [](State& e) { e.s.units_factor = 1000.0; }, "", 0},
    {"units yards", [](State& e) { e.s.units_factor = 914.4; }, "", 0},
    {"units Inches", none, "Error - Units value invalid - Inches\n", 0},
    {"units 0", none, "Error - Units value invalid - 0\n", 0},
    {"units -5", none, "Error - Units value invalid - -5\n", 0},
    {"units 1e3", [](State& e) { e.s.units_factor = 1000.0; }, "", 0},
    {"units 2.5abc", [](State& e) { e.s.units_factor = 2.5; }, "", 0},
    {"units quiet", [](State& e) { e.s.quiet = 1; }, "Error - Units value invalid - quiet\n", 0},
    {"units UNITS", none, "Error - Units value invalid - UNITS\n"
                          "Error - Units option specified but no value supplied\n", 1},
    {"scale", none, "Error - Scale option specified but no value supplied\n", 1},
    {"scale 0", none, "Error - Scale value invalid - 0\n", 0},
    {"scale -1", none, "Error - Scale value invalid - -1\n", 0},
    {"SCALE quiet", [](State& e) { e.s.quiet = 1; }, "Error - Scale value invalid - quiet\n", 0},
    // A real beyond the largest double is out of range, never infinite.
    {"scale 1e999", none, "Error - Scale value invalid - 1e999\n", 0},
    {"units 1e999", none, "Error - Units value invalid - 1e999\n", 0},
    {"scale 1e308", [](State& e) { e.s.scale_factor = 1e308; }, "", 0},
    // Optional reals.
    {"analyse", [](State& e) { e.s.analyse = 1; }, "", 0},
    {"analyse 5 analyse", [](State& e) { e.s.analyse = 1; e.s.analyse_tol = -1.0; }, "", 0},
    {"analyse quiet", [](State& e) { e.s.analyse = 1; e.s.quiet = 1; }, "", 0},
    {"analyse 5 analyse 1e999", [](State& e) { e.s.analyse = 1; e.s.analyse_tol = -1.0; }, "", 0},
    {"mprops_tol 1e999", none, "", 0},
    {"strip_val 1e999", none, "", 0},
    {"mprops_tol", none, "", 0},
    {"mprops_tol 0", none, "", 0},
    {"mprops_tol quiet", [](State& e) { e.s.quiet = 1; }, "", 0},
    {"check_tol 10", none, "", 0},
    {"check_tol 9.99", [](State& e) { e.s.check_tol = 9.99; }, "", 0},
    {"check_tol", none, "", 0},
    {"line_tol 0", none, "", 0},
    {"line_tol quiet", [](State& e) { e.s.quiet = 1; }, "", 0},
    {"strip_val 0", none, "", 0},
    {"strip_val", none, "", 0},
    {"strip_val quiet", [](State& e) { e.s.quiet = 1; }, "", 0},
    {"quads_feature_angle 90", none, "", 0},
    {"quads_feature_angle -1", none, "", 0},
    {"quads_feature_angle 0", [](State& e) { e.s.quads_feature_angle = 0.0; }, "", 0},
    // 0 is in range, so it replaces an angle given before.
    {"quads_feature_angle 30 quads_feature_angle 0",
     [](State& e) { e.s.quads_feature_angle = 0.0; }, "", 0},
    {"quads_feature_angle abc quiet", [](State& e) { e.s.quiet = 1; }, "", 0},
    {"quads_feature_angle", none, "", 0},
    {"simplify_faces 10", [](State& e) { e.s.simplify_faces = 1; }, "", 0},
    {"simplify_faces", [](State& e) { e.s.simplify_faces = 1; }, "", 0},
    {"simplify_edges 0 quiet", [](State& e) { e.s.simplify_edges = 1; e.s.quiet = 1; }, "", 0},
    {"simplify_solids 10",
     [](State& e) { e.s.simplify_faces = 1; e.s.simplify_edges = 1; }, "", 0},
    {"simplify_faces_srev quiet", [](State& e) { e.s.simplify_faces = 3; e.s.quiet = 1; }, "", 0},
    // Peeked reals are never consumed.
    {"surf_check_tol", none, "Error - surf_check_tol option specified but no value supplied\n", 1},
    {"SURF_CHCK_TOL", none, "Error - surf_check_tol option specified but no value supplied\n", 1},
    {"surf_check_tol noheader", [](State& e) { e.s.header = 0; }, "", 0},
    {"surf_check_tol -0.5", [](State& e) { e.s.surf_check_tol = -0.5; }, "", 0},
    {"surf_check_tol quiet", [](State& e) { e.s.quiet = 1; }, "", 0},
    {"surf_check_tol 2 surf_check_tol 1e999", [](State& e) { e.s.surf_check_tol = 2.0; }, "", 0},
    // Three integers.
    {"entity_colour 1 2",
     none, "ENTITY_COLOUR command line argument specified requires 3 integer args [0-255] - ignored", 0},
    {"entity_colour 1 quiet",
     [](State& e) { e.s.quiet = 1; },
     "ENTITY_COLOUR command line argument specified requires 3 integer args [0-255] - ignored", 0},
    {"ENTITY_COLOR 1 2 noheader",
     [](State& e) { e.s.entity_colour[0] = 1; e.s.entity_colour[1] = 2; e.s.entity_colour[2] = 0; e.s.header = 0; },
     "", 0},
    {"entity_colour 300 -4 quiet",
     [](State& e) { e.s.entity_colour[0] = 300; e.s.entity_colour[1] = -4; e.s.entity_colour[2] = 0; },
     "", 0},
};
// clang-format on

TEST_F(OptionParser, ValuesMissingInvalidAndOutOfRange) {
    // Each case starts from the defaults. Output is compared exactly, so a message that ends
    // without a line end must appear without one. For example, "component" alone expects its text
    // with nothing after "ignored".
    for (const ValueCase& c : kValueCases) {
        SCOPED_TRACE(c.line);
        const std::string out = parse(c.line);
        State expected = defaults();
        c.effect(expected);
        EXPECT_TRUE(Same(expected, state()));
        // The completion code is checked per case. "from -2" prints an invalid-value message yet
        // expects 0, because only a missing value sets 1.
        EXPECT_EQ(out, eol(c.output));
        EXPECT_EQ(completion_code, c.completion);
        // A missing or bad value never changes the result: it stays 0 whenever the two paths are
        // present.
        EXPECT_EQ(result_, 0);
    }
}

// Exactly nine options set completion_code to 1, and only when their value
// is missing.
TEST_F(OptionParser, OnlyTheNineMissingValuesSetTheCompletionCode) {
    // Eleven words for the nine options: "unit" and "surf_chck_tol" are further spellings of
    // "units" and "surf_check_tol".
    const char* const nine[] = {"from",
                                "to",
                                "progress_file",
                                "env_file",
                                "units",
                                "unit",
                                "scale",
                                "surf_check_tol",
                                "surf_chck_tol",
                                "base_layer",
                                "append_progress_file"};
    for (const char* word : nine) {
        // Both the written and the all-upper form are tried, the two forms these rows accept.
        for (const std::string& form : {std::string(word), upper_form(word)}) {
            SCOPED_TRACE(form);
            // As the last word the option has no value, so completion_code becomes 1.
            parse(form);
            EXPECT_EQ(completion_code, 1);
            // A later word does not clear it.
            parse(form + " quiet");
            EXPECT_EQ(completion_code, 0) << "the word after it stands for the value";
            // A word before the option does not help: the option is still last, its value is still
            // missing, and completion_code is 1 again.
            parse("quiet " + form);
            EXPECT_EQ(completion_code, 1);
        }
    }
    // Options that lack their value or get a bad one without touching completion_code. "from -1"
    // and "units 0" print a message yet leave it 0, like the options missing only an optional
    // value.
    const char* const others[] = {
        "mask",        "component",        "components",       "subassy",       "entity_list",
        "search_path", "alt_messages_dir", "map_font_stroked", "entity_colour", "confirm",
        "max_nerr",    "analyse",          "cops_data",        "n_threads",     "from -1",
        "units 0",     "scale abc",        "base_layer -1",    "to -5"};
    for (const char* line : others) {
        SCOPED_TRACE(line);
        parse(line);
        EXPECT_EQ(completion_code, 0);
    }
}

// ---------------------------------------------------------------------------
// Whole command lines: the walk, the chains and the order of words.

struct LineCase {
    const char* line;
    Effect effect;
    const char* output;
};

// clang-format off
const LineCase kLineCases[] = {
    {"progress_file run.log noheader", [](State& e) { e.progress_path = "run.log"; e.s.header = 0; }, ""},
    // The last consumed word still reaches the report gates.
    {"progress_file noheader", [](State& e) { e.progress_path = "noheader"; e.s.header = 0; }, ""},
    {"confirm summary quiet",
     [](State& e) { e.s.confirm_number = 1; e.s.warnings = e.s.info = e.s.readents = e.s.writeents = 0; e.s.quiet = 1; },
     ""},
    {"summary debug", [](State& e) { e.s.warnings = e.s.info = e.s.readents = e.s.writeents = 0; e.s.debug = 1; }, ""},
    {"classify noscreenprint progress_xml noprogress",
     [](State& e) {
         e.s.classify = 1; e.s.screenprint = 0; e.s.progress_xml = 1;
         e.s.header = e.s.footer = e.s.listents = e.s.errors = e.s.warnings = 0;
         e.s.info = e.s.debug = e.s.readents = e.s.writeents = e.s.options = 0;
     }, ""},
    {"append_progress_file a.log progress_file b.log",
     [](State& e) { e.progress_path = "b.log"; e.s.append_progress = 1; }, ""},
    {"surf_check_diags surf_check_diags surf_chck_diags_all", [](State& e) { e.s.surf_check_diags = 4; }, ""},
    {"aq bq", [](State& e) { e.s.beautiful_quads = 1; e.s.any_quads = 0; }, ""},
    {"bq aq", [](State& e) { e.s.beautiful_quads = 0; e.s.any_quads = 1; }, ""},
    {"search_path a SEARCH_PATH b", [](State& e) { e.set_text(&S::search_path, "b"); }, ""},
    {"component wheel entity_list e.txt",
     [](State& e) { e.s.selection_mode = 4; e.set_text(&S::selection_name, "e.txt"); }, ""},
    {"ALT_MESSAGES_DIR msgs", [](State& e) { e.set_text(&S::alt_messages_dir, "msgs"); }, ""},
    {"PROGRESS_BAR_WR", [](State& e) { e.s.progress_bar = 21; }, ""},
    {"DEBUG", [](State& e) { e.s.debug = 1; }, ""},
    {"oFf_DiTtO", [](State& e) { e.s.off_ditto = 1; }, ""},
    {"DeV_dEbUg", [](State& e) { e.s.dev_debug = 1; }, ""},
    {"TAG_aLL_hOLES", [](State& e) { e.s.tag_holes = 3; e.s.remove_features = 1; }, ""},
    {"merge_sewn_edges", none, ""},
    {"draft", [](State& e) { e.s.draft_mode = 2; }, ""},
    // Mixed case outside the any-case words is ignored.
    {"Debug Progress_File x.log Bq -mf m.msk -MF m.msk Tag_holes", none, ""},
    // A word that passes a gate but is none of its members does nothing and
    // consumes nothing.
    {"componentX wheel", none, ""},
    {"componentX quiet", [](State& e) { e.s.quiet = 1; }, ""},
    {"MPROPS_off", none, ""},
    {"mprops_tolerance 5 quiet", [](State& e) { e.s.quiet = 1; }, ""},
    {"as_other x quiet", [](State& e) { e.s.quiet = 1; }, ""},
    {"strip_it quiet", [](State& e) { e.s.quiet = 1; }, ""},
    {"simplify_all 1 quiet", [](State& e) { e.s.quiet = 1; }, ""},
    {"remove_features_new", none, ""},
    {"REMOVE_FEATURES", none, ""},
    {"tAG_holes", none, ""},
    {"MAP_FONT_stroked f.map", [](State& e) { e.s.map_fonts = 1; }, ""},
    {"map_font_strokedX f.map", [](State& e) { e.s.map_fonts = 1; }, ""},
    {"x_assoc_y", none, ""},
    {"recontained", none, ""},
    // Unknown words are ignored silently.
    {"hello 5 -x quiet", [](State& e) { e.s.quiet = 1; }, ""},
    {"equip_id", [](State& e) { strcpy(e.s.equip_id, "in.stp"); }, ""},
    {"units inches quiet", [](State& e) { e.s.units_factor = 25.4; e.s.quiet = 1; }, ""},
    // A mask path and a value word that is itself a value word.
    {"mask -mF", [](State& e) { e.mask_path = "-mF"; }, ""},
    {"scale -mF m.msk",
     [](State& e) { e.mask_path = "m.msk"; }, "Error - Scale value invalid - -mF\n"},
};
// clang-format on

TEST_F(OptionParser, CommandLinesApplyTheirWordsInOrder) {
    // Each line starts from the defaults, and its effect states every change from them. Output is
    // compared exactly, so an empty expected output means no message at all.
    for (const LineCase& c : kLineCases) {
        SCOPED_TRACE(c.line);
        const std::string out = parse(c.line);
        State expected = defaults();
        c.effect(expected);
        EXPECT_TRUE(Same(expected, state()));
        EXPECT_EQ(out, eol(c.output));
        EXPECT_EQ(result_, 0);
    }
}

// Neither message ends its line, so the two run together. "entity_colour 1" fails on "subassy",
// which is not an integer and is left for the next step, where it gets no name. The console shows
// "...ignored" followed directly by "SUBASSY".
TEST_F(OptionParser, AMessageWithoutLineEndRunsOnIntoTheNext) {
    const std::string out = parse("entity_colour 1 subassy");
    EXPECT_EQ(out,
              "ENTITY_COLOUR command line argument specified requires 3 integer args [0-255] - "
              "ignoredSUBASSY command line argument specified with no name - ignored");
}

// After "Inbridge in.stp out.prt cops_data", word 4 is "cops.dat". cops_data_file must be that
// very word, not a copy of it.
TEST_F(OptionParser, CopsDataRefersToTheArgumentWordItself) {
    parse("cops_data cops.dat");
    ASSERT_EQ(argv_words_.size(), 5u);
    // Both sides are const char*, so EXPECT_EQ compares addresses: equal only when the record
    // points at argv_words_[4] itself.
    EXPECT_EQ(option_settings.cops_data_file, argv_words_[4].c_str());
}

// ---------------------------------------------------------------------------
// Numbers: decimal only, and clamped where an integer would overflow.

TEST_F(OptionParser, NumbersAreReadInDecimalOnly) {
    // A line that gives surf_check_tol a word, and the value the record then holds.
    struct Case {
        const char* line;
        double surf_check_tol;
    };
    // The peeked tolerance shows the real conversion of any word unchanged.
    const Case reals[] = {
        {"surf_check_tol 0x10", 0.0},    {"surf_check_tol 0X1p4", 0.0},
        {"surf_check_tol inf", 0.0},     {"surf_check_tol INFINITY", 0.0},
        {"surf_check_tol nan", 0.0},     {"surf_check_tol -nan", 0.0},
        {"surf_check_tol .5", 0.5},      {"surf_check_tol 5.", 5.0},
        {"surf_check_tol +2.5e1", 25.0}, {"surf_check_tol -1.5E-1x", -0.15},
        {"surf_check_tol 3e", 3.0},      {"surf_check_tol 3e+", 3.0},
        {"surf_check_tol 1,5", 1.0},     {"surf_check_tol ~~\t7", 7.0},
        {"surf_check_tol .", 0.0},       {"surf_check_tol -", 0.0},
        {"surf_check_tol 0x", 0.0},      {"surf_check_tol 1e-400", 0.0},
    };
    // surf_check_tol keeps whatever the real conversion returns, so each case exposes that
    // conversion. "0x10", "inf" and "nan" give 0. "-1.5E-1x" stops at the 'x' and gives -0.15.
    // "1,5" stops at the comma and gives 1. "1e-400" is below the smallest double and gives 0.
    for (const Case& c : reals) {
        SCOPED_TRACE(c.line);
        parse(c.line);
        EXPECT_EQ(option_settings.surf_check_tol, c.surf_check_tol);
    }
    // Hex, inf and nan are no positive reals.
    for (const char* word : {"0x10", "inf", "nan", "INF", "infinity", "0x1p4"}) {
        SCOPED_TRACE(word);
        EXPECT_EQ(parse(std::string("scale ") + word),
                  eol(std::string("Error - Scale value invalid - ") + word + "\n"));
        EXPECT_EQ(option_settings.scale_factor, 1000.0);
    }
}

// Integers that overflow 32 bits saturate: 2147483648 gives INT32_MAX and -2147483649 gives
// INT32_MIN. Only decimal is read: "0x10" stops at the 'x' and gives 0, "007" gives 7, and "--5"
// gives 0 because a second sign is no digit.
TEST_F(OptionParser, IntegersBeyond32BitsAreClamped) {
    struct Case {
        const char* line;
        int32_t max_errors;
    };
    const Case cases[] = {
        {"max_nerr 2147483647", INT32_MAX},
        {"max_nerr 2147483648", INT32_MAX},
        {"max_nerr 99999999999999999999999", INT32_MAX},
        {"max_nerr -2147483648", INT32_MIN},
        {"max_nerr -2147483649", INT32_MIN},
        {"max_nerr -99999999999999999999999", INT32_MIN},
        {"max_nerr +42", 42},
        {"max_nerr ~~42", 42},
        {"max_nerr 0x10", 0},
        {"max_nerr 007", 7},
        {"max_nerr --5", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        parse(c.line);
        EXPECT_EQ(option_settings.max_errors, c.max_errors);
    }
    // from clamps too: 3000000000 becomes INT32_MAX and is kept, since it is not negative.
    // -3000000000 clamps to INT32_MIN, is refused as negative with its word quoted in the message,
    // and from_id keeps -1, its value after the defaults step.
    parse("from 3000000000");
    EXPECT_EQ(option_settings.from_id, INT32_MAX);
    EXPECT_EQ(parse("from -3000000000"), eol("Error - FROM parameter invalid - -3000000000\n"));
    EXPECT_EQ(option_settings.from_id, -1);
}

// ---------------------------------------------------------------------------
// Fixed buffers are never overrun: a path that does not fit is refused, so
// that no cut path names another file; the input path is cut to fit
// equip_id, which nothing opens.

TEST_F(OptionParser, PathsThatDoNotFitTheirBufferAreRefused) {
    // 111 characters fit the 112-byte buffer with its terminator; 112 characters are one too many.
    const std::string fits_mask(kMaskPathSize - 1, 'm');
    const std::string long_mask(kMaskPathSize, 'm');
    // parse_words passes each path as a single argv word, however long.
    parse_words({"mask", fits_mask});
    EXPECT_EQ(std::string(mask_), fits_mask);
    // The long path is refused with a message, and mask_ stays as the defaults step emptied it.
    // "quiet" being applied shows the path word was still consumed and not read as an option.
    EXPECT_EQ(parse_words({"mask", long_mask, "quiet"}),
              eol("Error - 'mask' filename too long - ignored\n"));
    EXPECT_STREQ(mask_, "");
    EXPECT_EQ(option_settings.quiet, 1);  // the path was consumed all the same
    // A second mask word with a path that does not fit leaves the first, fitting path in the
    // buffer. The message names the word as typed, "-mF".
    EXPECT_EQ(parse_words({"-mF", fits_mask, "-mF", long_mask}),
              eol("Error - '-mF' filename too long - ignored\n"));
    EXPECT_EQ(std::string(mask_), fits_mask);

    const std::string fits_path(kProgressPathSize - 1, 'p');
    const std::string long_path(kProgressPathSize, 'p');
    parse_words({"progress_file", fits_path});
    EXPECT_EQ(std::string(progress_path), fits_path);
    strcpy(progress_path, kDefaultProgress);
    // A refused progress path keeps the default path and does not count as a missing value, so
    // completion_code stays 0. The following "noheader" is still applied, which shows the path was
    // consumed.
    EXPECT_EQ(parse_words({"PROGRESS_FILE", long_path, "noheader"}),
              eol("Error - 'progress_file' filename too long - ignored\n"));
    EXPECT_STREQ(progress_path, kDefaultProgress);
    EXPECT_EQ(option_settings.header, 0);
    EXPECT_EQ(completion_code, 0);
    // For append_progress_file a refused path also leaves append_progress at 0, so neither half of
    // the option takes effect.
    EXPECT_EQ(parse_words({"append_progress_file", long_path}),
              eol("Error - 'append_progress_file' filename too long - ignored\n"));
    EXPECT_STREQ(progress_path, kDefaultProgress);
    EXPECT_EQ(option_settings.append_progress, 0);

    // kEnvFileSize - 1 characters fit env_file, and kEnvFileSize characters are refused.
    const std::string fits_env(kEnvFileSize - 1, 'e');
    const std::string long_env(kEnvFileSize, 'e');
    parse_words({"env_file", fits_env});
    EXPECT_EQ(std::string(option_settings.env_file), fits_env);
    // After "e.txt" is stored, the refused long path leaves that earlier value in place.
    EXPECT_EQ(parse_words({"env_file", "e.txt", "env_file", long_env}),
              eol("Error - 'env_file' filename too long - ignored\n"));
    EXPECT_STREQ(option_settings.env_file, "e.txt");
}

TEST_F(OptionParser, TheInputPathIsCutToFitEquipId) {
    // An input path 40 characters longer than equip_id is cut to its first kEquipIdSize - 1
    // characters; unlike the option paths it is not refused. A path of exactly kEquipIdSize - 1
    // characters is kept whole.
    const std::string input(kEquipIdSize + 40, 'i');
    parse_argv({"Inbridge", input, "out.prt", "equip_id"});
    EXPECT_EQ(std::string(option_settings.equip_id), input.substr(0, kEquipIdSize - 1));
    const std::string fits(kEquipIdSize - 1, 'j');
    parse_argv({"Inbridge", fits, "out.prt", "equip_id"});
    EXPECT_EQ(std::string(option_settings.equip_id), fits);
}

TEST_F(OptionParser, WithoutAMaskBufferTheMaskPathIsConsumedAndDropped) {
    // Built by hand to pass a null mask buffer and a null usage line. argc is 6, so the option
    // words are "mask", "quiet" and "mask".
    std::vector<const char*> argv = {"Inbridge", "in.stp", "out.prt", "mask", "quiet", "mask"};
    StdoutCapture capture;
    // The first "mask" consumes "quiet" as its path and drops it, since there is no buffer, so
    // quiet stays 0. The last "mask" has no value and prints its message.
    EXPECT_EQ(parse_options(static_cast<int32_t>(argv.size()), argv.data(), nullptr, nullptr), 0);
    EXPECT_EQ(capture.finish(), eol("MASK option specified with no file defined\n"));
    EXPECT_EQ(option_settings.quiet, 0);
}

// The files that option words name are taken from the command line itself:
// each value as written, refused or not, and only where the word took it.
TEST_F(OptionParser, FilesOfOptionWordsAreTheWordsAsWritten) {
    // 120 characters exceed the 111 that the mask buffer holds, so this path is always refused.
    const std::string long_mask(120, 'm');
    struct Case {
        std::vector<std::string> words;
        std::vector<std::pair<std::string, std::string>> files;  // role, path
    };
    // Each case gives the words and the role/path pairs expected in option_files. All three mask
    // spellings report the role "mask". The long mask path is listed although refused, and the
    // long progress path is not listed at all. In the last case, "progress_file" takes "mask" as
    // its value. "cops_data" and "as_command" name no file. "map_font_strokedx" is no table word,
    // and upper-case ASSEMBLY_INFO_FILE is rejected, as the word accepts only its written form.
    // The final "mask" has no value.
    const Case cases[] = {
        {{"mask", "a.msk", "MASK", "b.msk", "-mF", "c.msk"},
         {{"mask", "a.msk"}, {"mask", "b.msk"}, {"mask", "c.msk"}}},
        {{"env_file", "s.env", "MAP_FONT_STROKED", "f.map", "as_update_file", "u.txt",
          "assembly_info_file", "i.txt", "material_mapping_file", "m.txt", "attributes_file",
          "t.txt"},
         {{"env_file", "s.env"},
          {"map_font_stroked", "f.map"},
          {"as_update_file", "u.txt"},
          {"assembly_info_file", "i.txt"},
          {"material_mapping_file", "m.txt"},
          {"attributes_file", "t.txt"}}},
        {{"mask", long_mask, "progress_file", long_mask}, {{"mask", long_mask}}},
        // Words that name no file, or whose value another word took.
        {{"progress_file", "mask", "cops_data", "c.dat", "as_command", "x", "map_font_strokedx",
          "f.map", "ASSEMBLY_INFO_FILE", "i.txt", "mask"},
         {}},
    };
    // option_files is rebuilt by each parse, so after a case only that case's words are listed, in
    // command-line order.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.words.front());
        parse_words(c.words);
        std::vector<std::pair<std::string, std::string>> files;
        for (const OptionFile& file : option_files)
            files.emplace_back(file.role, file.path);
        EXPECT_EQ(files, c.files);
    }
    // The mask that did not fit its buffer is still the word itself.
    parse_words({"mask", long_mask});
    EXPECT_STREQ(mask_, "");
    ASSERT_EQ(option_files.size(), 1u);
    // Pointer equality: the listed path is argv word 4, the path as written, not the buffer's
    // copy.
    EXPECT_EQ(option_files[0].path, argv_words_[4].c_str());
    // The usage path names no file.
    parse_argv({"Inbridge", "mask"});
    EXPECT_TRUE(option_files.empty());
}

}  // namespace
