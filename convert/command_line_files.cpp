#include "convert/command_line_files.h"

#include "options/option_parser.h"

std::vector<CommandLineFile> command_line_files;

void collect_command_line_files(int32_t argc, const char* const* argv) {
    command_line_files.clear();
    auto add = [](const char* path, const char* role) {
        if (path[0] != '\0')
            command_line_files.push_back({path, role});
    };
    if (argc > 1)
        add(argv[1], "input");
    if (argc > 2)
        add(argv[2], "output");
    for (const OptionFile& file : option_files)
        add(file.path, file.role);
    // The words are taken one by one, not in the parser's pairs: a stage may
    // pair them otherwise.
    for (int32_t i = 3; i + 1 < argc; i++) {
        const char* role = file_word_role(argv[i]);
        const char* path = argv[i + 1];
        bool listed = false;
        for (const CommandLineFile& file : command_line_files)
            listed = listed || file.path == path;
        if (role && !listed)
            add(path, role);
    }
}
