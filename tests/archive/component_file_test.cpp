/*
 * Tests the component file descriptors, which turn a prefix, suffix, extension and description
 * into a file name, a description line and a full path that depends on the folder kind.
 * FakeComponentContext supplies programYear, giving the year in names such as qv2008, and the
 * folders the paths are built under. The name and the line are fixed when Set is called and kept
 * until the next Set or SetFileName.
 */
#include <gtest/gtest.h>

#include "archive_test_support.h"
#include "core/archive/component_file.h"
#include "fake_component_context.h"

// The file name is the prefix, qv plus the year, the suffix and a dotted extension, all in lower
// case, with no dot when the extension is empty. The description line is the description, a space,
// QV plus the year, then CR, LF and 0x1A, so an empty description leaves a leading space.
TEST(ComponentFile, BuildsFileNameAndDescriptionLine) {
    const FakeComponentContext context;
    struct Case {
        const char *prefix, *suffix, *extension, *description;
        const char *fileName, *descriptionLine;
    };
    const Case cases[] = {
        {"", "", "SCR", "Schermen", "qv2008.scr", "Schermen QV2008\r\n\x1a"},
        {"", "", "MLD", "Meldingen", "qv2008.mld", "Meldingen QV2008\r\n\x1a"},
        {"", "D", "CFG", "", "qv2008d.cfg", " QV2008\r\n\x1a"},
        {"Pre", "", "", "", "preqv2008", " QV2008\r\n\x1a"},
    };
    for (const Case& c : cases) {
        CComponentFolderFile file(context);
        file.Set(c.prefix, c.suffix, c.extension, c.description);
        EXPECT_EQ(file.GetFileName(), c.fileName);
        EXPECT_EQ(file.GetDescriptionLine(), c.descriptionLine);
        EXPECT_EQ(file.GetExtensionWithoutDot(), c.extension);
        // GetExtension adds the dot only when there is an extension.
        EXPECT_EQ(file.GetExtension(), *c.extension ? std::string(".") + c.extension : "");
        EXPECT_EQ(file.GetPrefix(), c.prefix);
        EXPECT_EQ(file.GetSuffix(), c.suffix);
    }
}

TEST(ComponentFile, NamesAreKeptUntilTheNextSet) {
    FakeComponentContext context;
    CComponentFolderFile file(context);
    file.Set("", "", "TOP", "Toelichting");
    EXPECT_EQ(file.GetFileName(), "qv2008.top");
    EXPECT_EQ(file.GetDescriptionLine(), "Toelichting QV2008\r\n\x1a");

    // Changing the year after Set leaves the names already built unchanged; only the next Set
    // picks up 2009.
    context.programYear = 2009;
    EXPECT_EQ(file.GetFileName(), "qv2008.top");
    EXPECT_EQ(file.GetDescriptionLine(), "Toelichting QV2008\r\n\x1a");

    file.Set("", "", "TOP", "Toelichting");
    EXPECT_EQ(file.GetFileName(), "qv2009.top");
    EXPECT_EQ(file.GetDescriptionLine(), "Toelichting QV2009\r\n\x1a");

    // SetFileName replaces just the file name, with any text.
    file.SetFileName("123456782.pas");
    EXPECT_EQ(file.GetFileName(), "123456782.pas");
}

// Program files lie in the program folder, component files in the components folder, data files in
// the data folder, and parent data files two levels above it. The parent data line carries no QV
// year.
TEST(ComponentFile, FullPathFollowsTheFolderKind) {
    const FakeComponentContext context;
    CProgramFolderFile program(context);
    CComponentFolderFile component(context);
    CDataFolderFile data(context);
    CParentDataFile parent(context);
    program.Set("", "D", "", "");
    component.Set("", "", "BDR", "Bedragen");
    data.Set("", "", "DAT", "Programmadata");
    parent.Set("", "", "PAS", "Niet-fiscale data");

    EXPECT_EQ(program.GetFullPath(), "/opt/qv/qv2008d");
    EXPECT_EQ(component.GetFullPath(), "/opt/qv/components/qv2008.bdr");
    EXPECT_EQ(data.GetFullPath(), context.dataFolder + "qv2008.dat");
    EXPECT_EQ(parent.GetFullPath(), context.dataFolder + "../../qv2008.pas");
    EXPECT_EQ(parent.GetDescriptionLine(), "Niet-fiscale data\r\n\x1a");
}

TEST(ComponentFile, DataFilesHaveNoPathWithoutADataFolder) {
    // Personal data must never land beside whatever the working folder is.
    FakeComponentContext context;
    // With an empty data folder both data kinds answer an empty path instead of a bare file name.
    context.dataFolder.clear();
    CDataFolderFile data(context);
    CParentDataFile parent(context);
    data.Set("", "", "DAT", "Programmadata");
    parent.Set("", "", "PAS", "Niet-fiscale data");
    EXPECT_EQ(data.GetFullPath(), "");
    EXPECT_EQ(parent.GetFullPath(), "");
}

// A folder name of 300 characters checks that the path is built at its full length.
TEST(ComponentFile, FullPathIsNotCutAtAnOldBufferSize) {
    FakeComponentContext context;
    context.componentFolder = "/" + std::string(300, 'd') + "/";
    CComponentFolderFile file(context);
    file.Set("", "", "SCR", "Schermen");
    EXPECT_EQ(file.GetFullPath(), context.componentFolder + "qv2008.scr");
}

// Exists follows the disk: it turns true once an empty file is written at the full path.
TEST(ComponentFile, ExistsWhenTheFullPathCanBeAccessed) {
    FakeComponentContext context;
    context.componentFolder = MakeScratchFolder();
    CComponentFolderFile file(context);
    file.Set("", "", "GUI", "Resource");
    EXPECT_FALSE(file.Exists());
    WriteText(context.componentFolder + "qv2008.gui", "");
    EXPECT_TRUE(file.Exists());
}
