// A sample installation of stand-in sub-converters, for the Windows tests that
// run a converter's children: QV_INST\bin in a scratch folder, holding the
// four stage scripts (copies of fixtures\stage.cmd, each of which hands its
// words to stand_in.exe under its own name), stand_in.exe itself, and copies
// of it as unzip.exe and stepbom_znt.exe. The stand-in records every start in
// a log (tests/fixtures/stand_in.cpp says how).
//
// The environment is set with set_env (test_support.h), which changes both
// this process's getenv and the environment its children inherit.
#ifndef BRIDGES_TESTS_SAMPLE_INSTALL_WIN32_H
#define BRIDGES_TESTS_SAMPLE_INSTALL_WIN32_H

#include <windows.h>

#include <cstdlib>
#include <string>

#include "tests/test_support.h"

constexpr const char* kNxVersion = "2306";

// The roles under which the stand-in runs in the sample installation.
constexpr const char* kStandInRoles[] = {"STEPa_znt", "znt_nx2306",  "nx2306_znt",
                                         "znt_STEP",  "stepbom_znt", "unzip"};

class SampleInstall {
  public:
    // Lays the installation out in `scratch`\inst and sets QV_INST,
    // QV_NX_VERSION_STRING and STAND_IN_LOG; every stand-in exits 0 and
    // writes its output until told otherwise.
    explicit SampleInstall(const ScratchFolder& scratch)
        : dir_(scratch.mkdir("inst")), log_(scratch.file("starts.log")) {
        CreateDirectoryA(bin("").c_str(), nullptr);
        std::string script = sibling_program("fixtures\\stage.cmd");
        std::string stand_in = sibling_program("stand_in.exe");
        const std::string scripts[] = {"STEPa_znt.cmd", std::string("znt_nx") + kNxVersion + ".cmd",
                                       std::string("nx") + kNxVersion + "_znt.cmd", "znt_STEP.cmd"};
        for (const std::string& name : scripts)
            CopyFileA(script.c_str(), bin(name).c_str(), FALSE);
        for (const char* name : {"stand_in.exe", "unzip.exe", "stepbom_znt.exe"})
            CopyFileA(stand_in.c_str(), bin(name).c_str(), FALSE);
        set_env("QV_INST", dir_.c_str());
        set_env("QV_NX_VERSION_STRING", kNxVersion);
        set_env("STAND_IN_LOG", log_.c_str());
        for (const char* role : kStandInRoles) {
            set_env(("STAND_IN_EXIT_" + std::string(role)).c_str(), nullptr);
            set_env(("STAND_IN_NOWRITE_" + std::string(role)).c_str(), nullptr);
            set_env(("STAND_IN_TAKE_PROGRESS_" + std::string(role)).c_str(), nullptr);
        }
    }
    ~SampleInstall() {
        set_env("QV_INST", nullptr);
        set_env("QV_NX_VERSION_STRING", nullptr);
        set_env("STAND_IN_LOG", nullptr);
    }
    SampleInstall(const SampleInstall&) = delete;
    SampleInstall& operator=(const SampleInstall&) = delete;

    // The installation folder, the value of QV_INST.
    const std::string& dir() const { return dir_; }
    // A file in its bin folder.
    std::string bin(const std::string& name) const { return dir_ + "\\bin\\" + name; }
    // One line per start of a stand-in: its role and each word in [].
    std::string starts() const { return read_binary(log_); }
    // Makes the stand-in under `role` exit with `code`.
    static void exit_code(const char* role, int code) {
        set_env(("STAND_IN_EXIT_" + std::string(role)).c_str(), std::to_string(code).c_str());
    }
    // Keeps the stand-in under `role` from writing its output.
    static void no_output(const char* role) {
        set_env(("STAND_IN_NOWRITE_" + std::string(role)).c_str(), "1");
    }
    // Makes the stand-in under `role` take away the progress file it is
    // handed: it is moved to its path and ".taken", and a folder stands in
    // its place, so that the converter cannot open it again.
    static void take_progress(const char* role) {
        set_env(("STAND_IN_TAKE_PROGRESS_" + std::string(role)).c_str(), "1");
    }

  private:
    std::string dir_;
    std::string log_;
};

#endif
