/*
 * Stands in for a screen's number owner in entry tests. It logs each callback from the control in
 * calls, and it copies the control's text into committed on a commit. It also converts between
 * typed text, the grouped display form and the stored form. DisplayForm serves both ShowFormatted
 * (padded) and FormatEditing (unpadded), ToStoredText undoes its grouping, and CheckDigitCounts
 * decides whether one more digit may be typed.
 */
#include "number_owner.h"

#include <cctype>

#include "core/text/message_queue.h"
#include "gui/control.h"

bool NumberOwner::OnClickedFocus() {
    calls.push_back("click");
    return true;
}

bool NumberOwner::CommitValue() {
    calls.push_back("commit");
    // Clearing the modified flag below means that a later commit, such as a TAB's after an earlier
    // one, records nothing.
    if (!control || !control->IsModified()) return true;
    committed.push_back(control->GetLabel());
    control->SetModified(false);
    if (!commitMessage.empty()) QueueMessage(MessageKindError, commitMessage);
    return true;
}

bool NumberOwner::TabMove(bool backward) {
    calls.push_back(backward ? "tab back" : "tab");
    CommitValue();
    if (afterTab) afterTab(backward);
    return true;
}

void NumberOwner::ToStoredText(std::string& text) {
    std::string stored;
    for (char c : text)
        if (c != '.' && c != ' ') stored += c;
    // Trailing fraction zeros and then a bare comma are dropped, so "1.234,50" becomes "1234,5"
    // and "12,00" becomes "12".
    const size_t comma = stored.find(',');
    if (comma != std::string::npos) {
        while (!stored.empty() && stored.back() == '0' && stored.size() > comma + 1) stored.pop_back();
        if (stored.back() == ',') stored.pop_back();
    }
    text = stored;
}

bool NumberOwner::CheckDigitCounts(const std::string& text, int caret) {
    const size_t comma = text.find(',');
    int count = 0;
    int limit = integerDigits;
    // A caret past the comma counts the fraction digits against decimals; a caret at or before it
    // counts the integer digits against integerDigits. True means one more digit still fits.
    if (comma != std::string::npos && static_cast<int>(comma) < caret) {
        limit = decimals;
        for (size_t i = comma + 1; i < text.size(); ++i)
            count += std::isdigit(static_cast<unsigned char>(text[i])) != 0;
    } else {
        const size_t end = comma == std::string::npos ? text.size() : comma;
        for (size_t i = 0; i < end; ++i) count += std::isdigit(static_cast<unsigned char>(text[i])) != 0;
    }
    return count < limit;
}

std::string NumberOwner::DisplayForm(const std::string& text, bool padded) const {
    if (text.empty()) return text;
    size_t i = 0;
    bool negative = false;
    // A leading minus is consumed either way but kept only when negativeAllowed.
    if (i < text.size() && text[i] == '-') {
        negative = negativeAllowed;
        ++i;
    }
    std::string digits;
    for (; i < text.size() && (std::isdigit(static_cast<unsigned char>(text[i])) || text[i] == '.'); ++i) {
        if (text[i] == '.' || (digits.empty() && text[i] == '0')) continue;
        // In the editing form, digits beyond integerDigits are dropped while the scan goes on.
        if (padded || static_cast<int>(digits.size()) < integerDigits) digits += text[i];
    }
    if (digits.empty()) digits = "0";
    std::string grouped;
    for (size_t k = 0; k < digits.size(); ++k) {
        // A dot goes in before every group of three counted from the right, so "1234567" gives
        // "1.234.567".
        if (k > 0 && (digits.size() - k) % 3 == 0) grouped += '.';
        grouped += digits[k];
    }
    std::string result = (negative && digits != "0" ? "-" : "") + grouped;
    const bool comma = i < text.size() && text[i] == ',';
    if (decimals > 0 && (padded || comma)) {
        std::string fraction;
        for (size_t k = i + (comma ? 1 : 0); k < text.size(); ++k)
            if (std::isdigit(static_cast<unsigned char>(text[k])) && static_cast<int>(fraction.size()) < decimals)
                fraction += text[k];
        // With decimals 2 and padded, "-0012,5" gives "-12,50"; the leading zeros are skipped and
        // "5" is padded to "50".
        if (padded) fraction.resize(decimals, '0');
        result += "," + fraction;
    }
    return result;
}
