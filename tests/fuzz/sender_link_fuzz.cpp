// The program's side of the link: a conversation of requests and pokes as
// a sender (or anything else on the socket) may send them. Input: lines of
// "item<TAB>payload"; an item starting with 'P' is a poke, others requests.
#include "fuzz_support.h"
#include "submission/payload/sender_link_session.h"

namespace {

class Provider : public CIpcDataProvider {
public:
    std::string_view GetMessageText() override { return "<bericht>tekst</bericht>"; }
    std::string GetSignerCount() override { return "2"; }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text = fuzz::Text(data, size);
    Provider provider;
    CSenderLinkSession session("1234", "00112233445566778899aabbccddeeff", &provider);
    size_t at = 0;
    while (at < text.size()) {
        size_t end = text.find('\n', at);
        if (end == std::string::npos) end = text.size();
        const std::string line = text.substr(at, end - at);
        at = end + 1;
        const size_t tab = line.find('\t');
        const std::string item = line.substr(0, tab);
        const std::string payload = tab == std::string::npos ? std::string() : line.substr(tab + 1);
        if (!item.empty() && item[0] == 'P') {
            if (session.Poke(item, payload.data(), payload.size()) == CSenderLinkSession::PokeResult::Refused) break;
        } else {
            session.Request(item);
        }
    }
    return 0;
}
