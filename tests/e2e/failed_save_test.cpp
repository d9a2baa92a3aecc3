// A save that fails for want of room: the person is told, and once room is
// made the next Akkoord puts the application in its file, also on a screen
// that was accepted before and has not changed since.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <memory>
#include <string>

#include "application_steps.h"
#include "core/doc/document_base.h"
#include "program_session.h"
#include "support/file_size_limit.h"

namespace {

class FailedSaveTest : public FirstApplicationTest {
protected:
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(StartFirstApplication("failed-save", "failed-save")); }

    static bool InItsFile() {
        CDocumentBase* document = GetCurrentDocument();
        struct stat info {};
        return document && !document->GetPath().empty() && stat(document->GetPath().c_str(), &info) == 0 &&
               info.st_size > 0 && !document->HasUnsavedData();
    }
};

TEST_F(FailedSaveTest, EveryAkkoordTriesAgainWhileTheLastSaveFailed) {
    ProgramSession& s = *m_session;
    ApplicationSteps steps(s, m_household);
    steps.FillApplicant();
    s.Choose("aangever.persoon.isRekeningGewijzigd.cAntwoord", 'N');
    {
        // The disk is full: nothing more can be written.
        CFileSizeLimit diskFull(0);
        s.PressCommit(kAkkoord);
    }
    ASSERT_EQ(1U, s.Dialogs().size()) << Listed(s.Dialogs());
    EXPECT_FALSE(InItsFile());
    ASSERT_EQ("AANGEVER", s.Screen());

    // Room made; the personal data, accepted before and unchanged, accepted
    // again: now the application is in its file.
    s.OpenTask("PERSOON");
    ASSERT_EQ("PERSOON", s.Screen());
    s.PressCommit(kAkkoord);
    EXPECT_TRUE(s.Dialogs().empty()) << Listed(s.Dialogs());
    EXPECT_TRUE(InItsFile());
    EXPECT_EQ("AANGEVER", s.Screen());
}

}  // namespace
