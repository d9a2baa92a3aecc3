// The help book beside the program is found and opened also when the
// program lies in a folder named with letters of any script: its path is
// the file system's, not a text of the program's.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include <wx/html/helpctrl.h>

#include "core/env/environment.h"
#include "gui/display_settings.h"
#include "gui/gui_system.h"
#include "gui/wx/system/start_services.h"
#include "gui_test_support.h"
#include "product_start.h"
#include "support/scratch_folder.h"
#include "support/test_variables.h"

namespace {

TEST(HelpBookStart, TheBookIsOpenedFromAProgramFolderNamedWithAnyLetter) {
    ASSERT_TRUE(ToolkitStarted());
    CTestVariables variables;
    const std::string scratch = MakeTestScratchFolder("help-start") + "zo\u00EB \u0141\u00F3d\u017A/";
    const std::string program = StartProductEnvironment(scratch, variables);
    ASSERT_FALSE(program.empty());
    EXPECT_EQ(0u, HelpBookPath().find(scratch));
    EXPECT_TRUE(InitHelpSystem());
    std::unique_ptr<wxHtmlHelpController> book(OpenHelpBook());
    EXPECT_NE(nullptr, book);
    book.reset();
    if (GetGuiSystem()) GetGuiSystem()->ShutDown();
    ResetEnvironmentForTesting();
    ResetDisplaySettingsForTesting();
}

}  // namespace
