// A receiving service on 127.0.0.1 for the tests: a small HTTPS server on
// OpenSSL with certificates made when it starts. It checks a submission as
// the real service does (message identity, message, authentication mode,
// signers and their DigiD logins) and accepts or refuses it, answering a
// repeated identity with its first answer; it can also wait before
// answering, drop connections, answer "busy" or show a wrong certificate.
#pragma once

#include <memory>
#include <string>
#include <vector>

class LoopbackService {
public:
    // The certificate the service shows.
    enum class Certificate {
        kTrusted,           // from the authority in CaCertificateFile, for 127.0.0.1
        kUnknownAuthority,  // from an authority the sender does not know
        kOtherHost,         // from the trusted authority, for another host name
    };

    // What the service last took in (never the DigiD logins).
    struct Received {
        std::string message;
        std::string authMode;
        int signerCount = 0;
        std::vector<std::string> signerBsns;
    };

    // Writes the trusted authority's certificate into folder (ending in "/").
    explicit LoopbackService(const std::string& folder);
    ~LoopbackService();

    // Listens on a free port of 127.0.0.1; false when it cannot.
    bool Start();
    // https://127.0.0.1:<port>/<path>
    std::string Address() const;
    // The trusted authority's certificate (PEM) in the folder.
    std::string CaCertificateFile() const;

    // A DigiD login the service knows, for the signer with that number.
    void AddDigiDAccount(const std::string& bsn, const std::string& user, const std::string& password);
    // Refuses every submission that passes the checks with this code and reason.
    void RefuseWith(const std::string& code, const std::string& reason);
    // The next count submissions get 503 (busy).
    void AnswerBusy(int count);
    // Closes the next count connections after reading the request, without an answer.
    void DropConnections(int count);
    // Takes in the next count submissions but closes their connections
    // instead of answering.
    void DropAnswers(int count);
    // Waits this long before each answer.
    // Takes in the next count submissions but answers them with bytes that
    // are not HTTP.
    void AnswerGarbage(int count);
    void DelayAnswers(int milliseconds);
    void ShowCertificate(Certificate certificate);

    // Requests read (handshakes that failed do not count).
    int RequestCount() const;
    // The message identity of every submission read, in order.
    std::vector<std::string> MessageIds() const;
    // Applications accepted (a repeat counts once).
    int AcceptedCount() const;
    Received LastReceived() const;
    // The last refusal code the service gave; empty when none.
    std::string LastRefusalCode() const;

private:
    struct State;
    std::unique_ptr<State> state_;
};
