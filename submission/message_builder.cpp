/*
 * Builds the electronic message by walking the parsed template into a fresh output DOM and then
 * writing that DOM three times: the sent text with the signers' PIN digests, an MD5 fingerprint
 * without the build-time texts, and a dump copy written after the digests are blanked. The XML
 * layer is recreated for each build and freed at the end. BuildElectronicMessage only loads and
 * frees the template item around BuildMessageFromTemplate.
 */
#include "submission/message_builder.h"

#include <cstring>
#include <sstream>

#include "core/env/environment.h"
#include "core/value/wipe.h"
#include "submission/digest/md5.h"
#include "submission/dom_interface.h"
#include "submission/message_value_source.h"
#include "submission/secret_stream.h"
#include "submission/template_walker.h"

namespace {

const char kTemplateItem[] = "ediframe.txt";
const char kTemplateSection[] = "EFR";

// gSOAP keeps the pointer: the table lives as long as the program.
Namespace kMessageNamespaces[] = {
    {"m", "urn:Upload_RVW_Service", nullptr, nullptr},
    {nullptr, nullptr, nullptr, nullptr},
};

// The XML layer lives only while one message is built.
class CDomScope {
public:
    // Deleting on entry as well drops any layer left from earlier use, so both documents of this
    // build fit in the layer's two slots.
    CDomScope() { DeleteDomInterface(); }
    ~CDomScope() { DeleteDomInterface(); }
    CDomScope(const CDomScope&) = delete;
    CDomScope& operator=(const CDomScope&) = delete;
};

const char kEmptyText[] = "";

// Overwrites the digests in the DOM and leaves those elements empty.
void BlankDigests(const std::vector<soap_dom_element*>& elements) {
    for (soap_dom_element* element : elements) {
        // The bytes are overwritten in place before the pointer moves to the shared empty text, so
        // any later write of the DOM shows an empty element.
        if (element->text != nullptr) WipeBytes(const_cast<char*>(element->text), std::strlen(element->text));
        element->text = kEmptyText;
    }
}

// The MD5 of the message as written with its build-time texts left empty:
// equal for two builds of the same unchanged application. Empty when it
// cannot be written.
std::string Fingerprint(const CDom& out, const std::vector<soap_dom_element*>& buildTime) {
    std::vector<const char*> texts;
    // The texts are set aside and put back in the same order, so the DOM keeps its creation time;
    // only the hashed copy lacks it.
    for (soap_dom_element* element : buildTime) {
        texts.push_back(element->text);
        element->text = kEmptyText;
    }
    CSecretText copy;
    CSecretOStream stream(copy);
    const bool written = out.Write(stream);
    for (std::size_t i = 0; i < buildTime.size(); ++i) buildTime[i]->text = texts[i];
    if (!written) return std::string();
    CMd5 md5;
    md5.Update(copy.data(), copy.size());
    unsigned char digest[16];
    md5.Final(digest);
    // The 16 raw digest bytes, not hex.
    return std::string(reinterpret_cast<const char*>(digest), sizeof digest);
}

}  // namespace

MessageBuildError BuildMessageFromTemplate(const char* templateText, CBuiltMessage& message) {
    message.text.release();
    message.dump.clear();
    message.fingerprint.clear();
    if (templateText == nullptr) return MessageBuildError::NoTemplate;

    CDomScope scope;
    CDomInterface* dom = GetDomInterface();
    const int output = dom->CreateDocument();
    // The message's table is installed on the context before the template is parsed on it.
    dom->SetNamespaces(kMessageNamespaces);
    std::istringstream in(templateText);
    const int parsed = dom->CreateDocumentFromStream(in);
    // A failure in either slot is reported as a write failure; a template that parses to nothing
    // is told apart below by its empty root.
    if (output < 0 || parsed < 0) return MessageBuildError::WriteFailed;

    const soap_dom_element* templateElement = dom->GetDocument(parsed)->GetRoot()->elts;
    if (templateElement == nullptr) return MessageBuildError::UnreadableTemplate;

    CMessageValueSource source;
    CTemplateWalker walker(*dom, source);
    CDom* out = dom->GetDocument(output);
    const bool wrote = walker.WalkTemplate(templateElement, out->GetRoot(), 0);
    // Both exits still blank the digests the walk put into the DOM, so no digest is left in DOM
    // memory.
    if (!wrote || walker.TooLarge()) {
        BlankDigests(walker.DigestElements());
        return walker.TooLarge() ? MessageBuildError::TooLarge : MessageBuildError::NothingToSend;
    }

    CSecretOStream text(message.text);
    const bool written = out->Write(text);
    // The sent text is written, and the fingerprint taken, while the digests are still in the DOM;
    // only afterwards are they blanked.
    message.fingerprint = written ? Fingerprint(*out, walker.BuildTimeElements()) : std::string();
    BlankDigests(walker.DigestElements());
    std::ostringstream dump;
    // The dump is written after the blanking, so every digest in it is empty; a failed write or an
    // empty fingerprint also discards the built text.
    if (!written || message.fingerprint.empty() || !out->Write(dump)) {
        message.text.release();
        message.fingerprint.clear();
        return MessageBuildError::WriteFailed;
    }
    message.dump = dump.str();
    return MessageBuildError::None;
}

MessageBuildError BuildElectronicMessage(CProgramEnvironment& environment, CBuiltMessage& message) {
    message.text.release();
    message.dump.clear();
    if (environment.GetRootDocument() == nullptr) return MessageBuildError::NoDocument;
    size_t size = 0;
    const char* templateText = environment.LoadComponentItem(kTemplateItem, kTemplateSection, &size);
    if (templateText == nullptr) return MessageBuildError::NoTemplate;
    const MessageBuildError error = BuildMessageFromTemplate(templateText, message);
    environment.FreeComponentItem(kTemplateSection);
    return error;
}

const char* MessageBuildErrorText(MessageBuildError error) {
    switch (error) {
        case MessageBuildError::None:
            return "built";
        case MessageBuildError::NoDocument:
            return "no open document";
        case MessageBuildError::NoTemplate:
            return "no message template";
        case MessageBuildError::UnreadableTemplate:
            return "the message template is not well-formed";
        case MessageBuildError::NothingToSend:
            return "the message template gives nothing to send";
        case MessageBuildError::WriteFailed:
            return "the message could not be written";
        case MessageBuildError::TooLarge:
            return "the message template asks for more elements than a message may hold";
    }
    return "unknown";
}
