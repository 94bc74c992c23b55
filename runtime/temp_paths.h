// Temporary and installation paths: the temporary directory (decided once per
// process from the environment), paths of files and subfolders in it, with or
// without the process id that makes a name the running process's own, a
// fresh work folder, and files of the installation named by QV_INST.
//
// Ownership:
// - temp_dir's answer lives in temp_dir_cache, set once, never changed or
//   freed; callers only borrow it.
// - path_dir_of_file's answer lives in file_dir_buf, which its next call
//   frees first; callers copy it when they need it longer.
// - Every other result is a new malloc text the caller frees, holding the
//   whole path however long its parts are.
//
// Built paths join the temporary directory and each part with one backslash,
// whatever the directory ends with, so "D:\tmp\" gives "D:\tmp\\name". With
// the unique forms the name is preceded by the process id (signed decimal)
// and an underscore. A none extension adds nothing; any other adds a dot and
// the extension. A none name or subfolder gives none. Nothing is reported;
// every failure is none.
#ifndef BRIDGES_RUNTIME_TEMP_PATHS_H
#define BRIDGES_RUNTIME_TEMP_PATHS_H

// The value of the first set variable of QVC_TEMP_DIR, QV_TEMP_DIR,
// QV_TMP_DIR, TEMP and TMP (an empty value counts as set; none is tested for
// being a folder), else "c:\TEMP" when that is a folder. The first answer is
// kept for the whole process, also when the environment changes; without an
// answer the result is none and the next call looks again.
const char* temp_dir();

// The name of the variable that temp_dir takes its answer from, as the
// environment is now: the first set one of its list; none when none is set.
const char* temp_dir_variable();

// <temp>\<name>[.<ext>] and <temp>\<pid>_<name>[.<ext>]; only built, nothing
// is made or tested. None when temp_dir gives none.
char* temp_file_path(const char* name, const char* ext);
char* unique_temp_file_path(const char* name, const char* ext);

// <temp>\<subdir>\<name>[.<ext>] and <temp>\<subdir>\<pid>_<name>[.<ext>],
// after making the subfolder (one level) when it is missing. None when
// temp_dir gives none or the subfolder is no folder afterwards.
char* temp_subdir_file_path(const char* subdir, const char* name, const char* ext);
char* unique_temp_subdir_file_path(const char* subdir, const char* name, const char* ext);

// Windows-only (temp_paths_win32.cpp). A fresh, empty folder
// <temp>\<pid>_<name> (none counts as the empty name): a leftover folder of
// that path is removed with everything in it first. None when temp_dir gives
// none, or when the folder cannot be made anew (a leftover that cannot be
// removed whole is never handed out as fresh).
char* make_temp_work_dir(const char* name);

// A copy of QV_INST when it names a folder; none when it is unset or does
// not.
char* install_dir();

// QV_INST followed by suffix (none adds nothing); none when QV_INST is unset.
// The file system is not consulted.
char* install_path(const char* suffix);

// QV_INST, a backslash, "bin", a backslash and name, when that file opens for
// reading; none otherwise, for a none name, or when QV_INST is unset.
char* install_bin_file(const char* name);

// The folder of an existing file (one that opens for reading): the path cut
// at its last backslash, or without one at its last slash, less one more
// separator at the end, when that names a folder. Borrowed (file_dir_buf);
// none for none, a missing file, a path without separators, or a folder part
// that is no folder.
const char* path_dir_of_file(const char* path);

// See the header comment.
extern char* temp_dir_cache;
extern char* file_dir_buf;

#endif
