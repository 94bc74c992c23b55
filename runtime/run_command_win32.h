// The child-process runner: starts one command line as a child process with
// the caller's inheritable handles, environment, current folder and console,
// waits for it without a time limit and returns its exit code, or a code of
// its own when the start or the wait fails:
//   101 to 105  the child did not start (table in runner_start_failure);
//   107, 109    the wait ended abandoned or timed out;
//   the platform's last-error number, or 1 when that is 0, when the wait
//               failed or the exit code could not be read;
//   1           the caller did not wait and the child started.
// A child may exit with one of these numbers itself; callers test for 0 only.
//
// run_command reports its failures, and a non-zero result, through
// print_error, and only while the progress file is open. The command line is
// handed to the platform unchanged: the callers join words that
// check_child_words (child_words.h) has passed, each in double quotes.
//
// No result is kept between calls; every handle a call opens is closed before
// it returns.
#ifndef BRIDGES_RUNTIME_RUN_COMMAND_WIN32_H
#define BRIDGES_RUNTIME_RUN_COMMAND_WIN32_H

#include <cstdint>

class StrList;

// show_window 0 hides the child's window; no_wait non-zero returns 1 as soon
// as the child has started. A none command line fails to start.
uint32_t run_command(const char* command_line, int show_window, int no_wait);

// As run_command, with the child's standard output read through a pipe and
// copied to the caller's standard-output handle, chunk by chunk as each read
// gives it. A chunk that begins with one of `prefixes` (a list ended by a none
// entry; none, or a none first entry, for no list) is dropped. With no_wait
// non-zero no pipe is made and nothing is read. Failures of the pipe set-up go
// through print_debug. The runner's messages go through print_error while the
// progress file is open, else to the console when show_window is non-zero,
// else nowhere; a child that ended then also adds its exit-code lines to the
// console. The caller's standard-output handle is always restored and both
// pipe ends closed before it returns.
uint32_t run_command_captured(const char* command_line, int show_window, int no_wait,
                              const char* const* prefixes);

// Joins `list` with every item in double quotes and one blank between items
// and runs the line with run_command. Takes over the list, which must come
// from new, and deletes it in every case. 0 when no item has a text (nothing
// is started), else run_command's result. A none list gives 0.
int run_command_list(StrList* list, int show_window, int no_wait);

// The two steps that settle a result, shared by both runners and open to the
// tests, since a real child seldom makes the start or the wait fail in each
// way. `console` non-zero sends the messages to standard output while no
// progress file is open (the captured runner with its window shown).

// Reports a failed start with the platform's `last_error` and gives its code:
//   2 -> 104, 7 -> 102, 8 -> 105, 22 -> 103, 12 and any other -> 101.
// `with_number` zero leaves the number out of the "Unknown return" line.
uint32_t runner_start_failure(uint32_t last_error, int console, int with_number);

// Settles a read of the exit code (`read` non-zero when GetExitCodeProcess
// succeeded, having given `exit_code`): that code, or else the last-error
// number, 1 when that is 0; with the exit-code lines on the console.
uint32_t runner_exit_code_outcome(int read, uint32_t exit_code, int console);

// Settles the outcome of WaitForSingleObject (`wait_result`) on `process` (a
// process handle): the exit code, 107, 109, or the last-error number (1 when
// that is 0), with the messages of each outcome. Does not close `process`.
uint32_t runner_wait_outcome(uint32_t wait_result, void* process, int console);

#endif
