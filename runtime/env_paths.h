// Environment and path functions: read an environment variable, expand
// %NAME% references in a text, take the folder and file-name parts of a path,
// and cut or change a path's extension. Paths use backslash separators; the
// folder and name functions accept a slash where the path holds no backslash.
// They report nothing; every failure is a result (0 or none).
//
// Ownership of results:
// - Static results (env_get_copy, env_expand_refs, path_dirname): each
//   function owns one process-wide pointer (env_copy_buf, env_expand_buf,
//   dirname_buf). A call frees the previous result first, also when it then
//   gives none; the result stays valid until the next call of the same
//   function. Callers never free it and copy it when they need it longer.
//   One exception: env_expand_refs calls env_get_copy for every reference it
//   closes, so a result of env_get_copy dies with such a call too.
// - path_escape_backslashes gives a new malloc block the caller frees.
// - path_basename gives a pointer into its argument.
// - path_strip_ext and path_change_ext work on the caller's malloc block,
//   passed by the address of its pointer; path_change_ext may move it.
//
// The extension of a path is what follows the last dot of its last component
// (after the last backslash or slash); a dot in a folder name is never an
// extension, so C:\rel.2\part has none.
#ifndef BRIDGES_RUNTIME_ENV_PATHS_H
#define BRIDGES_RUNTIME_ENV_PATHS_H

// --- Environment ---

// Static result: a copy of the value of the variable `name` (the empty text
// for a variable set to it); none when none is set, and for none. A name of
// three or more characters that begins with % is first tried without it, cut
// before a % among its last three characters: %NAME%, %NAME and %NAME%\x all
// look up NAME. When that finds nothing, the name itself is looked up.
const char* env_get_copy(const char* name);

// Static result: text with each reference %NAME% replaced by the value that
// env_get_copy gives for it; a reference whose variable is not set stays as
// written, percent signs included. A reference ends early, unchanged, at a
// blank or at 255 characters, and an open one at the end of the text stays.
// Values are not expanded again. None for none and when the result is empty.
const char* env_expand_refs(const char* text);

// --- Paths ---

// Static result: path cut at its last backslash, or, without one, at its last
// slash (the separator removed); a path with neither comes back whole. None
// for none.
const char* path_dirname(const char* path);

// A pointer into path just after its last backslash, or, without one, its
// last slash; none when it has neither, when nothing follows, and for none.
const char* path_basename(const char* path);

// Cuts *path where it lies, at the dot of its extension; a path without one,
// none or empty, stays. Always 0.
int path_strip_ext(char** path);

// Replaces the extension of *path (a malloc block) by `ext`, or adds one:
// out\part.prt and out\part both become out\part.znt, C:\rel.2\part becomes
// C:\rel.2\part.znt. The block is grown with realloc and its new address
// stored in *path. 1 done; 0, with *path unchanged, when path, *path or ext
// is none or empty, or memory runs out.
int path_change_ext(char** path, const char* ext);

// New heap text: each slash becomes a backslash, and each run of backslashes
// gets one more (a\b gives a\\b, a/b gives a\b). None for none or when
// memory runs out.
char* path_escape_backslashes(const char* text);

// The last static result of each function; see the header comment.
extern char* env_copy_buf;
extern char* env_expand_buf;
extern char* dirname_buf;

#endif
