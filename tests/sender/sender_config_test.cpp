/*
 * Tests the sender's configuration: ParseSenderConfig reads key = value text into a SenderConfig,
 * joins the certificate name to a given folder and refuses missing keys, a non-HTTPS or hostless
 * address, folder parts in file names, unknown keys, non-key lines, a bad proxy and numbers out of
 * range. ReadSenderConfig reads a named file from a folder, also needs its certificate file to
 * exist, and refuses a configuration or certificate that others may change, naming that file in
 * the error and in untrusted.
 */
#include "sender/sender_config.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>

#include "support/scratch_folder.h"

namespace {

TEST(SenderConfig, ReadsEveryKeyWithCommentsAndSpaces) {
    SenderConfig config;
    std::string error;
    // Comments, blank lines, spaces round keys and values and a CRLF line end are all accepted;
    // "ca.pem" becomes "/opt/qv/ca.pem".
    ASSERT_TRUE(
        ParseSenderConfig("# comment\n\n  address = https://ontvangst.example/in \n"
                          "certificate=ca.pem\r\nconnect-timeout = 5\ntimeout = 60\n"
                          "retries = 0\nretry-delay = 0\nproxy = http://proxy.example:3128\n",
                          "/opt/qv/", &config, &error))
        << error;
    EXPECT_EQ("https://ontvangst.example/in", config.address);
    EXPECT_EQ("/opt/qv/ca.pem", config.certificateFile);
    EXPECT_EQ(5, config.connectTimeoutSeconds);
    EXPECT_EQ(60, config.timeoutSeconds);
    // Zero retries and a zero retry delay are valid.
    EXPECT_EQ(0, config.retries);
    EXPECT_EQ(0, config.retryDelaySeconds);
    EXPECT_EQ("http://proxy.example:3128", config.proxy);
}

TEST(SenderConfig, RefusesWhatIsNotAConfiguration) {
    const std::string good = "address = https://a.example/\ncertificate = ca.pem\n";
    const char* bad[] = {
        "certificate = ca.pem\n",                                   // no address
        "address = https://a.example/\n",                           // no certificate
        "address = http://a.example/\ncertificate = ca.pem\n",      // not HTTPS
        "address = https://\ncertificate = ca.pem\n",               // no host
        "address = https://a.example/\ncertificate = ../ca.pem\n",  // a folder part
        "address = https://a.example/\ncertificate = /etc/ca.pem\n",
        "address = https://a.example/\ncertificate = ca.pem\nfrom = me\n",  // unknown key
        "address = https://a.example/\ncertificate = ca.pem\njust text\n",
        "address = https://a.example/\ncertificate = ca.pem\nproxy = socks5://p.example\n",
    };
    for (const char* text : bad) {
        SenderConfig config;
        std::string error;
        EXPECT_FALSE(ParseSenderConfig(text, "/opt/qv/", &config, &error)) << text;
        // Every refusal in this list must also come with an error text.
        EXPECT_FALSE(error.empty()) << text;
    }
    // Timeouts of 0 and 3601 fail while 60 passes; retries above 10, trailing letters, an empty
    // value and an overflowing number also fail.
    const char* badNumbers[] = {"timeout = 0",
                                "timeout = -5",
                                "timeout = 3601",
                                "retries = 11",
                                "retry-delay = 1x",
                                "connect-timeout = ",
                                "retries = 99999999999999999999"};
    for (const char* line : badNumbers) {
        SenderConfig config;
        std::string error;
        // Each bad line is added to an otherwise valid configuration, so only that line can cause
        // the refusal.
        EXPECT_FALSE(ParseSenderConfig(good + line + "\n", "/opt/qv/", &config, &error)) << line;
    }
}

TEST(SenderConfig, FileNamesFromTheProgramMustBePlain) {
    struct Case {
        const char* name;
        bool plain;
    } cases[] = {{"qv2008d.cfg", true}, {"", false},        {".", false},           {"..", false},
                 {"../x.cfg", false},   {"a/b.cfg", false}, {"/etc/passwd", false}, {"a..b", false},
                 {"a\\b", false},       {"a\nb", false}};
    // A plain name is non-empty and has no slash, backslash, line break or "..", so "a..b" fails
    // too.
    for (const Case& c : cases) EXPECT_EQ(c.plain, IsPlainFileName(c.name)) << c.name;
}

TEST(SenderConfig, ReadsTheNamedFileFromTheFolderAndNeedsItsCertificate) {
    std::string folder = MakeTestScratchFolder("sender-config");
    std::ofstream(folder + "qv2008d.cfg") << "address = https://a.example/\ncertificate = qv2008d.cer\n";
    SenderConfig config;
    std::string error;
    // The configuration alone fails because its certificate file is not there, and the error says
    // so.
    EXPECT_FALSE(ReadSenderConfig(folder, "qv2008d.cfg", &config, &error));
    EXPECT_NE(std::string::npos, error.find("certificate")) << error;

    std::ofstream(folder + "qv2008d.cer") << "-----BEGIN CERTIFICATE-----\n";
    ASSERT_TRUE(ReadSenderConfig(folder, "qv2008d.cfg", &config, &error)) << error;
    // With the certificate present, its path is the folder joined to the name.
    EXPECT_EQ(folder + "qv2008d.cer", config.certificateFile);

    EXPECT_FALSE(ReadSenderConfig(folder, "missing.cfg", &config, &error));
    // A name with a folder part is refused before any file is read.
    EXPECT_FALSE(ReadSenderConfig(folder, "../qv2008d.cfg", &config, &error));
}

TEST(SenderConfig, AFileOthersMayChangeIsRefusedByName) {
    const std::string folder = MakeTestScratchFolder("sender-config-trust");
    const std::string cfg = folder + "qv2008d.cfg";
    const std::string cer = folder + "qv2008d.cer";
    std::ofstream(cfg) << "address = https://a.example/\ncertificate = qv2008d.cer\n";
    std::ofstream(cer) << "-----BEGIN CERTIFICATE-----\n";
    struct Case {
        const char* what;
        std::string file;
        mode_t mode;
        bool otherOwner;
    } cases[] = {
        {"a world-writable configuration", cfg, 0666, false}, {"a group-writable configuration", cfg, 0620, false},
        {"a world-writable certificate", cer, 0646, false},   {"a configuration of another user", cfg, 0644, true},
        {"a certificate of another user", cer, 0644, true},
    };
    for (const Case& c : cases) {
        // Giving a file to another user needs root, so those cases are skipped with a note.
        if (c.otherOwner && geteuid() != 0) {
            std::printf("skipped \"%s\": only root can give a file to another user\n", c.what);
            continue;
        }
        ASSERT_EQ(0, chmod(c.file.c_str(), c.mode));
        if (c.otherOwner) {
            ASSERT_EQ(0, chown(c.file.c_str(), 65534, 65534));
        }
        SenderConfig config;
        std::string error, untrusted;
        EXPECT_FALSE(ReadSenderConfig(folder, "qv2008d.cfg", &config, &error, &untrusted)) << c.what;
        EXPECT_EQ(c.file, untrusted) << c.what;
        EXPECT_NE(std::string::npos, error.find(c.file)) << c.what << ": " << error;
        // Each case restores mode 0644 and the test's own ownership, so the next one starts from a
        // valid pair of files.
        ASSERT_EQ(0, chmod(c.file.c_str(), 0644));
        ASSERT_EQ(0, chown(c.file.c_str(), geteuid(), getegid()));
    }
    SenderConfig config;
    std::string error, untrusted;
    EXPECT_TRUE(ReadSenderConfig(folder, "qv2008d.cfg", &config, &error, &untrusted)) << error;
    // With both files restored, untrusted is left empty.
    EXPECT_EQ("", untrusted);
}

TEST(SenderConfig, TheShippedPlaceholderReadsButNamesNoRealHost) {
    SenderConfig config;
    std::string error;
    ASSERT_TRUE(ReadSenderConfig(std::string(QV_BUILD_OUT_DIR) + "/", "qv2008d.cfg", &config, &error)) << error;
    // The shipped file in the build output folder must parse and point at a host in the reserved
    // .invalid domain.
    EXPECT_NE(std::string::npos, config.address.find(".invalid/"));
}

}  // namespace
