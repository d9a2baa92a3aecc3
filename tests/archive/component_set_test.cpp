/*
 * Tests CComponentSet, which holds the open component archives and serves items by a section id.
 * The fixture sets up six descriptors in the scratch folder and builds each archive with one item
 * whose text names it. The messages archive is opened alone through OpenMessages, the rest
 * together through OpenArchives with a variant name, and resources can also be opened early
 * through OpenResources. Cases cover section lookups, closing with or without the messages, a
 * variant without templates, an archive of another year, and missing and damaged archives.
 */
#include <gtest/gtest.h>

#include "archive_test_support.h"
#include "core/archive/component_set.h"
#include "fake_component_context.h"

namespace {

// The six component descriptors as the environment sets them up.
class ComponentSetTest : public ArchiveTest {
protected:
    // The scratch folder goes both into the context, for the descriptors' full paths, and into the
    // set.
    void SetUp() override {
        ArchiveTest::SetUp();
        context.componentFolder = folder;
        messages.Set("", "", "MLD", "Meldingen");
        screens.Set("", "", "SCR", "Schermen");
        prints.Set("", "", "PFR", "Print");
        explanations.Set("", "", "TOP", "Toelichting");
        resources.Set("", "", "GUI", "Resource");
        templates.Set("", "", "EFR", "Edifact");
        set.SetFolder(folder);
    }

    // Builds the descriptor's archive holding one item named after it.
    void Build(CComponentFile& file, const std::string& item) {
        // The descriptor's own description line becomes the header name, so the archive carries
        // the year that descriptor expects.
        BuildArchive(file.GetFullPath(), file.GetDescriptionLine(), {{item, "text of " + item}});
    }

    void BuildAll() {
        Build(messages, "MELDING.H");
        Build(screens, "MENU");
        Build(prints, "AANVRAAG");
        Build(explanations, "HULP1");
        Build(resources, "LOGO.BMP");
        Build(templates, "EDIFRAME.TXT");
    }

    std::string Text(const std::string& name, const std::string& section) {
        size_t size = 0;
        const char* text = set.LoadItem(name, section, &size);
        // Drops the terminating byte that size counts, and gives "(none)" when no open archive has
        // the item.
        return text ? std::string(text, size - 1) : "(none)";
    }

    FakeComponentContext context;
    CComponentFolderFile messages{context}, screens{context}, prints{context}, explanations{context},
        resources{context}, templates{context};
    // The messages descriptor is not in this group; it is opened separately with OpenMessages.
    CComponentArchiveFiles files{screens, prints, explanations, resources, templates};
    CComponentSet set;
};

}  // namespace

TEST_F(ComponentSetTest, OpensEverySectionAndReadsItemsBySectionId) {
    BuildAll();
    // Before any opening, no section has an archive.
    EXPECT_EQ(set.SelectArchive("MLD"), nullptr);
    ASSERT_TRUE(set.OpenMessages(messages));
    EXPECT_EQ(Text("melding.h", "MLD"), "text of MELDING.H");
    EXPECT_EQ(Text("menu", "SCR"), "(none)");  // not open yet

    ASSERT_TRUE(set.OpenArchives(files, "TEST"));
    EXPECT_EQ(Text("menu", "SCR"), "text of MENU");
    // Section ids need not match extensions: the archive built from PFR answers to PRT.
    EXPECT_EQ(Text("aanvraag", "PRT"), "text of AANVRAAG");
    EXPECT_EQ(Text("hulp1", "TOP"), "text of HULP1");
    EXPECT_EQ(Text("logo.bmp", "GUI"), "text of LOGO.BMP");
    EXPECT_EQ(Text("ediframe.txt", "EFR"), "text of EDIFRAME.TXT");
    EXPECT_EQ(Text("menu", "PRT"), "(none)");
    // Section ids are matched in exact case while item names are not: menu finds MENU, but section
    // scr finds nothing.
    EXPECT_EQ(Text("menu", "scr"), "(none)");
    EXPECT_EQ(set.SelectArchive("XYZ"), nullptr);

    EXPECT_TRUE(set.HasItem("Menu", "SCR"));
    EXPECT_FALSE(set.HasItem("Menu", "TOP"));
    EXPECT_FALSE(set.HasItem("Menu", "XYZ"));
    // Freeing an item of an unknown section is accepted without any reported failure.
    set.FreeItem("SCR");
    set.FreeItem("XYZ");
    EXPECT_TRUE(failures.empty());
}

TEST_F(ComponentSetTest, ClosingKeepsTheMessagesUnlessAsked) {
    BuildAll();
    ASSERT_TRUE(set.OpenMessages(messages));
    ASSERT_TRUE(set.OpenArchives(files, "TEST"));
    // false keeps the messages archive open while the other sections close; true closes it as
    // well.
    set.CloseArchives(false);
    EXPECT_EQ(set.SelectArchive("SCR"), nullptr);
    EXPECT_EQ(set.SelectArchive("EFR"), nullptr);
    EXPECT_NE(set.SelectArchive("MLD"), nullptr);
    set.CloseArchives(true);
    EXPECT_EQ(set.SelectArchive("MLD"), nullptr);
}

// The QLAN variant opens without a templates archive and leaves EFR closed, while TEST needs it
// and reports its path.
TEST_F(ComponentSetTest, VariantQLANRunsWithoutMessageTemplates) {
    Build(screens, "MENU");
    Build(prints, "AANVRAAG");
    Build(explanations, "HULP1");
    Build(resources, "LOGO.BMP");
    EXPECT_TRUE(set.OpenArchives(files, "QLAN"));
    EXPECT_EQ(set.SelectArchive("EFR"), nullptr);
    EXPECT_TRUE(failures.empty());

    EXPECT_FALSE(set.OpenArchives(files, "TEST"));
    EXPECT_EQ(failures, std::vector<std::string>{templates.GetFullPath()});
}

TEST_F(ComponentSetTest, ArchiveOfAnotherYearIsRefused) {
    BuildAll();
    // The descriptor is set again under 2007, so its line expects QV2007. It is then pointed back
    // at the 2008 file, whose header says QV2008 and is refused.
    context.programYear = 2007;  // the messages descriptor now expects QV2007
    messages.Set("", "", "MLD", "Meldingen");
    messages.SetFileName("qv2008.mld");
    EXPECT_FALSE(set.OpenMessages(messages));
    EXPECT_EQ(set.SelectArchive("MLD"), nullptr);
    EXPECT_EQ(failures, std::vector<std::string>{folder + "qv2008.mld"});
}

// Without the prints archive the whole opening fails after reporting that path, and even the built
// TOP archive stays closed.
TEST_F(ComponentSetTest, MissingArchiveStopsTheOpening) {
    Build(screens, "MENU");
    Build(explanations, "HULP1");
    Build(resources, "LOGO.BMP");
    Build(templates, "EDIFRAME.TXT");
    EXPECT_FALSE(set.OpenArchives(files, "TEST"));
    EXPECT_EQ(failures, std::vector<std::string>{prints.GetFullPath()});
    EXPECT_EQ(set.SelectArchive("TOP"), nullptr);
}

// When the file is unchanged, the early resources archive is the same object after OpenArchives; a
// different file name makes OpenArchives open the new file.
TEST_F(ComponentSetTest, ResourcesOpenedEarlyAreKeptWhenTheRestOpens) {
    BuildAll();
    ASSERT_TRUE(set.OpenResources(resources));
    const CComponentArchive* early = set.SelectArchive("GUI");
    ASSERT_NE(early, nullptr);
    EXPECT_EQ(set.SelectArchive("SCR"), nullptr);
    EXPECT_EQ(Text("logo.bmp", "GUI"), "text of LOGO.BMP");

    ASSERT_TRUE(set.OpenArchives(files, "TEST"));
    EXPECT_EQ(set.SelectArchive("GUI"), early);
    EXPECT_EQ(Text("logo.bmp", "GUI"), "text of LOGO.BMP");
    EXPECT_EQ(Text("menu", "SCR"), "text of MENU");

    // Another resource file than the one opened early is opened anew.
    resources.SetFileName("other.gui");
    Build(resources, "ANDER.BMP");
    ASSERT_TRUE(set.OpenArchives(files, "TEST"));
    EXPECT_EQ(Text("ander.bmp", "GUI"), "text of ANDER.BMP");
    EXPECT_TRUE(failures.empty());
}

TEST_F(ComponentSetTest, DamagedResourcesFailEarlyAndAgainWhenTheRestOpens) {
    BuildAll();
    std::vector<uint8_t> bytes = ReadBytes(resources.GetFullPath());
    bytes[bytes.size() - 2] ^= 0xFF;  // inside the last item's text
    WriteBytes(resources.GetFullPath(), bytes);
    // The damaged item makes the early opening fail, so OpenArchives tries the file again and
    // reports it a second time.
    EXPECT_FALSE(set.OpenResources(resources));
    EXPECT_EQ(set.SelectArchive("GUI"), nullptr);
    EXPECT_FALSE(set.OpenArchives(files, "TEST"));
    EXPECT_EQ(failures, (std::vector<std::string>{resources.GetFullPath(), resources.GetFullPath()}));
}
