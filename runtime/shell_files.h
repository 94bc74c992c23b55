// Shell file operations: copy or move a file, copy or remove a directory
// tree, and put a text or bytes at the start of a file; and the scratch
// folder rule. Everything but scratch_temp_dir is Windows-only
// (shell_files_win32.cpp).
//
// No command interpreter is involved: the operations call the platform's file
// functions, so a path never becomes part of a command line. The paths that
// would have changed such a line are still refused, as callers expect: every
// operation, the prepends included, refuses a path holding a double quote, a
// percent sign or a byte below 0x20, and copyDirTree, shell_copy_file and
// shell_move_file (whose paths used to go unquoted) also refuse & | < > and
// ^. A refused or none path does nothing and gives 0.
//
// Results are what really happened: 1 only when the operation succeeded, so a
// failed copy gives 0 even when an older target is there. Nothing is reported
// except copyDirTree's one debug line.
//
// Links: nothing is changed or deleted through a junction or symbolic link. A
// path is judged without its trailing separators (a root keeps its own),
// since with one Windows answers for the link's target. A link to a folder is
// never entered: tree removal removes the link itself, and reads a folder's
// attributes again just before it enters it, in case the folder was swapped
// for a link; tree copy leaves a link in the source out, and does not write
// through a folder or file in the target that is a link (that part fails).
#ifndef BRIDGES_RUNTIME_SHELL_FILES_H
#define BRIDGES_RUNTIME_SHELL_FILES_H

// Copies the folder tree source into target, every subfolder (empty ones
// too) and file, overwriting files already there; target and its missing
// parents are made. The copies lose the read-only attribute, so that a later
// copy onto them is not refused. Writes
// "copyDirTree xcopy /Y /E  <source> <target>\n" through print_debug before
// it starts. 1 when every file and folder was copied; 0 when source is no
// folder, target lies inside source, or anything failed (what was copied
// stays).
int copyDirTree(const char* source, const char* target);

// Copy and move a file that opens for reading; an existing target file is
// replaced. The move also works across drives. 1 when the platform call
// succeeded and the target opens for reading; 0 otherwise, and without doing
// anything when the source does not open for reading. The two forms differ
// only in their refusals (see above).
int shell_copy_file(const char* source, const char* target);
int shell_copy_file_quoted(const char* source, const char* target);
int shell_move_file(const char* source, const char* target);
int shell_move_file_quoted(const char* source, const char* target);

// Removes folder with everything in it (read-only files included). 1 when
// the folder is no directory afterwards; 0 when it was none to begin with,
// or when it survives (a file in use, for one).
int remove_dir_tree(const char* folder);

// Puts text (written as a text-mode write puts it: each "\n" as CR LF), or
// the first count bytes (none for a count of 0 or less), before the file's
// content, which is kept byte for byte. The new content goes to
// "<path>_qv_tmp_copyfile.tmp" beside the file, which then replaces it, so a
// failure at any step leaves the file whole and the new file gone. That new
// file is made only where no file of its name is: when one is there, the
// result is 0 and both files stay as they were. 1 when the file was
// rewritten; 0 for a none or refused argument, a file that does not open for
// reading, or any failure.
int file_prepend_text(const char* path, const char* text);
int file_prepend_bytes(const char* path, const char* bytes, int count);

// New malloc text the caller frees: the value of the first set variable of
// QV_TEMP_DIR, QVC_TEMP_DIR, TEMP and TMP (an empty value counts as set),
// else "c:\". Neither is tested for being a folder; the environment is read
// at every call. None only when memory runs out. This rule is apart from
// temp_dir's (temp_paths.h).
char* scratch_temp_dir();

#endif
