/*
 * Sets up the shared loopback service for the sender tests. It clears proxy variables so requests
 * go straight to the local address, then starts the service in a fresh scratch folder and
 * registers both signers' logins. It also builds a config_ with short timeouts and two retries, so
 * a send makes at most three attempts. Message and Fill build applications the service accepts.
 */
#include "sender_test_support.h"

#include <cstdlib>

#include "submission/payload/sender_link_protocol.h"
#include "support/scratch_folder.h"

void LoopbackFixture::SetUp() {
    // The tests talk to 127.0.0.1 directly, whatever proxy the machine has.
    for (const char* name : {"https_proxy", "HTTPS_PROXY", "http_proxy", "all_proxy", "ALL_PROXY"}) unsetenv(name);
    folder_ = MakeTestScratchFolder("sender");
    service_ = std::make_unique<LoopbackService>(folder_);
    ASSERT_TRUE(service_->Start());
    service_->AddDigiDAccount(kApplicantBsn, "jan.jansen", "geheim-1");
    service_->AddDigiDAccount(kPartnerBsn, "els.jansen", "geheim-2");
    // config_ is used by the transport tests only; the session tests write their own configuration
    // file.
    config_.address = service_->Address();
    config_.certificateFile = service_->CaCertificateFile();
    config_.connectTimeoutSeconds = 5;
    config_.timeoutSeconds = 5;
    config_.retries = 2;
    config_.retryDelaySeconds = 0;
}

// The prefix and closing tags alone are longer than 200 bytes, so smaller lengths give a message
// longer than asked for.
std::string LoopbackFixture::Message(std::size_t length) {
    std::string message =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n"
        "<m:AanvraagKinderopvangtoeslag xmlns:m=\"urn:Upload_RVW_Service\">"
        "<m:Kop><Berichtmodel>Aanvraag</Berichtmodel></m:Kop>"
        "<m:Aanvrager><SofiNummer>111222333</SofiNummer></m:Aanvrager>"
        "<m:Ondertekenaar><SofiNummer>111222333</SofiNummer><PinCode>0123456789abcdef0123456789abcdef</PinCode>"
        "</m:Ondertekenaar>"
        "<m:Ondertekenaar><SofiNummer>123456782</SofiNummer><PinCode>fedcba9876543210fedcba9876543210</PinCode>"
        "</m:Ondertekenaar>"
        // A line that looks like a part boundary, then filler up to the length.
        "<Toelichting>\r\n--qv2008d-\r\n";
    const std::string end = "</Toelichting></m:AanvraagKinderopvangtoeslag>";
    while (message.size() + end.size() < length) message += static_cast<char>('a' + message.size() % 26);
    return message + end;
}

void LoopbackFixture::Fill(Submission* submission, const std::string& authMode, int signers, std::size_t length) {
    submission->message = Message(length);
    submission->authMode = authMode;
    // Signer n takes entry n, so signers can only be 1 or 2. One signer is the applicant.
    const char* bsns[] = {kApplicantBsn, kPartnerBsn};
    const char* users[] = {"jan.jansen", "els.jansen"};
    const char* passwords[] = {"geheim-1", "geheim-2"};
    for (int n = 0; n < signers; ++n) {
        SignerIdentity signer;
        signer.bsn = bsns[n];
        // Logins are filled only in DigiD mode; PIN signers carry only their number.
        if (authMode == sender_link::kAuthDigiD) {
            signer.digidUser = users[n];
            signer.digidPassword = passwords[n];
        }
        submission->signers.push_back(signer);
    }
}
