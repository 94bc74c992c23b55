// Process information from the platform's process list and memory counters,
// and a memory-usage log that appends one line per call to a fixed file: the
// own process's working set at a labelled point, and its change against a
// baseline. Neither converter calls them; the library that both link offers
// them.
//
// Process ids are signed 32-bit; -1 stands for the own process. Nothing here
// reports through the progress file or the message printers.
//
// Ownership: process_exe_name and wide_to_code_page give a new malloc block
// that the caller frees with free(). The memory-log state below is
// process-wide and unguarded; only memlog_write (and memlog_write_to, its
// body) writes it.
#ifndef BRIDGES_RUNTIME_PROCESS_INFO_WIN32_H
#define BRIDGES_RUNTIME_PROCESS_INFO_WIN32_H

#include <cstdint>
#include <cstdio>

// The working set of the own process in whole megabytes (the remainder
// dropped); 0 when the platform cannot tell.
uint32_t process_working_set_mb();

// New heap text: the executable file name of process `pid` as the process
// list gives it, in the process code page, with a blank for each character
// that the code page cannot show. The name comes whole, however many bytes
// its code-page form takes. None when the process is not found, no process
// list can be had, the name cannot be converted or memory runs out.
char* process_exe_name(int32_t pid);

// 1 with the id of the parent of process `pid` stored in *parent; 0 when the
// process is not found or no process list can be had, *parent untouched then.
// A none parent gives 0.
int process_parent_id(int32_t pid, int32_t* parent);

// --- Memory-usage log ---

// The log's fixed path. Its folder is never created.
extern const char* const kMemlogPath;

extern FILE* memlog_fp;             // the log while a line is written; none otherwise
extern int32_t memlog_baseline_mb;  // working set at the last baseline call, 0 at start
extern int32_t memlog_total_mb;     // sum of the deltas written since start or reset

// Mode -1 sets the baseline and the total to 0 and opens and writes nothing.
// Mode 0 measures the working set m, adds m - baseline to the total and
// writes "\tMEM USAGE %s -  %dMeg delta %dMeg Totol Usage %dMeg\n" (label, m,
// the delta, the new total). Any other mode makes m the baseline and writes
// "MEM USAGE %s -  %dMeg \n" (label, m). The line is appended to the log in
// text mode, the file opened for it and closed after it; when the log cannot
// be opened the same text goes to standard output. 0, or the number of
// characters printed when the line went to standard output. A none label
// counts as the empty text.
int memlog_write(const char* label, int mode);

// memlog_write on the log at `path`, with `measure` giving the working set in
// megabytes after the log is opened; a none path acts as a log that cannot be
// opened. Open to the tests, which need chosen sizes and a log of their own.
int memlog_write_to(const char* path, const char* label, int mode, uint32_t (*measure)());

// The conversion that process_exe_name makes, open to the tests for code
// pages other than the process's: new heap text holding the first `length`
// UTF-16 units of `wide` in `code_page` (0 for the process code page),
// terminated, with a blank for each character that the code page cannot show
// (UTF-8 shows them all). Never cut: none when the conversion fails in any
// part, `wide` is none, `length` is negative or memory runs out.
char* wide_to_code_page(const wchar_t* wide, int length, unsigned code_page);

#endif
