// The built help book opens in the toolkit's HTML help and gives every page
// the program asks for by topic number. Needs no display: only the help
// data is read.
#include <gtest/gtest.h>

#include <wx/filesys.h>
#include <wx/fs_arc.h>
#include <wx/html/helpdata.h>
#include <wx/init.h>

#include <string>

namespace {

class HelpBook : public ::testing::Test {
protected:
    static void SetUpTestSuite() { wxFileSystem::AddHandler(new wxArchiveFSHandler); }

    wxInitializer m_toolkit;
};

// The file name of the page a topic opens; empty when none.
std::string PageOf(wxHtmlHelpData& data, int topic) {
    const wxString page = data.FindPageById(topic);
    return page.AfterLast(':').ToStdString();
}

TEST_F(HelpBook, OpensEachTopicByItsNumber) {
    ASSERT_TRUE(m_toolkit.IsOk());
    wxHtmlHelpData data;
    ASSERT_TRUE(data.AddBook(wxString(QV_BUILD_OUT_DIR "/qv2008.htb")));

    EXPECT_EQ(PageOf(data, 815), "bestanden.htm") << "document manager";
    EXPECT_EQ(PageOf(data, 630), "verzenden.htm") << "send progress";
    EXPECT_EQ(PageOf(data, 631), "") << "a number without a page";

    ASSERT_EQ(data.GetBookRecArray().size(), 1u);
    EXPECT_EQ(data.GetBookRecArray()[0].GetStart(), "inhoud.htm") << "contents page";

    // Every page of the contents and the index can be opened from the book.
    EXPECT_FALSE(data.GetIndexArray().IsEmpty());
    wxFileSystem files;
    for (const wxHtmlHelpDataItems* items : {&data.GetContentsArray(), &data.GetIndexArray()}) {
        for (size_t i = 0; i < items->GetCount(); ++i) {
            const wxString path = (*items)[i].GetFullPath().BeforeFirst('#');
            wxFSFile* page = files.OpenFile(path);
            EXPECT_NE(page, nullptr) << path;
            delete page;
        }
    }
}

}  // namespace
