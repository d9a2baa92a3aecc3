/*
 * Serves one sender connection. Request and Poke first check whether the connection has proven the
 * per-send secret, then route each item to the data provider. Every reply is scrambled, and every
 * poke is unscrambled in a copy, by a scrambler keyed in the constructor from the start number.
 * Replies are built as plain text, copied into m_reply with a closing NUL and scrambled there, and
 * each working text is wiped once it has been used. CIpcDataProvider supplies the answers through
 * virtual getters, cuts the message into fixed-size chunks, and turns the sender's reports into
 * the protected progress calls a derived provider shows.
 */
#include "submission/payload/sender_link_session.h"

#include <string.h>

#include <algorithm>
#include <climits>

#include "submission/payload/sender_link_protocol.h"

namespace {

using namespace sender_link;

// The message that ends a failed send, with the status code in its "%s".
constexpr int kFinishedMessage = 3515;

// The payload library stands alone (the sender links it too), so it wipes
// with the C library itself; an empty buffer may have no storage at all.
void WipeStorage(void* bytes, std::size_t length) {
    // explicit_bzero is used rather than memset so that the writes cannot be dropped as dead
    // stores before the storage is released.
    if (bytes && length > 0) explicit_bzero(bytes, length);
}

void Wipe(std::string& text) {
    WipeStorage(text.data(), text.size());
    text.clear();
}

// Used for m_reply, whose size includes the closing NUL, so the NUL is wiped too.
void Wipe(std::vector<char>& bytes) {
    WipeStorage(bytes.data(), bytes.size());
    bytes.clear();
}

// A whole text of decimal digits with an optional sign; false for anything
// else or a value outside long long.
bool ReadWholeNumber(std::string_view text, long long& value) {
    std::size_t at = 0;
    bool negative = false;
    // A sign is taken only as the first character; an empty text, or a text with only "+" or "-",
    // fails at the next check.
    if (at < text.size() && (text[at] == '+' || text[at] == '-')) negative = text[at++] == '-';
    if (at == text.size()) return false;
    unsigned long long magnitude = 0;
    for (; at < text.size(); ++at) {
        if (text[at] < '0' || text[at] > '9') return false;
        magnitude = magnitude * 10 + static_cast<unsigned>(text[at] - '0');
        // Checked after each digit: "9223372036854775808" fails on its last digit, and so does
        // "-9223372036854775808", so LLONG_MIN itself is not readable.
        if (magnitude > static_cast<unsigned long long>(LLONG_MAX)) return false;
    }
    // Negating cannot overflow here, since magnitude is at most LLONG_MAX.
    value = negative ? -static_cast<long long>(magnitude) : static_cast<long long>(magnitude);
    return true;
}

// The leading decimal number of a text (optional sign), 0 when it starts
// with none; clamped to the int range.
int ReadLeadingNumber(const std::string& text) {
    std::size_t at = 0;
    bool negative = false;
    if (at < text.size() && (text[at] == '+' || text[at] == '-')) negative = text[at++] == '-';
    long long value = 0;
    // Reading stops at the first non-digit, so "12%" gives 12 and a text with no digits gives 0.
    // The value is capped at INT_MAX after each digit, so "999999999999" gives INT_MAX,
    // "-999999999999" gives -INT_MAX, and the multiply cannot overflow long long.
    for (; at < text.size() && text[at] >= '0' && text[at] <= '9'; ++at)
        value = std::min<long long>(value * 10 + (text[at] - '0'), INT_MAX);
    return static_cast<int>(negative ? -value : value);
}

// The first "%s" of the message replaced by the text, literally.
std::string PutIntoPlaceholder(std::string message, const std::string& text) {
    // Only the first "%s" is replaced, and the inserted text is not scanned again, so a "%s"
    // inside it stays as it is.
    const std::size_t at = message.find("%s");
    if (at != std::string::npos) message.replace(at, 2, text);
    return message;
}

// Compares without an early exit, so the time taken tells nothing about
// how much of the secret matched.
bool SameSecret(const std::string& given, const std::string& expected) {
    // An empty expected secret never matches, so a session built with an empty secret can never be
    // proven.
    if (expected.empty()) return false;
    // A length mismatch is recorded up front, but the loop still runs over every expected byte,
    // reading 0 past the end of a shorter given text; the work depends only on the expected
    // length.
    unsigned char difference = given.size() == expected.size() ? 0 : 1;
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const char mine = i < given.size() ? given[i] : 0;
        difference |= static_cast<unsigned char>(mine ^ expected[i]);
    }
    return difference == 0;
}

bool StartsWith(std::string_view text, std::string_view prefix) {
    // substr clamps to the text's size, so a text shorter than the prefix simply compares unequal.
    return text.substr(0, prefix.size()) == prefix;
}

}  // namespace

// ---- CIpcDataProvider

CIpcDataProvider::~CIpcDataProvider() = default;

// The base answers every getter with empty text, and the signer getters clear out; a derived
// provider overrides what it serves.
std::string CIpcDataProvider::GetConfigName() {
    return std::string();
}

std::string CIpcDataProvider::GetAuthMode() {
    return std::string();
}

std::string CIpcDataProvider::GetSignerCount() {
    return std::string();
}

void CIpcDataProvider::GetSignerSofiNumber(int, std::string& out) {
    out.clear();
}

void CIpcDataProvider::GetSignerDigiDUser(int, std::string& out) {
    out.clear();
}

void CIpcDataProvider::GetSignerDigiDPassword(int, std::string& out) {
    out.clear();
}

std::string_view CIpcDataProvider::GetMessageText() {
    return std::string_view();
}

std::string CIpcDataProvider::GetNumberedText(int) {
    return std::string();
}

// The base keeps taking reports, so pokes reach the On handlers until a derived provider says
// otherwise.
bool CIpcDataProvider::TakesReports() {
    return true;
}

std::string CIpcDataProvider::GetChunkCount() {
    const std::size_t length = GetMessageText().size();
    if (length == 0) return std::string();
    // Rounds up: a 70000-byte message gives (70000 + 32767) / 32768 = 3 chunks. An empty message
    // gives the empty text, not "0".
    return std::to_string((length + kChunkSize - 1) / kChunkSize);
}

std::string_view CIpcDataProvider::GetChunk(long long n) {
    const std::string_view message = GetMessageText();
    const unsigned long long count = (message.size() + kChunkSize - 1) / kChunkSize;
    // n is checked against the count first, so the start offset never passes the end. Chunk n
    // starts at n * 32768 and substr shortens the last one: chunk 2 of 70000 bytes is bytes
    // 65536..69999, which is 4464 bytes.
    if (n < 0 || static_cast<unsigned long long>(n) >= count) return std::string_view();
    return message.substr(static_cast<std::size_t>(n) * kChunkSize, kChunkSize);
}

std::string CIpcDataProvider::GetMessageLength() {
    const std::size_t length = GetMessageText().size();
    return length == 0 ? std::string() : std::to_string(length);
}

void CIpcDataProvider::OnStatus(const std::string& code) {
    m_status = code;
}

void CIpcDataProvider::OnStatusText(const std::string& text) {
    m_statusText = text;
    ShowProgressText(text);
}

void CIpcDataProvider::OnFinished() {
    // An empty status also counts as failed, so a finish without any earlier P1 poke is treated as
    // a failure.
    const bool failed = m_status != kStatusAccepted;
    // Message 3515 is shown only when m_finished was not already set by an earlier "(3515)" text
    // or finish. The outcome -1 is set on every failed finish, and ProgressDone runs on every
    // call.
    if (!m_finished && failed) ShowProgressText(PutIntoPlaceholder(GetNumberedText(kFinishedMessage), m_status));
    if (failed) SetProgressOutcome(-1);
    m_finished = true;
    ProgressDone();
}

void CIpcDataProvider::OnProgress(const std::string& text) {
    // Percentages outside 0..100 are clamped: "150" shows 100 and "-5" shows 0.
    ShowProgressPercent(std::clamp(ReadLeadingNumber(text), 0, 100));
}

void CIpcDataProvider::OnNumberedText(const std::string& text) {
    const std::size_t close = text.find(')');
    // A text that does not start with "(" or has no ")" is shown verbatim.
    if (text.empty() || text[0] != '(' || close == std::string::npos) {
        ShowProgressText(text);
        return;
    }
    long long number = -1;
    // A missing, non-numeric or out-of-int number becomes -1, so "(x)rest" looks up message -1.
    if (!ReadWholeNumber(std::string_view(text).substr(1, close - 1), number) || number < INT_MIN || number > INT_MAX)
        number = -1;
    // "(3515)", with any rest, only marks the end; the later OnFinished then does not show message
    // 3515 a second time.
    if (number == kFinishedMessage) {
        m_finished = true;
        return;
    }
    const std::string message = GetNumberedText(static_cast<int>(number));
    const std::string rest = text.substr(close + 1);
    // With a rest, as in "(12)abc", the rest goes into message 12's first "%s"; without one, the
    // message is shown unchanged.
    ShowProgressText(rest.empty() ? message : PutIntoPlaceholder(message, rest));
}

void CIpcDataProvider::ShowProgressText(const std::string&) {}

void CIpcDataProvider::ShowProgressPercent(int) {}

void CIpcDataProvider::SetProgressOutcome(int) {}

void CIpcDataProvider::ProgressDone() {}

// ---- CSenderLinkSession

CSenderLinkSession::CSenderLinkSession(const std::string& startNumber, const std::string& secretHex,
                                       CIpcDataProvider* provider)
    : m_startNumber(startNumber), m_secretHex(secretHex), m_provider(provider) {
    unsigned char key = 0;
    // If the start number does not read as a number, the key stays 0 and the scrambler leaves
    // every payload unchanged in both directions.
    if (DerivePayloadKey(startNumber.c_str(), &key)) m_scrambler.SetKey(key);
}

CSenderLinkSession::~CSenderLinkSession() {
    Wipe(m_secretHex);
    Wipe(m_reply);
}

const std::vector<char>* CSenderLinkSession::Request(std::string_view item) {
    std::string text;
    // The proof request is always answered; every other item needs the proof poke and a provider.
    // A refused or unknown item also wipes the previous reply, so its bytes are not left behind.
    if (!(item == kRequestProof || (m_proven && m_provider)) || !ReplyText(item, text)) {
        Wipe(m_reply);
        return nullptr;
    }
    SetReply(text);
    // The plain text is wiped once its scrambled copy sits in m_reply.
    Wipe(text);
    return &m_reply;
}

bool CSenderLinkSession::ReplyText(std::string_view item, std::string& text) {
    if (item == kRequestProof) {
        // An invalid start number yields an empty proof text, which is still answered as data: a
        // reply of a single NUL.
        text = StartNumberProof(m_startNumber.c_str());
        return true;
    }
    if (item == kRequestConfigName) {
        text = m_provider->GetConfigName();
    } else if (item == kRequestAuthMode) {
        text = m_provider->GetAuthMode();
    } else if (item == kRequestSignerCount) {
        text = m_provider->GetSignerCount();
    } else if (item == kRequestChunkCount) {
        text = m_provider->GetChunkCount();
    } else if (item == kRequestMessageLength) {
        text = m_provider->GetMessageLength();
    } else {
        // The items that end in an index; an index that is no number gets
        // the empty reply.
        static constexpr const char* kIndexed[] = {kRequestSignerSofi, kRequestDigiDUser, kRequestDigiDPassword,
                                                   kRequestChunk};
        const char* const* prefix = std::find_if(std::begin(kIndexed), std::end(kIndexed),
                                                 [item](const char* p) { return StartsWith(item, p); });
        // An item matching none of the four prefixes gets no data, and Request returns null.
        if (prefix == std::end(kIndexed)) return false;
        long long n = 0;
        // Every prefix is three characters long, so the index starts at item[3]. "R8_" or "R8_x"
        // gets the empty reply rather than null.
        if (!ReadWholeNumber(item.substr(3), n)) return true;
        if (*prefix == kRequestChunk) {
            const std::string_view chunk = m_provider->GetChunk(n);
            text.assign(chunk.data(), chunk.size());
            return true;
        }
        // A negative index becomes -1 and a large one is capped at INT_MAX before the int
        // conversion; the provider writes into text in place.
        const int signer = n < 0 ? -1 : static_cast<int>(std::min<long long>(n, INT_MAX));
        if (*prefix == kRequestSignerSofi)
            m_provider->GetSignerSofiNumber(signer, text);
        else if (*prefix == kRequestDigiDUser)
            m_provider->GetSignerDigiDUser(signer, text);
        else
            m_provider->GetSignerDigiDPassword(signer, text);
    }
    return true;
}

void CSenderLinkSession::SetReply(std::string& text) {
    Wipe(m_reply);
    // Reserving room for the NUL first means assign and push_back need no reallocation, which
    // would free an unwiped copy.
    m_reply.reserve(text.size() + 1);
    m_reply.assign(text.begin(), text.end());
    m_reply.push_back('\0');
    // Only text.size() bytes are scrambled, so the appended closing NUL stays a NUL.
    m_scrambler.Run(m_reply.data(), text.size(), CPayloadScrambler::kScramble);
}

CSenderLinkSession::PokeResult CSenderLinkSession::Poke(std::string_view item, const void* data, std::size_t size) {
    if (data == nullptr) return PokeResult::Ignored;
    const bool proof = item == kPokeProof;
    // This one test covers both gates: before the proof only P0 passes, and afterwards P0 is
    // ignored, so the secret is proven at most once per session.
    if (m_proven == proof) return PokeResult::Ignored;

    // The caller's data may be read-only: unscramble a copy.
    const char* bytes = static_cast<const char*>(data);
    // Only the bytes before the first NUL within size are copied; a poke without a NUL contributes
    // all size bytes.
    std::string text(bytes, std::find(bytes, bytes + size, '\0'));
    m_scrambler.Run(text.data(), text.size(), CPayloadScrambler::kUnscramble);

    PokeResult result = PokeResult::Taken;
    if (proof) {
        m_proven = SameSecret(text, m_secretHex);
        result = m_proven ? PokeResult::Taken : PokeResult::Refused;
    } else if (!m_provider || !m_provider->TakesReports()) {
        result = PokeResult::Ignored;
    } else if (item == kPokeStatus) {
        m_provider->OnStatus(text);
    } else if (item == kPokeStatusText) {
        m_provider->OnStatusText(text);
    } else if (item == kPokeFinished) {
        m_provider->OnFinished();
    } else if (item == kPokeProgress) {
        m_provider->OnProgress(text);
    } else if (item == kPokeNumberedText) {
        m_provider->OnNumberedText(text);
    } else {
        result = PokeResult::Ignored;
    }
    // This also wipes the unscrambled secret after a proof poke.
    Wipe(text);
    return result;
}
