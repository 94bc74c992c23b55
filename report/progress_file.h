// The frame of the progress file: its default path, its opening (anew, with
// the XML prolog and root element in XML mode, or for appending) and the
// closing root element. The lines and elements inside are the printers'
// (printers.h).
//
// The file's handle and path are the report state's (progress_fp,
// progress_path); the mains close the file at the end.
#ifndef BRIDGES_REPORT_PROGRESS_FILE_H
#define BRIDGES_REPORT_PROGRESS_FILE_H

// Fills progress_path with the default path: the value of QVC_PROG_FILE when
// it is 2 to 32767 characters long; otherwise a folder (the first of
// QVC_TEMP_DIR, TEMP and TMP that is 2 to 32752 characters long and leaves
// room for the file name, else "c:\temp"), a backslash unless it ends in one,
// and "qvcprogress%c%c.log" with characters 7 and 8 of program_code, or
// "qvcprogress_%d.log" with the process id when those are not usable in a
// file name.
void set_default_progress_path();

// The variable whose value set_default_progress_path last took the path or
// its folder from (a static text); none for the "c:\temp" fallback.
extern const char* default_progress_variable;

// Opens progress_path: for appending when option_settings.append_progress is
// 1 (the file must exist; nothing is written), otherwise anew (emptied), in
// XML mode followed at once by the prolog and the opening root element.
// 0 with progress_fp open; -1 after printing the failure through print_screen,
// with progress_fp none. progress_fp must be none when it is called.
int open_progress_file();

// In XML mode, while the progress file is open, writes "</qv_progress>\n".
void close_progress_xml();

#endif
