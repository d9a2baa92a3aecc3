/*
 * Sets up and clears the product's process-wide state for window tests. StartProductEnvironment
 * copies the built component files into a scratch program folder and clears earlier environment,
 * message and display state. It then installs the form environment factory and the GUI system, and
 * only after that starts the environment on that folder. ResetProcessState clears that state
 * again, and Resolve wraps the document's path lookup.
 */
#include "product_start.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "app/application_start.h"
#include "core/doc/document_base.h"
#include "core/doc/send_node.h"
#include "core/doc/signature.h"
#include "core/env/environment.h"
#include "core/node/node_path.h"
#include "core/node/node_state.h"
#include "core/text/message_queue.h"
#include "form/answer_path.h"
#include "form/form_environment.h"
#include "gui/display_settings.h"
#include "gui/wx/system/wx_gui_system.h"
#include "screens/containers/navigation_history.h"
#include "support/test_variables.h"

namespace fs = std::filesystem;

std::string StartProductEnvironment(const std::string& scratch, CTestVariables& variables) {
    variables.SetHome(scratch + "home");
    variables.Set("QV_SCREEN_READER", "0");
    variables.Set("QV_HIGH_CONTRAST", "0");
    const std::string program = scratch + "program/";
    fs::create_directories(program);
    // By default copy_file fails when the target already exists, so each call needs a fresh
    // scratch folder.
    for (const char* name : {"qv2008.mld", "qv2008.scr", "qv2008.pfr", "qv2008.top", "qv2008.efr", "qv2008.gui",
                             "qv2008.htb", "qv2008.bdr", "qv2008d", "qv2008d.cfg", "qv2008d.cer"})
        fs::copy_file(fs::path(QV_BUILD_OUT_DIR) / name, program + name);
    // These are cleared first so that state from an earlier start in this process does not carry
    // over.
    ResetEnvironmentForTesting();
    ResetMessageQueue();
    ResetDisplaySettingsForTesting();
    SetEnvironmentFactory(CreateFormEnvironment);
    CreateGuiSystem();
    if (!StartEnvironment(program)) {
        ADD_FAILURE() << "the environment did not start on " << program;
        return std::string();
    }
    return program;
}

void ResetProcessState() {
    if (GetCurrentDocument()) CloseDocument();
    ResetApplicationStartForTesting();
    ResetEnvironmentForTesting();
    ResetMessageQueue();
    GetAnswerPath().ResetForTesting();
    CVerzend::ResetSharedForTesting();
    CHandtekening::ResetSharedForTesting();
    ResetValueStateForTesting();
    ResetNavigationHistoryForTesting();
    ResetDisplaySettingsForTesting();
}

bool Resolve(const std::string& path, int& node, int& member) {
    PathKind kind = PathKind::Nothing;
    // Both start at -1, so a lookup that sets neither of them reads as no node.
    node = member = -1;
    LookUpPath(path, node, member, -1, kind);
    // A node found with a kind still set to Nothing does not count as resolved.
    return node >= 0 && kind != PathKind::Nothing;
}
