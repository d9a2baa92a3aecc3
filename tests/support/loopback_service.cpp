#include "tests/support/loopback_service.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/ssl.h>
#include <openssl/x509v3.h>
#include <poll.h>
#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <map>
#include <mutex>
#include <thread>

#include "sender/receiving_protocol.h"
#include "submission/message_check.h"

namespace {

// Only POST requests to this path are taken as submissions, and Address builds the URL from it.
constexpr char kPath[] = "/kroost2008/ontvang";
// A Content-Length above this makes ReadRequest give up on the request.
constexpr std::size_t kMaxRequestBytes = 16 * 1024 * 1024;

// ---- Certificates made at start ----------------------------------------

struct KeyFree {
    void operator()(EVP_PKEY* key) const { EVP_PKEY_free(key); }
};
struct CertFree {
    void operator()(X509* cert) const { X509_free(cert); }
};
using Key = std::unique_ptr<EVP_PKEY, KeyFree>;
using Cert = std::unique_ptr<X509, CertFree>;

struct Identity {
    Key key;
    Cert cert;
};

// The issuer is put in the context so that the keyid:always authority key identifier can be taken
// from it. The built extension is freed whether or not adding it succeeded.
bool AddExtension(X509* cert, X509* issuer, int nid, const char* value) {
    X509V3_CTX context;
    X509V3_set_ctx_nodb(&context);
    X509V3_set_ctx(&context, issuer, cert, nullptr, nullptr, 0);
    X509_EXTENSION* extension = X509V3_EXT_conf_nid(nullptr, &context, nid, value);
    if (extension == nullptr) return false;
    bool added = X509_add_ext(cert, extension, -1) == 1;
    X509_EXTENSION_free(extension);
    return added;
}

// A certificate for name; self-signed when issuer is null (an authority).
Identity MakeIdentity(const char* name, const char* altNames, const Identity* issuer, long serial) {
    // Any failure gives an empty Identity, so callers test its cert. Version 2 is the zero-based
    // code for an X.509 v3 certificate, which extensions need. The certificate is valid from one
    // hour back to one day ahead.
    Identity made;
    made.key.reset(EVP_EC_gen("P-256"));
    made.cert.reset(X509_new());
    X509* cert = made.cert.get();
    if (!made.key || !cert) return Identity();
    X509_set_version(cert, 2);
    ASN1_INTEGER_set(X509_get_serialNumber(cert), serial);
    X509_gmtime_adj(X509_getm_notBefore(cert), -3600);
    X509_gmtime_adj(X509_getm_notAfter(cert), 24 * 3600);
    X509_set_pubkey(cert, made.key.get());
    X509_NAME* subject = X509_get_subject_name(cert);
    X509_NAME_add_entry_by_txt(subject, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>(name), -1, -1, 0);
    X509* issuerCert = issuer ? issuer->cert.get() : cert;
    EVP_PKEY* issuerKey = issuer ? issuer->key.get() : made.key.get();
    X509_set_issuer_name(cert, X509_get_subject_name(issuerCert));
    bool ok = AddExtension(cert, issuerCert, NID_subject_key_identifier, "hash");
    // An authority gets CA:TRUE and certificate-signing usage. A server certificate gets the
    // alternative names a client matches against the host, plus serverAuth usage.
    if (issuer == nullptr) {
        ok = ok && AddExtension(cert, issuerCert, NID_basic_constraints, "critical,CA:TRUE") &&
             AddExtension(cert, issuerCert, NID_key_usage, "critical,keyCertSign,cRLSign");
    } else {
        ok = ok && AddExtension(cert, issuerCert, NID_basic_constraints, "CA:FALSE") &&
             AddExtension(cert, issuerCert, NID_authority_key_identifier, "keyid:always") &&
             AddExtension(cert, issuerCert, NID_subject_alt_name, altNames) &&
             AddExtension(cert, issuerCert, NID_ext_key_usage, "serverAuth");
    }
    if (!ok || X509_sign(cert, issuerKey, EVP_sha256()) == 0) return Identity();
    return made;
}

// Also reports failure when closing fails, since buffered PEM output is only flushed then.
bool WritePem(const std::string& path, X509* cert) {
    FILE* file = std::fopen(path.c_str(), "w");
    if (file == nullptr) return false;
    bool written = PEM_write_X509(file, cert) == 1;
    return std::fclose(file) == 0 && written;
}

// ---- Reading a request -------------------------------------------------

struct Request {
    std::string method;
    std::string path;
    std::map<std::string, std::string> headers;  // names in lower case
    std::string body;
};

// Changes ASCII letters only. Header names are stored through it, so every lookup uses the
// lower-case name.
std::string Lower(std::string text) {
    for (char& c : text) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return text;
}

// Removes spaces and tabs at both ends; a value that is all blanks becomes empty.
std::string Trim(const std::string& text) {
    std::size_t begin = text.find_first_not_of(" \t");
    if (begin == std::string::npos) return std::string();
    return text.substr(begin, text.find_last_not_of(" \t") - begin + 1);
}

// Reads until the blank line that ends the headers, and gives up on a closed connection or on more
// than 64 KiB with no blank line. The request line needs two spaces (method, path, version).
// Header lines without a colon are skipped, and a repeated header keeps its last value. A missing
// Content-Length means no body. Expect: 100-continue is answered before the body is read, so a
// client that waits for that reply goes on sending.
bool ReadRequest(SSL* ssl, Request* request) {
    std::string data;
    char buffer[16384];
    std::size_t headerEnd = std::string::npos;
    while (headerEnd == std::string::npos) {
        int got = SSL_read(ssl, buffer, sizeof buffer);
        if (got <= 0) return false;
        data.append(buffer, static_cast<std::size_t>(got));
        headerEnd = data.find("\r\n\r\n");
        if (data.size() > 65536 && headerEnd == std::string::npos) return false;
    }
    std::size_t lineEnd = data.find("\r\n");
    std::string first = data.substr(0, lineEnd);
    std::size_t space = first.find(' ');
    std::size_t space2 = first.find(' ', space + 1);
    if (space == std::string::npos || space2 == std::string::npos) return false;
    request->method = first.substr(0, space);
    request->path = first.substr(space + 1, space2 - space - 1);
    std::size_t at = lineEnd + 2;
    while (at < headerEnd) {
        std::size_t end = data.find("\r\n", at);
        std::string line = data.substr(at, end - at);
        at = end + 2;
        std::size_t colon = line.find(':');
        if (colon == std::string::npos) continue;
        request->headers[Lower(Trim(line.substr(0, colon)))] = Trim(line.substr(colon + 1));
    }
    std::size_t length = 0;
    auto found = request->headers.find("content-length");
    if (found != request->headers.end()) length = std::strtoul(found->second.c_str(), nullptr, 10);
    if (length > kMaxRequestBytes) return false;
    if (Lower(request->headers["expect"]) == "100-continue") {
        static const char kContinue[] = "HTTP/1.1 100 Continue\r\n\r\n";
        SSL_write(ssl, kContinue, sizeof kContinue - 1);
    }
    // Bytes already read past the headers start the body. Reading goes on until at least length
    // bytes are held.
    request->body = data.substr(headerEnd + 4);
    while (request->body.size() < length) {
        int got = SSL_read(ssl, buffer, sizeof buffer);
        if (got <= 0) return false;
        request->body.append(buffer, static_cast<std::size_t>(got));
    }
    return true;
}

// The parts of a multipart/form-data body by name; false when it is not one.
bool ReadParts(const Request& request, std::map<std::string, std::string>* parts) {
    auto type = request.headers.find("content-type");
    if (type == request.headers.end()) return false;
    std::size_t at = type->second.find("boundary=");
    if (Lower(type->second).rfind("multipart/form-data", 0) != 0 || at == std::string::npos) return false;
    std::string boundary = type->second.substr(at + 9);
    const std::string& body = request.body;
    std::string opening = "--" + boundary + "\r\n";
    std::string delimiter = "\r\n--" + boundary;
    if (body.compare(0, opening.size(), opening) != 0) return false;
    std::size_t pos = opening.size();
    while (true) {
        std::size_t headersEnd = body.find("\r\n\r\n", pos);
        if (headersEnd == std::string::npos) return false;
        std::string headers = body.substr(pos, headersEnd - pos);
        std::size_t nameAt = headers.find("name=\"");
        if (nameAt == std::string::npos) return false;
        std::size_t nameEnd = headers.find('"', nameAt + 6);
        if (nameEnd == std::string::npos) return false;
        std::string name = headers.substr(nameAt + 6, nameEnd - nameAt - 6);
        std::size_t valueEnd = body.find(delimiter, headersEnd + 4);
        if (valueEnd == std::string::npos) return false;
        if (!parts->emplace(name, body.substr(headersEnd + 4, valueEnd - headersEnd - 4)).second) return false;
        pos = valueEnd + delimiter.size();
        if (body.compare(pos, 2, "--") == 0) return true;
        if (body.compare(pos, 2, "\r\n") != 0) return false;
        pos += 2;
    }
}

// A citizen service number: nine digits that pass the eleven test.
bool IsBsn(const std::string& text) {
    // The first eight digits are weighted 9 down to 2 and the last digit is subtracted. Example:
    // for 111222333, 9+8+7+12+10+8+9+6 = 69, and 69 - 3 = 66, which divides by 11, so it passes.
    if (text.size() != 9 || text.find_first_not_of("0123456789") != std::string::npos) return false;
    int sum = 0;
    for (int i = 0; i < 8; ++i) sum += (text[i] - '0') * (9 - i);
    sum -= text[8] - '0';
    return sum % 11 == 0;
}

// Content-Length and Connection: close tell the client where the answer ends. Serve closes the
// socket after every request.
void WriteAnswer(SSL* ssl, long status, const std::string& body) {
    const char* text = status == 200   ? "OK"
                       : status == 503 ? "Service Unavailable"
                       : status == 422 ? "Unprocessable Entity"
                                       : "Bad Request";
    std::string answer =
        "HTTP/1.1 " + std::to_string(status) + " " + text +
        "\r\nContent-Type: text/plain; charset=utf-8\r\nContent-Length: " + std::to_string(body.size()) +
        "\r\nConnection: close\r\n\r\n" + body;
    SSL_write(ssl, answer.data(), static_cast<int>(answer.size()));
}

}  // namespace

// The identities, contexts, listener, port and thread are set by Start before the serving thread
// starts. The fields after mutex are read and changed only while holding it. stop is atomic so
// that the destructor can end the loops without the lock.
struct LoopbackService::State {
    std::string folder;
    Identity authority;
    Identity server;
    Identity strangerAuthority;
    Identity stranger;
    Identity otherHost;
    // Indexed by Certificate: Start fills them with the server, stranger and other-host
    // identities, in the order of that enum.
    SSL_CTX* contexts[3] = {nullptr, nullptr, nullptr};

    int listener = -1;
    int port = 0;
    std::thread thread;
    std::atomic<bool> stop{false};

    mutable std::mutex mutex;
    struct Account {
        std::string user;
        std::string password;
    };
    std::map<std::string, Account> accounts;  // by citizen service number
    std::string refusalCode;
    std::string refusalReason;
    // Counts of the next requests to handle in these ways; each count goes down by one as a
    // request uses it.
    int busy = 0;
    int drops = 0;
    int droppedAnswers = 0;
    int garbageAnswers = 0;
    std::vector<std::string> messageIds;
    // The first answer to each message identity.
    std::map<std::string, std::pair<long, std::string>> answers;
    int delayMs = 0;
    Certificate certificate = Certificate::kTrusted;
    int requests = 0;
    int accepted = 0;
    Received received;
    std::string lastRefusal;

    void Serve();
    void Handle(int socket);
    receiving::Answer Check(const std::map<std::string, std::string>& parts, Received* taken);
    bool Wait(int milliseconds);
};

// The checks of the real service, in its order; an empty status passes.
receiving::Answer LoopbackService::State::Check(const std::map<std::string, std::string>& parts, Received* taken) {
    auto part = [&parts](const std::string& name) -> const std::string* {
        auto found = parts.find(name);
        return found == parts.end() ? nullptr : &found->second;
    };
    auto refuse = [](const char* code, const char* reason) {
        receiving::Answer answer;
        answer.status = "refused";
        answer.code = code;
        answer.reason = reason;
        return answer;
    };
    const std::string* id = part(receiving::kPartMessageId);
    if (id == nullptr || !receiving::IsMessageId(*id))
        return refuse(receiving::kRefusedMessage, "Het bericht heeft geen geldig kenmerk.");
    const std::string* message = part(receiving::kPartMessage);
    const std::string* mode = part(receiving::kPartAuthMode);
    const std::string* count = part(receiving::kPartSignerCount);
    if (message == nullptr) return refuse(receiving::kRefusedMessage, "Er is geen bericht.");
    std::string problem = CheckElectronicMessage(*message);
    if (!problem.empty())
        return refuse(receiving::kRefusedMessage, ("Het bericht is niet geldig (" + problem + ").").c_str());
    taken->message = *message;
    bool digiD = mode != nullptr && *mode == sender_link::kAuthDigiD;
    if (mode == nullptr || (!digiD && *mode != sender_link::kAuthPin))
        return refuse(receiving::kRefusedSigner, "Onbekende manier van ondertekenen.");
    taken->authMode = *mode;
    // The count must be a single digit from 1 to kMaxSigners.
    if (count == nullptr || count->size() != 1 || (*count)[0] < '1' || (*count)[0] > '0' + receiving::kMaxSigners)
        return refuse(receiving::kRefusedSigner, "Het aantal ondertekenaars klopt niet.");
    taken->signerCount = (*count)[0] - '0';
    // Every signer is a signer of the message; with PIN signing the message
    // holds a digest for each.
    const std::vector<std::string> numbers = MessageElementTexts(*message, "SofiNummer");
    std::size_t signerElements = MessageElementTexts(*message, "m:Ondertekenaar").size();
    std::size_t digests = 0;
    for (const std::string& digest : MessageElementTexts(*message, "PinCode")) digests += digest.empty() ? 0 : 1;
    if (static_cast<std::size_t>(taken->signerCount) > signerElements ||
        (!digiD && digests < static_cast<std::size_t>(taken->signerCount)))
        return refuse(receiving::kRefusedSigner, "De ondertekenaars passen niet bij de aanvraag.");
    for (int n = 0; n < taken->signerCount; ++n) {
        const std::string* bsn = part(receiving::SignerPart(n, receiving::kSignerBsn));
        const std::string* user = part(receiving::SignerPart(n, receiving::kSignerDigiDUser));
        const std::string* password = part(receiving::SignerPart(n, receiving::kSignerDigiDPassword));
        if (bsn == nullptr || !IsBsn(*bsn) || std::find(numbers.begin(), numbers.end(), *bsn) == numbers.end())
            return refuse(receiving::kRefusedSigner, "Een ondertekenaar staat niet in de aanvraag.");
        taken->signerBsns.push_back(*bsn);
        if (!digiD) {
            if (user != nullptr || password != nullptr)
                return refuse(receiving::kRefusedSigner, "DigiD-gegevens bij ondertekenen met pincode.");
            continue;
        }
        auto account = accounts.find(*bsn);
        if (user == nullptr || password == nullptr || account == accounts.end() || account->second.user != *user ||
            account->second.password != *password)
            return refuse(receiving::kRefusedLogin, "DigiD-gebruikersnaam of wachtwoord onjuist.");
    }
    if (parts.size() != 4 + static_cast<std::size_t>(taken->signerCount) * (digiD ? 3 : 1))
        return refuse(receiving::kRefusedSigner, "Het aantal ondertekenaars klopt niet.");
    if (!refusalCode.empty()) return refuse(refusalCode.c_str(), refusalReason.c_str());
    return receiving::Answer();
}

// Sleeps in 20 ms steps, so setting stop ends a long delay within about one step. False means stop
// was set and no answer should be sent. A delay of zero returns true at once.
bool LoopbackService::State::Wait(int milliseconds) {
    auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
    while (std::chrono::steady_clock::now() < until) {
        if (stop) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return true;
}

// The ten-second receive timeout keeps a client that never sends from holding the only serving
// thread for long. The context, and so the certificate shown, is taken under the lock for each
// connection, so ShowCertificate takes effect from the next handshake. A failed handshake is freed
// without being counted as a request.
void LoopbackService::State::Handle(int socket) {
    timeval limit{10, 0};
    setsockopt(socket, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit);
    SSL_CTX* context;
    {
        std::lock_guard<std::mutex> lock(mutex);
        context = contexts[static_cast<int>(certificate)];
    }
    SSL* ssl = SSL_new(context);
    SSL_set_fd(ssl, socket);
    if (SSL_accept(ssl) != 1) {
        SSL_free(ssl);
        ERR_clear_error();
        return;
    }
    Request request;
    if (ReadRequest(ssl, &request)) {
        bool drop = false;
        bool busyNow = false;
        int delay = 0;
        {
            std::lock_guard<std::mutex> lock(mutex);
            ++requests;
            // The decrement runs only when the count is positive, so it never goes below zero.
            // With drops at 2, the next two requests are read and counted, then closed without an
            // answer. A busy answer is given only to a request that is not dropped.
            drop = drops > 0 && drops-- > 0;
            busyNow = !drop && busy > 0 && busy-- > 0;
            delay = delayMs;
        }
        // A dropped request, or one whose wait was cut short by stop, gets no answer and no TLS
        // shutdown; Serve still closes the socket.
        if (!drop && Wait(delay)) {
            std::map<std::string, std::string> parts;
            if (busyNow) {
                WriteAnswer(ssl, receiving::kHttpBusy, "status=busy\n");
            } else if (request.method != "POST" || request.path != kPath) {
                WriteAnswer(ssl, 404, "not here\n");
            } else if (!ReadParts(request, &parts)) {
                WriteAnswer(ssl, 400, "not a multipart body\n");
            } else {
                std::lock_guard<std::mutex> lock(mutex);
                const auto id = parts.find(receiving::kPartMessageId);
                messageIds.push_back(id == parts.end() ? std::string() : id->second);
                // A repeated identity gets its stored answer without Check running again, so
                // accepted and received stay as they are. A request with no identity part is
                // checked every time, and its answer is not stored.
                const auto first = id == parts.end() ? answers.end() : answers.find(id->second);
                std::pair<long, std::string> answer;
                if (first != answers.end()) {
                    answer = first->second;
                } else {
                    Received taken;
                    receiving::Answer verdict = Check(parts, &taken);
                    received = taken;
                    if (verdict.status.empty()) {
                        ++accepted;
                        answer = {receiving::kHttpAccepted,
                                  receiving::FormatAccepted("QV2008-" + std::to_string(1000 + accepted))};
                    } else {
                        lastRefusal = verdict.code;
                        answer = {receiving::kHttpRefused, receiving::FormatRefused(verdict.code, verdict.reason)};
                    }
                    if (id != parts.end()) answers.emplace(id->second, answer);
                }
                // Dropped and garbage answers come after the verdict is stored, so a retry with
                // the same identity gets the real answer.
                if (droppedAnswers > 0) {
                    --droppedAnswers;
                } else if (garbageAnswers > 0) {
                    --garbageAnswers;
                    const char garbage[] = "\x01\x7f Dit is geen antwoord.\r\n\r\n";
                    SSL_write(ssl, garbage, sizeof garbage - 1);
                } else {
                    WriteAnswer(ssl, answer.first, answer.second);
                }
            }
            SSL_shutdown(ssl);
        }
    }
    SSL_free(ssl);
    ERR_clear_error();
}

// Polls the listener with a 50 ms timeout, so the loop sees stop soon after the destructor sets
// it.
void LoopbackService::State::Serve() {
    while (!stop) {
        pollfd waiting{listener, POLLIN, 0};
        if (poll(&waiting, 1, 50) <= 0) continue;
        int socket = accept(listener, nullptr, nullptr);
        if (socket < 0) continue;
        Handle(socket);
        close(socket);
    }
}

LoopbackService::LoopbackService(const std::string& folder) : state_(std::make_unique<State>()) {
    state_->folder = folder;
}

// stop must be set and the thread joined before the listener and contexts are released, because
// Serve and Handle use them.
LoopbackService::~LoopbackService() {
    state_->stop = true;
    if (state_->thread.joinable()) state_->thread.join();
    if (state_->listener >= 0) close(state_->listener);
    for (SSL_CTX* context : state_->contexts) SSL_CTX_free(context);
}

bool LoopbackService::Start() {
    // A client that gives up mid-answer must not end the test process.
    signal(SIGPIPE, SIG_IGN);
    State& s = *state_;
    s.authority = MakeIdentity("Loopback test authority", nullptr, nullptr, 1);
    // Same name and serial as the trusted authority, but with its own key, so the stranger
    // certificate names the trusted authority as issuer yet does not chain to it.
    s.strangerAuthority = MakeIdentity("Loopback test authority", nullptr, nullptr, 1);
    if (!s.authority.cert || !s.strangerAuthority.cert) return false;
    s.server = MakeIdentity("127.0.0.1", "IP:127.0.0.1,DNS:localhost", &s.authority, 2);
    s.stranger = MakeIdentity("127.0.0.1", "IP:127.0.0.1,DNS:localhost", &s.strangerAuthority, 2);
    s.otherHost = MakeIdentity("ontvangst.invalid", "DNS:ontvangst.invalid", &s.authority, 3);
    if (!s.server.cert || !s.stranger.cert || !s.otherHost.cert) return false;
    if (!WritePem(CaCertificateFile(), s.authority.cert.get())) return false;
    const Identity* shown[3] = {&s.server, &s.stranger, &s.otherHost};
    for (int i = 0; i < 3; ++i) {
        s.contexts[i] = SSL_CTX_new(TLS_server_method());
        if (s.contexts[i] == nullptr || SSL_CTX_use_certificate(s.contexts[i], shown[i]->cert.get()) != 1 ||
            SSL_CTX_use_PrivateKey(s.contexts[i], shown[i]->key.get()) != 1)
            return false;
    }

    // Binding to port 0 lets the kernel pick a free port, which getsockname then reads back.
    s.listener = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (s.listener < 0) return false;
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = 0;
    socklen_t length = sizeof address;
    if (bind(s.listener, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 || listen(s.listener, 8) != 0 ||
        getsockname(s.listener, reinterpret_cast<sockaddr*>(&address), &length) != 0)
        return false;
    s.port = ntohs(address.sin_port);
    // The thread starts last, once every field it reads has been set. It holds a reference to the
    // State, which stays alive until the destructor has joined it.
    s.thread = std::thread([&s] { s.Serve(); });
    return true;
}

std::string LoopbackService::Address() const {
    return "https://127.0.0.1:" + std::to_string(state_->port) + kPath;
}

std::string LoopbackService::CaCertificateFile() const {
    return state_->folder + "loopback-ca.pem";
}

void LoopbackService::AddDigiDAccount(const std::string& bsn, const std::string& user, const std::string& password) {
    // Each setter takes the lock because the serving thread reads these fields while it handles a
    // request. A new count replaces whatever is left of the old one rather than adding to it.
    std::lock_guard<std::mutex> lock(state_->mutex);
    state_->accounts[bsn] = State::Account{user, password};
}

void LoopbackService::RefuseWith(const std::string& code, const std::string& reason) {
    std::lock_guard<std::mutex> lock(state_->mutex);
    state_->refusalCode = code;
    state_->refusalReason = reason;
}

void LoopbackService::AnswerBusy(int count) {
    std::lock_guard<std::mutex> lock(state_->mutex);
    state_->busy = count;
}

void LoopbackService::DropConnections(int count) {
    std::lock_guard<std::mutex> lock(state_->mutex);
    state_->drops = count;
}

void LoopbackService::DropAnswers(int count) {
    std::lock_guard<std::mutex> lock(state_->mutex);
    state_->droppedAnswers = count;
}

void LoopbackService::AnswerGarbage(int count) {
    std::lock_guard<std::mutex> lock(state_->mutex);
    state_->garbageAnswers = count;
}

void LoopbackService::DelayAnswers(int milliseconds) {
    std::lock_guard<std::mutex> lock(state_->mutex);
    state_->delayMs = milliseconds;
}

void LoopbackService::ShowCertificate(Certificate certificate) {
    std::lock_guard<std::mutex> lock(state_->mutex);
    state_->certificate = certificate;
}

// The getters lock too and return copies, so the test can keep them while the serving thread goes
// on changing the state.
int LoopbackService::RequestCount() const {
    std::lock_guard<std::mutex> lock(state_->mutex);
    return state_->requests;
}

int LoopbackService::AcceptedCount() const {
    std::lock_guard<std::mutex> lock(state_->mutex);
    return state_->accepted;
}

std::vector<std::string> LoopbackService::MessageIds() const {
    std::lock_guard<std::mutex> lock(state_->mutex);
    return state_->messageIds;
}

LoopbackService::Received LoopbackService::LastReceived() const {
    std::lock_guard<std::mutex> lock(state_->mutex);
    return state_->received;
}

std::string LoopbackService::LastRefusalCode() const {
    std::lock_guard<std::mutex> lock(state_->mutex);
    return state_->lastRefusal;
}
