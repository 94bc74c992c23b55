// The entity and layer mask: one flag for each of 32 entity kinds and one for
// each of the layers 0 to 1024, set from a mask file of ON and OFF lines
// (read_mask_file) and shown in the options table (print_mask_table). Neither
// converter reads a mask file, so there the flags keep their start values,
// all 0.
//
// A mask file line is split into words at blanks. Its first word begins ON
// or OFF (upper or lower case); its second says what is set: ALL (with an
// optional third word ENT, LAY or DRA), LAY followed by layer numbers and
// ranges such as 1-5,7 9, an entity keyword (POI, LIN, ARC, CON, CUR, SUR,
// FAC, SOL, BREP, DIM, TEXT, AXI) or NOSHOW. Other lines are ignored.
//
// The flags are process-wide; nothing guards them.
#ifndef BRIDGES_OPTIONS_MASK_H
#define BRIDGES_OPTIONS_MASK_H

#include <cstdint>

// Index 0 names no kind; 1 to 32 the entity kinds.
constexpr int kEntityMaskSize = 33;
constexpr int kLayerCount = 1025;

extern int32_t entity_mask[kEntityMaskSize];
extern int32_t layer_mask[kLayerCount];
// The NOSHOW setting of the last mask file read.
extern int32_t noshow;
// 1 after read_mask_file opened a file, 0 after a call with an empty path.
extern int32_t mask_file_used;

// Sets every flag to 1 and noshow to 0, then applies the mask file at path
// (none or empty: no file). 0 when there is no file or it was read; -1 when
// it cannot be opened, after writing "    Mask file defined - cannot be opened
// => %s\n" to standard output. Reading ends at the end of the file or at a
// read error. May set option_settings.draft_mode to 0 (line ON ALL DRA...).
int32_t read_mask_file(const char* path);

// Empties dst, then copies into it lengths[index] characters of text from
// starts[index] on (fewer when the text ends first), and terminates it. dst
// must hold lengths[index] + 1 bytes; a negative start or length copies
// nothing.
void copy_indexed_substring(int32_t index, const int32_t* starts, const int32_t* lengths,
                            const char* text, char* dst);

// Sets flags[i] to 1 for every number i with 0 <= i < count that text names,
// and every other of the count flags to 0. Numbers are decimal, single or as
// ranges first-last, separated by blanks or commas; other characters are
// passed over. Numbers past 32 bits, and ranges of any size, cost no more than
// the count flags. None for text names nothing.
void parse_number_ranges(const char* text, int32_t count, int32_t* flags);

// Writes the mask table through print_option_line: each entity kind ON or
// OFF, and with mask_print_mode 2 the layer flags, 25 to a row.
void print_mask_table();

#endif
