#include "runtime/process_info_win32.h"

#include <process.h>
#include <windows.h>
// After windows.h, which they need.
#include <psapi.h>
#include <tlhelp32.h>

#include <cstdlib>
#include <cstring>

const char* const kMemlogPath = "C:\\TEMP\\VelmoraMemLog.txt";

FILE* memlog_fp = nullptr;
int32_t memlog_baseline_mb = 0;
int32_t memlog_total_mb = 0;

namespace {

DWORD resolve_pid(int32_t pid) {
    return static_cast<DWORD>(pid == -1 ? _getpid() : pid);
}

// Walks a fresh snapshot of the process list until the entry of `pid`; the
// snapshot is closed on every path. One walk serves both entry kinds.
template <typename Entry>
bool find_process_entry(DWORD pid, Entry* entry, BOOL(WINAPI* first)(HANDLE, Entry*),
                        BOOL(WINAPI* next)(HANDLE, Entry*)) {
    HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, pid);
    if (snapshot == INVALID_HANDLE_VALUE)
        return false;
    memset(entry, 0, sizeof *entry);
    entry->dwSize = sizeof *entry;
    bool found = false;
    for (BOOL more = first(snapshot, entry); more; more = next(snapshot, entry)) {
        if (entry->th32ProcessID == pid) {
            found = true;
            break;
        }
    }
    CloseHandle(snapshot);
    return found;
}

// UTF-8 shows every character and refuses a default character; every other
// code page takes a blank for the characters it cannot show.
const char* default_char_for(UINT code_page) {
    return code_page == CP_UTF8 ? nullptr : " ";
}

}  // namespace

uint32_t process_working_set_mb() {
    PROCESS_MEMORY_COUNTERS counters;
    memset(&counters, 0, sizeof counters);
    if (!K32GetProcessMemoryInfo(GetCurrentProcess(), &counters, sizeof counters))
        return 0;
    return static_cast<uint32_t>(counters.WorkingSetSize >> 20);
}

char* wide_to_code_page(const wchar_t* wide, int length, unsigned code_page) {
    if (!wide || length < 0)
        return nullptr;
    if (code_page == CP_ACP)
        code_page = GetACP();
    const char* blank = default_char_for(code_page);
    // Measured first, so that the text comes whole whatever its byte count;
    // the platform refuses a length of 0, which needs no call.
    int size = 0;
    if (length > 0) {
        size = WideCharToMultiByte(code_page, 0, wide, length, nullptr, 0, blank, nullptr);
        if (size <= 0)
            return nullptr;
    }
    char* text = static_cast<char*>(malloc(static_cast<size_t>(size) + 1));
    if (!text)
        return nullptr;
    // Fewer bytes than measured would leave a name cut short or unset bytes.
    if (length > 0 &&
        WideCharToMultiByte(code_page, 0, wide, length, text, size, blank, nullptr) != size) {
        free(text);
        return nullptr;
    }
    text[size] = '\0';
    return text;
}

char* process_exe_name(int32_t pid) {
    PROCESSENTRY32W entry;
    if (!find_process_entry(resolve_pid(pid), &entry, Process32FirstW, Process32NextW))
        return nullptr;
    // Bounded by the field, so that even an unterminated name stays inside it.
    const int max_units = static_cast<int>(sizeof entry.szExeFile / sizeof entry.szExeFile[0]);
    int length = 0;
    while (length < max_units && entry.szExeFile[length])
        length++;
    return wide_to_code_page(entry.szExeFile, length, CP_ACP);
}

int process_parent_id(int32_t pid, int32_t* parent) {
    if (!parent)
        return 0;
    PROCESSENTRY32 entry;
    if (!find_process_entry(resolve_pid(pid), &entry, Process32First, Process32Next))
        return 0;
    *parent = static_cast<int32_t>(entry.th32ParentProcessID);
    return 1;
}

int memlog_write_to(const char* path, const char* label, int mode, uint32_t (*measure)()) {
    if (mode == -1) {
        memlog_baseline_mb = 0;
        memlog_total_mb = 0;
        return 0;
    }
    if (!label)
        label = "";
    memlog_fp = path ? fopen(path, "a") : nullptr;
    int32_t mb = static_cast<int32_t>(measure());
    FILE* out = memlog_fp ? memlog_fp : stdout;
    int printed;
    if (mode != 0) {
        memlog_baseline_mb = mb;
        printed = fprintf(out, "MEM USAGE %s -  %dMeg \n", label, mb);
    } else {
        int32_t delta = mb - memlog_baseline_mb;
        // Added without a sign, so that a total past the range wraps instead
        // of overflowing.
        memlog_total_mb = static_cast<int32_t>(static_cast<uint32_t>(memlog_total_mb) +
                                               static_cast<uint32_t>(delta));
        printed = fprintf(out, "\tMEM USAGE %s -  %dMeg delta %dMeg Totol Usage %dMeg\n", label, mb,
                          delta, memlog_total_mb);
    }
    if (!memlog_fp) {
        fflush(stdout);
        return printed;
    }
    fclose(memlog_fp);
    memlog_fp = nullptr;
    return 0;
}

int memlog_write(const char* label, int mode) {
    return memlog_write_to(kMemlogPath, label, mode, process_working_set_mb);
}
