/*
 * Keeps the open #for loops as a stack, the innermost last, and puts their current values into
 * texts. Open pushes a loop, SetRange gives the innermost its range and rewind position, and at
 * each #next Next either steps it on or pops it. A name is looked up from the outermost loop on,
 * so an inner loop of the same name as an outer one is never reached by name.
 */
#include "screens/script/parser_loops.h"

namespace {

// Longest text that is substituted.
constexpr size_t kMaxExpandedText = 512;

}  // namespace

void CScriptLoops::Open(const std::string& name) {
    Loop loop;
    loop.name = name;
    m_loops.push_back(loop);
}

void CScriptLoops::SetRange(int32_t first, int32_t last, size_t position) {
    if (m_loops.empty()) return;
    Loop& loop = m_loops.back();
    loop.first = first;
    loop.current = first;
    loop.last = last;
    loop.rewindPosition = position;
}

bool CScriptLoops::Next(size_t* rewindPosition) {
    if (m_loops.empty()) return false;
    Loop& loop = m_loops.back();
    // The 64-bit sums keep current + 1 from overflowing when last is the largest int32_t. A range
    // 1..3 runs the body with current 1, 2 and 3; at 3, 3 < 4 ends it, and a last below first runs
    // the body once.
    if (static_cast<int64_t>(loop.last) < static_cast<int64_t>(loop.current) + 1) {
        m_loops.pop_back();
        return false;
    }
    ++loop.current;
    *rewindPosition = loop.rewindPosition;
    return true;
}

std::string CScriptLoops::ValueOf(const std::string& name) const {
    // "1i" is loop i plus one.
    const bool plusOne = !name.empty() && name[0] == '1';
    const std::string loopName = plusOne ? name.substr(1) : name;
    for (const Loop& loop : m_loops)
        if (loop.name == loopName) return std::to_string(static_cast<int64_t>(loop.current) + (plusOne ? 1 : 0));
    return std::string();
}

std::string CScriptLoops::Expand(const std::string& text) const {
    // Texts of 512 characters or more come back as they are, loop names between "#" included.
    if (text.empty() || m_loops.empty() || text.size() >= kMaxExpandedText) return text;
    std::string result;
    result.reserve(text.size() + 16);
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\\' && i + 1 < text.size() && text[i + 1] == '#') {
            // An escaped name is kept as written, closing "#" included.
            const size_t close = text.find('#', i + 2);
            const size_t end = close == std::string::npos ? text.size() : close + 1;
            result.append(text, i + 1, end - i - 1);
            i = end - 1;
        } else if (c == '#') {
            const size_t close = text.find('#', i + 1);
            // A name never closed drops the rest.
            if (close == std::string::npos) break;
            result += ValueOf(text.substr(i + 1, close - i - 1));
            i = close;
        } else {
            result += c;
        }
    }
    return result;
}
