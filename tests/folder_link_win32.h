// Folder links in tests: a symbolic link to a folder, made by the platform
// where it can and by the host's ln under Wine, and the host programs that
// need: a command line run and waited for, and a wait for its outcome.
#ifndef BRIDGES_TESTS_FOLDER_LINK_WIN32_H
#define BRIDGES_TESTS_FOLDER_LINK_WIN32_H

#include <windows.h>

#include <string>

#include "tests/test_support.h"

inline bool is_link(const std::string& path) {
    DWORD attributes = GetFileAttributesA(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_REPARSE_POINT);
}

// Runs a command line and waits for it; its exit code, or -1 when it did not
// start.
inline int run_and_wait(std::string line) {
    STARTUPINFOA startup = {};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process;
    if (!CreateProcessA(nullptr, &line[0], nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                        &process)) {
        return -1;
    }
    WaitForSingleObject(process.hProcess, INFINITE);
    DWORD code = 1;
    GetExitCodeProcess(process.hProcess, &code);
    CloseHandle(process.hProcess);
    CloseHandle(process.hThread);
    return static_cast<int>(code);
}

// Waits up to five seconds for done() to hold.
template <typename Done>
inline bool wait_for(Done done) {
    for (int i = 0; i < 100 && !done(); i++)
        Sleep(50);
    return done();
}

// Whether path names an entry, also a link whose folder has gone.
inline bool entry_exists(const std::string& path) {
    WIN32_FIND_DATAA entry;
    HANDLE search = FindFirstFileA(path.c_str(), &entry);
    if (search == INVALID_HANDLE_VALUE)
        return false;
    FindClose(search);
    return true;
}

// The folder of a path and its last name.
inline void split_path(const std::string& path, std::string* folder, std::string* name) {
    const size_t cut = path.find_last_of("\\/");
    *folder = cut == std::string::npos ? "." : path.substr(0, cut);
    *name = cut == std::string::npos ? path : path.substr(cut + 1);
}

// The host path of a file link's name under Wine, its last name as written:
// Wine gives a name that differs from an existing entry's only in letter
// case as that entry's. Empty elsewhere.
inline std::string host_link_path(const std::string& link) {
    std::string folder, name;
    split_path(link, &folder, &name);
    const std::string host_folder = wine_host_path(folder);
    return host_folder.empty() ? "" : host_folder + "/" + name;
}

// Whether path's folder lists an entry of exactly path's last name, letter
// case included, so that a link beside a file whose name differs only in
// case is told from that file.
inline bool listed_as_is(const std::string& path) {
    std::string folder, name;
    split_path(path, &folder, &name);
    WIN32_FIND_DATAA entry;
    HANDLE search = FindFirstFileA((folder + "\\*").c_str(), &entry);
    if (search == INVALID_HANDLE_VALUE)
        return false;
    bool found = false;
    do {
        found = name == entry.cFileName;
    } while (!found && FindNextFileA(search, &entry));
    FindClose(search);
    return found;
}

// Removes a folder link. Wine cannot; there the host's rm does, and since
// Wine does not wait for a host program, this waits for the outcome.
inline void remove_folder_link(const std::string& link) {
    if (!entry_exists(link))
        return;
    std::string host_link = wine_host_path(link);
    if (host_link.empty()) {
        RemoveDirectoryA(link.c_str());
        return;
    }
    run_and_wait("Z:\\bin\\rm \"" + host_link + "\"");
    wait_for([&] { return !entry_exists(link); });
}

// A symbolic link to a folder, and its removal when it outlives the test.
// Wine cannot make one through CreateSymbolicLinkA (it reports success and
// makes nothing) or a junction (FSCTL_SET_REPARSE_POINT is not supported),
// so there the host's ln makes it, which Wine shows as a folder link. Wine
// does not wait for a host program, so this waits for the outcome.
class FolderLink {
  public:
    FolderLink(const std::string& link, const std::string& target) : link_(link) {
        if (CreateSymbolicLinkA(
                link.c_str(), target.c_str(),
                SYMBOLIC_LINK_FLAG_DIRECTORY | SYMBOLIC_LINK_FLAG_ALLOW_UNPRIVILEGED_CREATE) &&
            is_link(link)) {
            return;
        }
        std::string host_target = wine_host_path(target);
        std::string host_link = wine_host_path(link);
        if (host_target.empty() || host_link.empty())
            return;
        run_and_wait("Z:\\bin\\ln -s \"" + host_target + "\" \"" + host_link + "\"");
        wait_for([&] { return is_link(link_); });
    }
    ~FolderLink() { remove_folder_link(link_); }
    FolderLink(const FolderLink&) = delete;
    FolderLink& operator=(const FolderLink&) = delete;
    bool made() const { return is_link(link_); }

  private:
    std::string link_;
};

// A symbolic link to a file, made by the host's ln (under Wine; elsewhere by
// the platform), and removed when it outlives the test. The target must
// exist while the link is made and removed: Wine shows a link whose target
// is missing to no call at all, so only then can the link be waited for.
// dangle() deletes the target, leaving a link whose target is missing.
class FileLink {
  public:
    FileLink(const std::string& link, const std::string& target) : link_(link), target_(target) {
        ensure_target();
        std::string host_target = wine_host_path(target);
        std::string host_link = host_link_path(link);
        if (host_target.empty() || host_link.empty()) {
            CreateSymbolicLinkA(link.c_str(), target.c_str(),
                                SYMBOLIC_LINK_FLAG_ALLOW_UNPRIVILEGED_CREATE);
        } else {
            run_and_wait("Z:\\bin\\ln -s \"" + host_target + "\" \"" + host_link + "\"");
        }
        // Wine shows a link to a file as the file itself; its name may
        // differ from another entry's only in letter case.
        made_ = wait_for([&] { return path_exists(link_) && listed_as_is(link_); });
    }
    ~FileLink() {
        bool made_target = ensure_target();
        // Wine's DeleteFileA follows the link; the host's rm removes it.
        std::string host_link = host_link_path(link_);
        if (host_link.empty()) {
            DeleteFileA(link_.c_str());
        } else {
            run_and_wait("Z:\\bin\\rm \"" + host_link + "\"");
        }
        wait_for([&] { return !listed_as_is(link_); });
        if (made_target)
            DeleteFileA(target_.c_str());
    }
    FileLink(const FileLink&) = delete;
    FileLink& operator=(const FileLink&) = delete;

    bool made() const { return made_; }
    void dangle() const { DeleteFileA(target_.c_str()); }

  private:
    // Makes an empty target when there is none; whether it made one.
    bool ensure_target() const {
        if (path_exists(target_))
            return false;
        HANDLE file = CreateFileA(target_.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, 0, nullptr);
        if (file != INVALID_HANDLE_VALUE)
            CloseHandle(file);
        return true;
    }

    std::string link_;
    std::string target_;
    bool made_ = false;
};

#endif
