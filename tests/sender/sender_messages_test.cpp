/*
 * Checks that every message number the sender reports has a text in the product's message file,
 * and that the text has a %s placeholder exactly when the table says so.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <string>

#include "sender/send_status.h"

namespace {

// The text of message number in the product's message file; empty when
// the file does not define it.
std::string MessageText(int number) {
    std::string path = __FILE__;
    // The message file is found relative to this source file's folder; if __FILE__ has no slash,
    // npos + 1 wraps to 0 and the path becomes relative to the working folder.
    path.erase(path.find_last_of('/') + 1);
    std::ifstream file(path + "../../data/messages/MELDING.H", std::ios::binary);
    // The number must be followed by spaces, so 900 does not match a line for 9001; trailing
    // whitespace such as a CR is allowed.
    std::regex define("#define +MSG_\\w+ +" + std::to_string(number) + " +//\"(.*)\"\\s*");
    std::string line;
    std::smatch match;
    while (std::getline(file, line)) {
        if (std::regex_match(line, match, define)) return match[1];
    }
    return std::string();
}

TEST(SenderMessages, EveryNumberTheSenderReportsIsDefinedWithItsPlaceholder) {
    namespace msg = sender_messages;
    struct Case {
        int number;
        bool placeholder;
    } cases[] = {{msg::kFinished, true},   {msg::kConfiguration, true}, {msg::kLink, true},
                 {msg::kConnection, true}, {msg::kCertificate, true},   {msg::kRefused, true},
                 {msg::kTimeout, true},    {msg::kBadAnswer, true},     {msg::kLoginRefused, false},
                 {msg::kBusy, true},       {msg::kAccepted, true}};
    for (const Case& c : cases) {
        std::string text = MessageText(c.number);
        // kLoginRefused is the one message expected without a placeholder.
        EXPECT_FALSE(text.empty()) << c.number;
        EXPECT_EQ(c.placeholder, text.find("%s") != std::string::npos) << c.number << ": " << text;
    }
}

}  // namespace
