/*
 * Implements the checks declared in message_check.h with an XML reader of its own that needs only
 * the standard library. Parser walks a string_view once, recursing per element, and builds an
 * Element tree of names, attributes in source order, joined text and children. Each parsing step
 * returns an empty string on success or an English error. The first error stops the whole parse.
 * CheckElectronicMessage parses, tests the tree's structure from the top down and then every text
 * through CheckTexts, and MessageElementTexts reuse the same parse with Collect and Find.
 * Namespaces are not resolved: names keep their prefix, and xmlns declarations are ordinary
 * attributes.
 */
#include "message_check.h"

#include <cctype>
#include <memory>
#include <utility>

namespace {

struct Element {
    std::string name;
    std::vector<std::pair<std::string, std::string>> attributes;
    std::string text;
    std::vector<Element> children;

    // Linear search for the first attribute whose name matches exactly, prefix included; null if
    // none.
    const std::string* Attribute(std::string_view key) const {
        for (const auto& [k, v] : attributes)
            if (k == key) return &v;
        return nullptr;
    }
    // Looks at direct children only, so deeper descendants with this name are not found.
    const Element* Child(std::string_view key) const {
        for (const Element& child : children)
            if (child.name == key) return &child;
        return nullptr;
    }
};

bool IsNameStart(char c) {
    return std::isalpha(static_cast<unsigned char>(c)) || c == '_' || c == ':';
}

bool IsNameChar(char c) {
    return IsNameStart(c) || std::isdigit(static_cast<unsigned char>(c)) || c == '-' || c == '.';
}

// Checks only the byte structure. A byte below 0x80 stands alone, and lead bytes 110xxxxx,
// 1110xxxx and 11110xxx need 1, 2 or 3 following bytes of 10xxxxxx. Any other lead byte is marked
// 9 and refused. Overlong forms and surrogate ranges are not looked at.
bool ValidUtf8(std::string_view text) {
    for (size_t i = 0; i < text.size();) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        size_t extra = c < 0x80 ? 0 : (c >> 5) == 0x6 ? 1 : (c >> 4) == 0xe ? 2 : (c >> 3) == 0x1e ? 3 : 9;
        // i + extra is the index of the last continuation byte and must lie inside the text, e.g.
        // a lone 0xc3 at the end has i + 1 equal to the size and is refused.
        if (extra == 9 || i + extra >= text.size()) return false;
        for (size_t k = 1; k <= extra; ++k)
            if ((static_cast<unsigned char>(text[i + k]) >> 6) != 0x2) return false;
        i += extra + 1;
    }
    return true;
}

class Parser {
public:
    explicit Parser(std::string_view xml) : m_xml(xml) {}

    // Order: UTF-8 over the whole input, an optional declaration skipped up to "?>" without
    // looking inside, whitespace and comments, exactly one element, then only whitespace and
    // comments. A DOCTYPE or other processing instruction is refused when its '<' is taken as an
    // element start.
    std::string Parse(Element& root) {
        if (!ValidUtf8(m_xml)) return "not valid UTF-8";
        SkipSpace();
        if (Ahead("<?xml")) {
            const size_t end = m_xml.find("?>", m_at);
            if (end == std::string_view::npos) return "unterminated XML declaration";
            m_at = end + 2;
        }
        SkipMisc();
        if (!Ahead("<")) return "no document element";
        std::string error = ParseElement(root, 0);
        if (!error.empty()) return error;
        SkipMisc();
        if (m_at != m_xml.size()) return "content after the document element";
        return {};
    }

private:
    bool Ahead(std::string_view s) const { return m_xml.substr(m_at, s.size()) == s; }
    void SkipSpace() {
        while (m_at < m_xml.size() && std::isspace(static_cast<unsigned char>(m_xml[m_at]))) ++m_at;
    }
    // An unterminated comment runs to the end of the input instead of failing here; callers then
    // see the input used up.
    void SkipMisc() {
        for (;;) {
            SkipSpace();
            if (!Ahead("<!--")) return;
            const size_t end = m_xml.find("-->", m_at);
            m_at = end == std::string_view::npos ? m_xml.size() : end + 3;
        }
    }
    // Names take ASCII letters, digits, '_', ':', '-' and '.', so the prefix and its colon are
    // part of the name, and any non-ASCII byte ends or refuses a name.
    std::string Name(std::string& out) {
        if (m_at >= m_xml.size() || !IsNameStart(m_xml[m_at])) return "a name expected at offset " + Where();
        const size_t start = m_at;
        while (m_at < m_xml.size() && IsNameChar(m_xml[m_at])) ++m_at;
        out.assign(m_xml.substr(start, m_at - start));
        return {};
    }
    // Byte offset into the input, counted from 0.
    std::string Where() const { return std::to_string(m_at); }

    // Character data up to the next "<", with the entities resolved.
    std::string Text(std::string& out, char stop) {
        // Stops before stop without consuming it: '<' in element content, the opening quote in an
        // attribute value, where a '<' is an error. Reaching the end of the input is not an error
        // here; callers check for it.
        while (m_at < m_xml.size() && m_xml[m_at] != stop) {
            const char c = m_xml[m_at];
            if (c == '<') return "'<' in a value at offset " + Where();
            if (c != '&') {
                out += c;
                ++m_at;
                continue;
            }
            const size_t end = m_xml.find(';', m_at);
            // The ';' must be at most 10 bytes after the '&', which bounds the lookahead;
            // "&#x10FFFF;" spans 9.
            if (end == std::string_view::npos || end - m_at > 10) return "bad entity at offset " + Where();
            const std::string_view entity = m_xml.substr(m_at + 1, end - m_at - 1);
            if (entity == "amp")
                out += '&';
            else if (entity == "lt")
                out += '<';
            else if (entity == "gt")
                out += '>';
            else if (entity == "quot")
                out += '"';
            else if (entity == "apos")
                out += '\'';
            else if (entity.size() > 1 && entity[0] == '#') {
                // Hex needs a lower-case 'x'. With "&#X41;" the X is read as a digit and refused.
                // A value that passes 0x10ffff is refused at the digit that crosses it.
                const bool hex = entity[1] == 'x';
                long code = 0;
                for (char d : entity.substr(hex ? 2 : 1)) {
                    if (!std::isxdigit(static_cast<unsigned char>(d)) || (!hex && !std::isdigit(d)))
                        return "bad character reference at offset " + Where();
                    code = code * (hex ? 16 : 10) + (std::isdigit(d) ? d - '0' : (std::tolower(d) - 'a' + 10));
                    if (code > 0x10ffff) return "bad character reference at offset " + Where();
                }
                // "&#65;" adds 'A', while "&#233;" adds '?', which keeps the text to single bytes.
                if (code < 0x80)
                    out += static_cast<char>(code);
                else
                    out += '?';  // outside the message's character set anyway
            } else {
                return "unknown entity at offset " + Where();
            }
            m_at = end + 1;
        }
        return {};
    }

    // depth is 0 at the document element, so 65 levels of nesting pass and a 66th is refused.
    std::string ParseElement(Element& element, int depth) {
        if (depth > 64) return "elements nested too deep";
        // Entered with m_at on the '<', which is skipped here.
        ++m_at;  // '<'
        std::string error = Name(element.name);
        if (!error.empty()) return error;
        for (;;) {
            SkipSpace();
            if (m_at >= m_xml.size()) return "unterminated start tag of " + element.name;
            if (Ahead("/>")) {
                m_at += 2;
                return {};
            }
            if (m_xml[m_at] == '>') {
                ++m_at;
                break;
            }
            std::string key;
            if (!(error = Name(key)).empty()) return error;
            // A repeated attribute name, compared with its prefix as written, is refused.
            if (element.Attribute(key)) return "attribute " + key + " twice on " + element.name;
            SkipSpace();
            if (!Ahead("=")) return "'=' expected after attribute " + key;
            ++m_at;
            SkipSpace();
            if (m_at >= m_xml.size() || (m_xml[m_at] != '"' && m_xml[m_at] != '\''))
                return "quoted value expected for " + key;
            const char quote = m_xml[m_at++];
            std::string value;
            if (!(error = Text(value, quote)).empty()) return error;
            // Text stopped at the end of the input rather than at the closing quote.
            if (m_at >= m_xml.size()) return "unterminated value of " + key;
            ++m_at;
            element.attributes.emplace_back(std::move(key), std::move(value));
        }
        // Text pieces before, between and after children and comments all go into the one text
        // field, e.g. "a<y/>c" gives text "ac".
        for (;;) {
            if (m_at >= m_xml.size()) return "element " + element.name + " is not closed";
            if (Ahead("<!--")) {
                // SkipMisc also eats the whitespace after the comment, so that whitespace is not
                // added to the text.
                SkipMisc();
            } else if (Ahead("</")) {
                m_at += 2;
                std::string name;
                if (!(error = Name(name)).empty()) return error;
                // The end tag must repeat the start tag's name exactly, prefix included.
                if (name != element.name) return "</" + name + "> closes <" + element.name + ">";
                SkipSpace();
                if (!Ahead(">")) return "'>' expected after </" + name;
                ++m_at;
                return {};
            } else if (Ahead("<")) {
                element.children.emplace_back();
                if (!(error = ParseElement(element.children.back(), depth + 1)).empty()) return error;
            } else if (!(error = Text(element.text, '<')).empty()) {
                return error;
            }
        }
    }

    std::string_view m_xml;
    size_t m_at = 0;
};

// The characters the message's transliteration lets through.
bool InMessageCharacterSet(char c) {
    const unsigned char b = static_cast<unsigned char>(c);
    // Allowed bytes are space, '!', '"', '%' through '?', 'A' to 'Z' and 'a' to 'z'. '#', '$',
    // '@', '[' to '`', '{' upward and every non-ASCII byte are refused.
    return b == ' ' || b == 33 || b == 34 || (b >= 37 && b <= 63) || (b >= 65 && b <= 90) || (b >= 97 && b <= 122);
}

// The length is checked first, so for example a nine-digit rule refuses eight or ten digits. The
// length-0 case passes only for empty text.
bool AllDigits(std::string_view text, size_t length) {
    if (text.size() != length) return false;
    for (char c : text)
        if (!std::isdigit(static_cast<unsigned char>(c))) return false;
    return true;
}

// Checks the shape alone, so "9999-99-99" passes.
bool IsIsoDate(std::string_view text) {
    return text.size() == 10 && AllDigits(text.substr(0, 4), 4) && text[4] == '-' && AllDigits(text.substr(5, 2), 2) &&
           text[7] == '-' && AllDigits(text.substr(8, 2), 2);
}

// An optional leading '-', digits, then optionally a comma and at least one more digit. "-12,50"
// passes, while "12.50", "12,", ",5" and "" fail.
bool IsAmount(std::string_view text) {
    if (!text.empty() && text[0] == '-') text.remove_prefix(1);
    const size_t comma = text.find(',');
    const std::string_view whole = text.substr(0, comma);
    if (whole.empty() || !AllDigits(whole, whole.size())) return false;
    if (comma == std::string_view::npos) return true;
    const std::string_view fraction = text.substr(comma + 1);
    return !fraction.empty() && AllDigits(fraction, fraction.size());
}

// Exactly 32 characters from 0-9 and a-f; upper-case hex is refused.
bool IsDigest(std::string_view text) {
    if (text.size() != 32) return false;
    for (char c : text)
        if (!std::isdigit(static_cast<unsigned char>(c)) && (c < 'a' || c > 'f')) return false;
    return true;
}

// Whitespace such as tabs and line feeds is allowed beside the character set. The date rule covers
// only leaf elements whose name contains "datum" but not "Tijd" (case-sensitive) and whose text is
// non-empty. The first error in document order wins, an element's own text before its children's.
std::string CheckTexts(const Element& element) {
    for (char c : element.text) {
        if (!InMessageCharacterSet(c) && !std::isspace(static_cast<unsigned char>(c)))
            return "character outside the message set in " + element.name;
    }
    const bool leaf = element.children.empty();
    if (leaf && element.name.find("datum") != std::string::npos && element.name.find("Tijd") == std::string::npos &&
        !element.text.empty() && !IsIsoDate(element.text))
        return element.name + " is not a JJJJ-MM-DD date: " + element.text;
    for (const Element& child : element.children) {
        std::string error = CheckTexts(child);
        if (!error.empty()) return error;
    }
    return {};
}

// Pre-order: an element's text comes before its descendants', and nested elements of the same name
// are both collected.
void Collect(const Element& element, std::string_view name, std::vector<std::string>& out) {
    if (element.name == name) out.push_back(element.text);
    for (const Element& child : element.children) Collect(child, name, out);
}

// The first match in pre-order, the starting element included.
const Element* Find(const Element& element, std::string_view name) {
    if (element.name == name) return &element;
    for (const Element& child : element.children)
        if (const Element* found = Find(child, name)) return found;
    return nullptr;
}

}  // namespace

std::string CheckWellFormedXml(std::string_view xml) {
    Element root;
    return Parser(xml).Parse(root);
}

// Each check returns on its first failure, so only one problem is reported.
std::string CheckElectronicMessage(std::string_view message) {
    Element root;
    std::string error = Parser(message).Parse(root);
    if (!error.empty()) return error;
    if (root.name != "m:AanvraagKinderopvangtoeslag") return "unexpected document element " + root.name;
    const std::string* ns = root.Attribute("xmlns:m");
    // Only the document element's own attribute is read, compared as a literal string.
    if (!ns || *ns != "urn:Upload_RVW_Service") return "the prefix m is not bound to urn:Upload_RVW_Service";

    const Element* header = root.Child("m:Kop");
    if (!header) return "no header";
    const Element* model = header->Child("Berichtmodel");
    // Berichtmodel must be a direct child of m:Kop with exactly one of three texts, with no
    // whitespace around it.
    if (!model || (model->text != "Aanvraag" && model->text != "Wijziging" && model->text != "Rekeningnr"))
        return "no known message model";

    const Element* applicant = root.Child("m:Aanvrager");
    const Element* number = applicant ? applicant->Child("SofiNummer") : nullptr;
    // Uses the first m:Aanvrager directly under the root; its SofiNummer must be exactly nine
    // digits.
    if (!number || !AllDigits(number->text, 9)) return "no nine-digit citizen number of the applicant";

    // Counts m:Ondertekenaar elements directly under the root, in order. A non-empty number or
    // digest must have the right form, and only the first signer must have a number. The count
    // limit is tested after the loop, so a third signer's own form errors are reported first.
    int signers = 0;
    for (const Element& child : root.children) {
        if (child.name != "m:Ondertekenaar") continue;
        ++signers;
        const Element* signerNumber = child.Child("SofiNummer");
        const Element* digest = child.Child("PinCode");
        if (signerNumber && !signerNumber->text.empty() && !AllDigits(signerNumber->text, 9))
            return "a signer's citizen number is not nine digits";
        if (digest && !digest->text.empty() && !IsDigest(digest->text))
            return "a signer's PIN digest is not 32 lower-case hexadecimal digits";
        // Only a second signer may be empty.
        if (signers == 1 && (!signerNumber || signerNumber->text.empty()))
            return "the first signer has no citizen number";
    }
    if (signers > 2) return "more than two signers";

    // Every direct child of m:Berekening must be an amount, so an empty one fails.
    if (const Element* totals = root.Child("m:Berekening")) {
        for (const Element& amount : totals->children)
            if (!IsAmount(amount.text)) return amount.name + " is not an amount: " + amount.text;
    }
    // The character and date checks come last, so structural errors are reported first.
    return CheckTexts(root);
}

std::vector<std::string> MessageElementTexts(std::string_view message, std::string_view name) {
    std::vector<std::string> texts;
    Element root;
    // A message that does not parse gives an empty vector, the same as one with no matching
    // element.
    if (Parser(message).Parse(root).empty()) Collect(root, name, texts);
    return texts;
}

std::vector<std::string> MessageElementTexts(std::string_view message, std::string_view within, std::string_view name) {
    std::vector<std::string> texts;
    Element root;
    if (!Parser(message).Parse(root).empty()) return texts;
    // Both names match in full, prefix included, and the within element itself is collected when
    // it also carries name.
    if (const Element* scope = Find(root, within)) Collect(*scope, name, texts);
    return texts;
}
