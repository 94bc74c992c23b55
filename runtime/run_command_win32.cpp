/*
 * Starts one command line as a child process through CreateProcessA and turns each way the start,
 * the wait or the exit-code read can end into a single number, which every runner returns.
 * run_command and run_command_captured share startup_record, start_child and close_process. The
 * captured runner first points the process's standard-output handle at a pipe so the child
 * inherits it. It then restores the handle, closes its own write end, and drains the read end
 * through drops_chunk before waiting. runner_message consults the shared progress_fp on each call,
 * and every last-error number is read before anything is printed or freed.
 */
#include "runtime/run_command_win32.h"

#include <windows.h>

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "report/printers.h"
#include "report/report_state.h"
#include "runtime/strlist.h"

namespace {

// Each ReadFile asks for at most this many bytes. Whatever one read returns is the unit that
// drops_chunk judges, so a longer write from the child may arrive as several chunks.
constexpr DWORD kChunkSize = 4096;

// Through print_error while the progress file is open; otherwise on the
// console when `console` is non-zero; otherwise nowhere.
void runner_message(int console, const char* format, ...) BRIDGES_PRINTF_FORMAT(2, 3);

void runner_message(int console, const char* format, ...) {
    va_list args;
    va_start(args, format);
    // The progress file takes precedence over the console, so a caller passing console non-zero
    // still writes nothing to standard output while progress_fp is set.
    if (progress_fp) {
        vprint_error(format, args);
    } else if (console) {
        vprintf(format, args);
        fflush(stdout);
    }
    va_end(args);
}

// A failure must never read as success, so a last-error number of 0 gives 1.
uint32_t last_error_or_1() {
    // A failure that left the last-error number at 0 gives 1 here, so it can never read as
    // success.
    DWORD error = GetLastError();
    return error ? error : 1;
}

// With show_window non-zero the record is all zero apart from cb, so the child gets the default
// window behaviour. Zero asks for a hidden window through STARTF_USESHOWWINDOW.
STARTUPINFOA startup_record(int show_window) {
    STARTUPINFOA startup;
    memset(&startup, 0, sizeof startup);
    startup.cb = sizeof startup;
    if (!show_window) {
        startup.dwFlags = STARTF_USESHOWWINDOW;
        startup.wShowWindow = SW_HIDE;
    }
    return startup;
}

// CreateProcessA may write into the command line, so it gets a copy. Gives
// the last-error number of the failed start, or 0 when the child started.
DWORD start_child(const char* command_line, STARTUPINFOA* startup, PROCESS_INFORMATION* process) {
    // The record is zeroed before any early return, so a failed start leaves no stale handles in
    // it.
    memset(process, 0, sizeof *process);
    // No command line names no program; some platforms fault on it instead of
    // failing, so it fails here as an invalid argument.
    if (!command_line)
        return ERROR_INVALID_PARAMETER;
    size_t size = strlen(command_line) + 1;
    char* line = static_cast<char*>(malloc(size));
    if (!line)
        return ERROR_NOT_ENOUGH_MEMORY;
    memcpy(line, command_line, size);
    // Passing TRUE lets the child inherit this process's inheritable handles. Without
    // STARTF_USESTDHANDLES it takes the standard handles the process holds at this moment, which
    // is how the captured runner's pipe reaches it.
    BOOL started = CreateProcessA(nullptr, line, nullptr, nullptr, TRUE, 0, nullptr, nullptr,
                                  startup, process);
    // The error is read before free, so nothing in between can change the last-error number.
    DWORD error = started ? 0 : GetLastError();
    free(line);
    if (!started && error == 0)
        error = ERROR_INVALID_FUNCTION;  // never read as started
    return error;
}

void close_process(PROCESS_INFORMATION* process) {
    CloseHandle(process->hProcess);
    CloseHandle(process->hThread);
}

// Only the start of the chunk is compared. A prefix that is an empty string matches every chunk,
// because zero bytes are compared.
bool drops_chunk(const char* chunk, DWORD length, const char* const* prefixes) {
    // A null list drops nothing. A list whose first entry is null ends the loop at once with the
    // same result.
    if (!prefixes)
        return false;
    for (; *prefixes; prefixes++) {
        size_t n = strlen(*prefixes);
        // A chunk shorter than the prefix cannot begin with it.
        if (n <= length && memcmp(chunk, *prefixes, n) == 0)
            return true;
    }
    return false;
}

// Copies what the child writes into the pipe to `out`, chunk by chunk, until
// every writer has closed the pipe or a write fails.
void drain_pipe(HANDLE read_end, HANDLE out, const char* const* prefixes) {
    char chunk[kChunkSize];
    DWORD got = 0;
    // The loop ends when ReadFile fails, which happens once every write end is closed, or when a
    // read returns zero bytes. A dropped chunk is skipped whole, along with any text after the
    // prefix.
    while (ReadFile(read_end, chunk, kChunkSize, &got, nullptr) && got > 0) {
        if (drops_chunk(chunk, got, prefixes))
            continue;
        DWORD written = 0;
        // A failed write ends the copy, and the remaining output is left unread.
        if (!WriteFile(out, chunk, got, &written, nullptr))
            break;
    }
}

}  // namespace

uint32_t runner_start_failure(uint32_t last_error, int console, int with_number) {
    // 101 is the result for 12 and for any number the switch does not return on.
    uint32_t code = 101;
    switch (last_error) {
        case 2:
            runner_message(console,
                           "Error: CreateProcess: In conversion File or path is not found\n");
            return 104;
        case 7:
            runner_message(
                console, "Error: CreateProcess: In conversion Argument list exceeds 1024 bytes\n");
            return 102;
        case 8:
            runner_message(console,
                           "Error: CreateProcess: In conversion Specified file is not executable "
                           "or has invalid executable-file format\n");
            return 105;
        case 12:
            runner_message(console,
                           "Error: CreateProcess: In conversion Not enough memory is available to "
                           "execute new process\n");
            // Unlike the other cases, 12 falls through to the "Unknown return" line. For example,
            // 12 with with_number 1 gives two lines and 101.
            break;
        case 22:
            runner_message(console,
                           "Error: CreateProcess: In conversion mode argument is invalid\n");
            return 103;
        default:
            break;
    }
    if (with_number) {
        runner_message(console, "Error: CreateProcess: Unknown return %d\n",
                       static_cast<int>(last_error));
    } else {
        runner_message(console, "Error: CreateProcess: Unknown return\n");
    }
    return code;
}

uint32_t runner_exit_code_outcome(int read, uint32_t exit_code, int console) {
    // The last-error number is taken before printf can overwrite it.
    uint32_t result = read ? exit_code : last_error_or_1();
    // These lines appear only on the console and without a progress file, even on a successful
    // read. For example, read 1 with exit_code 7 prints "GetExitCodeProcess:1 7".
    if (console && !progress_fp) {
        printf("=======================> GetExitCodeProcess:%d %d\n", read ? 1 : 0,
               static_cast<int>(exit_code));
        if (!read)
            printf("=======================> GetLastError:%d\n", static_cast<int>(result));
        fflush(stdout);
    }
    return result;
}

uint32_t runner_wait_outcome(uint32_t wait_result, void* process, int console) {
    switch (wait_result) {
        case WAIT_OBJECT_0: {
            DWORD exit_code = 0;
            // The handle arrives as void* and is cast back. If the read fails, the last-error
            // number it leaves is used by runner_exit_code_outcome.
            BOOL read = GetExitCodeProcess(static_cast<HANDLE>(process), &exit_code);
            return runner_exit_code_outcome(read ? 1 : 0, exit_code, console);
        }
        case WAIT_ABANDONED:
            runner_message(console, "Error: WaitForSingleObject: Wait Abandoned\n");
            return 107;
        case WAIT_TIMEOUT:
            runner_message(console, "Error: WaitForSingleObject: Time out\n");
            return 109;
        default: {
            // The number is read before the message is printed, since printing could change it.
            uint32_t result = last_error_or_1();
            runner_message(console, "Error: WaitForSingleObject: Failed\n");
            return result;
        }
    }
}

uint32_t run_command(const char* command_line, int show_window, int no_wait) {
    STARTUPINFOA startup = startup_record(show_window);
    PROCESS_INFORMATION process;
    DWORD error = start_child(command_line, &startup, &process);
    // Messages always use console 0 here, so they reach only the progress file, and the
    // start-failure line includes the number.
    if (error)
        return runner_start_failure(error, 0, 1);
    if (no_wait) {
        close_process(&process);
        // Closing the handles does not end the child, which goes on running after this returns.
        return 1;
    }
    DWORD wait_result = WaitForSingleObject(process.hProcess, INFINITE);
    uint32_t result = runner_wait_outcome(wait_result, process.hProcess, 0);
    close_process(&process);
    // A child's own non-zero exit code is reported here the same way as the runner's own codes.
    if (result)
        runner_message(0, "Error: Subprocess failed - %d\n", static_cast<int>(result));
    return result;
}

uint32_t run_command_captured(const char* command_line, int show_window, int no_wait,
                              const char* const* prefixes) {
    STARTUPINFOA startup = startup_record(show_window);
    HANDLE saved_stdout = nullptr;
    HANDLE write_end = nullptr;
    HANDLE read_end = nullptr;
    if (!no_wait) {
        // Both pipe ends are created inheritable. The read end is then replaced by a
        // non-inheritable duplicate, and only the write end is meant for the child.
        SECURITY_ATTRIBUTES inheritable = {sizeof inheritable, nullptr, TRUE};
        HANDLE inheritable_read = nullptr;
        if (!CreatePipe(&inheritable_read, &write_end, &inheritable, 0)) {
            print_debug("Create pipe Failed\n");
            // With write_end null, every later pipe step is skipped, and the child runs with the
            // unchanged standard output.
            write_end = nullptr;
        } else {
            if (!write_end)
                print_debug("hChildStdoutWr NULL\n");
            saved_stdout = GetStdHandle(STD_OUTPUT_HANDLE);
            // The child takes the process's standard output as its own.
            if (!SetStdHandle(STD_OUTPUT_HANDLE, write_end))
                print_debug("SetStdHandle Failed\n");
            // The child must hold no read end, or the pipe never reports its end.
            if (!DuplicateHandle(GetCurrentProcess(), inheritable_read, GetCurrentProcess(),
                                 &read_end, 0, FALSE, DUPLICATE_SAME_ACCESS)) {
                print_debug("DuplicateHandle Failed\n");
                read_end = nullptr;
            }
            // Only the original inheritable read end is closed here. The duplicate in read_end
            // stays open for draining.
            CloseHandle(inheritable_read);
        }
    }

    PROCESS_INFORMATION process;
    DWORD error = start_child(command_line, &startup, &process);
    // On a failed start the standard-output handle is put back and both ends are closed before the
    // failure is reported without its number.
    if (error) {
        if (write_end) {
            SetStdHandle(STD_OUTPUT_HANDLE, saved_stdout);
            CloseHandle(write_end);
        }
        if (read_end)
            CloseHandle(read_end);
        return runner_start_failure(error, show_window, 0);
    }
    // With no_wait set no pipe was made, so there is nothing to restore or close.
    if (no_wait) {
        close_process(&process);
        return 1;
    }

    if (write_end) {
        bool drain = true;
        // The child already holds its inherited copy, so the process's own standard output can be
        // restored before reading.
        if (!SetStdHandle(STD_OUTPUT_HANDLE, saved_stdout)) {
            if (show_window)
                printf("Re-redirecting Stdout failed\n");
            print_debug("Re-redirecting Stdout failed\n");
            // If this process's write end cannot be closed, ReadFile would never see the pipe end,
            // so draining is skipped when either step fails.
            drain = false;
        }
        if (!CloseHandle(write_end)) {
            if (show_window)
                printf(" Closing handle  failed\n");
            print_debug(" Closing handle failed\n");
            drain = false;
        }
        // Drained before the wait, so that a child filling the pipe never
        // waits for a reader that waits for it.
        if (drain && read_end)
            drain_pipe(read_end, saved_stdout, prefixes);
    }
    // The read end is closed even when nothing was drained. After that, any further writes by the
    // child to the pipe fail instead of blocking.
    if (read_end)
        CloseHandle(read_end);

    DWORD wait_result = WaitForSingleObject(process.hProcess, INFINITE);
    uint32_t result = runner_wait_outcome(wait_result, process.hProcess, show_window);
    close_process(&process);
    if (result) {
        runner_message(show_window, "Error: Subprocess failed - %d\n", static_cast<int>(result));
    }
    return result;
}

int run_command_list(StrList* list, int show_window, int no_wait) {
    if (!list)
        return 0;
    // A null line starts nothing and gives 0. The list is still deleted below.
    const char* line = list->join_quoted(" ");
    int result = line ? static_cast<int>(run_command(line, show_window, no_wait)) : 0;
    // Deleted on every path after the null check, whatever run_command returned.
    delete list;
    return result;
}
