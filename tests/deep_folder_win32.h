// A folder whose full path is past MAX_PATH, for the tests of paths that the
// ANSI file calls cannot take. It is made, filled and removed through the wide
// calls with the \\?\ prefix: the ANSI calls fail there with error 206, and
// the C++ library's tree removal under Wine never returns on such a tree.
#ifndef BRIDGES_TESTS_DEEP_FOLDER_WIN32_H
#define BRIDGES_TESTS_DEEP_FOLDER_WIN32_H

#include <windows.h>

#include <string>

class DeepFolder {
  public:
    // `name` (ASCII) inside the existing folder `parent`, a full path.
    DeepFolder(const std::string& parent, const std::string& name)
        : path_(parent + "\\" + name),
          wide_(L"\\\\?\\" + std::wstring(path_.begin(), path_.end())) {
        made_ = CreateDirectoryW(wide_.c_str(), nullptr) != 0;
    }
    // Removes the files in it, then the folder.
    ~DeepFolder() {
        WIN32_FIND_DATAW entry;
        HANDLE search = FindFirstFileW((wide_ + L"\\*").c_str(), &entry);
        if (search != INVALID_HANDLE_VALUE) {
            do {
                if (!(entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY))
                    DeleteFileW((wide_ + L"\\" + entry.cFileName).c_str());
            } while (FindNextFileW(search, &entry));
            FindClose(search);
        }
        RemoveDirectoryW(wide_.c_str());
    }
    DeepFolder(const DeepFolder&) = delete;
    DeepFolder& operator=(const DeepFolder&) = delete;

    bool made() const { return made_; }
    // The folder's full path, as the ANSI calls would be given it.
    const std::string& path() const { return path_; }

    void write(const std::string& name, const std::string& bytes) const {
        HANDLE file =
            CreateFileW(wide(name).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
        if (file == INVALID_HANDLE_VALUE)
            return;
        DWORD wrote = 0;
        WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &wrote, nullptr);
        CloseHandle(file);
    }
    // The file's bytes; empty when it cannot be read.
    std::string read(const std::string& name) const {
        HANDLE file = CreateFileW(wide(name).c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                                  OPEN_EXISTING, 0, nullptr);
        if (file == INVALID_HANDLE_VALUE)
            return "";
        std::string bytes;
        char chunk[4096];
        DWORD got = 0;
        while (ReadFile(file, chunk, sizeof chunk, &got, nullptr) && got > 0)
            bytes.append(chunk, got);
        CloseHandle(file);
        return bytes;
    }
    // A hard link at `link` (a path that fits) to the file `name` in it.
    bool hard_link(const std::string& name, const std::string& link) const {
        std::wstring wide_link(link.begin(), link.end());
        return CreateHardLinkW(wide_link.c_str(), wide(name).c_str(), nullptr) != 0;
    }
    bool exists(const std::string& name) const {
        return GetFileAttributesW(wide(name).c_str()) != INVALID_FILE_ATTRIBUTES;
    }

  private:
    std::wstring wide(const std::string& name) const {
        return wide_ + L"\\" + std::wstring(name.begin(), name.end());
    }

    std::string path_;
    std::wstring wide_;
    bool made_ = false;
};

#endif
