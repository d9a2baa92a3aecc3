// The program's side of one conversation with the sender program, apart
// from the toolkit's IPC classes that carry it: what each request item is
// answered with, what each poke does, the secret the sender must prove
// first, and the scrambling of every payload.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "submission/payload/payload_scrambler.h"

// What the sender is served with and where its reports go. The base answers
// every item with the empty text and shows nothing; the send derives from it.
class CIpcDataProvider {
public:
    virtual ~CIpcDataProvider();

    // The sender's configuration file name.
    virtual std::string GetConfigName();
    // "AUTH1" (PIN digests) or "AUTH3" (DigiD).
    virtual std::string GetAuthMode();
    // The number of signers, decimal.
    virtual std::string GetSignerCount();
    // Signer n's citizen service number, DigiD user name and password into
    // out (empty for a negative n); written in place, so that no temporary
    // copy is left unwiped. The caller wipes out after use.
    virtual void GetSignerSofiNumber(int n, std::string& out);
    virtual void GetSignerDigiDUser(int n, std::string& out);
    virtual void GetSignerDigiDPassword(int n, std::string& out);
    // The message's bytes; they stay put while the provider lives.
    virtual std::string_view GetMessageText();
    // The text of numbered message n; empty when there is none.
    virtual std::string GetNumberedText(int n);
    // Whether the sender's reports are still taken; once the send is
    // cancelled they are not, so nothing it reports later counts.
    virtual bool TakesReports();

    // The message in chunks of the link's chunk size: their count and
    // length in decimal (both empty for an empty message), and chunk n
    // (empty for a negative n or one at or past the count).
    std::string GetChunkCount();
    std::string_view GetChunk(long long n);
    std::string GetMessageLength();

    // The status code the sender reported last; "0" is success.
    const std::string& GetStatus() const { return m_status; }
    bool IsFinished() const { return m_finished; }

    // ---- The sender's reports.
    void OnStatus(const std::string& code);
    // Shown as progress text.
    void OnStatusText(const std::string& text);
    // The end: a status other than "0" shows message 3515 with the code
    // (once) and makes the outcome -1; the dialog then offers OK.
    void OnFinished();
    // A decimal percentage (0 when the text is no number).
    void OnProgress(const std::string& text);
    // "(n)rest" shows message n, with rest in its "%s"; "(3515)" only marks
    // the end; any other text is shown as it is.
    void OnNumberedText(const std::string& text);

protected:
    // Where the reports go: the send's progress dialog. The base drops them.
    virtual void ShowProgressText(const std::string& text);
    virtual void ShowProgressPercent(int percent);
    virtual void SetProgressOutcome(int outcome);
    virtual void ProgressDone();

private:
    std::string m_status;
    std::string m_statusText;
    bool m_finished = false;
};

// One connection of the sender. Until the connection proves the send's
// secret (its first "P0" poke), only the start-number proof is answered and
// other pokes are ignored; a wrong proof ends the connection.
class CSenderLinkSession {
public:
    enum class PokeResult {
        Ignored,  // not a poke this connection may make now
        Taken,    // handled (or the proof accepted)
        Refused,  // a wrong proof: the connection must end
    };

    // startNumber keys the payloads and the proof reply; secretHex is what
    // the sender must send back in "P0". The provider outlives the session.
    CSenderLinkSession(const std::string& startNumber, const std::string& secretHex, CIpcDataProvider* provider);
    // Wipes the secret and the last reply.
    ~CSenderLinkSession();
    CSenderLinkSession(const CSenderLinkSession&) = delete;
    CSenderLinkSession& operator=(const CSenderLinkSession&) = delete;

    // The scrambled reply to a request item with its closing NUL, or null
    // when the item gets no data. It stays valid until the next request or
    // the session's end, since the toolkit sends it after the handler.
    const std::vector<char>* Request(std::string_view item);
    // A poke's data of size bytes (up to the first NUL) is copied, then
    // unscrambled and dispatched; the caller's bytes stay as they were.
    PokeResult Poke(std::string_view item, const void* data, std::size_t size);

    bool IsProven() const { return m_proven; }

private:
    // The reply text for an item; false when the item gets no data.
    bool ReplyText(std::string_view item, std::string& text);
    void SetReply(std::string& text);
    bool CheckProof(const std::string& text);

    std::string m_startNumber;
    std::string m_secretHex;
    CIpcDataProvider* m_provider;
    CPayloadScrambler m_scrambler;
    std::vector<char> m_reply;
    bool m_proven = false;
};
