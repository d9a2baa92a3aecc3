// What the sender reads: its configuration file, the link start on its
// standard input and the receiving service's answer.
#include "fuzz_support.h"
#include "sender/link_start.h"
#include "sender/receiving_protocol.h"
#include "sender/sender_config.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text = fuzz::Text(data, size);
    SenderConfig config;
    std::string error;
    ParseSenderConfig(text, "/opt/qv2008/", &config, &error);
    LinkStart start;
    ParseLinkStart(text, &start);
    receiving::ParseAnswer(text);
    return 0;
}
