/*
 * Prepares the process that fuzz harnesses run in: a scratch folder made once and removed at exit,
 * and a product started once from copies of the built component files. StartProduct must run
 * before a harness opens a document; it points HOME into the scratch folder, keeps one fake GUI
 * and one screens link for the process's life and starts the form environment. Between inputs
 * ResetDocument gives a fresh document and EndInput resets the GUI, each emptying the message
 * queue.
 */
#include "fuzz_support.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "core/env/environment.h"
#include "core/text/message_queue.h"
#include "form/form_environment.h"
#include "screens/element_container_link.h"
#include "support/fake_gui_system.h"

namespace fuzz {

namespace {

namespace fs = std::filesystem;

// Aborts so a broken setup shows as a crash instead of inputs running against a half-started
// product.
[[noreturn]] void Fail(const std::string& what) {
    std::fprintf(stderr, "fuzz harness: %s\n", what.c_str());
    std::abort();
}

// Lives as long as the process: the environment keeps reaching it.
FakeGuiSystem& Gui() {
    // Never freed, so no destructor runs while the environment may still call it.
    static FakeGuiSystem& gui = *new FakeGuiSystem();
    return gui;
}

void RemoveScratch() {
    std::error_code ignored;
    fs::remove_all(ScratchFolder(), ignored);
}

}  // namespace

std::string Text(const uint8_t* data, size_t size) {
    return std::string(reinterpret_cast<const char*>(data), size);
}

const std::string& ScratchFolder() {
    // Never destroyed: the exit handler below still needs it.
    static const std::string& folder = *new std::string([] {
        const char* base = std::getenv("TMPDIR");
        // TMPDIR is used only when absolute; mkdtemp replaces the X's with a unique name and
        // creates the folder.
        std::string pattern = std::string(base && base[0] == '/' ? base : "/tmp") + "/qv-fuzz-XXXXXX";
        if (!mkdtemp(pattern.data())) Fail("no scratch folder");
        std::atexit(RemoveScratch);
        // The trailing slash lets callers append a file name directly.
        return pattern + "/";
    }());
    return folder;
}

void WriteFile(const std::string& path, const uint8_t* data, size_t size) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    if (!out) Fail("cannot write " + path);
}

std::string WriteScratchFile(const std::string& name, const uint8_t* data, size_t size) {
    const std::string path = ScratchFolder() + name;
    WriteFile(path, data, size);
    return path;
}

void StartProduct() {
    static bool started = false;
    // Later calls return at once, so the product starts at most once per process.
    if (started) return;
    started = true;
    const std::string program = ScratchFolder() + "program/";
    const std::string home = ScratchFolder() + "home";
    fs::create_directories(program);
    fs::create_directories(home);
    setenv("HOME", home.c_str(), 1);
    for (const char* name :
         {"qv2008.mld", "qv2008.scr", "qv2008.pfr", "qv2008.top", "qv2008.efr", "qv2008.gui", "qv2008.bdr"}) {
        std::error_code error;
        fs::copy_file(fs::path(QV_BUILD_OUT_DIR) / name, program + name, error);
        if (error) Fail(std::string("no ") + name + " in " + QV_BUILD_OUT_DIR + " (build the component files first)");
    }
    // The start only asks that these exist; no harness reads them.
    for (const char* name : {"qv2008.htb", "qv2008d", "qv2008d.cfg", "qv2008d.cer"})
        WriteFile(program + name, nullptr, 0);
    Gui();
    // The screens' side, through which a print opens its progress dialog.
    static CElementScreenLink screens;
    // Set before StartEnvironment so the form environment is the one created.
    SetEnvironmentFactory(CreateFormEnvironment);
    if (!StartEnvironment(program)) Fail("the environment did not start in " + program);
    if (!GetEnvironment()->OpenComponentArchives()) Fail("the component archives did not open");
    if (!GetEnvironment()->LoadAmountsAndInitialise() || !GetEnvironment()->GetRootDocument())
        Fail("no amounts or no document");
    ResetMessageQueue();
}

void EndInput() {
    ResetMessageQueue();
    Gui().Reset();
}

void ResetDocument() {
    ResetMessageQueue();
    // Emptied on both sides so messages from the last input and from making the fresh document
    // don't carry over.
    if (!GetEnvironment()->InitialiseDocument()) Fail("no fresh document");
    ResetMessageQueue();
}

}  // namespace fuzz
