/*
 * Runs one converter script stage as a child: tests the stage's environment variables and script
 * file, builds and checks the child line, and runs it with the progress file handed over. A stage
 * that starts no child, or a child whose result is not 0, adds 1 to error_count.
 */
#include "convert/script_stage_win32.h"

#include <cstdio>
#include <cstdlib>
#include <string>

#include "report/printers.h"
#include "report/report_state.h"
#include "runtime/files.h"
#include "runtime/run_command_win32.h"
#include "runtime/strlist.h"

namespace {

// 1 when every variable the stage needs is set; otherwise the first unset
// one's line has been written.
bool stage_variables_set(const ScriptStage& stage) {
    for (const StageVariable& variable : stage.variables) {
        // A null name ends the list, so the unused slots in a stage record are never tested.
        if (!variable.name)
            break;
        if (!getenv(variable.name)) {
            print_error("%s", variable.missing);
            return false;
        }
    }
    return true;
}

}  // namespace

uint32_t run_with_handover(const char* line, const char* user_progress) {
    // The file is closed only when a user path is given, because only then is a file reopened
    // after the child.
    if (progress_fp && user_progress) {
        fflush(progress_fp);
        fclose(progress_fp);
        progress_fp = nullptr;
    }
    uint32_t result = run_command(line, 0, 0);
    if (user_progress)
        progress_fp = fopen(user_progress, "a");
    return result;
}

int run_script_stage(const ScriptStage& stage, const char* input, const char* output, int32_t argc,
                     const char* const* argv) {
    if (stage.opening)
        print_debug(stage.opening, input, output);
    if (!stage_variables_set(stage)) {
        error_count++;
        return kStageNotRun;
    }
    std::string script = stage_script_path(stage);
    if (!file_exists(script.c_str())) {
        print_error(stage.missing_script, script.c_str());
        error_count++;
        return kStageNotRun;
    }
    StrList words;
    append_stage_words(words, stage, script.c_str(), input, output, argc, argv);
    const char* line = checked_child_line(words);
    // A refused line gives kStageNotRun, which is not 0, so it also writes the failure line below
    // and is counted.
    int result = line ? static_cast<int>(run_with_handover(line, user_progress_path(argc, argv)))
                      : kStageNotRun;
    if (result != 0) {
        stage.failure_printer("%s", stage.failure_line);
        error_count++;
    }
    return result;
}
