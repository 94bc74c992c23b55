// The options table's frame and its rows for a command line without option
// words, as the progress file gets them in plain mode ("\n" for each line
// end), shared by the options table's tests and the end-to-end tests.
#ifndef BRIDGES_TESTS_OPTIONS_TABLE_TEXTS_H
#define BRIDGES_TESTS_OPTIONS_TABLE_TEXTS_H

inline constexpr char kSystemLines[] = "\n  System Information   : Windows\n";
inline constexpr char kHead[] =
    "\n"
    "+-----------------------------------------------------------------------+\n"
    "|     Print of Selected and Default Options                             |\n"
    "+-----------------------------------------------------------------------+\n"
    "| Option        | Value              | Description                      |\n"
    "+---------------+--------------------+----------------------------------+\n";
inline constexpr char kTail[] =
    "+---------------+--------------------+----------------------------------+\n\n";

// The rows of a command line without option words.
inline constexpr char kNoOptionRows[] =
    "| concat_assy   | OFF                | Assy toplevel name NOT prefixed  |\n"
    "| delete_parts  | OFF                | Use pre-existing assembly parts  |\n"
    "| Polys to tris | ON                 | Convert polygons to tristrips    |\n"
    "| create_       | OFF                | Dont create material entities -  |\n"
    "| materials     |                    | store colours on solids          |\n"
    "| remove_axis_  | OFF                | Remove groups with axis systems  |\n"
    "| system_groups |                    |                                  |\n";

#endif
