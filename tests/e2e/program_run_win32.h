// Running a converter as a user's script does: a child process started with
// its command line, its standard output and error read through one pipe, and
// its exit code.
#ifndef BRIDGES_TESTS_E2E_PROGRAM_RUN_WIN32_H
#define BRIDGES_TESTS_E2E_PROGRAM_RUN_WIN32_H

#include <windows.h>

#include <string>
#include <vector>

struct ProgramRun {
    std::string console;  // every byte written to standard output and error
    DWORD exit_code = 0;
    bool started = false;
};

// One word of a command line by the runtime's argument rules, so that the
// program gets it back unchanged: in double quotes, with each quote escaped
// and the backslashes before a quote, or before the closing quote, doubled.
inline std::string quoted_word(const std::string& word) {
    std::string out = "\"";
    size_t backslashes = 0;
    for (char c : word) {
        if (c == '\\') {
            backslashes++;
            continue;
        }
        if (c == '"') {
            out.append(backslashes * 2 + 1, '\\');
        } else {
            out.append(backslashes, '\\');
        }
        backslashes = 0;
        out += c;
    }
    out.append(backslashes * 2, '\\');
    return out + "\"";
}

// `text` in UTF-16, read in `code_page`.
inline std::wstring widen(const std::string& text, UINT code_page) {
    int size = MultiByteToWideChar(code_page, 0, text.c_str(), -1, nullptr, 0);
    if (size <= 0)
        return L"";
    std::wstring wide(static_cast<size_t>(size), L'\0');
    MultiByteToWideChar(code_page, 0, text.c_str(), -1, &wide[0], size);
    wide.resize(static_cast<size_t>(size) - 1);
    return wide;
}

// Starts the UTF-16 command line `line` in the folder `cwd`, reads its output
// until it and every child holding the pipe have ended, and waits for it.
inline ProgramRun run_program_line(std::wstring line, const std::string& cwd) {
    ProgramRun run;
    SECURITY_ATTRIBUTES inheritable = {sizeof inheritable, nullptr, TRUE};
    HANDLE read_end = nullptr;
    HANDLE write_end = nullptr;
    if (!CreatePipe(&read_end, &write_end, &inheritable, 0))
        return run;
    SetHandleInformation(read_end, HANDLE_FLAG_INHERIT, 0);
    HANDLE no_input = CreateFileA("NUL", GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                  &inheritable, OPEN_EXISTING, 0, nullptr);

    STARTUPINFOW startup = {};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = no_input;
    startup.hStdOutput = write_end;
    startup.hStdError = write_end;
    PROCESS_INFORMATION process = {};
    std::wstring folder = widen(cwd, CP_ACP);
    run.started = CreateProcessW(nullptr, &line[0], nullptr, nullptr, TRUE, 0, nullptr,
                                 folder.c_str(), &startup, &process) != 0;
    // Only the children hold the write end now, so the reads end with them.
    CloseHandle(write_end);
    CloseHandle(no_input);
    if (run.started) {
        char chunk[4096];
        DWORD got = 0;
        while (ReadFile(read_end, chunk, sizeof chunk, &got, nullptr) && got > 0)
            run.console.append(chunk, got);
        WaitForSingleObject(process.hProcess, INFINITE);
        GetExitCodeProcess(process.hProcess, &run.exit_code);
        CloseHandle(process.hProcess);
        CloseHandle(process.hThread);
    }
    CloseHandle(read_end);
    return run;
}

// Starts `program` with `words` (code page text, as CreateProcessA takes
// them) in the folder `cwd`.
inline ProgramRun run_program(const std::string& program, const std::vector<std::string>& words,
                              const std::string& cwd) {
    std::string line = quoted_word(program);
    for (const std::string& word : words)
        line += " " + quoted_word(word);
    return run_program_line(widen(line, CP_ACP), cwd);
}

// The same with words in UTF-8, which reach the program's UTF-16 command line
// whole, whether the code page holds them or not.
inline ProgramRun run_program_utf8(const std::string& program,
                                   const std::vector<std::string>& words, const std::string& cwd) {
    std::wstring line = widen(quoted_word(program), CP_ACP);
    for (const std::string& word : words)
        line += widen(" " + quoted_word(word), CP_UTF8);
    return run_program_line(line, cwd);
}

#endif
