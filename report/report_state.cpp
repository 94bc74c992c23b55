/*
 * Defines the process-wide report state, every value starting as zero, empty or none.
 */
#include "report/report_state.h"

FILE* progress_fp = nullptr;
char progress_path[kProgressPathSize] = "";
int32_t completion_code = 0;
int32_t error_count = 0;
char program_code[kProgramCodeSize] = "";
int32_t xml_section = 0;
char* xml_scratch = nullptr;
size_t xml_scratch_size = 0;
