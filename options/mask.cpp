#include "options/mask.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "options/decimal_numbers.h"
#include "options/option_settings.h"
#include "options/options_print.h"
#include "report/printers.h"

int32_t entity_mask[kEntityMaskSize] = {};
int32_t layer_mask[kLayerCount] = {};
int32_t noshow = 0;
int32_t mask_file_used = 0;

namespace {

// One row of the mask table: the name shown and the flag it shows.
struct MaskTableRow {
    const char* name;
    int32_t flag;
};

// Comp_crv and COMP_CRV both show flag 31.
const MaskTableRow kMaskTableRows[] = {
    {"Point", 1},     {"Line", 2},      {"Arc", 3},        {"Conic", 4},       {"Curve", 5},
    {"Comp_crv", 31}, {"Surface", 6},   {"Face", 7},       {"Solid", 8},       {"Csg", 9},
    {"Axis", 10},     {"Brep", 11},     {"Dpoint", 12},    {"Dline", 13},      {"Dcircle", 14},
    {"Daxis", 15},    {"Dellipse", 16}, {"Dparabola", 17}, {"Dhyperbola", 18}, {"Pipe", 19},
    {"Draw", 20},     {"View", 21},     {"Isol", 22},      {"Dcurve", 23},     {"Dimension", 24},
    {"Dtext", 25},    {"Text", 26},     {"Skin", 27},      {"CST", 28},        {"GPR", 29},
    {"STR", 30},      {"COMP_CRV", 31}, {"GROUP", 32},
};

// A mask file line is read in pieces of at most this many characters.
constexpr int kLineSize = 80;
// A line of 79 characters holds at most 79 words.
constexpr int kMaxWords = kLineSize - 1;
constexpr int kLayersPerRow = 25;

enum class MaskForm : uint8_t { kAll, kLayers, kEntity, kNoshow };

// The second word of a line, tried in this order; the first match decides.
struct MaskKeyword {
    const char* word;  // upper case; the same in lower case matches too
    MaskForm form;
    int32_t entity;  // for kEntity
};
const MaskKeyword kMaskKeywords[] = {
    {"ALL", MaskForm::kAll, 0},       {"LAY", MaskForm::kLayers, 0},
    {"POI", MaskForm::kEntity, 1},    {"LIN", MaskForm::kEntity, 2},
    {"ARC", MaskForm::kEntity, 3},    {"CON", MaskForm::kEntity, 4},
    {"CUR", MaskForm::kEntity, 5},    {"SUR", MaskForm::kEntity, 6},
    {"FAC", MaskForm::kEntity, 7},    {"SOL", MaskForm::kEntity, 8},
    {"BREP", MaskForm::kEntity, 11},  {"DIM", MaskForm::kEntity, 24},
    {"TEXT", MaskForm::kEntity, 26},  {"AXI", MaskForm::kEntity, 10},
    {"NOSHOW", MaskForm::kNoshow, 0},
};

struct Words {
    int32_t count = 0;
    int32_t starts[kLineSize];
    int32_t lengths[kLineSize];
};

char lower_ascii(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

bool is_digit(char c) {
    return c >= '0' && c <= '9';
}

// The word begins with the keyword written all in upper or all in lower case.
bool begins_with(const char* word, const char* upper) {
    size_t n = strlen(upper);
    if (strncmp(word, upper, n) == 0)
        return true;
    for (size_t i = 0; i < n; i++) {
        if (word[i] != lower_ascii(upper[i]))
            return false;
    }
    return true;
}

const MaskKeyword* find_keyword(const char* word) {
    for (const MaskKeyword& keyword : kMaskKeywords) {
        if (begins_with(word, keyword.word))
            return &keyword;
    }
    return nullptr;
}

// Splits at blanks: a run of k characters up to a blank is a word, except
// that one character alone is passed over; a word that reaches the end of
// the line loses its last character (the newline). So every blank after the
// first, and the blank after a one-character word, gives an empty word.
Words split_words(const char* line) {
    Words words;
    int32_t n = static_cast<int32_t>(strlen(line));
    for (int32_t p = 0; p < n && words.count < kMaxWords;) {
        int32_t k = 0;
        while (p + k < n && line[p + k] != ' ')
            k++;
        if (k == 1) {
            p++;
            continue;
        }
        words.starts[words.count] = p;
        words.lengths[words.count] = p + k == n ? k - 1 : k;
        words.count++;
        p += k + 1;
    }
    return words;
}

void set_all(int32_t* flags, int count, int32_t value) {
    for (int i = 0; i < count; i++)
        flags[i] = value;
}

void apply_all_line(const Words& words, const char* line, int32_t value) {
    if (words.count == 2) {
        set_all(entity_mask, kEntityMaskSize, value);
        set_all(layer_mask, kLayerCount, value);
        return;
    }
    char third[kLineSize];
    copy_indexed_substring(2, words.starts, words.lengths, line, third);
    if (begins_with(third, "ENT")) {
        set_all(entity_mask, kEntityMaskSize, value);
    } else if (begins_with(third, "LAY")) {
        set_all(layer_mask, kLayerCount, value);
    } else if (begins_with(third, "DRA")) {
        option_settings.draft_mode = 0;  // for ON and OFF alike
    }
}

void apply_mask_line(const char* line) {
    Words words = split_words(line);
    if (words.count < 2)
        return;
    char word[kLineSize];
    copy_indexed_substring(0, words.starts, words.lengths, line, word);
    int32_t value;
    if (begins_with(word, "ON")) {
        value = 1;
    } else if (begins_with(word, "OFF")) {
        value = 0;
    } else {
        return;
    }
    copy_indexed_substring(1, words.starts, words.lengths, line, word);
    const MaskKeyword* keyword = find_keyword(word);
    if (!keyword)
        return;
    switch (keyword->form) {
        case MaskForm::kAll:
            apply_all_line(words, line, value);
            break;
        case MaskForm::kLayers:
            if (words.count >= 3) {
                int32_t named[kLayerCount];
                parse_number_ranges(line + words.starts[2], kLayerCount, named);
                for (int j = 0; j < kLayerCount; j++) {
                    if (named[j])
                        layer_mask[j] = value;
                }
            }
            break;
        case MaskForm::kEntity:
            entity_mask[keyword->entity] = value;
            break;
        case MaskForm::kNoshow:
            noshow = value;
            break;
    }
}

// Positions in text[0..n): the first at or after p that holds one of chars,
// or n.
size_t next_of(const char* text, size_t p, size_t n, const char* chars) {
    while (p < n && !strchr(chars, text[p]))
        p++;
    return p;
}

size_t next_digit(const char* text, size_t p, size_t n) {
    while (p < n && !is_digit(text[p]))
        p++;
    return p;
}

// The number whose digits start at p (clamped to 32 bits); p moves past
// them.
int32_t read_number(const char* text, size_t* p, size_t n) {
    int32_t value = decimal_int(text + *p);
    while (*p < n && is_digit(text[*p]))
        (*p)++;
    return value;
}

// Marks first to last, only within the count flags: a huge range costs no
// more than the flags it can reach.
void mark_range(int32_t first, int32_t last, int32_t count, int32_t* flags) {
    int32_t low = first < 0 ? 0 : first;
    int32_t high = last < count - 1 ? last : count - 1;
    for (int32_t i = low; i <= high; i++)
        flags[i] = 1;
}

void print_entity_row(const MaskTableRow& row) {
    std::string format = std::string("| ") + row.name;
    format.resize(16, ' ');
    format += "| %s                |                                  |\n";
    print_option_line(format.c_str(), entity_mask[row.flag] ? "ON " : "OFF");
}

void print_layer_row(int first) {
    print_option_line("| Layer %3d-%3d |", first, first + kLayersPerRow);
    for (int c = 0; c < kLayersPerRow; c++) {
        // Every fifth cell is marked with a dot.
        if (c != 0 && c % 5 == 0) {
            print_option_line(".");
        } else {
            print_option_line(" ");
        }
        print_option_line("%d", static_cast<int>(layer_mask[first + c]));
    }
    print_option_line("     |\n");
}

}  // namespace

int32_t read_mask_file(const char* path) {
    set_all(entity_mask, kEntityMaskSize, 1);
    set_all(layer_mask, kLayerCount, 1);
    noshow = 0;
    if (!path || !*path) {
        mask_file_used = 0;
        return 0;
    }
    FILE* fp = fopen(path, "r");
    if (!fp) {
        printf("    Mask file defined - cannot be opened => %s\n", path);
        fflush(stdout);
        return -1;
    }
    mask_file_used = 1;
    char line[kLineSize];
    while (fgets(line, sizeof line, fp))
        apply_mask_line(line);
    fclose(fp);
    return 0;
}

void copy_indexed_substring(int32_t index, const int32_t* starts, const int32_t* lengths,
                            const char* text, char* dst) {
    if (!dst)
        return;
    dst[0] = '\0';
    if (index < 0 || !starts || !lengths || !text)
        return;
    int32_t start = starts[index];
    int32_t length = lengths[index];
    if (start < 0 || length <= 0)
        return;
    size_t available = strlen(text);
    if (static_cast<size_t>(start) >= available)
        return;
    size_t copied = available - start < static_cast<size_t>(length) ? available - start
                                                                    : static_cast<size_t>(length);
    memcpy(dst, text + start, copied);
    dst[copied] = '\0';
}

void parse_number_ranges(const char* text, int32_t count, int32_t* flags) {
    if (!flags)
        count = 0;
    for (int32_t i = 0; i < count; i++)
        flags[i] = 0;
    if (!text)
        return;
    size_t n = strlen(text);
    size_t p = next_digit(text, 0, n);
    while (p < n) {
        int32_t first = read_number(text, &p, n);
        int32_t last = first;
        p = next_of(text, p, n, " ,-");
        // After a blank, a comma or hyphen still joins the number to what
        // follows it.
        while (p < n) {
            if (text[p] == ',') {
                p++;
                break;
            }
            if (text[p] == '-') {
                p = next_digit(text, p + 1, n);
                if (p < n) {
                    last = read_number(text, &p, n);
                    p = next_of(text, p, n, " ,-") + 1;
                }
                break;
            }
            p = next_of(text, p + 1, n, ",-0123456789");
            if (p < n && is_digit(text[p]))
                break;
        }
        mark_range(first, last, count, flags);
        if (p >= n)
            break;
        p = next_digit(text, p, n);
    }
}

void print_mask_table() {
    print_option_line(
        "+-Mask-Entity---+-Mask-State---------+----------------------------------+\n");
    for (const MaskTableRow& row : kMaskTableRows)
        print_entity_row(row);
    print_option_row(kOptionsColumnRule);
    if (option_settings.mask_print_mode != 2)
        return;
    for (int first = 0; first < kLayerCount; first += kLayersPerRow)
        print_layer_row(first);
    print_option_row(kOptionsColumnRule);
}
