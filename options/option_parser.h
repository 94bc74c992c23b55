// The translator option parser: turns a converter's command line into
// option_settings. Both mains call it once at start-up, after the program
// identity is set (program_code and the default progress_path) and before the
// progress file is opened.
//
// Its messages go straight to standard output, whatever the report gates say
// (this call is what sets them); a few end without a line end, so that the
// next console output continues that line.
#ifndef BRIDGES_OPTIONS_OPTION_PARSER_H
#define BRIDGES_OPTIONS_OPTION_PARSER_H

#include <cstdint>
#include <vector>

// Size of the mask path buffer that the caller owns: at most 111 characters
// and the terminator.
constexpr int kMaskPathSize = 112;

// argc and argv as main received them: word 0 the program, word 1 the input
// path, word 2 the output path, the option words after them. argv holds argc
// terminated words, none of them none, and outlives the process's use of
// option_settings (cops_data_file points into it).
//
// With fewer than three words: writes `usage`, the calling program's usage
// line (nothing for none), and returns 1; nothing else changes, so every
// field keeps its value at program start and mask_path is left as it was.
//
// Otherwise returns 0 after it has:
// - emptied mask_path, and set completion_code, error_count and xml_section
//   to 0;
// - given every field of option_settings its default, freeing the owned texts
//   of an earlier call;
// - applied the option words in order. It may replace progress_path
//   ("progress_file", "append_progress_file") and sets completion_code to 1
//   when one of nine options lacks its value.
//
// mask_path: a buffer of kMaskPathSize bytes that receives the path given
// after "mask" or "-mF"; none is allowed, and then such a path is consumed
// and dropped. A path that does not fit a fixed buffer (mask_path,
// progress_path, env_file) is refused with a message and the buffer keeps
// its text; the input path is cut to fit equip_id.
//
// The owned texts of option_settings are heap copies (malloc) that the record
// keeps until the next call, or option_settings_apply_defaults, frees them.
//
// Every file that an option word names goes to option_files, refused or not.
int32_t parse_options(int32_t argc, const char* const* argv, char* mask_path, const char* usage);

// A file that an option word names: its role in messages (the option word,
// "mask" for both mask words) and the word after the option as the command
// line gives it, a pointer into parse_options' argv.
struct OptionFile {
    const char* role;
    const char* path;
};

// The files that the option words of the last parse_options call name, in
// command-line order. Each is taken as written, also one that the parser
// refused as too long for its buffer: the stages get the word all the same.
// Empty after the usage path.
extern std::vector<OptionFile> option_files;

// The role of `word` when it is a word of the option table that names a file,
// in any letter case ("Env_File" gives "env_file"); none otherwise. The
// parser keeps its own case rules, but the stages get every word and may take
// any spelling.
const char* file_word_role(const char* word);

#endif
