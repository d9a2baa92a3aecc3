// The message dump: owner-only, one element per line, and never a digest.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <sstream>
#include <string>

#include "message_fixture.h"
#include "submission/message_dump.h"

namespace {

// Reads in binary so that any '\r' in the file survives to the check below.
std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

class MessageDumpTest : public MessageTest {};

TEST_F(MessageDumpTest, TheDumpCopyGoesOwnerOnlyWithLineFeeds) {
    FillApplication();
    ASSERT_TRUE(SetText("aangever.verzend.handtekening.sPin1", "73915"));
    const CBuiltMessage message = Build(ShippedTemplate());
    const std::string path = MessageDumpPath(Environment());
    EXPECT_EQ(path, DataFolder() + "QVmsg.xml");

    // An earlier dump, readable by others, is replaced.
    { std::ofstream(path) << "old"; }
    // Making the earlier file readable by others shows that WriteXmlDump leaves the file at 0600
    // and does not keep the old mode.
    ASSERT_EQ(chmod(path.c_str(), 0644), 0);
    ASSERT_TRUE(WriteXmlDump(message.dump, path));
    struct stat info {};
    ASSERT_EQ(stat(path.c_str(), &info), 0);
    // Only the permission bits are compared.
    EXPECT_EQ(info.st_mode & 0777, 0600u);

    const std::string written = ReadFile(path);
    // rfind at 0 tests a prefix: a UTF-8 declaration, a line feed, then the document element's
    // start tag.
    EXPECT_EQ(written.rfind("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<m:AanvraagKinderopvangtoeslag ", 0), 0u);
    EXPECT_NE(written.find("<m:Kop>\n<Toeslag>KOT</Toeslag>\n<Belastingjaar>"), std::string::npos);
    // A PIN was set before the build, yet PinCode holds only a line break.
    EXPECT_NE(written.find("<PinCode>\n</PinCode>\n"), std::string::npos);
    EXPECT_EQ(written.find("072bc6ceffca628418c7bd0c64ccfb19"), std::string::npos);
    EXPECT_EQ(written.find('\r'), std::string::npos);
    // No two tags touch, because each element starts on a line of its own.
    EXPECT_EQ(written.find("><"), std::string::npos);
}

TEST_F(MessageDumpTest, ATextWithItsOwnDeclarationAndBadPaths) {
    const std::string path = DataFolder() + "dump.xml";
    ASSERT_TRUE(WriteXmlDump("<?xml version=\"1.0\"?><a><b>x</b></a>", path));
    // A declaration already present is kept as given. Line feeds go between tags, but an element
    // holding only text stays on one line.
    EXPECT_EQ(ReadFile(path), "<?xml version=\"1.0\"?>\n<a>\n<b>x</b>\n</a>");
    // An empty path and a path through folders that do not exist both fail; no folder is created.
    EXPECT_FALSE(WriteXmlDump("<a></a>", ""));
    EXPECT_FALSE(WriteXmlDump("<a></a>", DataFolder() + "no/such/folder/dump.xml"));
}

}  // namespace
